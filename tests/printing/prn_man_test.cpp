// The printer manager over the scripted fake platform: load order, sorting, the custom entry,
// the apply order onto fresh driver defaults and the change flags.
#include "common/fake_printers.h"
#include "common/test_util.h"
#include "printing/prn_man.h"
#include "support/errors.h"

#include <gtest/gtest.h>

namespace ostrilo {
namespace {

using test::FakePrinter;
using test::FakePrinters;

// Builds the scripted platform and a manager over its printer list. fake is declared before man,
// so it is constructed first and fake->printers() is usable when man is initialised; swapping the
// two members would use fake before it exists.
struct Fixture {
    explicit Fixture(std::vector<FakePrinter> printers)
        : fake(std::make_shared<FakePrinters>(std::move(printers))), man(fake->printers())
    {
    }
    std::shared_ptr<FakePrinters> fake;
    PrinterManager man;
};

// The default office printer followed by "Other" at 300 dpi, whose default device mode also says
// 300 for quality and vertical resolution, so tests can tell which printer's geometry is loaded.
std::vector<FakePrinter> twoPrinters()
{
    FakePrinter other = test::fakeOfficePrinter(QStringLiteral("Other"));
    other.dpi = {300, 300};
    other.defaults.printQuality = 300;
    other.defaults.yResolution = 300;
    return {test::fakeOfficePrinter(), other};
}

TEST(PrnMan, CreatedWithPrinterListAndNothingActive)
{
    Fixture f(twoPrinters());
    EXPECT_EQ(f.man.PrinterList, (QStringList{"Office", "Other"}));
    EXPECT_FALSE(f.man.PaperInfo.Loaded);
    EXPECT_TRUE(f.man.Papers.empty());
    EXPECT_EQ(f.man.measureUnit(), Unit::Mm);
    // Building the manager makes no platform call; papers, bins and geometry load only when a
    // printer is activated.
    EXPECT_TRUE(f.fake->calls.isEmpty());
    // Name lookup ignores case and answers -1 when no printer matches.
    EXPECT_EQ(f.man.findPrinterIndexByName("other"), 1);
    EXPECT_EQ(f.man.findPrinterIndexByName("OFFICE"), 0);
    EXPECT_EQ(f.man.findPrinterIndexByName("Nobody"), -1);
}

TEST(PrnMan, SetActivePrinterLoadsSortedPapersWithTheirOwnSizesAndCustomEntry)
{
    Fixture f(twoPrinters());
    f.man.setActivePrinter(0);
    // Three driver papers plus the appended custom entry. Sorting ignores case, so "a3" comes
    // before "A4"; the custom entry is last with size 0 × 0, and each paper keeps its own size in
    // tenths of millimetres through the sort.
    ASSERT_EQ(f.man.Papers.size(), 4u);
    const PrinterPaper expected[] = {{"a3", PaperCode::A3, {2970, 4200}},
                               {"A4", PaperCode::A4, {2100, 2970}},
                               {"Letter", PaperCode::Letter, {2159, 2794}},
                               {"< Custom size >", PaperCode::Custom, {0, 0}}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.man.Papers[i].Name, expected[i].Name);
        EXPECT_EQ(f.man.Papers[i].ID, expected[i].ID);
        EXPECT_EQ(f.man.Papers[i].Size, expected[i].Size);
    }
    ASSERT_EQ(f.man.Bins.size(), 2u);  // the driver's order, not sorted
    EXPECT_EQ(f.man.Bins[0].Name, "Automatic");
    EXPECT_EQ(f.man.Bins[1].ID, SourceCode::Manual);
    EXPECT_EQ(f.man.Resolutions, (PrinterResolutions{{600, 600}, {1200, 600}}));
    EXPECT_EQ(f.man.PrinterInfo.PrinterName, "Office");
    EXPECT_EQ(f.man.PrinterInfo.DriverName, "Fake Laser");
    EXPECT_TRUE(f.man.PrinterInfo.BitBlt);
    EXPECT_TRUE(f.man.PrinterInfo.DiBitmap);
    EXPECT_FALSE(f.man.PrinterInfo.Banding);

