/*
 * Builds the About dialog and its helpers: settings that fall back to built-in values, a cosine
 * gradient image, an address opener that filters by scheme, and the pictures drawn in code. The
 * constructor creates and lays out every widget, then formCreate fills in the texts. Each showing
 * runs formShow, which centres the window, asks m_blurBehind whether the desktop blurs a strip
 * along the top, and picks the glass or flat colours that paintEvent then fills with. Both buttons
 * and the maker label go through openLink, which shows NoBrowserLabel and regrows the window when
 * openAddress fails.
 */
#include "ui/about_form.h"

#include "ui/blur_behind.h"
#include "ui/click_label.h"
#include "ui/drawn_picture.h"
#include "support/numeric.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QDesktopServices>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QUrl>

#include <cmath>
#include <numbers>
#include <vector>

namespace ostrilo {
namespace {

const QString kProductName = QStringLiteral("Ostrilo");
// The version line, an empty line and two lines about the program (CR LF between lines).
const char* const kVersionText = QT_TRANSLATE_NOOP(
    "ostrilo::AboutWindow", "version %1\n\nSheets of barcode labels\non any office printer");
// Gap between the glass frame's side margins and the height of the blurred strip at the top.
constexpr int kGlassSide = 50;
constexpr int kStripHeight = 50;

// Sized in pixels rather than points, so the text's height does not follow the screen's font
// resolution and stays in step with the fixed pixel sizes the layout uses.
QFont pixelFont(const QString& family, int pixels)
{
    QFont f(family);
    f.setPixelSize(pixels);
    return f;
}

// Labels are drawn as plain text, centred, over whatever lies behind them.
void setLabelText(QLabel* label, const QString& text)
{
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    // Labels show their lines with "\n"; the texts keep the CR LF line breaks of the product.
    label->setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Sets both the window-text and the button-text roles, so one call colours labels, push buttons
// and the check box alike.
void setTextColor(QWidget* w, QColor c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::ButtonText, c);
    w->setPalette(pal);
}

// The large picture: a sheet holding six barcode labels.
QPixmap sheetPicture()
{
    // Drawn at 128 × 128, the fixed size of IconImage. Six tiles sit in three rows of two, 40
    // pixels apart across and 36 down. Each tile repeats the bars of kBars, taking the first value
    // of a pair as an offset and the second as a width, both in steps of 1.2 pixels.
    return drawnPicture(128, 128, [](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 60), 2));
        p.setBrush(QColor(250, 250, 248));
        p.drawRoundedRect(QRectF(20, 6, 88, 116), 4, 4);
        static const int kBars[][2] = {{0, 2}, {3, 1}, {5, 3}, {9, 1}, {11, 2}, {14, 1}, {16, 2}, {19, 1}};
        p.setPen(Qt::NoPen);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 2; ++col) {
                // Tile origin; for row 2, col 1 it is (68, 88). The tile's backing rectangle
                // starts 3 pixels up and left of it and is 38 × 30.
                const QPointF o(28 + col * 40, 16 + row * 36);
                p.setBrush(QColor(235, 232, 226));
                p.drawRect(QRectF(o.x() - 3, o.y() - 3, 38, 30));
                p.setBrush(Qt::black);
                for (const auto& b : kBars)
                    p.drawRect(QRectF(o.x() + 4 + b[0] * 1.2, o.y() + 2, b[1] * 1.2, 20));
            }
    });
}

