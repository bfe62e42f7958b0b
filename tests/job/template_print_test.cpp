// `ostrilo print --template` onto real products of gLabels' database, checked against the
// database itself: the label rectangles are computed here straight from its XML (not through the
// program's template reader), and every printed barcode must lie inside its own rectangle and
// read back as its code. Also the command's handling of saved jobs and of order.
#include "common/decode.h"
#include "common/raster.h"
#include "common/test_util.h"
#include "job/template_catalog.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <cmath>

using namespace ostrilo::test;

namespace {

const QString kDatabase = QStringLiteral("/usr/share/libglabels-3.0/templates");

// A length of the database in points (its unit when none is given).
double points(QStringView text)
{
    static const QRegularExpression form(QStringLiteral("^([0-9.]+)(pt|in|mm|cm|pc)?$"));
    const QRegularExpressionMatch m = form.match(text.toString().trimmed());
    EXPECT_TRUE(m.hasMatch()) << text.toString().toStdString();
    const double v = m.captured(1).toDouble();
    const QString unit = m.captured(2);
    return unit == "in" ? v * 72 : unit == "mm" ? v * 72 / 25.4 : unit == "cm" ? v * 720 / 25.4 : unit == "pc" ? v * 12 : v;
}

struct Grid {
    double w = 0, h = 0, x0 = 0, y0 = 0, dx = 0, dy = 0;  // points
    int nx = 0, ny = 0;
};

// The grid of brand/part in `file`, following its equiv.
Grid gridFromXml(const QString& file, const QString& brand, QString part)
{
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray xml = f.readAll();
    for (int hop = 0; hop < 3; ++hop) {
        QXmlStreamReader r(xml);
        bool inside = false;
        Grid g;
        while (!r.atEnd()) {
            r.readNext();
            if (!r.isStartElement())
                continue;
            const auto a = r.attributes();
            if (r.name() == QLatin1String("Template")) {
                if (inside)
                    return g;
                inside = a.value("brand") == brand && a.value("part") == part;
                if (inside && a.hasAttribute("equiv")) {
                    part = a.value("equiv").toString();
                    break;
                }
            } else if (inside && r.name() == QLatin1String("Label-rectangle")) {
                g.w = points(a.value("width"));
                g.h = points(a.value("height"));
            } else if (inside && r.name() == QLatin1String("Layout")) {
                g.nx = a.value("nx").toInt();
                g.ny = a.value("ny").toInt();
                g.x0 = points(a.value("x0"));
                g.y0 = points(a.value("y0"));
                g.dx = points(a.value("dx"));
                g.dy = points(a.value("dy"));
                return g;
            }
        }
    }
    ADD_FAILURE() << "no " << part.toStdString() << " in " << file.toStdString();
    return {};
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// User templates and remembered settings of the machine stay out of the tests.
class TemplatePrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
    }
    void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }
    QTemporaryDir m_home;
};

} // namespace