    // A4 at 600 dpi with margins 100/120/90/150 dots.
    const PaperGeometry& pi = f.man.PaperInfo;
    EXPECT_TRUE(pi.Loaded);
    EXPECT_EQ(pi.PixelsPerInch, (QSize{600, 600}));
    // 210 mm at 600 dpi is 210 / 25.4 × 600 = 4960.6, rounded to 4961; 297 mm gives 7015.7, so
    // 7016.
    EXPECT_EQ(pi.PhysPageSize, (QSize{4961, 7016}));
    EXPECT_EQ(pi.OffsetStart, (QSize{100, 120}));
    // The printable size is the physical size less both margins on each axis: 4961 − (100 + 90) =
    // 4771 and 7016 − (120 + 150) = 6746; OffsetStart is the left and top margin.
    EXPECT_EQ(pi.PageSize, (QSize{4961 - 190, 7016 - 270}));
    EXPECT_EQ(pi.HardMargins, (QMargins{100, 120, 90, 150}));
    EXPECT_EQ(f.man.paperSize(), PaperCode::A4);
    EXPECT_EQ(f.man.copies(), 1);
    EXPECT_EQ(f.man.bin(), SourceCode::Auto);
    EXPECT_EQ(f.man.resolution(), (QSize{600, 600}));

