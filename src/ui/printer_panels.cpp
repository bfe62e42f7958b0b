#include "ui/printer_panels.h"

#include "printing/print_quality.h"
#include "printing/prn_man.h"
#include "ui/main_widgets.h"
#include "ui/click_label.h"
#include "support/numeric.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace ostrilo {

namespace {

const QColor kPanelColor(232, 232, 232);
const QColor kLinkColor(128, 128, 128);

QLabel* caption(const QString& text, int x, int y, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->move(x, y);
    l->adjustSize();
    return l;
}

// A caption and, right of it at `valueX`, an empty value label called `name`.
QLabel* valueRow(const QString& text, const QString& name, int x, int valueX, int y, int width, QWidget* parent)
{
    caption(text, x, y, parent);
    auto* v = new QLabel(parent);
    v->setObjectName(name);
    v->setGeometry(valueX, y, width - valueX - 4, 15);
    return v;
}

QComboBox* listBox(const QString& name, const QString& hint, QRect geometry, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setPlaceholderText(hint);
    c->setGeometry(geometry);
    c->setEnabled(false);
    return c;
}

// A grey link-style caption ("refresh" underlined, "X") at the panel's bottom left or top right.
ClickLabel* linkLabel(const QString& text, const QString& name, bool underline, QWidget* parent)
{
    auto* l = new ClickLabel(text, parent);
    l->setObjectName(name);
    l->setLinkStyle();
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, kLinkColor);
    l->setPalette(pal);
    QFont f = l->font();
    f.setUnderline(underline);
    l->setFont(f);
    l->adjustSize();
    if (underline)
        l->move(10, parent->height() - l->height() - 8);
    else
        l->move(parent->width() - l->width() - 6, 3);
    return l;
}

// A length of `dots` across (or, `vertical`, down) the paper in the manager's unit, e.g. "5.08 mm".
QString lengthText(const PrinterManager& man, QSize ppi, int32_t dots, bool vertical)
{
    const float units = vertical ? man.DotsToUnitsY(ppi, dots) : man.DotsToUnitsX(ppi, dots);
    return formatUnitValue(units, man.UnitMeas() == Unit::In) + QLatin1Char(' ') + QLatin1String(unitName(man.UnitMeas()));
}

} // namespace

FloatingPanel::FloatingPanel(const QString& name, QSize size, QWidget* parent) : QFrame(parent)
{
    setObjectName(name);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kPanelColor);
    setPalette(pal);
    resize(size);
    hide();
}

void FloatingPanel::mousePressEvent(QMouseEvent* e)
{
    raise();
    m_dragging = true;
    m_grab = e->position().toPoint();
    e->accept();
}

void FloatingPanel::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_dragging || !parentWidget())
        return;
    QPoint to = mapToParent(e->position().toPoint()) - m_grab;
    const QSize room = parentWidget()->size() - size();
    to.setX(std::clamp(to.x(), 0, std::max(room.width(), 0)));
    to.setY(std::clamp(to.y(), 0, std::max(room.height(), 0)));
    move(to);
}

void FloatingPanel::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
}

