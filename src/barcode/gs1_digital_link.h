#pragma once
// GS1 Digital Link web addresses ("https://id.gs1.org/01/09501101530003/10/ABC?17=261231"), as
// QR Codes carry them with the option gs1-digital-link=on: the primary key in the path with its
// digits and check digit, and every application identifier of the path and the query with data
// of its form.
#include <QString>

namespace ostrilo {

// Raises Error naming what is wrong with `uri` as a GS1 Digital Link address.
void checkGs1DigitalLink(const QString& uri);

} // namespace ostrilo
