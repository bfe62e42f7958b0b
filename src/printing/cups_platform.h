#pragma once
// The printers of this machine through CUPS: every queue of the CUPS server (with its instances)
// in CUPS's order. Capabilities come from the queue's IPP attributes, mapped onto the device-mode
// codes; documents are PDF jobs streamed to the queue. Every wait for the server is bounded; a
// server that is not running lists no queue.
#include "printing/printer_driver.h"

namespace ostrilo {

struct CupsOptions {
    QString server;          // empty: the system's CUPS server (its local socket, CUPS_SERVER, ...)
    int timeoutMs = 5000;    // the longest wait for any answer of the server
};

// The queues of the server; the current one is the server's default queue (-1: none).
// `listError` says why no queue is listed when the server failed.
Printers cupsQueues(const CupsOptions& options = {});

// The source code of an IPP media-source keyword at `position` in the printer's list.
int16_t binCode(const QString& keyword, int position);

} // namespace ostrilo
