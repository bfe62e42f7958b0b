#pragma once
// The settings of a label sheet as the main window's fields hold them (texts, not numbers),
// with their defaults, the normalisation pass, the unit switch, the counters and the layout of
// the labels on the physical page in printer dots. No widget here: the window builds a
// SheetSettings from its controls, calls these and writes the texts back; the headless
// commands build the same value from their arguments.
#include "printing/printer_driver.h"
#include "support/units.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QString>
#include <array>

namespace ostrilo {

// How a text line of a table's label looks: its size in points on paper, bold or not, its
// alignment across the label and its place beside the symbol.
struct TextLineStyle {
    enum Align { Left, Centre, Right };
    enum Place { Below, Above, Beside };  // beside: right of a square 2-D symbol, else below
    double pointSize = 10;
    bool bold = false;
    Align align = Centre;
    Place place = Below;
    bool operator==(const TextLineStyle&) const = default;
};

struct SheetSettings {
    Unit unit = Unit::Mm;
    // Length fields, in `unit`; empty margins mean "centred".
    QString height = QStringLiteral("20");       // HeightEdit
    QString modul = QStringLiteral("0.33");      // ModulEdit
    QString labelW = QStringLiteral("64");       // LabelWEdit
    QString labelH = QStringLiteral("33.8");     // LabelHEdit
    QString sepH = QStringLiteral("2");          // SeparationHEdit
    QString sepV = QStringLiteral("2");          // SeparationVEdit
    QString marginH;                             // MarginHEdit
    QString marginV;                             // MarginVEdit
    QString cols = QStringLiteral("3");          // ColsEdit
    QString rows = QStringLiteral("8");          // RowsEdit
    // Look of the barcode.
    int typ = 4;                                 // TypCombo item index ("Code 39 Extended")
    // Options of the libzint types by name ("ecc" -> "H"), as their boxes beside the type
    // list show them; each type takes the ones it has.
    QMap<QString, QString> typeOptions;
    bool checksum = false;                       // ChecksumBox
    bool showText = true;                        // ShowTextCheck
    bool showType = true;                        // ShowTypeCheck
    bool perimeter = false;                      // PerimeterCheck
    QColor background = Qt::white;               // BackColorShape
    QColor bar = Qt::black;                      // BarColorShape
    QFont font = defaultFont();                  // FontDialog's font
    bool autoFont = true;                        // AutoFontCheck
    // Partly used sheets: the first sheet of a job starts at this label (1 = top left, counted
    // row by row); the labels before it stay as they are on the paper.
    QString firstLabel = QStringLiteral("1");    // FirstLabelEdit
    // The printer's calibration, in `unit`: every label and mark of every page moves this far
    // right and down (negative: left and up); empty means none. It belongs to the printer, not
    // to the sheet: the window fills it from the printer's remembered offset, the headless
    // commands from --offset or that same remembered offset.
    QString offsetX, offsetY;
    // The labels of a table: the look of each text line (as many as the labels have), and
    // "Fit to label": the module is the largest whole number of dots that fits the symbol with
    // its quiet zones into the room the text lines leave (the module field is then not read).
    QList<TextLineStyle> textLines;
    bool moduleFit = false;

    // "Tahoma", character height 48 pixels.
    static QFont defaultFont();