MoreOptionsPanel::MoreOptionsPanel(QWidget* parent) : FloatingPanel(QStringLiteral("MorePanel"), QSize(310, 228), parent)
{
    caption(QStringLiteral("Quality:"), 10, 13, this);
    QualityCombo = listBox(QStringLiteral("QualityCombo"), QStringLiteral("Default"), QRect(110, 10, 120, 21), this);
    for (const PrintQuality& q : kPrintQualities)
        QualityCombo->addItem(QString::fromLatin1(q.caption));
    QualityCombo->setCurrentIndex(-1);
    caption(QStringLiteral("Paper source:"), 10, 40, this);
    BinsCombo = listBox(QStringLiteral("BinsCombo"), QStringLiteral("Default"), QRect(110, 37, 190, 21), this);
    caption(QStringLiteral("Printer resolution:"), 10, 67, this);
    ResolCombo = listBox(QStringLiteral("ResolCombo"), QStringLiteral("Default"), QRect(110, 64, 190, 21), this);

    OrientationGroup = new QGroupBox(QStringLiteral(" Orientation "), this);
    OrientationGroup->setObjectName(QStringLiteral("OrientationGroup"));
    OrientationGroup->setGeometry(10, 92, 170, 48);
    PortraitRadio = new QRadioButton(QStringLiteral("Portrait"), OrientationGroup);
    PortraitRadio->setObjectName(QStringLiteral("PortraitRadio"));
    PortraitRadio->setProperty("Tag", 1);
    PortraitRadio->move(10, 22);
    LandscapeRadio = new QRadioButton(QStringLiteral("Landscape"), OrientationGroup);
    LandscapeRadio->setObjectName(QStringLiteral("LandscapeRadio"));
    LandscapeRadio->setProperty("Tag", 2);
    LandscapeRadio->move(85, 22);
    for (QRadioButton* r : {PortraitRadio, LandscapeRadio}) {
        r->adjustSize();
        r->setCursor(Qt::PointingHandCursor);
        r->setEnabled(false);
    }

    caption(QStringLiteral("Copies:"), 192, 115, this);
    CopiesEdit = new QLineEdit(this);
    CopiesEdit->setObjectName(QStringLiteral("CopiesEdit"));
    CopiesEdit->setGeometry(250, 112, 50, 21);
    setEditColour(CopiesEdit);
    CopiesEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), CopiesEdit));
    CopiesEdit->setToolTipDuration(10000);
    CopiesEdit->setEnabled(false);
    setMaxCopies(0);

    auto offsetEdit = [this](const char* name, int x, const QString& tip) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setGeometry(x, 145, 50, 21);
        setEditColour(e);
        e->setPlaceholderText(QStringLiteral("0"));
        e->setToolTip(tip);
        e->setToolTipDuration(10000);
        e->setEnabled(false);
        return e;
    };
    caption(QStringLiteral("Offset right:"), 10, 148, this);
    OffsetXEdit = offsetEdit("OffsetXEdit", 110, QStringLiteral("Moves everything this printer prints to the right "
                                                                "(negative: to the left), at most 10 mm"));
    caption(QStringLiteral("down:"), 166, 148, this);
    OffsetYEdit = offsetEdit("OffsetYEdit", 200, QStringLiteral("Moves everything this printer prints down "
                                                                "(negative: up), at most 10 mm"));
    OffsetUnitLabel = caption(QStringLiteral("mm"), 255, 148, this);
    OffsetUnitLabel->setObjectName(QStringLiteral("OffsetUnitLabel"));
    CalibrationBt = new QPushButton(QStringLiteral("Print calibration page"), this);
    CalibrationBt->setObjectName(QStringLiteral("CalibrationBt"));
    CalibrationBt->setGeometry(110, 172, std::max(150, CalibrationBt->sizeHint().width()), 22);
    CalibrationBt->setToolTip(QStringLiteral("A page with the label grid, a cross at each label's centre and rulers, "
                                             "to measure the printer's offset"));
    CalibrationBt->setEnabled(false);

    RefreshControlsLabel = linkLabel(QStringLiteral("refresh"), QStringLiteral("RefreshControlsLabel"), true, this);
    CloseOptionsLabel = linkLabel(QStringLiteral("X"), QStringLiteral("CloseOptionsLabel"), false, this);
}

int MoreOptionsPanel::maxCopies() const
{
    return CopiesEdit->property("Tag").toInt();
}

void MoreOptionsPanel::setMaxCopies(int value)
{
    CopiesEdit->setProperty("Tag", value);
}

