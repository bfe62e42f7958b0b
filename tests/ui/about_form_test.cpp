// The About window: its texts, the shaded background, the flat look without compositor blur,
// and the addresses its buttons and link open.
#include "ui/about_form.h"
#include "ui/click_label.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace ostrilo {
namespace {

// Stands in for the browser: records every address handed to the desktop.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Registers this object for five schemes; the toolkit invokes the method named open by name,
    // so it has to stay a slot.
    UrlRecorder()
    {
        for (const char* scheme : {"http", "https", "mailto", "file", "ftp"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    // Removes the handlers again, so no later test hands an address to a destroyed recorder.
    ~UrlRecorder() override
    {
        for (const char* scheme : {"http", "https", "mailto", "file", "ftp"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    // Addresses in the order they were opened.
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

// Fields in the order the tests read them: maker name, home page, contact address, maker page.
AboutSettings testSettings()
{
    return {QStringLiteral("Maker & Co"), QStringLiteral("https://home.example.com/"),
            QStringLiteral("mailto:hello@example.com"), QStringLiteral("http://maker.example.com/")};
}

TEST(AboutGradient, StartsAtTheStartColourAndFallsOffAsACosine)
{
    const QImage img = aboutGradient(QSize(200, 100), AboutWindow::kGradientStart, AboutWindow::kGradientEnd);
    ASSERT_EQ(img.size(), QSize(200, 100));
    EXPECT_EQ(img.depth(), 24);
    // The top-left pixel is the start colour itself.
    EXPECT_EQ(img.pixelColor(0, 0), QColor(241, 240, 239));
    for (int x = 0; x < 200; ++x) {
        // A quarter cosine over the width: red is 172 + 69 = 241 at column 0 and 172 + 69 *
        // cos(199 * pi / 400), about 172.5, at column 199.
        const double expected = 172 + 69 * std::cos(x * std::numbers::pi / 2 / 200);
        ASSERT_NEAR(img.pixelColor(x, 0).red(), expected, 0.5) << "column " << x;
    }
    // Down the first column the blue channel falls the same way over the height.
    for (int y = 0; y < 100; ++y)
        ASSERT_NEAR(img.pixelColor(0, y).blue(), 162 + 77 * std::cos(y * std::numbers::pi / 2 / 100), 0.5);
    // The far corner is next to the panel's own colour.
    const QColor corner = img.pixelColor(199, 99);
    EXPECT_LE(corner.red() - 172, 1);
    EXPECT_LE(corner.green() - 167, 1);
}

TEST(AboutForm, ShowsItsTextsAndTheGradient)
{
    AboutWindow form(testSettings());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("About..."));
    form.adjustSize();
    // adjustSize lets the layout choose the size, which must come to at least 400 by 170.
    EXPECT_TRUE(form.width() >= 400 && form.height() >= 170) << form.width() << "x" << form.height();
    EXPECT_EQ(form.ProdNameLabel->text(), QStringLiteral("  Ostrilo  "));
    EXPECT_EQ(form.MakerLabel->text(), QStringLiteral("  Maker & Co  "));
    EXPECT_TRUE(form.InfoLabel->text().startsWith(QStringLiteral("version 1.1 (build 011000)\n\n")));
    // The version line and the blank line after it give two line breaks; exactly one more must
    // follow.
    EXPECT_EQ(form.InfoLabel->text().count(u'\n'), 3);
    EXPECT_EQ(form.HomeBt->text(), QStringLiteral("&Web page"));
    EXPECT_EQ(form.ContactBt->text(), QStringLiteral("&Contact"));
    EXPECT_EQ(form.HomeBt->toolTip(), QStringLiteral("Visit our home page"));
    EXPECT_EQ(form.ContactBt->toolTip(), QStringLiteral("Send us your comments or suggestions"));
    for (const char* name : {"GoldPanel", "IconImage", "ProdNameLabel", "MakerImage", "MakerLabel", "BakPanel",
                             "BakImage", "InfoLabel", "HomeBt", "ContactBt"})
        EXPECT_NE(form.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;

    form.show();
    // The shown pixmap is brought to the gradient's 24-bit format, so equality means the
    // background is the 200 by 100 gradient, unscaled.
    const QImage shown = form.BakImage->pixmap().toImage().convertToFormat(QImage::Format_RGB888);
    EXPECT_EQ(shown, aboutGradient(QSize(200, 100), AboutWindow::kGradientStart, AboutWindow::kGradientEnd));
}

TEST(AboutForm, FlatLookWithoutBlurAndGlassForAnyOtherOutcome)
{
    struct Case {
        int outcome;
        bool glass;
    };
    // Only -1 counts as no blur: 0 and a large unsigned value wrapped to a negative int both give
    // the glass look.
    for (const Case c : {Case{-1, false}, Case{0, true}, Case{int(0x80004005u), true}}) {
        AboutWindow form(testSettings());
        QRect asked;
        // The injected call records the region asked for and returns the case's outcome.
        form.setBlurBehind([&](QWidget*, const QRect& region) {
            asked = region;
            return c.outcome;
        });
        form.show();
        // The blur band is 50 pixels high and inset 50 from each side; pixel (200, 30) lies inside
        // it on a form at least 400 wide.
        EXPECT_EQ(asked, QRect(50, 0, form.width() - 100, 50));
        EXPECT_EQ(form.glassFrameEnabled(), c.glass) << c.outcome;
        EXPECT_EQ(form.GoldPanel->isVisible(), c.glass) << c.outcome;
        EXPECT_EQ(form.backgroundColor(), c.glass ? QColor(73, 50, 35) : QColor(240, 240, 240)) << c.outcome;
        const QImage grabbed = form.grab().toImage();
        EXPECT_EQ(grabbed.pixelColor(200, 30), form.backgroundColor()) << c.outcome;
    }
    // The offscreen desktop, like every desktop without a compositor, offers no blur.
    AboutWindow plain(testSettings());
    plain.show();
    EXPECT_FALSE(plain.glassFrameEnabled());
    EXPECT_FALSE(plain.GoldPanel->isVisible());
}

TEST(AboutForm, ButtonsAndLinkOpenTheirAddresses)
{
    // Installed before the clicks, so the three addresses reach the recorder in click order
    // instead of a browser.
    UrlRecorder browser;
    AboutWindow form(testSettings());
    form.show();
    form.HomeBt->click();
    form.ContactBt->click();
    QTest::mouseClick(form.MakerLabel, Qt::LeftButton);
    ASSERT_EQ(browser.opened.size(), 3);
    EXPECT_EQ(browser.opened[0], QUrl(QStringLiteral("https://home.example.com/")));
    EXPECT_EQ(browser.opened[1], QUrl(QStringLiteral("mailto:hello@example.com")));
    EXPECT_EQ(browser.opened[2], QUrl(QStringLiteral("http://maker.example.com/")));
}

TEST(AboutForm, AddressesOtherThanWebPagesAreNotOpened)
{
    UrlRecorder browser;
    // Non-web schemes, empty text and text that is no address are all refused, and the recorder
    // must see none of them.
    for (const char* address : {"file:///etc/passwd", "ftp://example.com/x", "", "not an address"})
        EXPECT_FALSE(openAddress(QLatin1String(address))) << address;
    EXPECT_TRUE(browser.opened.isEmpty());
}

TEST(AboutSettings, StoredValuesReplaceTheDefaults)
{
    QTemporaryDir dir;
    // A fresh INI file in a temporary folder holds no keys, so load gives the defaults.
    QSettings store(dir.filePath(QStringLiteral("ostrilo.ini")), QSettings::IniFormat);
    EXPECT_EQ(AboutSettings::load(store).homePage, AboutSettings::defaults().homePage);
    // Only the two keys written replace their defaults; the contact and maker pages stay as they
    // were.
    store.setValue(QStringLiteral("About/HomePage"), QStringLiteral("https://mirror.example.net/"));
    store.setValue(QStringLiteral("About/MakerName"), QStringLiteral("Someone Else"));
    const AboutSettings s = AboutSettings::load(store);
    EXPECT_EQ(s.homePage, QStringLiteral("https://mirror.example.net/"));
    EXPECT_EQ(s.makerName, QStringLiteral("Someone Else"));
    EXPECT_EQ(s.contactPage, AboutSettings::defaults().contactPage);
    EXPECT_EQ(s.makerPage, AboutSettings::defaults().makerPage);
}

} // namespace
} // namespace ostrilo

#include "about_form_test.moc"
