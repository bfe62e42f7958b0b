#pragma once
// What `qpdf --check` does to a document, in the process: read it, decode every stream and
// parse every page's contents. True when all of that passes without a single warning.
#include <string>

bool qpdfAccepts(const std::string& pdf);