PrinterInfoPanel::PrinterInfoPanel(QWidget* parent) : FloatingPanel(QStringLiteral("InfoPanel"), QSize(510, 330), parent)
{
    constexpr int kRow = 16;
    auto group = [this](const QString& title, QRect r) {
        auto* g = new QGroupBox(title, this);
        g->setGeometry(r);
        return g;
    };
    struct Row {
        const char* text;
        const char* name;
        QLabel** label;
    };
    auto fill = [&](QGroupBox* g, int valueX, std::initializer_list<Row> items) {
        int y = 20;
        for (const Row& r : items) {
            *r.label = valueRow(QString::fromLatin1(r.text), QString::fromLatin1(r.name), 8, valueX, y, g->width(), g);
            y += kRow;
        }
    };

    fill(group(QStringLiteral(" Printer information "), QRect(8, 8, 250, 176)), 72,
         {{"Printer:", "PrinterLabel", &PrinterLabel},
          {"Server:", "ServerLabel", &ServerLabel},
          {"Share:", "ShareLabel", &ShareLabel},
          {"Port:", "PortLabel", &PortLabel},
          {"Driver:", "DriverLabel", &DriverLabel},
          {"Location:", "LocationLabel", &LocationLabel},
          {"SepFile:", "SepFileLabel", &SepFileLabel},
          {"Processor:", "ProcessorLabel", &ProcessorLabel},
          {"Datatype:", "DatatypeLabel", &DatatypeLabel}});
    fill(group(QStringLiteral(" Hard margins "), QRect(8, 190, 250, 96)), 72,
         {{"Left:", "HMarLeftLabel", &HMarLeftLabel},
          {"Top:", "HMarTopLabel", &HMarTopLabel},
          {"Right:", "HMarRightLabel", &HMarRightLabel},
          {"Bottom:", "HMarBottomLabel", &HMarBottomLabel}});
    fill(group(QStringLiteral(" Settings "), QRect(266, 8, 236, 96)), 92,
         {{"Resolution:", "ResolutionLabel", &ResolutionLabel},
          {"Quality:", "QualityLabel", &QualityLabel},
          {"Orientation:", "OrientationLabel", &OrientationLabel},
          {"Assigned bin:", "BinLabel", &BinLabel}});
    fill(group(QStringLiteral(" Current paper "), QRect(266, 110, 236, 144)), 110,
         {{"Paper format:", "CurPaperLabel", &CurPaperLabel},
          {"Physical width:", "PhysWidthLabel", &PhysWidthLabel},
          {"Physical height:", "PhysHeightLabel", &PhysHeightLabel},
          {"Horizontal offset:", "HorizOffsetLabel", &HorizOffsetLabel},
          {"Vertical offset:", "VertOffsetLabel", &VertOffsetLabel},
          {"Page width:", "PageWidthLabel", &PageWidthLabel},
          {"Page height:", "PageHeightLabel", &PageHeightLabel}});

    caption(QStringLiteral("Printer status:"), 274, 266, this);
    StatusLabel = new QLabel(this);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    StatusLabel->setGeometry(376, 266, 120, 15);
    QFont bold = StatusLabel->font();
    bold.setBold(true);
    StatusLabel->setFont(bold);

    RefreshInfoLabel = linkLabel(QStringLiteral("refresh"), QStringLiteral("RefreshInfoLabel"), true, this);
    CloseInfoLabel = linkLabel(QStringLiteral("X"), QStringLiteral("CloseInfoLabel"), false, this);
}

QString resolutionItemText(QSize pair)
{
    return QStringLiteral("%1 x %2 dpi").arg(pair.width()).arg(pair.height());
}

QString resolutionText(QSize ppi)
{
    return ppi.width() == ppi.height() ? QStringLiteral("%1 dpi").arg(ppi.width()) : resolutionItemText(ppi);
}

QString qualityText(uint32_t printQuality)
{
    const int i = printQualityIndex(printQuality);
    return i < 0 ? QStringLiteral("Not specified") : QString::fromLatin1(kPrintQualities[size_t(i)].caption);
}

