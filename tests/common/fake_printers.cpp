/*
 * Builds the scripted drivers and documents behind FakePrinters. Each FakeDriver holds a shared
 * pointer to the FakePrinters and an index into its script, and it reads that script entry afresh
 * on every call. Most calls append to `calls`, `metricsModes` or `documents`. begin() records a
 * FakeDocument and returns a FakeDocumentImpl, which writes pages into that record by index.
 * `openDocuments` counts each document until end(), abort() or destruction closes it.
 */
#include "common/fake_printers.h"

#include "support/errors.h"
#include "support/numeric.h"

namespace ostrilo::test {

// Paper sizes are in tenths of a millimetre, so Letter's 2159 x 2794 is 215.9 x 279.4 mm. Margins
// are in dots, in QMargins order: left 100, top 120, right 90, bottom 150.
FakePrinter fakeOfficePrinter(const QString& name)
{
    FakePrinter p;
    p.name = name;
    p.description.DriverName = QStringLiteral("Fake Laser");
    p.description.PortName = QStringLiteral("fake://office");
    p.papers = {{QStringLiteral("Letter"), PaperCode::Letter, {2159, 2794}},
                {QStringLiteral("A4"), PaperCode::A4, {2100, 2970}},
                {QStringLiteral("a3"), PaperCode::A3, {2970, 4200}}};
    p.bins = {{QStringLiteral("Automatic"), SourceCode::Auto}, {QStringLiteral("Manual feed"), SourceCode::Manual}};
    p.resolutions = {{600, 600}, {1200, 600}};
    p.margins = {100, 120, 90, 150};
    return p;
}

namespace {

// A document that records everything into the printers' `documents`.
class FakeDocumentImpl : public PrintDocument {
public:
    // The document counts as open from the moment it is made. close() undoes this once, whichever
    // of end(), abort() or the destructor comes first.
    FakeDocumentImpl(std::shared_ptr<FakePrinters> printers, size_t index) : m_printers(std::move(printers)), m_index(index)
    {
        ++m_printers->openDocuments;
    }
    ~FakeDocumentImpl() override { close(); }

    // With pageError set, the page is refused before anything is recorded. The image is copied so
    // the record keeps what was passed.
    void page(const QImage& image, QPoint source, QPoint dest) override
    {
        if (!m_printers->pageError.isEmpty())
            throw Error(m_printers->pageError);
        doc().pages.push_back({dest, source, image.copy()});
    }

    // On endError the document is neither ended nor closed, so `openDocuments` still counts it
    // until abort() or the destructor runs.
    QString end() override
    {
        if (!m_printers->endError.isEmpty())
            throw Error(m_printers->endError);
        doc().ended = true;
        close();
        return m_printers->endNote;
    }

    // Only a still-open document is marked aborted, so abort() after a successful end() leaves
    // `ended` true and `aborted` false.
    void abort() noexcept override
    {
        if (m_open)
            doc().aborted = true;
        close();
    }

private:
    // Looks the record up by index rather than keeping a reference, because later begin() calls
    // push onto `documents` and may move its elements.
    FakeDocument& doc() { return m_printers->documents[m_index]; }
    void close()
    {
        if (m_open)
            --m_printers->openDocuments;
        m_open = false;
    }

    std::shared_ptr<FakePrinters> m_printers;
    size_t m_index;
    bool m_open = true;
};

// One scripted printer; it reads its script afresh at every call.
class FakeDriver : public PrinterDriver {
public:
    FakeDriver(std::shared_ptr<FakePrinters> printers, int index) : m_printers(std::move(printers)), m_index(index) {}

    QString name() const override { return script().name; }

    // The call is logged even when it fails. An undescribable printer leaves `out` untouched.
    bool describe(PrinterDescription& out) override
    {
        m_printers->calls << QStringLiteral("describe %1").arg(script().name);
        if (!script().describable)
            return false;
        out = script().description;
        if (out.PrinterName.isEmpty())
            out.PrinterName = script().name;
        return true;
    }

    PrinterCapabilities capabilities() override
    {
        // The call is logged before the unreachable check, so a failed read still shows in
        // `calls`. Without a device mode, `c.defaults` is never assigned.
        const FakePrinter& p = script();
        m_printers->calls << QStringLiteral("capabilities %1").arg(p.name);
        if (!p.unreachable.isEmpty())
            throw Error(p.unreachable);
        PrinterCapabilities c;
        if (p.hasDeviceMode)
            c.defaults = p.defaults;
        c.papers = p.papers;
        c.bins = p.bins;
        c.resolutions = p.resolutions;
        c.maxCopies = p.maxCopies;
        return c;
    }

