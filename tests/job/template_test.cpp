// Label products: what each kind of template gives in the Distribution fields, why the kinds our
// sheet cannot print are refused, and that hostile template files never stop the others.
#include "job/sheet_template.h"
#include "job/template_catalog.h"
#include "support/errors.h"
#include "support/numeric.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>
#include <map>

using namespace ostrilo;

namespace {

QByteArray wrap(const char* templates)
{
    return QByteArray("<?xml version=\"1.0\"?>\n<Glabels-templates>\n") + templates + "\n</Glabels-templates>\n";
}

TemplateFile parse(const char* templates)
{
    return parseTemplateXml(wrap(templates), QStringLiteral("t.xml"), builtInPapers());
}

// The fields a product gives, in the order label width, height, columns, rows, separations, margins.
QStringList fieldsOf(const LabelTemplate& t, Unit unit = Unit::Mm)
{
    SheetSettings s;
    s.unit = unit;
    applyTemplate(s, t);
    return {s.labelW, s.labelH, s.cols, s.rows, s.sepH, s.sepV, s.marginH, s.marginV};
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

} // namespace

TEST(LabelTemplates, EachUnitAndPaperMapsOntoTheFields)
{
    const struct {
        const char* xml;
        const char* paper;
        QStringList fields;  // label W, H, columns, rows, separation H, V, margin H, V (mm)
    } cases[] = {
        // No unit means points.
        {R"(<Template brand="T" part="pt" size="A4"><Label-rectangle width="72" height="36">
              <Layout nx="2" ny="3" x0="36" y0="72" dx="90" dy="36"/></Label-rectangle></Template>)",
         "A4", {"25.4", "12.7", "2", "3", "6.35", "0", "12.7", "25.4"}},
        {R"(<Template brand="T" part="in" size="US-Letter"><Label-rectangle width="2.625in" height="1in">
              <Layout nx="3" ny="10" x0="0.1875in" y0="0.5in" dx="2.75in" dy="1in"/></Label-rectangle></Template>)",
         "US Letter", {"66.68", "25.4", "3", "10", "3.17", "0", "4.76", "12.7"}},
        {R"(<Template brand="T" part="mm" size="A4"><Label-rectangle width="63.5mm" height="38.1mm" round="3mm">
              <Markup-margin size="2mm"/><Layout nx="3" ny="7" x0="7.21mm" y0="15.15mm" dx="66.04mm" dy="38.1mm"/>
              </Label-rectangle></Template>)",
         "A4", {"63.5", "38.1", "3", "7", "2.54", "0", "7.21", "15.15"}},
        {R"(<Template brand="T" part="cm pc" size="A5"><Label-rectangle width="6.35cm" height="6pc">
              <Layout nx="1" ny="2" x0="1cm" y0="0.5cm" dy="3in"/></Label-rectangle></Template>)",
         "A5", {"63.5", "25.4", "1", "2", "0", "50.8", "10", "5"}},
        // A size of its own; a single column or row needs no distance.
        {R"(<Template brand="T" part="roll" size="Other" width="100mm" height="150mm">
              <Label-rectangle width="90mm" height="140mm"><Layout nx="1" ny="1" x0="5mm" y0="5mm"/>
              </Label-rectangle></Template>)",
         "100 x 150 mm", {"90", "140", "1", "1", "0", "0", "5", "5"}},
    };
    for (const auto& c : cases) {
        const TemplateFile f = parse(c.xml);
        ASSERT_EQ(f.templates.size(), 1u) << c.xml;
        const LabelTemplate& t = f.templates[0];
        EXPECT_TRUE(t.usable()) << t.unusable.toStdString();
        EXPECT_EQ(t.paperName, QLatin1String(c.paper));
        EXPECT_EQ(fieldsOf(t), c.fields) << c.xml;
        SheetSettings s;
        applyTemplate(s, t);
        EXPECT_TRUE(sheetMatchesTemplate(s, t)) << c.xml;
    }
}