// The products of the built-in set win over gLabels' database where both have them (the built-in
// geometry is the maker's: L7160 is 63.5 × 38.1 mm at a pitch of 66.04 mm from 7.21, 15.15 mm),
// with or without the database installed.
TEST_F(TemplatePrint, EveryBarcodeLiesInsideItsLabelOfTheProduct)
{
    const QString builtIn = m_home.filePath("built-in.xml");
    writeFile(builtIn, ostrilo::builtInTemplateXml());
    const struct {
        const char* product;
        const char* part;
        int pageW, pageH;  // dots at 300 dpi
    } cases[] = {
        {"Avery L7160", "L7160", 2480, 3508},
        {"avery 5160", "5160", 2550, 3300},
    };
    const Grid maker = gridFromXml(builtIn, "Avery", "L7160");
    const double mm = 72 / 25.4;
    for (const auto& [got, want] : {std::pair{maker.w, 63.5}, {maker.h, 38.1}, {maker.dx, 66.04}, {maker.dy, 38.1},
                                    {maker.x0, 7.21}, {maker.y0, 15.15}})
        EXPECT_NEAR(got, want * mm, 0.01);
    constexpr int kDpi = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product);
        QTemporaryDir dir;
        const Grid g = gridFromXml(builtIn, "Avery", c.part);
        QStringList codes;
        for (int i = 1; i <= g.nx * g.ny; ++i)
            codes << QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0'));
        writeFile(dir.filePath("codes.txt"), codes.join('\n').toUtf8());
        const QString pdf = dir.filePath("out.pdf");
        const ProcessResult r = runOstrilo({"print", "--template", c.product, "--printer", "PDF file", "--output", pdf,
                                            "--codes", dir.filePath("codes.txt"), "--resolution", "300x300",
                                            "--type", "Code 128B", "--bar-height", "9", "--module", "0.3"});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        QString error;
        const std::vector<QImage> pages = rasterisePdf(pdf, kDpi, kDpi, &error);
        ASSERT_EQ(pages.size(), 1u) << error.toStdString();
        const QImage& page = pages[0];
        ASSERT_EQ(page.size(), QSize(c.pageW, c.pageH));  // the product's paper was chosen

        auto dots = [](double pt) { return pt * kDpi / 72; };
        QImage unclaimed = page.copy();  // what is left when every label's rectangle is painted white
        for (int k = 0; k < g.nx * g.ny; ++k) {
            const int col = k % g.nx, row = k / g.nx;
            // The rectangle the product gives, with a dot of rounding on each side.
            const QRect label(QPoint(int(std::floor(dots(g.x0 + col * g.dx))) - 1, int(std::floor(dots(g.y0 + row * g.dy))) - 1),
                              QPoint(int(std::ceil(dots(g.x0 + col * g.dx + g.w))) + 1,
                                     int(std::ceil(dots(g.y0 + row * g.dy + g.h))) + 1));
            EXPECT_FALSE(inkBounds(page, label).isEmpty()) << "label " << k + 1 << " is empty";
            const Decoded d = decodeImage(page.copy(label));
            EXPECT_TRUE(d.ok) << "label " << k + 1;
            EXPECT_EQ(d.text, codes[k]) << "label " << k + 1;
            for (int y = std::max(0, label.top()); y <= std::min(c.pageH - 1, label.bottom()); ++y)
                for (int x = std::max(0, label.left()); x <= std::min(c.pageW - 1, label.right()); ++x)
                    unclaimed.setPixelColor(x, y, Qt::white);
        }
        EXPECT_TRUE(inkBounds(unclaimed, unclaimed.rect()).isEmpty())
            << "ink outside every label: " << inkBounds(unclaimed, unclaimed.rect()).x() << ","
            << inkBounds(unclaimed, unclaimed.rect()).y();
    }
}

