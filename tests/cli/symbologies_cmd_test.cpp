// `ostrilo symbologies [--json]` lists every type with its options; --option sets them on the
// commands that draw, and refuses what a type does not have.
#include "common/test_util.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ostrilo::test;

// Runs the symbologies command twice, once as a text table and once with --json, and checks that
// both forms list 38 types. Each text line is simplified, so column padding collapses to single
// spaces before it is compared. In the rows checked, a line begins with its own index: lines[4]
// begins with 4. The JSON output is one array whose entries carry a name, an encoder,
// quietZoneModules and an options array; each option has a name, a default and a values list.
TEST(SymbologiesCommand, ListsEveryTypeWithItsOptions)
{
    const auto text = runOstrilo({QStringLiteral("symbologies")});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    const QStringList lines = text.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // There is no header line: 38 non-empty lines for 38 types, indexed from 0.
    ASSERT_EQ(lines.size(), 38);
    EXPECT_EQ(lines[4].simplified(), QStringLiteral("4 Code 39 Extended"));
    EXPECT_EQ(lines[25].simplified(),
              QStringLiteral("25 QR Code no bar height; --option ecc=L|M|Q|H (error correction, default M); "
                             "--option gs1-digital-link=off|on (gs1 digital link, default off)"));
    EXPECT_EQ(lines[32].simplified(), QStringLiteral("32 GS1 DataBar digits only"));

    const auto json = runOstrilo({QStringLiteral("symbologies"), QStringLiteral("--json")});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    // Output that does not parse gives an empty array, so the size check below also catches
    // malformed JSON.
    const QJsonArray types = QJsonDocument::fromJson(json.out.toUtf8()).array();
    ASSERT_EQ(types.size(), 38);
    const QJsonObject dm = types[27].toObject();
    EXPECT_EQ(dm[QStringLiteral("name")].toString(), QStringLiteral("Data Matrix"));
    EXPECT_EQ(dm[QStringLiteral("encoder")].toString(), QStringLiteral("libzint"));
    EXPECT_EQ(dm[QStringLiteral("quietZoneModules")].toInt(), 1);
    // Only the first option is read, so shape must stay first among the Data Matrix options.
    const QJsonObject shape = dm[QStringLiteral("options")].toArray()[0].toObject();
    EXPECT_EQ(shape[QStringLiteral("name")].toString(), QStringLiteral("shape"));
    EXPECT_EQ(shape[QStringLiteral("default")].toString(), QStringLiteral("square"));
    EXPECT_EQ(shape[QStringLiteral("values")].toArray().size(), 3);
    // Index 22 is drawn by the program's own encoder, not by libzint.
    EXPECT_EQ(types[22].toObject()[QStringLiteral("encoder")].toString(), QStringLiteral("own"));
}

// The pattern command prints the symbol as text rows and the encoded text as the last line, so the
// shape option can be checked from the row and column counts.
TEST(SymbologiesCommand, OptionsReachTheSymbolOrAreRefused)
{
    // A rectangular Data Matrix has fewer rows than columns.
    const auto rect = runOstrilo({QStringLiteral("pattern"), QStringLiteral("--type"), QStringLiteral("Data Matrix"),
                                  QStringLiteral("--text"), QStringLiteral("Hello"), QStringLiteral("--option"),
                                  QStringLiteral("shape=rectangle")});
    ASSERT_EQ(rect.exitCode, 0) << rect.err.toStdString();
    const QStringList rows = rect.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(rows.size(), 3);
    EXPECT_EQ(rows.last(), QStringLiteral("Hello"));
    // Dropping the text line leaves 8 module rows against 18 columns in the first row, and 8 < 18
    // shows that shape=rectangle reached the encoder.
    EXPECT_EQ(rows.size() - 1, 8);
    EXPECT_EQ(rows[0].size(), 18);

    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("x.png"));
    struct Case {
        QStringList args;
        const char* message;
    };
    // Each message must appear in stderr right after the "ostrilo: " prefix, so a change to the
    // command's wording must be made here too.
    const Case cases[] = {
        {{"--type", "QR Code", "--option", "ecc=X"}, "QR Code: \"X\" is not a value of the option ecc; it takes L, M, Q, H"},
        {{"--type", "QR Code", "--option", "shape=square"}, "QR Code has no option \"shape\"; its options are: ecc, gs1-digital-link"},
        {{"--type", "EAN-13", "--option", "ecc=H"}, "EAN-13 has no options (\"ecc\" given)"},
        {{"--type", "QR Code", "--option", "ecc"}, "\"ecc\" is not an option of the form NAME=VALUE, such as ecc=H"},
    };
    for (const Case& c : cases) {
        // The PNG path lies in the temporary folder, so a run that wrongly succeeds leaves nothing
        // behind once the folder is removed.
        const auto r = runOstrilo(QStringList{"render-label", "--text", "1", "--out", png} + c.args);
        EXPECT_EQ(r.exitCode, 1) << c.message;
        EXPECT_TRUE(r.err.contains(QStringLiteral("ostrilo: ") + QString::fromUtf8(c.message))) << r.err.toStdString();
    }
}