TEST(LabelTemplates, FieldsFollowTheUnitAndStopMatchingWhenEdited)
{
    const TemplateFile f = parse(R"(<Template brand="Avery" part="5160" size="US-Letter">
        <Label-rectangle width="2.625in" height="1in">
        <Layout nx="3" ny="10" x0="0.1875in" y0="0.5in" dx="2.75in" dy="1in"/></Label-rectangle></Template>)");
    const LabelTemplate& t = f.templates.at(0);
    EXPECT_EQ(fieldsOf(t, Unit::In), (QStringList{"2.625", "1", "3", "10", "0.125", "0", "0.188", "0.5"}));
    SheetSettings s;
    s.unit = Unit::In;
    applyTemplate(s, t);
    EXPECT_TRUE(sheetMatchesTemplate(s, t));
    s.rows = QStringLiteral("9");
    EXPECT_FALSE(sheetMatchesTemplate(s, t));
    s.rows = QStringLiteral("10");
    s.marginH.clear();  // centred is not where the product puts its labels
    EXPECT_FALSE(sheetMatchesTemplate(s, t));
}

TEST(LabelTemplates, KindsTheSheetCannotPrintAreListedWithTheirReason)
{
    const struct {
        const char* xml;
        const char* reason;
    } cases[] = {
        {R"(<Template brand="T" part="a" size="A4"><Label-round radius="10mm"><Layout nx="2" ny="2" x0="0" y0="0" dx="30mm" dy="30mm"/></Label-round></Template>)",
         "round labels"},
        {R"(<Template brand="T" part="a" size="A4"><Label-ellipse width="20mm" height="10mm"><Layout nx="1" ny="1" x0="0" y0="0"/></Label-ellipse></Template>)",
         "elliptical labels"},
        {R"(<Template brand="T" part="a" size="A4"><Label-cd radius="58mm" hole="20mm"><Layout nx="1" ny="2" x0="0" y0="0" dy="140mm"/></Label-cd></Template>)",
         "CD/DVD labels"},
        {R"(<Template brand="T" part="a" size="A4"><Label-rectangle width="20mm" height="10mm">
              <Layout nx="1" ny="1" x0="0" y0="0"/><Layout nx="1" ny="1" x0="50mm" y0="0"/></Label-rectangle></Template>)",
         "several layouts"},
        {R"(<Template brand="T" part="a" size="A4"><Label-rectangle width="20mm" height="10mm">
              <Layout nx="2" ny="1" x0="0" y0="0" dx="19mm"/></Label-rectangle></Template>)",
         "columns overlap"},
        {R"(<Template brand="T" part="a" size="A4"><Label-rectangle width="20mm" height="10mm">
              <Layout nx="1" ny="2" x0="0" y0="0" dy="9.9mm"/></Label-rectangle></Template>)",
         "rows overlap"},
        {R"(<Template brand="T" part="a" size="A4"><Label-rectangle width="20mm" height="10mm"/></Template>)",
         "no layout"},
        {R"(<Template brand="T" part="a" size="Napkin"><Label-rectangle width="20mm" height="10mm"><Layout nx="1" ny="1" x0="0" y0="0"/></Label-rectangle></Template>)",
         "line 3: its paper \"Napkin\" is unknown"},
        // Absurd numbers.
        {R"(<Template brand="T" part="a" size="A4"><Label-rectangle width="0" height="10mm"><Layout nx="1" ny="1" x0="0" y0="0"/></Label-rectangle></Template>)",
         "line 3: width \"0\" is not a length above 0"},
        {R"(<Template brand="T" part="a" size="A4"><Label-rectangle width="-5mm" height="10mm"><Layout nx="1" ny="1" x0="0" y0="0"/></Label-rectangle></Template>)",
         "width \"-5mm\" is not a length above 0"},
        {R"(<Template brand="T" part="a" size="A4"><Label-rectangle width="NaN" height="10mm"><Layout nx="1" ny="1" x0="0" y0="0"/></Label-rectangle></Template>)",
         "width \"NaN\" is not a length"},
        {R"(<Template brand="T" part="a" size="A4"><Label-rectangle width="1e9mm" height="10mm"><Layout nx="1" ny="1" x0="0" y0="0"/></Label-rectangle></Template>)",
         "width \"1e9mm\" is not a length above 0 and up to 10 m"},
        {R"(<Template brand="T" part="a" size="A4"><Label-rectangle width="3furlongs" height="10mm"><Layout nx="1" ny="1" x0="0" y0="0"/></Label-rectangle></Template>)",
         "width \"3furlongs\" is not a length"},
        {R"(<Template brand="T" part="a" size="A4"><Label-rectangle width="20mm" height="10mm"><Layout nx="100000" ny="1" x0="0" y0="0" dx="20mm"/></Label-rectangle></Template>)",
         "nx \"100000\" is not a whole number from 1 to 1000"},
        {R"(<Template brand="T" part="a" size="A4"><Label-rectangle width="20mm" height="10mm"><Layout nx="2" ny="0" x0="0" y0="0" dx="20mm"/></Label-rectangle></Template>)",
         "ny \"0\" is not a whole number"},
        {R"(<Template brand="T" part="a" size="A4"><Label-rectangle width="20mm" height="10mm"><Layout nx="1" ny="1" x0="-3mm" y0="0"/></Label-rectangle></Template>)",
         "x0 \"-3mm\" is outside 0 to 10 m"},
        {R"(<Template brand="T" part="a" size="Other" width="0" height="10mm"><Label-rectangle width="20mm" height="10mm"><Layout nx="1" ny="1" x0="0" y0="0"/></Label-rectangle></Template>)",
         "width \"0\" is not a length above 0"},
    };
    for (const auto& c : cases) {
        const TemplateFile f = parse(c.xml);
        ASSERT_EQ(f.templates.size(), 1u) << c.xml;
        EXPECT_TRUE(f.templates[0].unusable.contains(QLatin1String(c.reason)))
            << "expected \"" << c.reason << "\", got \"" << f.templates[0].unusable.toStdString() << "\"";
    }
}

