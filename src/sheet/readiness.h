#pragma once
// Print readiness: the checks of a sheet before a run. Some findings refuse the run, because
// it would print nothing, print something else than asked, or take more memory than any
// page may; others are warnings about symbols that will not scan well, which the user may
// print anyway (the window asks, the command line writes them on stderr and `--strict` makes
// them errors). Everything is measured in printer dots, as the label renderer draws.
//
// Typical use, before a run:
//     const ReadinessReport r = checkReadiness(s, man.PaperInfo, runCodes);
//     if (r.refused()) throw Error(r.refusals.join(u'\n'));
//     if (!r.warnings.isEmpty() && !askUser(r.warnings)) return;
// and in a preview, for each label k of a sheet and its code:
//     const SheetReadiness check(s, paper);
//     if (check.labelFails(k, code)) markLabel(k);
#include "printing/printer_driver.h"
#include "sheet/run_codes.h"
#include "sheet/sheet_settings.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace ostrilo {

// The quiet zones a symbology needs beside its bars, in modules (0: not checked).
struct QuietZone {
    int left = 0;
    int right = 0;
};
// The minimum of symbology `typ` (a Symbology), from one table in readiness.cpp to which
// new symbologies add a row.
QuietZone quietZoneMinimum(int typ);

// The largest module the barcode drawing takes, in dots.
inline constexpr int kMaxModuleDots = 49;
// The most memory one page image may take (one byte per dot).
inline constexpr qint64 kMaxPageImageBytes = 512LL * 1024 * 1024;
// A symbol more than this many times as wide as its label is refused, not cut.
inline constexpr int kFarWiderFactor = 2;

struct ReadinessProblem {
    enum Kind {
        // Refusals.
        LabelSize,          // a label of zero (or negative) size, or larger than the paper
        NoLabelOnPage,      // no label lies on the paper's printable area
        ModuleTooWide,      // a module wider than the drawing takes
        ModuleNotPositive,  // a module of 0 or less
        PageMemory,         // the page image would take more than kMaxPageImageBytes
        SymbolFarTooWide,   // a symbol far wider than its label
        Unencodable,        // a code the symbology refuses
        NoRoomForBars,      // the text line and the label's edges leave no row of the bars
        // Warnings.
        LabelsOffPrintable, // some labels lie partly or wholly outside the printable area
        ModuleBelowDot,     // a module below one dot, drawn one dot wide
        ModuleRounded,      // the module printed differs from the one asked by more than 10 %
        BarsCut,            // the label's edges cut the bars
        BarHeightLow,       // bars lower than 5 mm
        SymbolWiderThanLabel,
        QuietZoneShort,
        BarHeightBelowWidth,  // bars lower than 15 % of the symbol's width
        TextCut,              // a text line too wide for its label even at the smallest size
    };
    Kind kind;
    bool refusal = false;
    QString message;  // the user's words, with the field or the entry and the numbers
};

struct LabelStyle;

// The checks of one sheet's settings on one paper, measured once; then asked per code.
class SheetReadiness {
public:
    // Reads the fields of `s` (they need not be normalised). Raises ConvertError naming the
    // field when one does not convert.
    SheetReadiness(const SheetSettings& s, const PaperGeometry& paper);

    // The problems of the sheet alone: label size, the grid on the page, module, bar height,
    // page memory.
    const std::vector<ReadinessProblem>& sheetProblems() const { return m_sheet; }
    // The problems of `code` on a label of this sheet: a code the symbology refuses, a symbol
    // wider than the label, quiet zones, bars too low for the symbol's width.
    std::vector<ReadinessProblem> codeProblems(const QString& code) const;
    // The same for a table's label with its text lines (and for "Fit to label"): the symbol in
    // the room the lines leave, and the lines cut with an ellipsis.
    std::vector<ReadinessProblem> codeProblems(const QString& code, const QStringList& lines) const;
    // Whether the k-th label of a sheet (row by row from the top left, from 0) lies wholly on
    // the printable area.
    bool labelOnPrintableArea(qint64 k) const;
    // Whether the k-th label holding `code` fails a check (for marking it in a preview).
    bool labelFails(qint64 k, const QString& code) const;

private:
    friend struct ReadinessMeasure;
    // The checks of the sheet alone, in the order the constructor runs them; each adds its
    // findings to m_sheet and measures what the per-code checks need.
    void refuse(ReadinessProblem::Kind kind, const QString& text);
    void warn(ReadinessProblem::Kind kind, const QString& text);
    void checkPageMemory();
    void checkModule();
    void measureTextLines();
    void checkBarHeight();
    void checkLabelsOnPage();
    void warnLabelsOffPrintable();
    // The checks of a code's symbol on its label, adding to `found`.
    void checkSymbolWidth(qint64 width, std::vector<ReadinessProblem>& found) const;
    bool checkRoomForBars(std::vector<ReadinessProblem>& found) const;
    void checkSymbolHeight(const QString& code, std::vector<ReadinessProblem>& found) const;

    SheetSettings m_s;
    PaperGeometry m_paper;
    std::shared_ptr<const LabelStyle> m_style;  // set when labels are laid out
    std::vector<ReadinessProblem> m_sheet;
    // Measured once.
    qint64 m_cols = 0, m_rows = 0;
    qint64 m_labelW = 0, m_labelH = 0;
    int m_modul = 1;    // as drawn (at least 1)
    int m_textTop = 0;     // the band for the symbology name above the bars, in dots
    int m_textHeight = 0;  // the human-readable line's cell over the bars, in dots
    int m_barHeight = 0;          // in dots
    double m_barHeightValue = 0;  // as typed, in the sheet's unit
    bool m_sheetRefused = false;
    // Ranges of columns and rows whose labels lie wholly on the printable area.
    qint64 m_colIn0 = 0, m_colIn1 = -1, m_rowIn0 = 0, m_rowIn1 = -1;
};

// Everything found before a run: the refusals (the run must not start) and the warnings, each
// a line for the user; per-code findings are gathered by kind with the entries they concern.
struct ReadinessReport {
    QStringList refusals;
    QStringList warnings;
    bool refused() const { return !refusals.isEmpty(); }
};

// Checks the sheet and every code of the run `codes` (the labels it leaves free have none),
// naming entries by their place in the data list, as the user sees them.
// Raises ConvertError naming the field when one does not convert.
ReadinessReport checkReadiness(const SheetSettings& s, const PaperGeometry& paper,
                               const RunCodes& codes);

} // namespace ostrilo
