// The help window's examples show what the generator really makes: each example command of the
// SEQ, RAN and DAT pages is run, and its sample output is compared with the codes it gives
// (exactly for sequences and dates, by length, characters and repeats for random values).
#include "datasource/generator.h"
#include "datasource/help_texts.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace ostrilo;

namespace {

struct Example {
    QString command;      // "seq 1 0 999"
    QStringList sample;   // the values the page shows, without "e.g.:" and "..."
};

// The examples of a page: a command line ("  seq ...") and the last line of its paragraph.
std::vector<Example> examplesOf(int page, const QString& word)
{
    const QStringList lines = helpPageText(page).split(QStringLiteral("\r\n"));
    std::vector<Example> found;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith(QStringLiteral("  ") + word + u' '))
            continue;
        qsizetype last = i + 1;
        while (last + 1 < lines.size() && !lines[last + 1].trimmed().isEmpty())
            ++last;
        QString sample = lines[last].trimmed();
        sample.remove(QRegularExpression(QStringLiteral("^(Results )?e\\.g\\.: ")));
        if (sample.endsWith(QStringLiteral("...")))
            sample.chop(3);
        QStringList values;
        for (const QString& v : sample.split(u','))
            values << v.trimmed();
        found.push_back({lines[i].trimmed(), values});
    }
    return found;
}

QStringList run(const QString& command, int codes, quint64 seed = 1)
{
    GeneratorOptions options;
    options.clock = [] { return QDateTime(QDate(2011, 8, 17), QTime(16, 1, 7, 914)); };
    options.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    RandomSource random(seed);
    QStringList list;
    runGenerator({command}, QString::number(codes), list, random, options);
    return list;
}

} // namespace

TEST(HelpTexts, SequenceAndDateExamplesShowTheRealOutput)
{
    int checked = 0;
    for (auto [page, word] : {std::pair{SeqPage, "seq"}, {DatPage, "dat"}}) {
        for (const Example& e : examplesOf(page, QString::fromLatin1(word))) {
            SCOPED_TRACE(e.command.toStdString());
            EXPECT_EQ(e.sample, run(e.command, int(e.sample.size())));
            ++checked;
        }
    }
    EXPECT_EQ(checked, 8);
}

TEST(HelpTexts, RandomExamplesHaveTheLengthCharactersAndRepeatsTheGeneratorMakes)
{
    const std::vector<Example> examples = examplesOf(RanPage, QStringLiteral("ran"));
    ASSERT_EQ(examples.size(), 4u);
    for (const Example& e : examples) {
        SCOPED_TRACE(e.command.toStdString());
        const QStringList made = run(e.command, 2000, 7);
        QSet<QChar> characters;
        for (const QString& code : made)
            for (QChar c : code)
                characters.insert(c);
        const int repeat = e.command.section(u' ', 1, 1).toInt();
        for (qsizetype i = 0; i < e.sample.size(); ++i) {
            const QString& value = e.sample[i];
            EXPECT_EQ(value.size(), made[0].size()) << value.toStdString();
            for (QChar c : value)
                EXPECT_TRUE(characters.contains(c)) << value.toStdString();
            if (i % repeat != 0) {
                EXPECT_EQ(value, e.sample[i - 1]) << "repeated " << repeat << " times";
            }
        }
    }
}