// The maker's small mark.
QPixmap makerPicture()
{
    // Matches MakerImage's fixed 48 × 30 size, and the text is centred in the whole picture.
    return drawnPicture(48, 30, [](QPainter& p) {
        p.setPen(QPen(QColor(200, 170, 90), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(2, 2, 44, 26), 6, 6);
        p.setFont(pixelFont(QStringLiteral("Arial"), 14));
        p.drawText(QRect(0, 0, 48, 30), Qt::AlignCenter, QStringLiteral("OL"));
    });
}

// Small button pictures: a globe for the home page, an envelope for the contact page.
QIcon globePicture()
{
    return QIcon(drawnPicture(16, 16, [](QPainter& p) {
        p.setPen(QPen(QColor(40, 90, 160), 1.2));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.drawEllipse(QRectF(5, 1.5, 6, 13));
        p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
    }));
}

QIcon envelopePicture()
{
    return QIcon(drawnPicture(16, 16, [](QPainter& p) {
        p.setPen(QPen(QColor(120, 90, 40), 1.2));
        p.setBrush(QColor(250, 245, 230));
        p.drawRect(QRectF(1.5, 3.5, 13, 9));
        QPainterPath flap;
        flap.moveTo(1.5, 3.5);
        flap.lineTo(8, 9);
        flap.lineTo(14.5, 3.5);
        p.drawPath(flap);
    }));
}

// The panel behind the version text: its own colour, with a raised edge (white) along its
// right and bottom sides, which makes the panel look sunk into the window.
class BevelPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Filled with kGradientEnd, the colour the gradient image falls off towards, so the panel
    // beyond the 200 × 100 gradient carries on in that colour. The two white lines lie on the last
    // pixel column and the last pixel row.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), AboutWindow::kGradientEnd);
        p.setPen(Qt::white);
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
    }
};

} // namespace

AboutSettings AboutSettings::defaults()
{
    return {QStringLiteral("Ostrilo Labelworks"), QStringLiteral(OSTRILO_HOME_PAGE), QStringLiteral(OSTRILO_CONTACT_PAGE),
            QStringLiteral(OSTRILO_MAKER_PAGE)};
}

// Writes only the three addresses and never the maker name, so load keeps taking the name from the
// store or from the default.
void AboutSettings::saveAddresses(QSettings& settings) const
{
    settings.setValue(QStringLiteral("About/HomePage"), homePage);
    settings.setValue(QStringLiteral("About/ContactPage"), contactPage);
    settings.setValue(QStringLiteral("About/MakerPage"), makerPage);
}

// Reads from a default-constructed QSettings, which uses the application's organisation and
// application names.
AboutSettings AboutSettings::load()
{
    return load(QSettings());
}

// Each key is read under "About/". A missing key and a stored empty string both become the
// default, so load never returns an empty field.
AboutSettings AboutSettings::load(const QSettings& settings)
{
    const AboutSettings d = defaults();
    auto value = [&](const char* key, const QString& fallback) {
        const QString v = settings.value(QStringLiteral("About/") + QLatin1String(key)).toString();
        return v.isEmpty() ? fallback : v;
    };
    return {value("MakerName", d.makerName), value("HomePage", d.homePage), value("ContactPage", d.contactPage),
            value("MakerPage", d.makerPage)};
}

// Each channel is end + cos(πx/2w)·cos(πy/2h)·(start − end), rounded half to even. The top-left
// pixel is therefore exactly start, and the last column and row approach end without reaching it.
// For the 200 × 100 image at x = 100, y = 0, red is 172 + 0.7071·69 ≈ 220.8, stored as 221. A zero
// width or height writes no pixels.
QImage aboutGradient(QSize size, QColor start, QColor end)
{
    const int w = size.width();
    const int h = size.height();
    QImage img(size, QImage::Format_RGB888);
    img.fill(end);
    const int base[3] = {end.red(), end.green(), end.blue()};
    const int delta[3] = {start.red() - base[0], start.green() - base[1], start.blue() - base[2]};
    // The fall-off across is the same on every line.
    std::vector<double> across(size_t(std::max(w, 0)));
    for (int x = 0; x < w; ++x)
        across[size_t(x)] = std::cos(x * std::numbers::pi / 2 / w);
    for (int y = 0; y < h; ++y) {
        const double fy = std::cos(y * std::numbers::pi / 2 / h);
        // Writes through the scan line directly: RGB888 holds three bytes per pixel in R, G, B
        // order, hence the index 3·x + c.
        uchar* line = img.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const double fx = across[size_t(x)];
            for (int c = 0; c < 3; ++c)
                line[3 * x + c] = static_cast<uchar>(roundHalfEven(base[c] + fx * fy * delta[c]));
        }
    }
    return img;
}

bool openAddress(const QString& address)
{
    // Strict parsing rejects malformed text instead of repairing it. The scheme is compared
    // lowercased, so "HTTPS:" passes, while any other scheme and an empty address (which is
    // invalid) return false without asking the desktop.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https" && scheme != u"mailto"))
        return false;
    return QDesktopServices::openUrl(url);
}