    // The printer is read once, then described.
    EXPECT_EQ(f.fake->calls.join(','), "capabilities Office,describe Office");
}

TEST(PrnMan, PaperNamesSortWithTheLocaleIgnoringCase)
{
    // Under a German locale "Äpfel" collates with the A words and lands between "Ab" and "b5";
    // case is ignored, so "b5" precedes "Zeta".
    test::ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
    FakePrinter p = test::fakeOfficePrinter();
    p.papers = {{"Zeta", 300, {1, 1}}, {"Äpfel", 301, {2, 2}}, {"b5", 302, {3, 3}}, {"Ab", 303, {4, 4}}};
    Fixture f({p});
    f.man.setActivePrinter(0);
    QStringList names;
    for (const PrinterPaper& paper : f.man.Papers)
        names << paper.Name;
    EXPECT_EQ(names, (QStringList{"Ab", "Äpfel", "b5", "Zeta", "< Custom size >"}));
    // The size stays with its name after sorting: "Äpfel" was given {2, 2}.
    EXPECT_EQ(f.man.Papers[1].Size, (QSize{2, 2}));
}

TEST(PrnMan, DriverPaperWithCode256KeepsItsNameAndNoCustomEntry)
{
    FakePrinter p = test::fakeOfficePrinter();
    p.papers.push_back({"Benutzerdefiniert", PaperCode::Custom, {1000, 2000}});
    Fixture f({p});
    f.man.setActivePrinter(0);
    // A driver paper already carrying the custom code takes the place of the appended entry, so
    // the count stays at four; it keeps the driver's name and size and sorts by name between A4
    // and Letter.
    ASSERT_EQ(f.man.Papers.size(), 4u);
    EXPECT_EQ(f.man.Papers[2].Name, "Benutzerdefiniert");
    EXPECT_EQ(f.man.Papers[2].ID, PaperCode::Custom);
    EXPECT_EQ(f.man.Papers[2].Size, (QSize{1000, 2000}));
    EXPECT_EQ(f.man.Papers[3].Name, "Letter");
    EXPECT_EQ(f.man.findPaperNameById(PaperCode::Custom), "Benutzerdefiniert");
}

TEST(PrnMan, NamesAreCutAtTheirSlotOrFirstNul)
{
    FakePrinter p = test::fakeOfficePrinter();
    const QString name64 = QString(64, QChar('p'));
    p.papers = {{name64, 300, {}}, {name64 + "tail", 301, {}}, {QStringLiteral("Short") + QChar(u'\0') + "garbage", 302, {}}};
    p.bins = {{QString(24, QChar('b')) + "cut", 1}, {QStringLiteral("Tray") + QChar(u'\0') + "x", 2}};
    Fixture f({p});
    f.man.setActivePrinter(0);
    // Paper names are held to 64 characters and bin names to 24; a longer name is cut at that
    // width, and any name is cut at its first NUL.
    EXPECT_EQ(f.man.Papers[0].Name, name64);
    EXPECT_EQ(f.man.Papers[1].Name, name64);
    EXPECT_EQ(f.man.Papers[2].Name, "Short");
    EXPECT_EQ(f.man.Bins[0].Name, QString(24, QChar('b')));
    EXPECT_EQ(f.man.Bins[1].Name, "Tray");
}

TEST(PrnMan, FindPaperNameByIdMissAndDuplicate)
{
    FakePrinter p = test::fakeOfficePrinter();
    p.papers = {{"Zed A4", PaperCode::A4, {}}, {"Alpha A4", PaperCode::A4, {}}, {"Letter", PaperCode::Letter, {}}};
    Fixture f({p});
    f.man.setActivePrinter(0);
    // With two papers sharing A4's code the lookup returns the one earlier in sorted order; an
    // absent code gives an empty string, and the custom code finds the appended entry.
    EXPECT_EQ(f.man.findPaperNameById(PaperCode::A4), "Alpha A4");  // first in sorted order
    EXPECT_EQ(f.man.findPaperNameById(PaperCode::A3), "");
    EXPECT_EQ(f.man.findPaperNameById(PaperCode::Custom), "< Custom size >");
}

TEST(PrnMan, CustomSizeIsWrittenInTenthsOfMillimetres)
{
    Fixture f(twoPrinters());
    f.man.setActivePrinter(0);
    f.man.setPaperWidth(210);
    f.man.setPaperLength(297);
    EXPECT_EQ(f.fake->deviceMode()->paperSize, PaperCode::A4);  // nothing applied yet
    f.man.setPaperSize(PaperCode::Custom);
    const DeviceMode* dm = f.fake->deviceMode();
    // The width and length are kept in millimetres and written in tenths: 297 mm becomes 2970 and
    // 210 mm 2100.
    EXPECT_EQ(dm->paperLength, 2970);
    EXPECT_EQ(dm->paperWidth, 2100);
    EXPECT_EQ(dm->fields & 0x000E, 0x000Eu);
    EXPECT_EQ(f.man.PaperInfo.PhysPageSize, (QSize{4961, 7016}));

    // 8.5 in typed while the unit is inches is kept as 215.9 mm and written as 2159.
    f.man.setMeasureUnit(Unit::In);
    f.man.setPaperWidth(8.5f);
    // 11 in is 279.4 mm, written as 2794.
    f.man.setPaperLength(11);
    f.man.setPaperSize(PaperCode::Custom);
    EXPECT_EQ(f.fake->deviceMode()->paperWidth, 2159);
    EXPECT_EQ(f.fake->deviceMode()->paperLength, 2794);
    // paperWidth() answers in the unit current when it is read, so switching back to millimetres
    // shows 215.9 without rewriting anything.
    EXPECT_FLOAT_EQ(f.man.paperWidth(), 8.5f);
    f.man.setMeasureUnit(Unit::Mm);
    EXPECT_FLOAT_EQ(f.man.paperWidth(), 215.9f);

    // A paper other than the custom one writes only its code.
    f.man.setPaperSize(PaperCode::Letter);
    EXPECT_EQ(f.fake->deviceMode()->fields & 0x000E, uint32_t(ModeField::PaperSize));
}

TEST(PrnMan, SettingsGoOntoFreshDefaultsAndFlagsClearOnlyOnSetActivePrinter)
{
    Fixture f(twoPrinters());
    f.man.setActivePrinter(0);
    f.man.setPaperSize(PaperCode::A3);
    f.man.setCopies(3);
    const DeviceMode* dm = f.fake->deviceMode();
    EXPECT_EQ(dm->paperSize, PaperCode::A3);
    EXPECT_EQ(dm->copies, 3);
    EXPECT_TRUE(f.man.paperSizeChanged());
    EXPECT_TRUE(f.man.copiesChanged());
    EXPECT_FALSE(f.man.binChanged());
    EXPECT_EQ(f.man.copies(), 3);
    // A3 at 600 dpi: 297 mm gives 7016 and 420 mm gives 420 / 25.4 × 600 = 9921.3, so 9921.
    EXPECT_EQ(f.man.PaperInfo.PhysPageSize, (QSize{7016, 9921}));

    f.man.setOrientation(PageOrientation::Landscape);
    // Landscape swaps the two sides of the physical page.
    EXPECT_EQ(f.man.PaperInfo.PhysPageSize, (QSize{9921, 7016}));
    f.man.setBin(SourceCode::Manual);
    EXPECT_EQ(f.fake->deviceMode()->defaultSource, SourceCode::Manual);
    // Each apply writes every changed setting onto a fresh copy of the driver's defaults, so the
    // earlier paper size is written again together with the bin.
    EXPECT_EQ(f.fake->deviceMode()->paperSize, PaperCode::A3);  // still applied

    // Activating a printer, even the same one, drops all changes: the device mode returns to the
    // script's defaults and every change flag clears.
    f.man.setActivePrinter(0);
    EXPECT_EQ(*f.fake->deviceMode(), f.fake->script[0].defaults);
    EXPECT_EQ(f.man.paperSize(), PaperCode::A4);
    EXPECT_EQ(f.man.copies(), 1);
    EXPECT_FALSE(f.man.paperSizeChanged() || f.man.copiesChanged() || f.man.orientationChanged() ||
                 f.man.binChanged());
    f.man.setCopies(2);
    EXPECT_EQ(f.fake->deviceMode()->paperSize, PaperCode::A4);  // the forgotten paper stays forgotten
}

TEST(PrnMan, ResolutionThenQuality)
{
    Fixture f(twoPrinters());
    f.man.setActivePrinter(0);
    // At 1200 × 600 dpi the A4 page is 210 mm at 1200 = 9921 wide and 297 mm at 600 = 7016 high.
    f.man.setResolution({1200, 600});
    EXPECT_EQ(f.man.PaperInfo.PixelsPerInch, (QSize{1200, 600}));
    EXPECT_EQ(f.man.PaperInfo.PhysPageSize, (QSize{9921, 7016}));
    EXPECT_EQ(f.man.printQuality(), 1200u);  // reads back the horizontal resolution
    f.man.setResolution({600, 300});
    // Draft is a negative code; the device mode stores it as -1 and the unsigned read-back gives
    // 0xFFFFFFFF.
    f.man.setPrintQuality(uint32_t(int32_t(QualityCode::Draft)));
    const DeviceMode* dm = f.fake->deviceMode();
    EXPECT_EQ(dm->printQuality, -1);
    EXPECT_EQ(dm->yResolution, 300);
    // Setting the quality after a resolution leaves both the quality and the vertical resolution
    // fields marked.
    EXPECT_EQ(dm->fields & (ModeField::PrintQuality | ModeField::YResolution), uint32_t(ModeField::PrintQuality | ModeField::YResolution));
    EXPECT_EQ(int32_t(f.man.printQuality()), -1);
    EXPECT_EQ(f.man.printQuality(), 0xFFFFFFFFu);
}

TEST(PrnMan, QualityReadBackIsSignExtended)
{
    FakePrinter p = test::fakeOfficePrinter();
    p.defaults.printQuality = QualityCode::Medium;
    Fixture f({p});
    f.man.setActivePrinter(0);
    // The driver's default Medium is a negative code; the unsigned read-back sign-extends it, so
    // 0xFFFFFFFD is -3 as int32.
    EXPECT_EQ(f.man.printQuality(), 0xFFFFFFFDu);
    EXPECT_EQ(int32_t(f.man.printQuality()), QualityCode::Medium);
    EXPECT_EQ(f.man.resolution(), (QSize{600, 600}));  // from the printer, not the device mode
}

TEST(PrnMan, ValuesAreCutToSixteenBits)
{
    Fixture f(twoPrinters());
    f.man.setActivePrinter(0);
    // Copies is a 16-bit field: 65541 keeps only its low 16 bits, 5.
    f.man.setCopies(65536 + 5);
    EXPECT_EQ(f.fake->deviceMode()->copies, 5);
    // 40000 does not fit a signed 16-bit value and reads back as 40000 − 65536 = −25536.
    f.man.setCopies(40000);
    EXPECT_EQ(f.man.copies(), 40000 - 65536);
}

TEST(PrnMan, PrinterListingNoPapersBinsOrResolutions)
{
    FakePrinter p = test::fakeOfficePrinter();
    p.papers.clear();
    p.bins.clear();
    p.resolutions.clear();
    FakePrinter first = test::fakeOfficePrinter(QStringLiteral("First"));
    Fixture f({first, p});
    // Printer 0 is activated first so that a resolution list already exists when the empty printer
    // loads.
    f.man.setActivePrinter(0);
    f.man.setActivePrinter(1);
    EXPECT_TRUE(f.man.Papers.empty());  // no custom entry either
    EXPECT_TRUE(f.man.Bins.empty());
    EXPECT_EQ(f.man.Resolutions.size(), 2u);  // the previous printer's list stays
}

TEST(PrnMan, PrinterWithoutDeviceMode)
{
    FakePrinter p = test::fakeOfficePrinter();
    p.hasDeviceMode = false;
    p.dpi = {1200, 600};
    Fixture f({p});
    f.man.setActivePrinter(0);
    // Without a device mode there are no lists, the maximum copy count is -1 and neither copies
    // nor orientation can be set; the resolution still comes from the printer's own dpi.
    EXPECT_TRUE(f.man.Papers.empty());
    EXPECT_TRUE(f.man.Bins.empty());
    EXPECT_TRUE(f.man.Resolutions.empty());
    EXPECT_EQ(f.man.getMaxCopies(), -1);
    EXPECT_FALSE(f.man.copiesAssignable());
    EXPECT_FALSE(f.man.orientationAssignable());
    EXPECT_EQ(f.man.PaperInfo.PixelsPerInch, (QSize{1200, 600}));
    EXPECT_EQ(f.man.resolution(), (QSize{1200, 600}));
    f.man.setCopies(3);  // nothing to write into; nothing breaks
    EXPECT_EQ(f.man.copies(), 3);
}

TEST(PrnMan, CapabilitiesFollowTheDefaultDeviceMode)
{
    FakePrinter p = test::fakeOfficePrinter();
    // With the copies and orientation bits cleared from the default device mode, both settings
    // report as not assignable, and setting copies does not change that.
    p.defaults.fields &= ~uint32_t(ModeField::Copies | ModeField::Orientation);
    p.maxCopies = 0;
    Fixture f({p, test::fakeOfficePrinter(QStringLiteral("Other"))});
    f.man.setActivePrinter(0);
    EXPECT_FALSE(f.man.copiesAssignable());
    EXPECT_FALSE(f.man.orientationAssignable());
    f.man.setCopies(1);  // the print run hands copies over even so
    EXPECT_FALSE(f.man.copiesAssignable());
    EXPECT_EQ(f.man.getMaxCopies(), 0);
    // Switching to a printer with the full default fields makes both assignable again, with its
    // maximum of 999 copies.
    f.man.setActivePrinter(1);
    EXPECT_TRUE(f.man.copiesAssignable());
    EXPECT_TRUE(f.man.orientationAssignable());
    EXPECT_EQ(f.man.getMaxCopies(), 999);
}

TEST(PrnMan, UndescribablePrinterKeepsThePreviousStringsAndPlatformErrorsPropagate)
{
    std::vector<FakePrinter> printers = twoPrinters();
    // Printer 1 cannot be described and printer 2 throws when it is reached.
    printers[1].describable = false;
    printers.push_back(test::fakeOfficePrinter(QStringLiteral("Gone")));
    printers[2].unreachable = QStringLiteral("The printer \"Gone\" cannot be reached");
    Fixture f(printers);
    f.man.setActivePrinter(0);
    f.man.setActivePrinter(1);
    // The description strings stay those of the previous printer, while the geometry is the
    // undescribable printer's own 300 dpi.
    EXPECT_EQ(f.man.PrinterInfo.PrinterName, "Office");
    EXPECT_EQ(f.man.PaperInfo.PixelsPerInch, (QSize{300, 300}));
    try {
        f.man.setActivePrinter(2);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        // The platform's message arrives unchanged.
        EXPECT_STREQ(e.what(), "The printer \"Gone\" cannot be reached");
    }
    // The failed switch leaves the index at the last printer that loaded.
    EXPECT_EQ(f.man.printerIndex(), 1);
}

TEST(PrnMan, NegativeIndexReloadsTheCurrentPrinter)
{
    Fixture f(twoPrinters());
    f.man.setActivePrinter(1);
    f.man.setCopies(5);
    // A negative index reloads the current printer, which resets its settings to the driver
    // defaults and clears the change flags, as activating it by number does.
    f.man.setActivePrinter(-1);
    EXPECT_EQ(f.man.PrinterInfo.PrinterName, "Other");
    EXPECT_EQ(f.man.copies(), 1);
    EXPECT_FALSE(f.man.copiesChanged());
}

TEST(PrnMan, RefreshSettingsReadsTheDeviceModeAndThePrintersResolution)
{
    Fixture f(twoPrinters());
    f.man.setActivePrinter(0);
    f.man.setCopies(9);
    f.man.setPaperWidth(100);  // not applied: a refresh reads the device mode's value back
    f.man.refreshSettings();
    // Copies had been applied, so they read back as 9; the orientation comes from the defaults.
    EXPECT_EQ(f.man.copies(), 9);
    EXPECT_EQ(f.man.orientation(), PageOrientation::Portrait);
    EXPECT_FLOAT_EQ(f.man.paperWidth(), 0.0f);
}

TEST(PrnMan, DocumentsComeFromTheActivePrinterWithTheSettingsWrittenLast)
{
    Fixture f(twoPrinters());
    f.man.setActivePrinter(0);
    f.man.setCopies(2);
    EXPECT_FALSE(f.man.printing());
    {
        // printing() stays true while the returned document object lives.
        auto doc = f.man.beginDoc({QStringLiteral("codes.txt"), {}});
        EXPECT_TRUE(f.man.printing());
        doc->page(QImage(10, 10, QImage::Format_RGB32), {100, 120}, {0, 0});
        // end() marks the document finished; the fake records its mode, job, pages and this ended
        // flag.
        doc->end();
    }
    EXPECT_FALSE(f.man.printing());
    {
        // A document dropped without end() still clears printing() when destroyed, and still
        // counts among the fake's documents.
        auto dropped = f.man.beginDoc();
        EXPECT_TRUE(f.man.printing());
    }
    EXPECT_FALSE(f.man.printing());
    ASSERT_EQ(f.fake->documents.size(), 2u);
    // The document is given the device mode with the settings written last, so it carries the
    // copies set before beginDoc.
    EXPECT_EQ(f.fake->documents[0].mode->copies, 2);
    EXPECT_EQ(f.fake->documents[0].job.title, "codes.txt");
    EXPECT_EQ(f.fake->documents[0].pages.size(), 1u);
    EXPECT_TRUE(f.fake->documents[0].ended);
}

TEST(PrnMan, WithoutPrintersOnlyConversions)
{
    // A manager built without a platform has no printers and throws Error on activation, but unit
    // conversion still works.
    PrinterManager man;
    EXPECT_TRUE(man.PrinterList.isEmpty());
    EXPECT_FALSE(man.printing());
    EXPECT_THROW(man.setActivePrinter(0), Error);
    // 25.4 mm is one inch, so at 600 dpi horizontally it converts to 600 dots.
    EXPECT_EQ(man.unitsToDotsX({600, 600}, 25.4f), 600);
}

} // namespace
} // namespace ostrilo