    // The six dimension fields in the order every pass walks them.
    std::array<QString*, 6> dimensionFields();
    // The six dimension fields followed by the two margins.
    std::array<QString*, 8> lengthFields();
};

// A length field of the sheet and its caption in the window, for messages.
struct LengthField {
    QString SheetSettings::*field;
    const char* caption;  // "Label width"
};
// The length fields as the window names them: the six dimension fields first, then the two
// margins and the two printer offsets (which may be empty).
const std::array<LengthField, 10>& lengthFieldNames();
// Reads a length field of `s`. A text that is not a number raises ConvertError naming the field
// and the unit, e.g. "Label width: 'abc' is not a number of millimetres".
double readLengthField(const SheetSettings& s, QString SheetSettings::*field);

// The furthest a printer offset may move the labels, either way, on either axis.
constexpr double kMaxOffsetMm = 10.0;

// The labels already used on the first sheet (first label − 1). Raises Error when the field is
// not the number of a label of a `cols` × `rows` sheet.
int skippedLabels(const SheetSettings& s, int cols, int rows);

// A printer offset in millimetres.
struct PrinterOffset {
    double x = 0;  // to the right
    double y = 0;  // down
    bool isNull() const { return x == 0 && y == 0; }
};
// The offset as the two fields of `s`, in its unit ("" for 0).
void setOffsetFields(SheetSettings& s, PrinterOffset offset);
// The offset the two fields of `s` hold, in millimetres. Raises ConvertError for a field that
// is not a number and Error for one beyond kMaxOffsetMm.
PrinterOffset offsetFromFields(const SheetSettings& s);
// The same in printer dots at `ppi`, each field converted as every length is.
QSize offsetDots(const SheetSettings& s, QSize ppi);

// Hint of the six dimension fields while empty: "[ mm ]" or "[ in ]".
QString dimensionHint(Unit unit);
// Hint of the two margin fields.
inline QString marginHint() { return QStringLiteral("centered"); }

// The field normalisation pass: each dimension field, then each non-empty margin and printer
// offset, is read, converted and rewritten with formatUnitValue. Raises ConvertError on the first field that
// is not a number; fields rewritten before it keep their new text.
void normalizeFields(SheetSettings& s);
// Only the six dimension fields (the preview's pass).
void normalizeDimensionFields(SheetSettings& s);

// The unit switch: every non-empty length field (the printer offset included) is converted to `newUnit` with a 32-bit
// factor. All fields are checked first: when one does not convert, ConvertError is raised
// and nothing has changed (unit and fields stay as they were).
void switchUnit(SheetSettings& s, Unit newUnit);

// The three counters under the data source button; 0 means unknown and shows as "?".
struct Counters {
    int codes = 0;
    int codesPerPage = 0;
    int pages = 0;
    static QString show(int value) { return value > 0 ? QString::number(value) : QStringLiteral("?"); }
};
// With `firstLabel`, the pages count the labels skipped on the first sheet too (a first label
// that is not a label of the sheet counts as 1).
Counters computeCounters(int codes, const QString& cols, const QString& rows,
                         const QString& firstLabel = QStringLiteral("1"));
// The same with the grid as numbers (0 or less: unknown) and the labels skipped on the first sheet.
Counters computeCounters(int codes, int cols, int rows, int skipped = 0);

// Where the labels of a sheet lie on the physical page, in printer dots.
struct SheetLayout {
    int cols = 0, rows = 0;
    int w = 0, h = 0;    // label size
    int s = 0, t = 0;    // horizontal and vertical separation
    int x0 = 0, y0 = 0;  // top-left corner of the first label
    // Top-left corner of the k-th label of the sheet (row-major from the top left).
    int cellX(int k) const { return x0 + (k % cols) * (w + s); }
    int cellY(int k) const { return y0 + (k / cols) * (h + t); }
};

// The farthest a cell's corner may lie from the page's corner, in dots (over 20 km at 600 dpi):
// far enough for any real sheet, near enough that no cell position overflows.
inline constexpr int kMaxLayoutDots = 1 << 29;

// Lays out `cols` × `rows` labels from the (already normalised) fields on the paper, moved by
// the printer offset. Raises ConvertError for a field that does not convert, Error for an
// offset beyond its limit, for fewer than one column or row, and for a grid that reaches
// beyond kMaxLayoutDots.
// The refusal of a grid without a column or without a row, naming the columns and rows given.
QString noGridMessage(const QString& cols, const QString& rows);

SheetLayout layoutSheet(const SheetSettings& s, const PaperGeometry& paper, int cols, int rows);

} // namespace ostrilo