    // Every query is logged in `metricsModes` first, even when a scripted `metrics` function
    // answers it. A mode's print quality replaces the script's dpi, and uses the mode's Y
    // resolution only when that field is flagged. The paper is the mode's custom size, or the
    // first script paper with the mode's code, or else A4, and landscape swaps it.
    DeviceMetrics metrics(const DeviceMode* dm) override
    {
        m_printers->metricsModes.push_back(dm ? std::optional<DeviceMode>(*dm) : std::nullopt);
        const FakePrinter& p = script();
        if (p.metrics)
            return p.metrics(dm);
        QSize dpi = p.dpi;
        if (dm && (dm->fields & ModeField::PrintQuality) && dm->printQuality > 0)
            dpi = {dm->printQuality, (dm->fields & ModeField::YResolution) ? dm->yResolution : dm->printQuality};
        QSize paper{2100, 2970};  // tenths of a mm
        if (dm && dm->paperSize == PaperCode::Custom) {
            paper = {dm->paperWidth, dm->paperLength};
        } else if (dm) {
            for (const PrinterCapabilities::Paper& pp : p.papers)
                if (pp.code == dm->paperSize) {
                    paper = pp.size;
                    break;
                }
        }
        if (dm && dm->orientation == PageOrientation::Landscape)
            paper.transpose();
        DeviceMetrics m;
        m.rasterCaps = p.rasterCaps;
        m.pixelsPerInch = dpi;
        // Converts tenths of a mm to dots, rounding half to even. For example, A4 at 600 dpi gives
        // 2100*600/254 = 4960.6 -> 4961 by 2970*600/254 = 7015.7 -> 7016. With the office margins,
        // the printable area is 4771 x 6746.
        m.physicalSize = {roundHalfEven(paper.width() * double(dpi.width()) / 254), roundHalfEven(paper.height() * double(dpi.height()) / 254)};
        m.physicalOffset = {p.margins.left(), p.margins.top()};
        m.printableSize = {m.physicalSize.width() - p.margins.left() - p.margins.right(),
                           m.physicalSize.height() - p.margins.top() - p.margins.bottom()};
        return m;
    }

    bool printsToFile() const override { return script().printsToFile; }

    std::unique_ptr<PrintDocument> begin(const DeviceMode* mode, const PrintJob& job) override
    {
        // begin is logged even when beginError then refuses it. The document's geometry comes
        // through metrics(), so each successful begin also adds a `metricsModes` entry.
        m_printers->calls << QStringLiteral("begin %1").arg(script().name);
        if (!m_printers->beginError.isEmpty())
            throw Error(m_printers->beginError);
        FakeDocument d;
        d.printerIndex = m_index;
        d.printerName = script().name;
        d.job = job;
        if (mode)
            d.mode = *mode;
        d.metrics = metrics(mode);
        m_printers->documents.push_back(std::move(d));
        return std::make_unique<FakeDocumentImpl>(m_printers, m_printers->documents.size() - 1);
    }

private:
    // `m_index` must stay within the script. The reference is taken anew at each call, so tests
    // may edit or replace the script between calls.
    const FakePrinter& script() const { return m_printers->script[size_t(m_index)]; }

    std::shared_ptr<FakePrinters> m_printers;
    int m_index;
};

} // namespace

FakePrinters::FakePrinters(std::vector<FakePrinter> printers) : script(std::move(printers)) {}

// Each driver shares ownership through shared_from_this(), so this object must already be owned by
// a std::shared_ptr.
Printers FakePrinters::printers(int current)
{
    Printers list;
    for (size_t i = 0; i < script.size(); ++i)
        list.drivers.push_back(std::make_shared<FakeDriver>(shared_from_this(), int(i)));
    list.current = current;
    return list;
}

const DeviceMode* FakePrinters::deviceMode() const
{
    // The pointer refers into `metricsModes`, and the next geometry query may invalidate it when
    // it pushes onto that vector.
    return metricsModes.empty() || !metricsModes.back() ? nullptr : &*metricsModes.back();
}

} // namespace ostrilo::test