// The frames --perimeter draws round each label, measured in the PDF: the maker's L7160 (63.5 ×
// 38.1 mm at a pitch of 66.04 mm from margins of 7.21 and 15.15 mm) within 0.2 mm, however the
// product is named. gLabels' database, where installed, gives it 63.99 mm under all three names.
TEST_F(TemplatePrint, LabelFramesInThePdfAreTheMakersSheet)
{
    constexpr int kDpi = 600;
    const double mmPerDot = 25.4 / kDpi;
    QTemporaryDir dir;
    QByteArray codes;
    for (int i = 1; i <= 21; ++i)
        codes += "A" + QByteArray::number(i) + "\n";
    writeFile(dir.filePath("codes.txt"), codes);
    for (const char* product : {"Avery L7160", "Avery J8160", "Avery 7160"}) {
        SCOPED_TRACE(product);
        if (QByteArray(product) != "Avery L7160" && !QFileInfo::exists(kDatabase))
            continue;  // the other names are the database's
        const QString pdf = dir.filePath("out.pdf");
        const ProcessResult r = runOstrilo({"print", "--template", product, "--printer", "PDF file", "--output", pdf,
                                            "--codes", dir.filePath("codes.txt"), "--resolution", "600x600",
                                            "--perimeter", "--module", "0.3", "--bar-height", "9"});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        QString error;
        const std::vector<QImage> pages = rasterisePdf(pdf, kDpi, kDpi, &error);
        ASSERT_EQ(pages.size(), 1u) << error.toStdString();
        const QImage& page = pages[0];
        // The dark runs along a line across the page, as [first, last] dots.
        auto runs = [&](bool across, int at) {
            std::vector<std::pair<int, int>> found;
            const int n = across ? page.width() : page.height();
            for (int i = 0; i < n; ++i) {
                const bool dark = qGray(across ? page.pixel(i, at) : page.pixel(at, i)) < 128;
                if (dark && (found.empty() || found.back().second != i - 1))
                    found.push_back({i, i});
                else if (dark)
                    found.back().second = i;
            }
            return found;
        };
        // Across the first row, 3 mm below its top: the left and right frame of each column.
        const auto across = runs(true, int((15.15 + 3) / mmPerDot));
        ASSERT_EQ(across.size(), 6u);
        // Down the first column, 3 mm from its left: the top of the first row, the two frames
        // where rows meet (one run, their frames touching), the bottom of the last.
        const auto down = runs(false, int((7.21 + 3) / mmPerDot));
        ASSERT_EQ(down.size(), 8u);
        auto near = [&](double dots, double mm, const char* what) {
            EXPECT_NEAR(dots * mmPerDot, mm, 0.2) << what;
        };
        near(across[0].first, 7.21, "left margin");
        near(down[0].first, 15.15, "top margin");
        for (size_t c = 0; c < 3; ++c) {
            near(across[2 * c + 1].second + 1 - across[2 * c].first, 63.5, "label width");
            if (c > 0)
                near(across[2 * c].first - across[2 * c - 2].first, 66.04, "pitch across");
        }
        // Where two rows meet, the boundary is the middle of their shared run.
        std::vector<double> edges{double(down[0].first)};
        for (size_t i = 1; i + 1 < down.size(); ++i)
            edges.push_back((down[i].first + down[i].second + 1) / 2.0);
        edges.push_back(down.back().second + 1.0);
        for (size_t i = 1; i < edges.size(); ++i)
            near(edges[i] - edges[i - 1], 38.1, "label height and pitch down");
    }
}

TEST_F(TemplatePrint, OptionsAfterTemplateOrJobOverrideThem)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("codes.txt"), "A1\nA2\n");
    // A job of 2 x 1 labels of 90 x 40 mm with its own codes, on A5.
    writeFile(dir.filePath("job.ostrilo"), R"({"format": "ostrilo job", "version": 1, "unit": "mm",
        "printer": {"name": "PDF file", "paper": "A5", "resolution": "300x300"},
        "distribution": {"label_width": 60, "label_height": 40, "columns": 2, "rows": 1,
                         "separation_h": 5, "separation_v": 0, "margin_h": 10, "margin_v": 10},
        "barcode": {"type": "Code 128B", "height": 10},
        "codes": ["J1", "J2", "J3"]})");
    auto pages = [&](const QStringList& extra) {
        const QString pdf = dir.filePath("out.pdf");
        QFile::remove(pdf);
        const ProcessResult r = runOstrilo(QStringList{"print", "--output", pdf} + extra, dir.path());
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return rasterisePdf(pdf, 300, 300);
    };
    // The job's printer, paper, grid and codes: 3 codes on 2 per page make 2 A5 pages.
    std::vector<QImage> p = pages({"--job", "job.ostrilo"});
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].size(), QSize(1748, 2480));
    // Options after it win; --codes replaces the job's codes.
    p = pages({"--job", "job.ostrilo", "--columns", "1", "--paper", "A4", "--codes", "codes.txt"});
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].size(), QSize(2480, 3508));
    // A template after the job sets the grid (21 per sheet) and its paper; one before it gives way.
    if (QFileInfo::exists(kDatabase)) {
        p = pages({"--job", "job.ostrilo", "--template", "Avery L7160"});
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].size(), QSize(2480, 3508));
        p = pages({"--template", "Avery L7160", "--job", "job.ostrilo"});
        EXPECT_EQ(p.size(), 2u);
    }
}

