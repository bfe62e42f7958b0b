#pragma once
// Verifying a job before it prints: every label is drawn at the printer's resolution exactly as
// it will print (its whole cell, with what overlapping neighbours put into it, cut by the paper's
// printable area) and read back with an independent decoder (zxing-cpp). The decoded data must
// equal the data the label should carry.
//
// Each symbol is read three times: as drawn, with every bar edge moved outward by one dot (ink
// spread, a worn thermal head) and with every bar edge moved inward by one dot (thin toner).
// The grade is Ostrilo's own margin against print gain, not an ISO/IEC 15416 grade:
//   A  reads in all three,  B  as drawn and in one of the others,  C  as drawn only,
//   F  does not read as drawn (or reads as something else, or its quiet zone is cut),
//   –  the decoder cannot read this symbology ("not verifiable").
// The symbol contrast, measured on the red channel (what a scanner's red light sees), caps the
// grade: below 40 % at most C, below 20 % F.
#include "barcode/barcode.h"
#include "printing/prn_man.h"
#include "sheet/run_codes.h"
#include "sheet/sheet_settings.h"

#include <QColor>
#include <QMap>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace ostrilo {

enum class Grade : uint8_t { A, B, C, F, NotVerifiable };
inline constexpr int kGradeCount = 5;

// "A", "B", "C", "F" or "–".
QString gradeName(Grade g);
// The grade named by "A", "B" or "C" (any case); nothing for other texts.
std::optional<Grade> gradeFromName(const QString& name);
// `g` is at least `minimum` (A best). A label that is not verifiable passes every minimum.
bool gradePasses(Grade g, Grade minimum);

// The symbology can be read by the decoder at all (for `text` where it matters: zxing-cpp
// reads interleaved 2 of 5 from six digits on).
bool isVerifiable(Symbology typ, const QString& text = QString());

// The symbol contrast of bars of `bar` on `background`, in percent of the red channel (0 when
// the bars are not darker than the background).
int symbolContrastPercent(const QColor& background, const QColor& bar);

// The verdict on one label of a run.
struct LabelVerdict {
    qsizetype label = -1;  // its place in the run (from 0; the labels a used sheet leaves free included)
    qsizetype entry = -1;  // its entry in the data list (from 0)
    Grade grade = Grade::A;
    QString reason;        // what failed, in the user's words; empty for A
};

struct VerifyReport {
    std::vector<LabelVerdict> labels;  // in run order, blank labels left out
    std::array<qint64, kGradeCount> counts{};
    bool cancelled = false;
    int contrastPercent = 100;

    qint64 count(Grade g) const { return counts[size_t(g)]; }
    // The labels below `minimum` (labels that are not verifiable pass).
    qint64 below(Grade minimum) const;
    // "Verified 10000 labels: A 9998, B 1, C 0, F 1, – 0" (or "Verification cancelled after ...").
    QString summary() const;
};

// What the verification tells and asks its caller; every hook may be left empty. Both are
// called on the calling thread.
struct VerifyHooks {
    // `done` of `total` labels are verified.
    std::function<void(qint64 done, qint64 total)> progress;
    // Asked every few labels; true stops the verification (the report says it was cancelled).
    std::function<bool()> cancelRequested;
};

// Verifies every label of the run of `dataList` on the sheet of `s` (normalised in a copy; the
// labels a partly used first sheet leaves free are skipped, as the print run does) on the
// active paper of `man`, on as many threads as the machine has cores (at most 4).
// Raises Error for a sheet that cannot be laid out (as the print run would).
VerifyReport verifyJob(const CodeList& dataList, const SheetSettings& s, const PrinterManager& man,
                       const VerifyHooks& hooks = {});

// What a scanner returns for the label of `code` in symbology `typ` (with "Add checksum" as
// `checksum`): the data with the check digits the component adds, GS1 data as its element
// string. Raises Error when the symbology refuses the code.
QString expectedScan(Symbology typ, const QString& code, bool checksum, const QMap<QString, QString>& options);

// A GS1 text in brackets, "(01)09501101530003(10)ABC" or with square brackets, as its element
// string: the identifiers and data in a row, a group separator (0x1D) after each element of
// variable length but the last.
QString gs1ElementString(const QString& bracketed);

} // namespace ostrilo
