#pragma once
// The About window: the product's and the maker's names, the version, and two buttons and a
// link that open the home page, the contact page and the maker's page in the user's browser.
#include <QColor>
#include <QDialog>
#include <QImage>
#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QSettings;

namespace ostrilo {

class ClickLabel;

// The maker's name and the three web addresses. Held as settings (group "About": MakerName,
// HomePage, ContactPage, MakerPage); every missing value takes its built-in default, set when
// the program is built. The online notices may replace the three addresses.
struct AboutSettings {
    QString makerName;
    QString homePage;
    QString contactPage;
    QString makerPage;

    static AboutSettings defaults();
    static AboutSettings load();                         // the program's own settings
    static AboutSettings load(const QSettings& settings); // any settings store
    void saveAddresses(QSettings& settings) const;        // the three addresses
};

// The shaded background behind the version text: `start` in the top-left corner, falling off as
// a cosine to the right and downwards towards `end`. 24 bits per pixel.
QImage aboutGradient(QSize size, QColor start, QColor end);

// Opens a web address in the desktop's browser. Only http, https and mailto addresses are
// opened, since the addresses may come from outside the program. Returns whether a program took
// it; the caller says so in its window when none did.
bool openAddress(const QString& address);

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    // The request for blur behind a region of the window: 0 or any error code when the desktop
    // offers it, -1 when it does not.
    using BlurBehind = std::function<int(QWidget* window, const QRect& region)>;

    explicit AboutWindow(const AboutSettings& settings, QWidget* parent = nullptr);

    // The check box that turns the online notices on, shown only when they are `offered` (there
    // is an address to check); the window grows by its line.
    void setNoticesChoice(bool offered, bool checked);
    bool noticesChecked() const;

    // Replaces the desktop's blur request (tests); takes effect at the next showing.
    void setBlurBehind(BlurBehind blurBehind);

    bool glassFrameEnabled() const { return m_glassFrame; }
    QColor backgroundColor() const { return m_background; }

    static constexpr QColor kBackground{73, 50, 35};
    static constexpr QColor kFlatBackground{240, 240, 240};
    static constexpr QColor kGold{45, 22, 0};
    static constexpr QColor kGradientStart{241, 240, 239};
    static constexpr QColor kGradientEnd{172, 167, 162};

    QWidget* GoldPanel;
    QLabel* IconImage;
    QLabel* ProdNameLabel;
    QLabel* MakerImage;
    ClickLabel* MakerLabel;
    QWidget* BakPanel;
    QLabel* BakImage;
    QLabel* InfoLabel;
    QPushButton* HomeBt;
    QPushButton* ContactBt;
    QCheckBox* NoticesCheck;
    QLabel* NoBrowserLabel;  // shown when no program opened an address

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void formCreate();
    void formShow();
    void homeBtClick();
    void contactBtClick();
    void makerLabelClick();
    // Opens `address`; when no program takes it, the window says so.
    void openLink(const QString& address);

    QRect blurRegion() const;

    AboutSettings m_settings;
    BlurBehind m_blurBehind;
    bool m_glassFrame = false;
    QColor m_background = kBackground;
};

} // namespace ostrilo