TEST(LabelTemplates, EquivalentsCopyTheirChainAndReportWhatIsMissing)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("a.xml"), wrap(R"(
      <Template brand="Avery" part="7160" size="A4" _description="Mailing labels">
        <Label-rectangle width="181.4" height="108"><Layout nx="3" ny="7" x0="21.2" y0="43.9" dx="187.2" dy="108"/></Label-rectangle>
      </Template>
      <Template brand="Avery" part="L7160" equiv="7160"/>
      <Template brand="Avery" part="J8160" equiv="L7160" description="Inkjet labels"/>
      <Template brand="Avery" part="X1" equiv="nowhere"/>
      <Template brand="Avery" part="Loop1" equiv="Loop2"/>
      <Template brand="Avery" part="Loop2" equiv="Loop1"/>)"));
    const TemplateCatalog c = TemplateCatalog::load({{dir.path()}, {}, false});
    const LabelTemplate* l = c.find(QStringLiteral("avery  l7160"));
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->usable());
    EXPECT_EQ(l->description, QStringLiteral("Mailing labels"));
    EXPECT_EQ(fieldsOf(*l), (QStringList{"63.99", "38.1", "3", "7", "2.05", "0", "7.48", "15.49"}));
    const LabelTemplate* j = c.find(QStringLiteral("J8160"));  // a part alone when one brand has it
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->description, QStringLiteral("Inkjet labels"));
    EXPECT_EQ(fieldsOf(*j), fieldsOf(*l));
    EXPECT_EQ(j->line, 8);
    EXPECT_TRUE(c.find(QStringLiteral("Avery X1"))->unusable.contains("it copies \"Avery nowhere\", which is not there"));
    EXPECT_TRUE(c.find(QStringLiteral("Avery Loop1"))->unusable.contains("go round in a circle"));
}

TEST(LabelTemplates, SearchFindsPartsSizesAndWordsInAnyOrder)
{
    const TemplateCatalog c = TemplateCatalog::load({{}, {}, true});
    auto names = [&](const char* text) {
        QStringList out;
        for (const LabelTemplate* t : c.search(QString::fromUtf8(text)))
            out << t->name();
        return out;
    };
    EXPECT_EQ(names("L7160"), QStringList{"Avery L7160"});
    EXPECT_EQ(names("l7160"), QStringList{"Avery L7160"});
    EXPECT_TRUE(names("63.5").contains("Avery L7160"));
    EXPECT_EQ(names("38,1 63.5"), QStringList{"Avery L7160"});
    EXPECT_TRUE(names("63.5x38.1").contains("Avery L7160"));
    EXPECT_TRUE(names("letter 2.625").isEmpty());  // sizes are shown in mm
    EXPECT_EQ(names("5160 letter"), QStringList{"Avery 5160"});
    EXPECT_EQ(names("").size(), c.templates().size());
}