void UpdateOptionsPanel(const PrinterManager& man, QComboBox* PapersCombo, MoreOptionsPanel& panel)
{
    if (!man.PaperInfo.Loaded)
        return;

    PapersCombo->setCurrentIndex(
        PapersCombo->findText(man.FindPaperNameByID(man.Papersize()), Qt::MatchFixedString));

    QLineEdit* copies = panel.CopiesEdit;
    copies->setToolTip(QString());
    if (man.CopiesAssignable()) {
        copies->setEnabled(true);
        copies->setText(QString::number(man.Copies()));
        const int max = man.GetMaxCopies();
        panel.setMaxCopies(max);
        if (max > 0)
            copies->setToolTip(QStringLiteral("Can specify up to %1 copies").arg(max));
    } else {
        copies->setEnabled(false);
        copies->setText(QStringLiteral("1"));
        panel.setMaxCopies(1);
    }

    if (man.OrientationAssignable()) {
        panel.PortraitRadio->setEnabled(true);
        panel.LandscapeRadio->setEnabled(true);
        if (man.Orientation() == 1)
            panel.PortraitRadio->setChecked(true);
        else if (man.Orientation() == 2)
            panel.LandscapeRadio->setChecked(true);
    } else {
        // Radio buttons of one group never show none checked unless exclusivity is lifted.
        for (QRadioButton* r : {panel.PortraitRadio, panel.LandscapeRadio}) {
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(true);
            r->setEnabled(false);
        }
    }

    panel.QualityCombo->setCurrentIndex(printQualityIndex(man.Printquality()));
    panel.QualityCombo->setEnabled(true);

    if (panel.BinsCombo->count() == 0) {
        panel.BinsCombo->setEnabled(false);
    } else {
        const int i = panel.BinsCombo->findData(int(man.Bin()));
        if (i >= 0)
            panel.BinsCombo->setCurrentIndex(i);
        panel.BinsCombo->setEnabled(true);
    }

    const QSize ppi = man.PaperInfo.PixelsPerInch;
    const int r = panel.ResolCombo->findData(QSize(ppi.width(), ppi.height()));
    if (r >= 0)
        panel.ResolCombo->setCurrentIndex(r);
}

void UpdateInfoPanel(const PrinterManager& man, bool printing, const MoreOptionsPanel& more, PrinterInfoPanel& info)
{
    const PaperGeometry& paper = man.PaperInfo;
    if (!paper.Loaded)
        return;

    const PrinterDetails& p = man.PrinterInfo;
    info.PrinterLabel->setText(p.PrinterName);
    info.ServerLabel->setText(p.ServerName);
    info.ShareLabel->setText(p.ShareName);
    info.PortLabel->setText(p.PortName);
    info.DriverLabel->setText(p.DriverName);
    info.LocationLabel->setText(p.Location);
    info.SepFileLabel->setText(p.SepFile);
    info.ProcessorLabel->setText(p.PrintProcessor);
    info.DatatypeLabel->setText(p.Datatype);

    const QSize ppi = paper.PixelsPerInch;
    info.ResolutionLabel->setText(resolutionText(ppi));

    const QMargins& hm = paper.HardMargins;
    info.HMarLeftLabel->setText(lengthText(man, ppi, hm.left(), false));
    info.HMarTopLabel->setText(lengthText(man, ppi, hm.top(), true));
    info.HMarRightLabel->setText(lengthText(man, ppi, hm.right(), false));
    info.HMarBottomLabel->setText(lengthText(man, ppi, hm.bottom(), true));
    info.PhysWidthLabel->setText(lengthText(man, ppi, paper.PhysPageSize.width(), false));
    info.PhysHeightLabel->setText(lengthText(man, ppi, paper.PhysPageSize.height(), true));
    info.HorizOffsetLabel->setText(lengthText(man, ppi, paper.OffsetStart.width(), false));
    info.VertOffsetLabel->setText(lengthText(man, ppi, paper.OffsetStart.height(), true));
    info.PageWidthLabel->setText(lengthText(man, ppi, paper.PageSize.width(), false));
    info.PageHeightLabel->setText(lengthText(man, ppi, paper.PageSize.height(), true));
    info.CurPaperLabel->setText(man.FindPaperNameByID(man.Papersize()));

    info.QualityLabel->setText(qualityText(man.Printquality()));
    if (man.Orientation() == 1)
        info.OrientationLabel->setText(QStringLiteral("Portrait"));
    else if (man.Orientation() == 2)
        info.OrientationLabel->setText(QStringLiteral("Landscape"));
    const int bin = more.BinsCombo->findData(int(man.Bin()));
    if (bin >= 0)
        info.BinLabel->setText(more.BinsCombo->itemText(bin));

    info.StatusLabel->setText(printing ? QStringLiteral("BUSY") : QStringLiteral("READY"));
}

} // namespace ostrilo
