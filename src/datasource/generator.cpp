#include "datasource/generator.h"

#include "support/code_list.h"
#include "support/errors.h"
#include "support/text_file.h"

#include <QCoreApplication>
#include <QDir>

#include <chrono>
#include <map>
#include <optional>
#include <vector>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(Generator)
};

} // namespace

// ---- Random source: xoshiro256** seeded through splitmix64 -------------------------------

namespace {

quint64 splitmix64(quint64& state)
{
    quint64 z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

quint64 rotl(quint64 x, int k)
{
    return (x << k) | (x >> (64 - k));
}

} // namespace

RandomSource::RandomSource()
{
    seedFromClock();
}

RandomSource::RandomSource(quint64 seed)
{
    this->seed(seed);
}

void RandomSource::seed(quint64 seed)
{
    for (quint64& s : m_s)
        s = splitmix64(seed);
}

void RandomSource::seedFromClock()
{
    seed(static_cast<quint64>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

quint64 RandomSource::next()
{
    const quint64 result = rotl(m_s[1] * 5, 7) * 9;
    const quint64 t = m_s[1] << 17;
    m_s[2] ^= m_s[0];
    m_s[3] ^= m_s[1];
    m_s[1] ^= m_s[2];
    m_s[0] ^= m_s[3];
    m_s[2] ^= t;
    m_s[3] = rotl(m_s[3], 45);
    return result;
}

quint64 RandomSource::below(quint64 span)
{
    if (span == ~quint64(0))
        return next();
    // Rejection keeps every value of 0..span equally likely.
    const quint64 bound = span + 1;
    const quint64 threshold = (0 - bound) % bound;
    for (;;) {
        const quint64 r = next();
        if (r >= threshold)
            return r % bound;
    }
}

// ---- Numbers ------------------------------------------------------------------------------

namespace {

void appendGenNumber(QString& out, qint64 value, qint32 digits)
{
    char16_t buf[24];
    int len = 0;
    quint64 mag = value < 0 ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
    do {
        buf[len++] = char16_t(u'0' + mag % 10);
        mag /= 10;
    } while (mag);
    if (value < 0)
        out += u'-';
    if (digits > 1 && digits <= 16)
        for (int k = len; k < digits; ++k)
            out += u'0';
    while (len)
        out += QChar(buf[--len]);
}

} // namespace

QString formatGenNumber(qint64 value, qint32 digits)
{
    QString out;
    appendGenNumber(out, value, digits);
    return out;
}

// ---- The run ------------------------------------------------------------------------------

namespace {

// Raised inside the run when the codes would pass kMaxGeneratedCharacters.
struct TooMuchText {};

class Run {
public:
    Run(RandomSource& random, const GeneratorOptions& options)
        : m_random(random), m_options(options),
          m_locale(options.locale ? *options.locale : QLocale::system())
    {
    }

    // Appends the piece of `com` to `code`.
    void appendPiece(ScriptCommand& com, QString& code)
    {
        switch (com.Kind) {
        case CommandKind::Seq:
            if (com._alpha) {
                appendChecked(code, com._string);
                advance(com, [&com] { odometerStep(com); });
            } else {
                appendGenNumber(code, com._number, com._digits);
                advance(com, [&com] { numericStep(com); });
            }
            return;
        case CommandKind::Con:
            if (com.Str1.isEmpty())
                com.Str1 = QStringLiteral(" ");
            appendChecked(code, com.Str1);
            return;
        case CommandKind::Ran:
        case CommandKind::Dat:
        case CommandKind::Txt:
        case CommandKind::Csv:
            if (com._repeat == com.Rept || com._string.isEmpty()) {
                newValue(com);
                com._repeat = 1;
            } else {
                ++com._repeat;
            }
            if (com._string.isEmpty())
                com._string = QStringLiteral(" ");
            appendChecked(code, com._string);
            return;
        }
    }

    // The fewest characters `com` adds to each code; used to refuse a run that could only
    // pass the limit before making any code.
    static qint64 shortestPiece(const ScriptCommand& com)
    {
        const qint64 padded = com._digits > 1 && com._digits <= 16 ? com._digits : 1;
        switch (com.Kind) {
        case CommandKind::Seq: return com._alpha ? com._digits : padded;
        case CommandKind::Con: return qMax<qint64>(1, com.Str1.size());
        case CommandKind::Ran: return com._alpha ? qMax<qint64>(1, com._digits) : padded;
        case CommandKind::Dat:
        case CommandKind::Txt:
        case CommandKind::Csv: return 1;
        }
        return 1;
    }

    void checkTotal(qint64 more)
    {
        m_characters += more;
        if (m_characters > kMaxGeneratedCharacters)
            throw TooMuchText{};
    }

private:
    void appendChecked(QString& code, const QString& piece)
    {
        if (m_characters + code.size() + piece.size() > kMaxGeneratedCharacters)
            throw TooMuchText{};
        code += piece;
    }

    template <typename Step>
    static void advance(ScriptCommand& com, Step step)
    {
        if (com._repeat == com.Rept) {
            com._repeat = 1;
            step();
        } else {
            ++com._repeat;
        }
    }

    // Restarts at the start value when the next value would pass the end value.
    static void numericStep(ScriptCommand& com)
    {
        const qint64 next = qint64(com._number) + com.Stp;
        if (com.Stp > 0)
            com._number = next > com.Num2 ? com.Num1 : qint32(next);
        else
            com._number = next < com.Num2 ? com.Num1 : qint32(next);
    }

    // Each position runs from its start character to its end character by character code;
    // the step applies to the rightmost position, a carry moves the next one by one. A
    // position the end text does not reach stays at its start character.
    static void odometerStep(ScriptCommand& com)
    {
        QChar* s = com._string.data();
        for (qint32 i = com._digits; i >= 1; --i) {
            const qsizetype at = i - 1;
            const qint32 delta = i == com._digits ? com.Stp : (com.Stp > 0 ? 1 : -1);
            const auto c = static_cast<char16_t>(s[at].unicode() + static_cast<char16_t>(delta));
            const char16_t start = com.Str1[at].unicode();
            const char16_t end = at < com.Str2.size() ? com.Str2[at].unicode() : start;
            const bool within = com.Stp > 0 ? c <= end : c >= end;
            if (within) {
                s[at] = QChar(c);
                return;
            }
            s[at] = QChar(start);
        }
    }

    // 0..Num2-Num1; a range that runs backwards always gives 0 (the from value).
    qint64 draw(const ScriptCommand& com)
    {
        const qint64 span = qint64(com.Num2) - com.Num1;
        return span > 0 ? qint64(m_random.below(quint64(span))) : 0;
    }

    void newValue(ScriptCommand& com)
    {
        switch (com.Kind) {
        case CommandKind::Ran:
            if (com._alpha) {
                QString value(qMax(com._digits, 0), Qt::Uninitialized);
                for (QChar& c : value) {
                    // A first character outside the alphabet counts as its first position.
                    const qint64 position = qMax<qint64>(1, com.Num1 + draw(com));
                    c = Alphabet[position - 1];
                }
                com._string = value;
            } else {
                com._string.clear();
                appendGenNumber(com._string, com.Num1 + draw(com), com._digits);
            }
            return;
        case CommandKind::Dat:
            com._string = formatDateTime(com.Str1, m_options.clock ? m_options.clock() : QDateTime::currentDateTime(),
                                         m_locale);
            return;
        case CommandKind::Txt:
        case CommandKind::Csv: {
            DataSource& source = m_sources[&com];
            if (!source.lines)
                source.lines = &dataLines(com.Str1);
            const QStringList& lines = *source.lines;
            if (lines.isEmpty())
                return;  // an empty file keeps the previous value
            if (com._number < 0 || com._number >= lines.size())
                com._number = 0;
            const qsizetype at = com._number++;
            if (com.Kind == CommandKind::Txt) {
                com._string = lines[at];
            } else {
                // Each line is cut once per record: a far column of a long line is not
                // searched again every time the file comes round.
                if (source.fields.empty())
                    source.fields.resize(lines.size());
                std::optional<QString>& field = source.fields[at];
                if (!field)
                    field = csvField(lines[at], com.Str2.at(0), com._digits);
                com._string = *field;
            }
            return;
        }
        case CommandKind::Seq:
        case CommandKind::Con:
            return;
        }
    }

    // Each data file is read once per run, when its first value is needed; the lines are
    // the same as reading it for every value while the file does not change.
    const QStringList& dataLines(const QString& name)
    {
        const QString path = m_options.baseDir.isEmpty() ? name : QDir(m_options.baseDir).filePath(name);
        auto it = m_files.find(path);
        if (it == m_files.end())
            it = m_files.emplace(path, readTextFile(path).lines).first;
        return it->second;
    }

    // What a txt or csv record reads from: its file's lines, looked up by name once, and
    // (csv) the field of each line once cut.
    struct DataSource {
        const QStringList* lines = nullptr;
        std::vector<std::optional<QString>> fields;
    };

    RandomSource& m_random;
    const GeneratorOptions& m_options;
    QLocale m_locale;
    std::map<QString, QStringList> m_files;  // by path; records naming one file share it
    std::map<const ScriptCommand*, DataSource> m_sources;
    qint64 m_characters = 0;
};

// The blank labels a run inserts: `each` after every `interval` codes (none when 0).
struct BlankLabels {
    qint64 interval = 0;
    qint64 each = 0;
};

// Makes the run's `count` codes into `made`, each record appending its piece to every code,
// with the blank labels after every interval. Raises TooMuchText, before anything is made, when
// the codes would together be longer than a run can make, and when they grow so; an Error from
// a data file that cannot be read leaves in `made` the codes made before it.
void generateCodes(Run& run, std::vector<ScriptCommand>& records, qint64 count, BlankLabels blanks, qint64 blanksTotal,
                   QStringList& made)
{
    const QString marker = blankLabelMarker();
    qint64 shortestCode = 0;
    for (const ScriptCommand& com : records)
        shortestCode += Run::shortestPiece(com);
    if (shortestCode > kMaxGeneratedCharacters / count)
        throw TooMuchText{};
    made.reserve(count + blanksTotal);
    for (qint64 k = 1; k <= count; ++k) {
        QString code;
        for (ScriptCommand& com : records)
            run.appendPiece(com, code);
        run.checkTotal(code.size());
        made.append(std::move(code));
        if (blanks.interval > 0 && k % blanks.interval == 0)
            for (qint64 b = 0; b < blanks.each; ++b)
                made.append(marker);
    }
}

} // namespace

GeneratorResult runGenerator(const QStringList& scriptLines, const QString& numberText, QStringList& list,
                             RandomSource& random, const GeneratorOptions& options)
{
    return runGenerator(parseScript(scriptLines, options.baseDir), numberText, list, random, options);
}

GeneratorResult runGenerator(GeneratorScript script, const QString& numberText, QStringList& list, RandomSource& random,
                             const GeneratorOptions& options)
{
    GeneratorResult result;
    result.numberText = script.numberText;
    result.warnings = script.warnings;
    result.unconverted = script.unconverted;
    const QString countText = script.numberText.value_or(numberText);
    const qint64 count = intOrDefault(countText, 1);
    if (!countText.trimmed().isEmpty() && !toInt32(countText))
        result.unconverted << Say::tr("the number of codes \"%1\" is not a whole number from 0 to 2147483647; 1 is taken")
                                  .arg(countText);
    if (count <= 0)
        return result;
    if (count > kMaxGeneratedCodes) {
        result.error = Say::tr("Cannot generate %1 codes: at most %2 codes can be generated in one run.")
                           .arg(count)
                           .arg(kMaxGeneratedCodes);
        return result;
    }
    BlankLabels blanks;
    blanks.interval = script.blankInterval;
    blanks.each = blanks.interval > 0 ? qMax<qint64>(0, script.blankCount) : 0;
    const qint64 blanksTotal = blanks.interval > 0 ? (count / blanks.interval) * blanks.each : 0;
    if (blanksTotal > kMaxGeneratedBlanks) {
        result.error =
            Say::tr("Cannot insert %1 blank labels: at most %2 blank labels can be inserted in one run.")
                .arg(blanksTotal)
                .arg(kMaxGeneratedBlanks);
        return result;
    }

    QStringList made;
    Run run(random, options);
    try {
        generateCodes(run, script.records, count, blanks, blanksTotal, made);
    } catch (const TooMuchText&) {
        result.error = Say::tr("Cannot generate these codes: together they would be longer than %1 "
                                      "characters, the most one run can make. Nothing was added.")
                           .arg(kMaxGeneratedCharacters);
        return result;
    } catch (const Error& e) {
        // A data file that cannot be read stops the run; the codes made before it stay.
        result.error = QString::fromStdString(e.what());
    }
    result.added = made.size();
    list.append(std::move(made));
    return result;
}

} // namespace ostrilo
