// `ostrilo preview` and the print options of partly used sheets and printer offsets, checked on
// the PDF the "PDF file" printer writes, rasterised dot for dot with Ghostscript.
#include "common/raster.h"
#include "common/test_util.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ostrilo::test;

namespace {

struct PrintedPages : ::testing::Test {
    QTemporaryDir dir;
    QString codes;
    // 300 dpi on A4 keeps the pages small; the "PDF file" printer has no hard margins.
    const QStringList printer{"--printer", "PDF file", "--paper", "A4", "--resolution", "300x300", "--type", "Code 128B"};

    void SetUp() override
    {
        codes = dir.filePath(QStringLiteral("codes.txt"));
        QFile f(codes);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (int i = 1; i <= 30; ++i)
            f.write(QStringLiteral("LABEL-%1\n").arg(i).toUtf8());
    }
    std::vector<QImage> print(const QString& name, const QStringList& options)
    {
        const QString pdf = dir.filePath(name);
        const auto r = runOstrilo(QStringList{"print", "--codes", codes, "--output", pdf} + printer + options);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        QString error;
        const std::vector<QImage> pages = rasterisePdf(pdf, 300, 300, &error);
        EXPECT_FALSE(pages.empty()) << error.toStdString();
        return pages;
    }
};

} // namespace

TEST_F(PrintedPages, AnOffsetMovesEveryDotByTheOffsetRoundedToDots)
{
    const std::vector<QImage> plain = print(QStringLiteral("plain.pdf"), {"--offset", "0,0"});
    const std::vector<QImage> moved = print(QStringLiteral("moved.pdf"), {"--offset", "1.5,-2"});
    ASSERT_EQ(plain.size(), 2u);
    ASSERT_EQ(moved.size(), 2u);
    // 1.5 mm = 17.7 dots and −2 mm = −23.6 dots at 300 dpi.
    const QPoint shift(18, -24);
    for (size_t i = 0; i < plain.size(); ++i) {
        const QRect ink = inkBounds(plain[i], plain[i].rect());
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_EQ(inkBounds(moved[i], moved[i].rect()), ink.translated(shift)) << "page " << i + 1;
        const QRect both = plain[i].rect().intersected(plain[i].rect().translated(-shift));
        EXPECT_EQ(firstDifference(plain[i], moved[i], both, shift), QString()) << "page " << i + 1;
    }
}

TEST_F(PrintedPages, PreviewIsThePrintedPageAndTheFirstLabelSkipsUsedLabels)
{
    const std::vector<QImage> printed = print(QStringLiteral("first7.pdf"), {"--offset", "0,0", "--first-label", "7"});
    ASSERT_EQ(printed.size(), 2u);  // 6 used + 30 codes on 24-label sheets
    // Labels 1 to 6 (the first two rows) stay blank: the ink starts on the third row.
    const QRect ink = inkBounds(printed[0], printed[0].rect());
    // Rows of 399 + 24 dots from y0 = 74: the third row starts at 74 + 2 × 423 = 920.
    EXPECT_GE(ink.top(), 920);
    EXPECT_LT(ink.top(), 920 + 399);

    for (int page : {1, 2}) {
        const QString png = dir.filePath(QStringLiteral("page%1.png").arg(page));
        const auto r = runOstrilo(QStringList{"preview", "--codes", codes, "--out", png, "--page", QString::number(page),
                                              "--offset", "0,0", "--first-label", "7"}
                                  + printer);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("page %1 of 2, 2480 x 3508 pixels at 300 dpi").arg(page)))
            << r.out.toStdString();
        const QImage shown(png);
        ASSERT_EQ(shown.size(), printed[size_t(page - 1)].size());
        EXPECT_EQ(firstDifference(shown, printed[size_t(page - 1)], shown.rect()), QString()) << "page " << page;
    }

    // At a lower resolution the page keeps its proportions; a page past the end is refused.
    const QString small = dir.filePath(QStringLiteral("small.png"));
    EXPECT_EQ(runOstrilo(QStringList{"preview", "--codes", codes, "--out", small, "--dpi", "50"} + printer).exitCode, 0);
    EXPECT_EQ(QImage(small).size(), QSize(413, 585));
    const auto past = runOstrilo(QStringList{"preview", "--codes", codes, "--out", small, "--page", "3"} + printer);
    EXPECT_EQ(past.exitCode, 1);
    EXPECT_EQ(past.err, "ostrilo: option --page: the job has 2 pages\n");
    const auto bad = runOstrilo(QStringList{"print", "--codes", codes, "--output", small, "--offset", "11,0"} + printer);
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.err.startsWith("ostrilo: option --offset: The horizontal printer offset, 11 mm, is beyond"))
        << bad.err.toStdString();
}