TEST(LabelTemplates, BuiltInSetCoversCommonA4AndLetterSheets)
{
    const TemplateCatalog c = TemplateCatalog::load({{}, {}, true});
    EXPECT_TRUE(c.problems().empty());
    int a4 = 0, letter = 0;
    for (const LabelTemplate& t : c.templates()) {
        EXPECT_TRUE(t.usable()) << t.name().toStdString() << ": " << t.unusable.toStdString();
        a4 += t.paperId == QLatin1String("A4");
        letter += t.paperId == QLatin1String("US-Letter");
        // Every label lies on the paper.
        EXPECT_LE(t.x0 + (t.columns - 1) * t.dx + t.labelWidth, t.pageWidth + 0.01) << t.name().toStdString();
        EXPECT_LE(t.y0 + (t.rows - 1) * t.dy + t.labelHeight, t.pageHeight + 0.01) << t.name().toStdString();
    }
    EXPECT_GE(a4, 10);
    EXPECT_GE(letter, 5);
}

TEST(LabelTemplates, HostileFilesAreReportedAndTheOthersStillLoad)
{
    QTemporaryDir dir;
    const QString good = dir.filePath("good.xml");
    writeFile(good, wrap(R"(<Template brand="Good" part="1" size="A4"><Label-rectangle width="20mm" height="10mm">
        <Layout nx="1" ny="1" x0="0" y0="0"/></Label-rectangle></Template>)"));
    // Malformed XML after one complete template: that one is kept, the fault named with its line.
    writeFile(dir.filePath("broken.xml"), wrap(R"(<Template brand="Broken" part="1" size="A4"><Label-rectangle width="20mm" height="10mm">
        <Layout nx="1" ny="1" x0="0" y0="0"/></Label-rectangle></Template>
        <Template brand="Broken" part="2" size="A4"><Label-rectangle width="20mm" height="10mm">
        </Template>)"));
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 7919) & 0xff);
    writeFile(dir.filePath("binary.xml"), binary);
    {
        QFile huge(dir.filePath("huge.xml"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(100LL * 1024 * 1024));  // 100 MB, sparse
    }
    ASSERT_TRUE(QFile::link(dir.filePath("loop2.xml"), dir.filePath("loop1.xml")));
    ASSERT_TRUE(QFile::link(dir.filePath("loop1.xml"), dir.filePath("loop2.xml")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.xml"));
    // Entities that would expand without end.
    writeFile(dir.filePath("laughs.xml"),
              "<?xml version=\"1.0\"?><!DOCTYPE t [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
              "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
              "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">]>"
              "<Glabels-templates><Template brand=\"&f;\" part=\"1\" size=\"A4\"/></Glabels-templates>");

    const TemplateCatalog c = TemplateCatalog::load({{dir.path()}, {}, false});
    QStringList names;
    for (const LabelTemplate& t : c.templates())
        names << t.name();
    EXPECT_EQ(names, (QStringList{"Broken 1", "Good 1"}));
    QStringList problems;
    for (const TemplateProblem& p : c.problems())
        problems << p.text();
    const QString all = problems.join('\n');
    EXPECT_EQ(problems.size(), 6) << all.toStdString();  // both links of the loop
    EXPECT_TRUE(all.contains(dir.filePath("broken.xml") + ", line 6: ")) << all.toStdString();
    EXPECT_TRUE(all.contains(dir.filePath("binary.xml") + ", line 1: ")) << all.toStdString();
    EXPECT_TRUE(all.contains(dir.filePath("huge.xml") + ": ") && all.contains("larger than")) << all.toStdString();
    EXPECT_TRUE(all.contains(dir.filePath("loop1.xml") + ": ")) << all.toStdString();
    EXPECT_TRUE(all.contains(dir.filePath("laughs.xml") + ", line 1: ")) << all.toStdString();
}

TEST(LabelTemplates, UserTemplatesWinOverTheSystemsAndRoundTripThroughSave)
{
    QTemporaryDir user;
    SheetSettings s;  // the window's defaults, centred on A4
    const LabelTemplate mine = templateFromSheet(s, 210, 297, QStringLiteral("Avery"), QStringLiteral("L7160"),
                                                 QStringLiteral("my own"));
    EXPECT_EQ(mine.paperId, QStringLiteral("A4"));
    EXPECT_NEAR(mine.x0, (210 - 3 * 64 - 2 * 2) / 2.0, 1e-9);
    EXPECT_NEAR(mine.y0, (297 - 8 * 33.8 - 7 * 2) / 2.0, 1e-9);
    const QString path = saveUserTemplate(mine, user.filePath("templates"));
    EXPECT_TRUE(path.endsWith("templates/Avery_L7160.xml")) << path.toStdString();

    const TemplateCatalog c = TemplateCatalog::load({{user.filePath("templates")}, {}, true});
    const LabelTemplate* t = c.find(QStringLiteral("Avery L7160"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->description, QStringLiteral("my own"));
    EXPECT_EQ(t->file, path);
    SheetSettings back;
    applyTemplate(back, *t);
    EXPECT_EQ((QStringList{back.labelW, back.labelH, back.cols, back.rows, back.sepH, back.sepV, back.marginH, back.marginV}),
              (QStringList{"64", "33.8", "3", "8", "2", "2", "7", "6.3"}));
    EXPECT_EQ(c.readCount(), int(c.templates().size()) + 1);  // the built-in L7160 gave way

    SheetSettings tooWide;
    tooWide.cols = QStringLiteral("4");
    EXPECT_THROW(templateFromSheet(tooWide, 210, 297, "a", "b", ""), Error);
}

// Where the built-in set and gLabels' database describe the same product, the built-in one (checked
// against the maker's sheet) wins; a user's own wins over both. Each says where it comes from, and
// asked for by name only the files that can hold it are parsed.
TEST(LabelTemplates, BuiltInProductsWinOverTheDatabaseAndSayWhereTheyComeFrom)
{
    QTemporaryDir user, system;
    // gLabels' geometry of L7160: 181.4 pt wide, 0.3 to 0.8 mm off the real sheet, given to 7160 and
    // copied by L7160 and J8160 as the database has it; another brand's part of the same name is
    // another product.
    writeFile(system.filePath("avery-iso-templates.xml"), wrap(R"(
        <Template brand="Avery" part="7160" size="A4" description="database">
          <Label-rectangle width="181.4pt" height="108pt"><Layout nx="3" ny="7" x0="21.2pt" y0="43.9pt" dx="187.2pt" dy="108pt"/></Label-rectangle></Template>
        <Template brand="Avery" part="L7160" equiv="7160"/>
        <Template brand="Avery" part="J8160" equiv="7160" description="Inkjet labels"/>
        <Template brand="Other" part="L7160" size="A4" description="another maker's">
          <Label-rectangle width="21mm" height="10mm"><Layout nx="1" ny="1" x0="0" y0="0"/></Label-rectangle></Template>
        <Template brand="Avery" part="L9999" size="A4" description="database only">
          <Label-rectangle width="20mm" height="10mm"><Layout nx="1" ny="1" x0="0" y0="0"/></Label-rectangle></Template>)"));
    writeFile(system.filePath("bomb.xml"), "<?xml version=\"1.0\"?><!DOCTYPE t [<!ENTITY a \"aa\">]><Glabels-templates/>");
    writeFile(user.filePath("mine.xml"), wrap(R"(
        <Template brand="Avery" part="L7161" size="A4" description="mine">
          <Label-rectangle width="60mm" height="40mm"><Layout nx="3" ny="6" x0="10mm" y0="10mm" dx="62mm" dy="42mm"/></Label-rectangle></Template>)"));
    const TemplateCatalog c = TemplateCatalog::load({{user.path()}, {system.path()}, true});
    struct Case {
        const char* name;
        const char* source;
        double width;
    };
    for (const Case& k : {Case{"Avery L7160", "built-in", 63.5}, Case{"Avery L9999", "gLabels", 20},
                          Case{"Avery L7161", "user", 60}, Case{"Avery 7160", "built-in", 63.5},
                          Case{"Avery J8160", "built-in", 63.5}, Case{"Other L7160", "gLabels", 21}}) {
        const LabelTemplate* t = c.find(QString::fromLatin1(k.name));
        ASSERT_NE(t, nullptr) << k.name;
        EXPECT_EQ(t->source, QLatin1String(k.source)) << k.name;
        EXPECT_NEAR(t->labelWidth, k.width, 1e-9) << k.name;
    }
    const LabelTemplate& l7160 = *c.find(QStringLiteral("Avery L7160"));
    EXPECT_EQ(fieldsOf(l7160), (QStringList{"63.5", "38.1", "3", "7", "2.54", "0", "7.21", "15.15"}));
    const LabelTemplate& j8160 = *c.find(QStringLiteral("Avery J8160"));
    EXPECT_EQ(fieldsOf(j8160), fieldsOf(l7160));
    EXPECT_EQ(j8160.description, QStringLiteral("Inkjet labels"));
    EXPECT_EQ(j8160.equiv, QStringLiteral("L7160"));
    EXPECT_EQ(c.find(QStringLiteral("Avery 7160"))->description, QStringLiteral("database"));
    // Entity declarations are refused whole, naming the file.
    ASSERT_EQ(c.problems().size(), 1u);
    EXPECT_TRUE(c.problems()[0].text().contains("bomb.xml, line 1: the file declares entities")) << c.problems()[0].text().toStdString();

    // By name: the file of the entities is not even parsed.
    const TemplateCatalog one = TemplateCatalog::load({{user.path()}, {system.path()}, true}, QStringLiteral("Avery L9999"));
    ASSERT_NE(one.find(QStringLiteral("Avery L9999")), nullptr);
    EXPECT_TRUE(one.problems().empty());
    ASSERT_NE(one.find(QStringLiteral("Avery L7161")), nullptr);  // the user's file was not parsed
    EXPECT_EQ(one.find(QStringLiteral("Avery L7161"))->source, QStringLiteral("built-in"));

    // Two numbers search by label size within 0.5 mm, either way round.
    QStringList bySize;
    for (const LabelTemplate* t : c.search(QStringLiteral("38.5 63.1")))
        bySize << t->name();
    EXPECT_TRUE(bySize.contains("Avery L7160")) << bySize.join(", ").toStdString();
    EXPECT_FALSE(bySize.contains("Avery L7161"));
}

TEST(LabelTemplates, PaperIsChosenWithinOneMillimetre)
{
    const PrinterPapers papers = {{"Letter", 1, {2159, 2794}}, {"A4", 9, {2100, 2970}}, {"< Custom size >", 256, {0, 0}}};
    EXPECT_EQ(matchingPaper(papers, 210, 297), 1);
    EXPECT_EQ(matchingPaper(papers, 209.1, 297.9), 1);
    EXPECT_EQ(matchingPaper(papers, 215.9, 279.4), 0);
    EXPECT_EQ(matchingPaper(papers, 208.9, 297), -1);
    EXPECT_EQ(matchingPaper(papers, 0, 0), -1);
}

// The template database of gLabels, where the system has it: how much of it the sheet can print.
TEST(LabelTemplates, GlabelsDatabaseLoads)
{
    const QString dir = QStringLiteral("/usr/share/libglabels-3.0/templates");
    if (!QFileInfo::exists(dir))
        GTEST_SKIP() << "glabels-data is not installed";
    const TemplateCatalog c = TemplateCatalog::load({{}, {dir}, false});
    for (const TemplateProblem& p : c.problems())
        ADD_FAILURE() << p.text().toStdString();
    int usable = 0;
    for (const LabelTemplate& t : c.templates())
        usable += t.usable();
    // The figures for the record: how much of the database the sheet can print, and why not.
    std::map<std::string, int> reasons;
    static const QRegularExpression detail(QStringLiteral("^line \\d+: | \\(.*\\)$|\"[^\"]*\""));
    for (const LabelTemplate& t : c.templates())
        if (!t.usable())
            ++reasons[QString(t.unusable).remove(detail).toStdString()];
    std::cout << c.readCount() << " templates read, " << c.templates().size() << " products, " << usable << " usable\n";
    for (const auto& [reason, n] : reasons)
        std::cout << "  " << n << "  " << reason << "\n";
    EXPECT_GT(c.readCount(), 1700);
    EXPECT_GT(usable, 900);
    for (const char* name : {"Avery L7160", "Avery 5160", "Avery J8160", "Herma 4283"}) {
        const LabelTemplate* t = c.find(QString::fromLatin1(name));
        ASSERT_NE(t, nullptr) << name;
        EXPECT_TRUE(t->usable()) << name << ": " << t->unusable.toStdString();
    }
}
