/*
 * Runs qpdf on a document held in memory: it opens it, writes it with every stream decoded to a
 * pipeline that discards the bytes, parses each page's contents, and returns true only if no
 * warning arose.
 */
#include "qpdf_check.h"

#define POINTERHOLDER_TRANSITION 4 // qpdf: use std::shared_ptr, no PointerHolder
#include <qpdf/Pl_Discard.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

bool qpdfAccepts(const std::string& pdf)
{
    QPDF q;
    // Suppressing only stops printing; anyWarnings still counts every warning.
    q.setSuppressWarnings(true);
    q.processMemoryFile("fuzz.pdf", pdf.data(), pdf.size());
    Pl_Discard discard;
    QPDFWriter qw(q);
    qw.setOutputPipeline(&discard);
    qw.setDecodeLevel(qpdf_dl_all);
    qw.write();
    struct Contents : QPDFObjectHandle::ParserCallbacks {
        void handleObject(QPDFObjectHandle) override {}
        void handleEOF() override {}
    } contents;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(q).getAllPages())
        page.parseContents(&contents);
    return !q.anyWarnings();
}