// Starts out with the real X11 blur request; setBlurBehind can swap it before the first showing.
AboutWindow::AboutWindow(const AboutSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      m_settings(settings),
      m_blurBehind(enableBlurBehind)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(tr("About..."));
    // The blurred strip needs a window with an alpha channel, chosen before the window exists.
    if (blurBehindOffered())
        setAttribute(Qt::WA_TranslucentBackground);

    // A 12-pixel strip of kGold down the left side, shown only with the glass frame (see
    // formShow).
    GoldPanel = new QWidget(this);
    GoldPanel->setObjectName(QStringLiteral("GoldPanel"));
    GoldPanel->setFixedWidth(12);
    GoldPanel->setAutoFillBackground(true);
    QPalette gold = GoldPanel->palette();
    gold.setColor(QPalette::Window, kGold);
    GoldPanel->setPalette(gold);

    IconImage = new QLabel(this);
    IconImage->setObjectName(QStringLiteral("IconImage"));
    IconImage->setFixedSize(128, 128);
    IconImage->setPixmap(sheetPicture());

    ProdNameLabel = new QLabel(this);
    ProdNameLabel->setObjectName(QStringLiteral("ProdNameLabel"));
    ProdNameLabel->setMinimumSize(225, 45);
    QFont nameFont = pixelFont(QStringLiteral("Arial"), 17);
    nameFont.setBold(true);
    nameFont.setItalic(true);
    ProdNameLabel->setFont(nameFont);
    setTextColor(ProdNameLabel, QColor(1, 1, 1));

    MakerImage = new QLabel(this);
    MakerImage->setObjectName(QStringLiteral("MakerImage"));
    MakerImage->setFixedSize(48, 30);
    MakerImage->setPixmap(makerPicture());

    MakerLabel = new ClickLabel(QString(), this);
    MakerLabel->setObjectName(QStringLiteral("MakerLabel"));
    MakerLabel->setMinimumSize(130, 20);
    MakerLabel->setFont(pixelFont(QStringLiteral("Tahoma"), 11));
    MakerLabel->setCursor(Qt::PointingHandCursor);
    MakerLabel->setFocusPolicy(Qt::StrongFocus);  // Space or Enter opens the maker's page
    setTextColor(MakerLabel, QColor(1, 1, 1));

    BakPanel = new BevelPanel(this);
    BakPanel->setObjectName(QStringLiteral("BakPanel"));
    BakPanel->setMinimumSize(250, 110);

    // The gradient lies behind the text and the buttons, in the panel's top-left corner.
    BakImage = new QLabel(BakPanel);
    BakImage->setObjectName(QStringLiteral("BakImage"));
    BakImage->setFixedSize(200, 100);
    BakImage->setProperty("backdrop", true);

    InfoLabel = new QLabel(BakPanel);
    InfoLabel->setObjectName(QStringLiteral("InfoLabel"));
    InfoLabel->setMinimumSize(220, 60);
    InfoLabel->setFont(pixelFont(QStringLiteral("Tahoma"), 11));
    InfoLabel->setWordWrap(true);
    setTextColor(InfoLabel, Qt::black);

    const QFont buttonFont = pixelFont(QStringLiteral("Arial"), 10);
    HomeBt = new QPushButton(globePicture(), tr("&Web page"), BakPanel);
    HomeBt->setObjectName(QStringLiteral("HomeBt"));
    ContactBt = new QPushButton(envelopePicture(), tr("&Contact"), BakPanel);
    ContactBt->setObjectName(QStringLiteral("ContactBt"));
    for (QPushButton* b : {HomeBt, ContactBt}) {
        b->setFont(buttonFont);
        // Without auto-default, giving a button focus does not make it the dialog's default button
        // for Enter.
        b->setAutoDefault(false);
        b->setMinimumSize(110, 25);
        setTextColor(b, QColor(75, 75, 75));
    }

    // All three open their address through openLink, which leaves the window open and reports a
    // failure inside it.
    connect(HomeBt, &QPushButton::clicked, this, &AboutWindow::homeBtClick);
    connect(ContactBt, &QPushButton::clicked, this, &AboutWindow::contactBtClick);
    connect(MakerLabel, &ClickLabel::clicked, this, &AboutWindow::makerLabelClick);

    // Below the usual window, only when the program has an address to check.
    NoticesCheck = new QCheckBox(tr("Check &online for notices and new versions"), this);
    NoticesCheck->setObjectName(QStringLiteral("NoticesCheck"));
    NoticesCheck->setCursor(Qt::PointingHandCursor);
    // Stays hidden until setNoticesChoice offers it.
    NoticesCheck->hide();
    // What the window says when no program opens web pages.
    NoBrowserLabel = new QLabel(this);
    NoBrowserLabel->setObjectName(QStringLiteral("NoBrowserLabel"));
    NoBrowserLabel->setWordWrap(true);
    // Selectable, so the user can copy the address shown when opening fails.
    NoBrowserLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    NoBrowserLabel->hide();

    // The panel: text, then the two buttons, over the gradient.
    auto* bak = new QGridLayout(BakPanel);
    bak->setContentsMargins(2, 2, 2, 2);
    // BakImage and the content layout share grid cell (0, 0), so the text and buttons lie over the
    // gradient. The image is added first and pinned to the top-left corner.
    bak->addWidget(BakImage, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    auto* content = new QVBoxLayout;
    content->setContentsMargins(13, 11, 10, 4);
    content->setSpacing(6);
    content->addWidget(InfoLabel, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addWidget(HomeBt);
    buttons->addWidget(ContactBt);
    content->addLayout(buttons);
    bak->addLayout(content, 0, 0);

    auto* left = new QVBoxLayout;
    left->setContentsMargins(1, 15, 4, 0);
    left->setSpacing(6);
    left->addWidget(IconImage);
    // The stretch pushes MakerLabel down to the bottom of the left column.
    left->addStretch(1);
    left->addWidget(MakerLabel);
    auto* title = new QHBoxLayout;
    title->setSpacing(0);
    title->addWidget(ProdNameLabel, 1);
    title->addWidget(MakerImage, 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 6, 0, 0);
    right->setSpacing(9);
    right->addLayout(title);
    right->addWidget(BakPanel, 1);
    auto* main = new QHBoxLayout;
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addWidget(GoldPanel);
    main->addLayout(left);
    main->addLayout(right, 1);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addLayout(main, 1);
    auto* below = new QVBoxLayout;
    below->setContentsMargins(18, 3, 6, 3);
    below->addWidget(NoticesCheck);
    below->addWidget(NoBrowserLabel);
    root->addLayout(below);
    // As large as its contents, at least the window's classic 400 × 170; not resizable.
    setMinimumSize(400, 170);
    // SetFixedSize holds the window at its layout's size hint. This is why setNoticesChoice and
    // openLink call adjustSize after showing a hidden row.
    root->setSizeConstraint(QLayout::SetFixedSize);
    // Tab order runs through the two buttons, then the maker link, then the check box; the
    // pictures are skipped.
    setTabOrder(HomeBt, ContactBt);
    setTabOrder(ContactBt, MakerLabel);
    setTabOrder(MakerLabel, NoticesCheck);

    // Fills in the texts once every widget exists; it reads m_settings, which the initialiser list
    // has already set.
    formCreate();
}

// Takes effect at the next showEvent, because the request is made only in formShow.
void AboutWindow::setBlurBehind(BlurBehind blurBehind)
{
    m_blurBehind = std::move(blurBehind);
}

// Sets the state before the visibility; adjustSize then lets the fixed-size layout grow or shrink
// by the check box's row.
void AboutWindow::setNoticesChoice(bool offered, bool checked)
{
    NoticesCheck->setChecked(checked);
    NoticesCheck->setVisible(offered);
    adjustSize();
}

bool AboutWindow::noticesChecked() const
{
    return NoticesCheck->isChecked();
}

void AboutWindow::formCreate()
{
    const QString twoSpaces = QStringLiteral("  ");
    // Two spaces on each side pad the names inside their labels.
    setLabelText(ProdNameLabel, twoSpaces + kProductName + twoSpaces);
    setLabelText(MakerLabel, twoSpaces + m_settings.makerName + twoSpaces);
    // The translated text carries %1 for the version string fixed at build time.
    setLabelText(InfoLabel, tr(kVersionText).arg(QStringLiteral(OSTRILO_VERSION_TEXT)));
    HomeBt->setToolTip(tr("Visit our home page"));
    ContactBt->setToolTip(tr("Send us your comments or suggestions"));
}

QRect AboutWindow::blurRegion() const
{
    // Corners are inclusive: for a 400-wide window this covers x 50 to 349 and y 0 to 49, a 300 ×
    // 50 strip.
    return QRect(QPoint(kGlassSide, 0), QPoint(width() - kGlassSide - 1, kStripHeight - 1));
}

void AboutWindow::showEvent(QShowEvent* event)
{
    // Calls the base class first, then formShow, so every showing re-centres the window, asks
    // again about blur and rebuilds the gradient.
    QDialog::showEvent(event);
    formShow();
}

void AboutWindow::formShow()
{
    if (const QScreen* s = screen()) {
        // Centred, and wholly on the screen's free area.
        const QRect free = s->availableGeometry();
        QRect frame = frameGeometry();
        frame.moveCenter(s->geometry().center());
        // The upper bound is kept at least as large as the lower one so clamp stays valid when the
        // frame is wider than the free area; in that case the frame is pinned to the free area's
        // left edge. With a free area of 0 to 1919 and a 400-wide frame, the left edge may range
        // from 0 to 1520.
        frame.moveLeft(std::clamp(frame.left(), free.left(), std::max(free.left(), free.right() - frame.width() + 1)));
        frame.moveTop(std::clamp(frame.top(), free.top(), std::max(free.top(), free.bottom() - frame.height() + 1)));
        move(frame.topLeft());
    }

    // Gives -1 both when no request is set and when the desktop offers no blur.
    const int outcome = m_blurBehind ? m_blurBehind(this, blurRegion()) : -1;
    // Only a desktop without any blur gets the flat look; a refused request still keeps the glass.
    m_glassFrame = outcome != -1;
    m_background = m_glassFrame ? kBackground : kFlatBackground;
    // The gold strip and the light check-box text belong to the glass look only.
    GoldPanel->setVisible(m_glassFrame);
    setTextColor(NoticesCheck, m_glassFrame ? QColor(240, 240, 240) : QColor(1, 1, 1));

    // Rebuilt at each showing, at BakImage's fixed 200 × 100 size.
    BakImage->setPixmap(QPixmap::fromImage(aboutGradient(BakImage->size(), kGradientStart, kGradientEnd)));
    update();
}

void AboutWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Source mode writes colours together with their alpha instead of blending. The strip's alpha
    // of 120 therefore reaches the window's alpha channel rather than merging into the opaque fill
    // beneath it.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(rect(), m_background);
    // With glass, the strip along the top lets the blurred desktop show through.
    if (m_glassFrame && testAttribute(Qt::WA_TranslucentBackground)) {
        QColor glass = m_background;
        glass.setAlpha(120);
        p.fillRect(blurRegion(), glass);
    }
}

void AboutWindow::openLink(const QString& address)
{
    QCoreApplication::processEvents();
    // On success, any earlier failure message is hidden again.
    if (openAddress(address)) {
        NoBrowserLabel->hide();
        return;
    }
    // Said in the window, with the address to copy.
    NoBrowserLabel->setText(tr("No program to open web pages was found. The address is: %1").arg(address));
    // The text colour follows the glass or flat background chosen at the last showing.
    setTextColor(NoBrowserLabel, m_glassFrame ? QColor(240, 240, 240) : QColor(1, 1, 1));
    NoBrowserLabel->show();
    // Grows the fixed-size window to fit the message.
    adjustSize();
}

// Each click handler opens one of the addresses in m_settings as they were given to the
// constructor.
void AboutWindow::homeBtClick()
{
    openLink(m_settings.homePage);
}

void AboutWindow::contactBtClick()
{
    openLink(m_settings.contactPage);
}

void AboutWindow::makerLabelClick()
{
    openLink(m_settings.makerPage);
}

} // namespace ostrilo