TEST_F(TemplatePrint, UnknownUnusableAndBadInputAreNamed)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("codes.txt"), "A1\n");
    writeFile(dir.filePath("bad.ostrilo"), R"({"format": "ostrilo job", "version": 1,
        "printer": {"name": "No Such Printer"}, "barcode": {"type": "Code 99"}})");
    writeFile(dir.filePath("broken.ostrilo"), "{\n\"format\": \"ostrilo job\",\n}");
    const struct {
        QStringList args;
        const char* err;
    } cases[] = {
        {{"--template", "Nobody X1"}, "ostrilo: option --template: there is no label product \"Nobody X1\""},
        {{"--template", "Avery L7160", "--label-width", "abc"}, "ostrilo: option --label-width: 'abc' is not a length"},
        {{"--job", "bad.ostrilo"}, "field \"barcode.type\": \"Code 99\" is not a symbology"},
        {{"--job", "broken.ostrilo"}, "broken.ostrilo, line 3: this is not a job file"},
        {{"--job", "missing.ostrilo"}, "missing.ostrilo"},
        {{"--printer", "PDF file", "--paper", "Napkin"}, "ostrilo: option --paper: printer \"PDF file\" has no paper \"Napkin\""},
    };
    for (const auto& c : cases) {
        const ProcessResult r = runOstrilo(QStringList{"print", "--codes", "codes.txt", "--output", "x.pdf"} + c.args, dir.path());
        EXPECT_EQ(r.exitCode, 1) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.err))) << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("x.pdf")));

    if (QFileInfo::exists(kDatabase)) {
        const ProcessResult cd = runOstrilo({"print", "--codes", "codes.txt", "--template", "Avery 5824"}, dir.path());
        EXPECT_EQ(cd.exitCode, 1);
        EXPECT_TRUE(cd.err.contains("cannot be printed as a grid of labels: CD/DVD labels")) << cd.err.toStdString();
    }
}

TEST_F(TemplatePrint, TemplatesCommandListsAndSearches)
{
    const ProcessResult r = runOstrilo({"templates", "--search", "L7160"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("Avery L7160 ")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QRegularExpression(" x 38.1 mm +3 x 7 +A4 "))) << r.out.toStdString();
    const ProcessResult json = runOstrilo({"templates", "--json", "--search", "5160 letter"});
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_TRUE(json.out.contains("\"name\": \"Avery 5160\"")) << json.out.toStdString();
    EXPECT_TRUE(json.out.contains("\"columns\": 3")) << json.out.toStdString();
    EXPECT_TRUE(json.out.contains("\"source\": \"built-in\"")) << json.out.toStdString();
    // Lengths to a hundredth of a millimetre; two numbers search by size within 0.5 mm.
    const ProcessResult bySize = runOstrilo({"templates", "--json", "--search", "63.5 38.1"});
    EXPECT_TRUE(bySize.out.contains("\"name\": \"Avery L7160\"")) << bySize.out.toStdString();
    EXPECT_TRUE(bySize.out.contains("\"dx\": 66.04,")) << bySize.out.toStdString();
    EXPECT_FALSE(bySize.out.contains(QRegularExpression("\\d\\.\\d{3,}"))) << bySize.out.toStdString();
    EXPECT_TRUE(r.out.contains(QRegularExpression("^Avery L7160 +built-in +63.5 x 38.1 mm"))) << r.out.toStdString();
}

