// Fuzzes the layout of a sheet and its drawing: any label size, separation, margin, grid and
// module (zero, negative, huge and fractional ones), on small papers with any printable area.
// The readiness checks and renderSheet must end normally or with the program's own error
// (ostrilo::Error), never with a crash, a sanitizer report or another exception; a sheet that
// draws advances the code index by exactly one sheet of cells.
//   cmake --build build-fuzz --target fuzz_sheet_layout
//   QT_QPA_PLATFORM=offscreen build-fuzz/fuzz/fuzz_sheet_layout -detect_leaks=0 -max_total_time=600 /tmp/layout-corpus
#include "barcode/barcode.h"
#include "sheet/label_renderer.h"
#include "sheet/readiness.h"
#include "support/errors.h"
#include "support/numeric.h"
#include "fuzz_common.h"

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>

namespace {

using ostrilo::fuzz::check;

// Reads the input from the front, a byte or a few at a time; zeros once it is used up.
struct Reader {
    const uint8_t* data;
    size_t size;
    uint8_t byte()
    {
        if (size == 0)
            return 0;
        --size;
        return *data++;
    }
    int32_t int32()
    {
        int32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = int32_t(uint32_t(v) << 8 | byte());
        return v;
    }
};

// A length field: mostly plausible millimetres, sometimes zero, negative, huge or not a number.
QString length(Reader& in)
{
    static const char* const kOdd[] = {"0", "-5", "1e9", "-1e9", "0.0001", "abc", "", "3,5", "1e-300", "nan", "inf"};
    const uint8_t kind = in.byte();
    if (kind < 24)
        return QString::fromLatin1(kOdd[kind % std::size(kOdd)]);
    return QString::number(double(in.int32() % 400000) / 1000.0);
}

QString count(Reader& in)
{
    const uint8_t kind = in.byte();
    if (kind < 8)
        return QString::number(in.int32());  // any whole number, huge and negative included
    return QString::number(kind % 12);
}

} // namespace

OSTRILO_FUZZ_WITH_OFFSCREEN_APPLICATION

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace ostrilo;
    Reader in{data, size};
    SheetSettings s;
    s.unit = in.byte() & 1 ? Unit::In : Unit::Mm;
    for (QString* field : s.lengthFields())
        *field = length(in);
    if (in.byte() & 1)
        s.marginH.clear();  // centred
    if (in.byte() & 1)
        s.marginV.clear();
    s.cols = count(in);
    s.rows = count(in);
    s.typ = in.byte() % (kBarcodeTypeCount + 1);
    s.showText = in.byte() & 1;
    s.perimeter = in.byte() & 1;

    // A small paper (at most 600 × 600 dots) at 50 to 305 dpi, with any printable area.
    PaperGeometry paper;
    const int dpi = 50 + in.byte();
    paper.PixelsPerInch = {dpi, in.byte() & 1 ? dpi : 2 * dpi};
    paper.PhysPageSize = {in.byte() * 600 / 255, in.byte() * 600 / 255};
    paper.OffsetStart = {int8_t(in.byte()), int8_t(in.byte())};
    paper.PageSize = {paper.PhysPageSize.width() - in.byte(), paper.PhysPageSize.height() - in.byte()};
    paper.Loaded = true;

    QStringList list;
    for (int n = in.byte() % 6; n > 0; --n)
        list << (in.byte() & 1 ? QStringLiteral("|") : QString::number(in.int32() & 0xFFFFFF));
    const RunCodes codes(list);

    try {
        const ReadinessReport r = checkReadiness(s, paper, codes);
        const SheetReadiness sheet(s, paper);
        for (qint64 k : {qint64(0), qint64(in.int32()), qint64(INT64_MAX)})
            sheet.labelFails(k, QStringLiteral("123"));
        (void)r;
    } catch (const Error&) {
        // a field that does not read
    }
    const int rows = readCount(s.rows, 1);
    const int cols = readCount(s.cols, 1);
    QImage page;
    qsizetype index = 0;
    try {
        renderSheet(page, s, paper, rows, cols, codes, index);
        const qint64 cells = std::max<qint64>(qint64(rows) * cols, 0);
        check(index == cells);
    } catch (const Error&) {
        // a field that does not read, or a label the symbology refuses
    }
    return 0;
}
