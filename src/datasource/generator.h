#pragma once
// The code generator: parses a script (gen_script.h) and makes the requested number of
// codes, each the concatenation of one piece per command, with blank markers ("|") after
// every k codes. Window-free: the data source window's Generate button and
// `ostrilo generate` both call runGenerator.
//
// Typical use by the window:
//     GeneratorResult r = runGenerator(scriptLines, NumberEdit->text(), entries, m_random);
//     if (r.numberText) NumberEdit->setText(*r.numberText);
//     DataList->addItems(entries);      // one batch
//     refreshListState();
//     if (!r.ok()) showError(r.error);  // codes made before the failure were kept
#include "datasource/gen_script.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace ostrilo {

// Limits of one run, checked before anything is added to the list.
inline constexpr qint64 kMaxGeneratedCodes = 1'000'000;   // N above this is refused
inline constexpr qint64 kMaxGeneratedBlanks = 1'000'000;  // blank markers of one run, in total
// Characters of all codes of one run together (about 256 MB of text); a run that would
// pass it is refused and adds nothing.
inline constexpr qint64 kMaxGeneratedCharacters = 128LL * 1024 * 1024;

// Uniform pseudo-random integers for ran. The data source window owns one, seeded from the
// clock each time it is shown; a fixed seed makes runs reproducible.
class RandomSource {
public:
    RandomSource();                    // seeded from the clock
    explicit RandomSource(quint64 seed);
    void seed(quint64 seed);
    void seedFromClock();
    // Every integer of 0..span equally likely (span up to 2^32 - 1 and beyond).
    quint64 below(quint64 span);

private:
    quint64 next();
    quint64 m_s[4] = {};
};

struct GeneratorOptions {
    QString baseDir;                      // for relative txt/csv names; empty: current directory
    std::function<QDateTime()> clock;     // local date and time for dat; empty: the real clock
    std::optional<QLocale> locale;        // regional settings for dat; empty: QLocale::system()
};

struct GeneratorResult {
    // Set when the script has a num line: the caller writes it into the number box.
    std::optional<QString> numberText;
    // Empty on success. Otherwise the message for the user; the entries made before the
    // failure have been appended (none when the run was refused before it started).
    QString error;
    qsizetype added = 0;  // entries appended to the list, blank markers included
    // The script's warnings (GeneratorScript::warnings): shown to the user, the codes made regardless.
    QStringList warnings;
    // Numbers of the script and the number box that did not convert and took their default
    // (GeneratorScript::unconverted): said by the headless commands only.
    QStringList unconverted;
    bool ok() const { return error.isEmpty(); }
};

// Runs `scriptLines` with `numberText` as the number box's text and appends the codes and
// blank markers to `list`, all at once at the end of the run. Never throws for bad scripts
// or unreadable files: the message is in the result.
GeneratorResult runGenerator(const QStringList& scriptLines, const QString& numberText, QStringList& list,
                             RandomSource& random, const GeneratorOptions& options = {});

// The same on a parsed script (its records are consumed as run state).
GeneratorResult runGenerator(GeneratorScript script, const QString& numberText, QStringList& list,
                             RandomSource& random, const GeneratorOptions& options = {});

// The number as the generator writes it: at least `digits` digits, zero-padded after the
// sign (width 3 turns -5 into -005); a width of 0, 1 or above 16 pads nothing.
QString formatGenNumber(qint64 value, qint32 digits);

// The dat format language (d, dd, ddd, mmm, yy, hh, nn, ss, z, am/pm, c, t, ...), using
// the regional names, formats and separators of `locale`. An empty format behaves as "c".
QString formatDateTime(QStringView format, const QDateTime& when, const QLocale& locale);

} // namespace ostrilo
