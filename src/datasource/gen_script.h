#pragma once
// The generator script language: one command per line, each line one piece of every code
// (seq, con, ran, dat, txt, csv) or a run parameter (bnk, num). Parsing turns the lines into
// command records; the run (generator.h) evaluates them once per code.
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace ostrilo {

// Command kinds; bnk and num make no record.
enum class CommandKind { Seq, Con, Ran, Dat, Txt, Csv };

// One command record. Fields starting with "_" are run state: `_repeat`, `_number` and
// `_string` start from the parser's values and change while codes are made.
struct ScriptCommand {
    CommandKind Kind = CommandKind::Con;
    qint32 Rept = 0;  // consecutive codes sharing one value
    qint32 Num1 = 0;  // seq/ran numeric: from; ran letters: Alphabet position of from's first character
    qint32 Num2 = 0;  // seq/ran numeric: to; ran letters: Alphabet position of to's first character
    qint32 Stp = 0;   // seq: the step
    QString Str1;     // seq letters: from; con: datum; dat: format; txt/csv: file name
    QString Str2;     // seq letters: to; csv: the delimiter character
    qint32 _repeat = 0;  // codes that have used the current value
    // seq/ran: minimum digits (numeric) or characters (letters); csv: 1-based column.
    // Held whole (not in 8 bits), so bounds longer than 255 characters and columns above
    // 255 keep their real value.
    qint32 _digits = 0;
    qint32 _number = 0;  // seq numeric: current value; txt/csv: index of the next line
    QString _string;     // seq letters: current text; ran/dat/txt/csv: value in use
    bool _alpha = false; // seq/ran: letter mode
};

// "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", addressed from position 1.
extern const QString Alphabet;

// Cuts the next plain argument from the front of `text` (and its separator).
// No separator: the whole text, unchanged, and `text` becomes empty. Otherwise the part
// before the first separator with characters of code 32 or less trimmed from both ends;
// the rest is not trimmed, so two separators in a row give an empty argument.
QString cutArg(QChar separator, QString& text);
// The same for an argument that may be enclosed in double quotes, in which a separator
// does not cut and a doubled double quote stands for one (also splits csv lines).
QString cutQuotedArg(QChar separator, QString& text);
// The same rules on a view, which is advanced past the argument (no copy of the rest).
QStringView cutArg(QChar separator, QStringView& text);
QString cutQuotedArg(QChar separator, QStringView& text);
// The field in `column` (from 1) of a delimited line, cut from the front with cutQuotedArg's
// rules; empty when the line has fewer fields.
QString csvField(QStringView line, QChar delimiter, qint32 column);

// Integer conversion with a default: optional leading spaces, an optional sign, then
// decimal digits that fit 32 bits, or hexadecimal digits after "$", "x", "X", "0x" or "0X"
// taken as a 32-bit pattern. Anything else (empty text, other characters, out of range)
// gives `fallback`.
qint32 intOrDefault(QStringView text, qint32 fallback);
// The same conversion; empty when the text is not such a number.
std::optional<qint32> toInt32(QStringView text);

// What parsing a script gives.
struct GeneratorScript {
    std::vector<ScriptCommand> records;             // in script order
    qint32 blankCount = 1;                 // bnk: blank labels inserted each time
    qint32 blankInterval = 0;              // bnk: after every this many codes; 0 = never
    std::optional<QString> numberText;     // num: the text for the number box (last num line)
    // What the script says that the generator does not do as the user may expect, one line
    // each, naming the script line: lines it drops (an unknown command word, a txt or csv file
    // that does not exist, is a folder or a link to nothing) and numbers outside the 32-bit range
    // that make a seq or ran run over letters. The codes are made as the script says regardless.
    QStringList warnings;
    // The numbers written that are not whole numbers from -2147483648 to 2147483647 and so take
    // their default, one line each naming the script line and the default taken. The window
    // converts them silently, as its boxes always have; the headless commands warn.
    QStringList unconverted;
};

// Parses the script lines. Never fails: unknown or malformed lines are skipped, numbers that
// do not convert take their defaults, and txt/csv lines naming a file that does not exist
// are dropped; the surprising ones among them are listed in `warnings`. Relative file names are looked up against `baseDir` (empty: the current
// directory); `Str1` keeps the name as written.
GeneratorScript parseScript(const QStringList& lines, const QString& baseDir = {});

} // namespace ostrilo