namespace {

// The EAN-13 of 12 digits: with its check digit.
QString ean13(const QString& twelve)
{
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += (twelve[i].unicode() - '0') * (i % 2 ? 3 : 1);
    return twelve + QChar(u'0' + (10 - sum % 10) % 10);
}

// Price labels from a table on Avery L7160: every label holds its row's EAN-13, as many times
// as its quantity, in order, inside its own rectangle; read from a file and from a pipe alike.
TEST_F(TemplatePrint, TableOfPriceLabelsScansAtEveryPlace)
{
    if (!QFileInfo::exists(kDatabase))
        GTEST_SKIP() << "glabels-data is not installed";
    QTemporaryDir dir;
    const QByteArray csv = "sku;name;price;qty\n"
                           "012345678905;Apple juice;2,50;2\n"
                           "501234567890;Oat biscuits;1,25;\n"
                           "761234567890;Green tea;3,00;0\n"
                           "400638133393;\"Sea salt, coarse\";0,99;3\n";
    writeFile(dir.filePath("products.csv"), csv);
    const QStringList expected = {"012345678905", "012345678905", "501234567890", "400638133393", "400638133393",
                                  "400638133393"};
    constexpr int kDpi = 300;
    const QStringList common = {"print", "--template", "Avery L7160", "--printer", "PDF file", "--resolution", "300x300",
                                "--type", "EAN-13", "--checksum", "--bar-height", "15", "--barcode", "{sku}", "--text-line", "{name}",
                                "--text-line", "{price} €", "--text-style", "11,bold", "--text-style", "10",
                                "--quantity", "qty"};
    const Grid g = gridFromXml(kDatabase + "/avery-iso-templates.xml", "Avery", "L7160");
    auto dots = [](double pt) { return pt * kDpi / 72; };

    std::vector<QImage> pages[2];
    for (int fromPipe = 0; fromPipe < 2; ++fromPipe) {
        SCOPED_TRACE(fromPipe ? "from a pipe" : "from a file");
        const QString pdf = dir.filePath(QStringLiteral("out%1.pdf").arg(fromPipe));
        QStringList args = common;
        args << "--output" << pdf << "--data" << (fromPipe ? QStringLiteral("-") : dir.filePath("products.csv"));
        if (fromPipe) {
            QProcess p;
            p.start(QStringLiteral(OSTRILO_BINARY), args);
            ASSERT_TRUE(p.waitForStarted());
            p.write(csv);
            p.closeWriteChannel();
            ASSERT_TRUE(p.waitForFinished(120000));
            ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        } else {
            const ProcessResult r = runOstrilo(args);
            ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        }
        QString error;
        pages[fromPipe] = rasterisePdf(pdf, kDpi, kDpi, &error);
        ASSERT_EQ(pages[fromPipe].size(), 1u) << error.toStdString();
        const QImage& page = pages[fromPipe][0];
        for (int k = 0; k < g.nx * g.ny; ++k) {
            const int col = k % g.nx, row = k / g.nx;
            const QRect label(QPoint(int(std::ceil(dots(g.x0 + col * g.dx))) + 1, int(std::ceil(dots(g.y0 + row * g.dy))) + 1),
                              QPoint(int(std::floor(dots(g.x0 + col * g.dx + g.w))) - 1,
                                     int(std::floor(dots(g.y0 + row * g.dy + g.h))) - 1));
            const QImage cell = page.copy(label);
            if (k >= expected.size()) {
                EXPECT_TRUE(inkBounds(page, label).isEmpty()) << "label " << k + 1 << " should stay blank";
                continue;
            }
            const Decoded d = decodeImage(cell);
            EXPECT_TRUE(d.ok) << "label " << k + 1;
            // zxing-cpp reads an EAN-13 that starts with 0 as the UPC-A it also is.
            const QString code = ean13(expected[k]);
            EXPECT_TRUE(d.text == code || (code.startsWith('0') && d.text == code.mid(1)))
                << "label " << k + 1 << ": " << d.text.toStdString() << " for " << code.toStdString();
        }
    }
    EXPECT_EQ(firstDifference(pages[0][0], pages[1][0], pages[0][0].rect()), QString());
}

// A refusal prints nothing and names the file, the row as the spreadsheet numbers it and the column.
TEST_F(TemplatePrint, TableErrorsNameFileRowAndColumn)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("p.csv"), "sku,name,qty\n012345678905,Juice,1\n12AB,Tea,1\n");
    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {{"--barcode", "{sku}"}, "ostrilo: p.csv, row 3, column sku, \"12AB\", cannot be printed: "},
        {{"--barcode", "{code}"}, "ostrilo: The barcode template \"{code}\": p.csv has no column \"code\" (its columns: sku, name, qty)"},
        {{"--barcode", "{sku}", "--quantity", "name"}, "ostrilo: p.csv, row 2, column name: the quantity \"Juice\" is not a whole number from 0 to 100,000"},
        {{"--barcode", "{sku}", "--worksheet", "S"}, "ostrilo: p.csv is delimited text, which has no sheets"},
    };
    for (const auto& c : cases) {
        const QString pdf = dir.filePath("out.pdf");
        QStringList args = {"print", "--printer", "PDF file", "--output", pdf, "--type", "EAN-13", "--checksum", "--data", dir.filePath("p.csv")};
        args << c.args;
        const ProcessResult r = runOstrilo(args);
        EXPECT_NE(r.exitCode, 0);
        EXPECT_TRUE(r.err.startsWith(QString::fromUtf8(c.message))) << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(pdf));
    }
}

} // namespace
