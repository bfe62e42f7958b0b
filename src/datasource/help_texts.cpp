/*
 * Builds the code generator's help texts: one page per script command, a list of the dat date and
 * time specifiers, and five ready-to-run example scripts. Each page function lists its lines and
 * hands them to joinLines. joinLines looks each line up in the "GeneratorHelp" translation context
 * and joins them with CRLF. Prose lines are marked with QT_TRANSLATE_NOOP so they can be extracted
 * for translation. Script samples and sample results are not marked, so they have no catalog entry
 * and come back as written. Nothing is cached, so every call reflects the translator installed at
 * that moment.
 */
#include "datasource/help_texts.h"

#include <QCoreApplication>
#include <QStringList>

#include <initializer_list>

namespace ostrilo {
namespace {

// The lines in the user's language where they are marked for translation (prose, not the
// scripts and their results).
QString joinLines(std::initializer_list<const char*> lines)
{
    // Empty strings skip the lookup and become empty QStrings, which keeps the blank spacer lines
    // blank.
    QStringList l;
    // Every non-empty line is looked up, including unmarked ones. An unmarked line is not in the
    // catalog, so QCoreApplication::translate returns its source text.
    for (const char* line : lines)
        l << (*line ? QCoreApplication::translate("GeneratorHelp", line) : QString());
    // CRLF goes only between lines, with none after the last; exampleScript adds the final one
    // itself.
    return l.join(QStringLiteral("\r\n"));
}

// The sample results on these pages are fixed text, not output of the generator. If seq, ran or
// the other commands change how they pad, case or step, these lines must be edited by hand to
// match.
QString seqText()
{
    // The "seq 1 50 45" sample matches the generator's restart rule. With a negative step, a value
    // that would pass below the end value goes back to the start: 50, 49, ..., 45, then 44 < 45
    // restarts at 50.
    return joinLines({
        "",
        QT_TRANSLATE_NOOP("GeneratorHelp", "Generates a cyclic sequence of numbers or letters."),
        "",
        " seq <repeat> <from> <to> (+step|-step)",
        QT_TRANSLATE_NOOP("GeneratorHelp", " The letters are inserted in uppercase."),
        "",
        QT_TRANSLATE_NOOP("GeneratorHelp", "  Examples:"),
        "",
        "  seq 1 0 999",
        QT_TRANSLATE_NOOP("GeneratorHelp", "   Sequence of numbers from 000 to 999"),
        "   000, 001, 002, 003, 004, 005, 006...",
        "",
        "  seq 3 0 99 +2",
        QT_TRANSLATE_NOOP("GeneratorHelp", "   Sequence from 00 to 99, step by 2, each one repeated 3 times"),
        "   00, 00, 00, 02, 02, 02, 04, 04, 04...",
        "",
        "  seq 1 50 45",
        QT_TRANSLATE_NOOP("GeneratorHelp", "   Decreasing sequence of numbers from 50 to 45"),
        "   50, 49, 48, 47, 46, 45, 50, 49, 48...",
        "",
        "  seq 2 aa cc",
        QT_TRANSLATE_NOOP("GeneratorHelp", "   Sequence of letters from aa to cc, each one repeated 2 times"),
        "   AA,AA,AB,AB,AC,AC,BA,BA,BB,BB,BC,BC...",
        "",
        "  seq 1 zzz aaa -2",
        QT_TRANSLATE_NOOP("GeneratorHelp", "   Decreasing sequence from zzz to aaa, step by -2"),
        "   ZZZ,ZZX,ZZV,ZZT,ZZR,ZZP,ZZN,ZZL,ZZJ...",
    });
}

QString conText()
{
    // The quoted datum is inserted exactly as written, spaces included, which the second sample
    // shows.
    return joinLines({
        "",
        QT_TRANSLATE_NOOP("GeneratorHelp", "Inserts a constant datum."),
        "",
        " con <\"datum\">",
        "",
        QT_TRANSLATE_NOOP("GeneratorHelp", "  Examples:"),
        "",
        "  con \"A3\"",
        QT_TRANSLATE_NOOP("GeneratorHelp", "   The datum \"A3\" is inserted without quotes"),
        "",
        "  con \" 1 2 \"",
        QT_TRANSLATE_NOOP("GeneratorHelp", "   The datum \" 1 2 \" is inserted preserving blank spaces"),
    });
}

QString ranText()
{
    // The last sample mixes digits and letters because letter mode draws positions in the alphabet
    // "0-9A-Z". From "0" to "F" covers positions 1 to 16, and each of the three characters is
    // drawn on its own.
    return joinLines({
        "",
        QT_TRANSLATE_NOOP("GeneratorHelp", "Generates random numbers and letters."),
        "",
        " ran <repeat> <from> <to>",
        QT_TRANSLATE_NOOP("GeneratorHelp", " The letters are inserted in uppercase."),
        "",
        QT_TRANSLATE_NOOP("GeneratorHelp", "  Examples:"),
        "",
        "  ran 3 0 99",
        QT_TRANSLATE_NOOP("GeneratorHelp", "   Random number from 00 to 99, each one repeated 3 times"),
        QT_TRANSLATE_NOOP("GeneratorHelp", "   e.g.: 44, 44, 44, 05, 05, 05, 23, 23, 23..."),
        "",
        "  ran 1 100 999",
        QT_TRANSLATE_NOOP("GeneratorHelp", "   Random number from 100 to 999"),
        QT_TRANSLATE_NOOP("GeneratorHelp", "   e.g.: 876, 192, 342, 724, 763, 247, 982, 455..."),
        "",
        "  ran 2 a zz",
        QT_TRANSLATE_NOOP("GeneratorHelp", "   Random letters from AA to ZZ, each one repeated 2 times"),
        QT_TRANSLATE_NOOP("GeneratorHelp", "   e.g.: SW, SW, UY, UY, KA, KA, GV, GV, CM, CM..."),
        "",
        "  ran 1 0 fff",
        QT_TRANSLATE_NOOP("GeneratorHelp", "   Three random digits or letters from 0 to F (0-9 and A-F)"),
        QT_TRANSLATE_NOOP("GeneratorHelp", "   e.g.: F2A, 45C, 2AB, E94, 0D7, 34B, EDF..."),
    });
}

QString datText()
{
    // Every sample result is written for one fixed moment given in the header line. The "hns yymd"
    // sample shows the single-letter specifiers dropping leading zeros: 16, 1, 7 gives 1617.
    return joinLines({
        "",
        QT_TRANSLATE_NOOP("GeneratorHelp", "Inserts the current date and time using a specific format."),
        "",
        " dat <repeat> <\"dt_format\">",
        "",
        QT_TRANSLATE_NOOP("GeneratorHelp", "  Examples (for 04:01:07.914 p.m. aug 17, 2011):"),
        "",
        "  dat 1 \"hhnnss yymmdd\"",
        QT_TRANSLATE_NOOP("GeneratorHelp", "   Results e.g.: 160107 110817"),
        "",
        "  dat 1 \"hns yymd\"",
        QT_TRANSLATE_NOOP("GeneratorHelp", "   Results e.g.: 1617 11817"),
        "",
        "  dat 1 \"hhnnssz am/pm ddd dd mmm yyyy\"",
        QT_TRANSLATE_NOOP("GeneratorHelp", "   Results e.g.: 040107914 pm Wed 17 Aug 2011"),
    });
}

QString txtText()
{
    return joinLines({
        "",
        QT_TRANSLATE_NOOP("GeneratorHelp", "Inserts data from text file, one per line."),
        "",
        " txt <repeat> <\"file\">",
        QT_TRANSLATE_NOOP("GeneratorHelp", " The data is inserted without any additional processing."),
        "",
        QT_TRANSLATE_NOOP("GeneratorHelp", "  Examples:"),
        "",
        "  txt 2 \"data.txt\"",
        QT_TRANSLATE_NOOP("GeneratorHelp", "   Each value repeated 2 times"),
        QT_TRANSLATE_NOOP("GeneratorHelp", "   e.g.: 00DAW001, 00DAW001, 00DAW002, 00DAW002..."),
    });
}

QString csvText()
{
    // The delimiter words on the syntax line are the spellings the script takes, "coma" included,
    // and tab is marked as the default.
    return joinLines({
        "",
        QT_TRANSLATE_NOOP("GeneratorHelp", "Inserts data from CSV file."),
        "",
        " csv <repeat> <\"file\"> <column> (semicolon|coma|tab)",
        QT_TRANSLATE_NOOP("GeneratorHelp", " The column parameter starts with 1."),
        "",
        QT_TRANSLATE_NOOP("GeneratorHelp", "  Examples:"),
        "",
        "  csv 2 \"data.csv\" 3 semicolon",
        QT_TRANSLATE_NOOP("GeneratorHelp", "   Semicolon-delimited CSV file."),
        QT_TRANSLATE_NOOP("GeneratorHelp", "   Values are extracted from column 3, each one repeated 2 times."),
        QT_TRANSLATE_NOOP("GeneratorHelp", "   e.g.: Content in the CSV file:"),
        "              0;\"A\";\"00DAW001\";",
        "              1;\"B\";\"00DAW002\";",
        QT_TRANSLATE_NOOP("GeneratorHelp", "           Result:"),
        "                00DAW001",
        "                00DAW001",
        "                00DAW002",
        "                00DAW002",
        "",
        "  csv 1 \"data.csv\" 1 coma",
        QT_TRANSLATE_NOOP("GeneratorHelp", "   Comma-delimited CSV file"),
        "",
        "  csv 1 \"data.csv\" 1 tab",
        QT_TRANSLATE_NOOP("GeneratorHelp", "   TAB-delimited CSV file (default)"),
    });
}

QString bnkText()
{
    // The "|" lines in the sample are the blank-label markers that the run appends after every
    // fifth code.
    return joinLines({
        "",
        QT_TRANSLATE_NOOP("GeneratorHelp", "Inserts blank labels after every certain number of codes."),
        "",
        " bnk <repeat> <blank_every>",
        "",
        QT_TRANSLATE_NOOP("GeneratorHelp", "  Example:"),
        "",
        "  bnk 2 5",
        QT_TRANSLATE_NOOP("GeneratorHelp", "   Inserts 2 blank codes every 5 codes."),
        "                12345678",
        "                12345678",
        "                12345678",
        "                12345678",
        "                12345678",
        "                |",
        "                |",
        "                12345678",
        "                12345678",
        "                ...",
    });
}

QString numText()
{
    // The parsed num value is handed back to the caller to write into the number box, which is how
    // it overrides the box.
    return joinLines({
        "",
        QT_TRANSLATE_NOOP("GeneratorHelp", "Indicates how many codes will be generated."),
        "",
        " num <num_of_codes>",
        QT_TRANSLATE_NOOP("GeneratorHelp", " This command overrides any value in the text box (Number)."),
    });
}

} // namespace

QString helpPageCaption(int page)
{
    // There are nine captions: the eight command pages in their page order, then "Examples".
    static const char* const kCaptions[kHelpPageCount] = {"SEQ", "CON", "RAN", "DAT", "TXT",
                                                         "CSV", "BNK", "NUM", "Examples"};
    // Any index outside 0 to kHelpPageCount - 1 gives an empty caption instead of reading past the
    // array.
    return page >= 0 && page < kHelpPageCount ? QString::fromLatin1(kCaptions[page]) : QString();
}

QString helpPageText(int page)
{
    // Only the eight command pages have a body here; every other value, the Examples page among
    // them, falls to the default and gives an empty string.
    switch (page) {
    case SeqPage: return seqText();
    case ConPage: return conText();
    case RanPage: return ranText();
    case DatPage: return datText();
    case TxtPage: return txtText();
    case CsvPage: return csvText();
    case BnkPage: return bnkText();
    case NumPage: return numText();
    default: return {};
    }
}

QString dateTimeSpecifiers()
{
    // There is one specifier per line with no blank spacers, and every line is marked for
    // translation.
    return joinLines({
        QT_TRANSLATE_NOOP("GeneratorHelp", "d: Displays the day (1-31)."),
        QT_TRANSLATE_NOOP("GeneratorHelp", "dd: Displays the day (01-31)."),
        QT_TRANSLATE_NOOP("GeneratorHelp", "ddd: Displays the day as an abbreviation (Sun-Sat)."),
        QT_TRANSLATE_NOOP("GeneratorHelp", "dddd: Displays the day as a full name (Sunday-Saturday)."),
        QT_TRANSLATE_NOOP("GeneratorHelp", "m: Displays the month as a number without a leading zero (1-12)."),
        QT_TRANSLATE_NOOP("GeneratorHelp", "mm: Displays the month as a number with a leading zero (01-12)."),
        QT_TRANSLATE_NOOP("GeneratorHelp", "mmm: Displays the month as an abbreviation (Jan-Dec)."),
        QT_TRANSLATE_NOOP("GeneratorHelp", "mmmm: Displays the month as a full name (January-December)."),
        QT_TRANSLATE_NOOP("GeneratorHelp", "yy: Displays the year as a two-digit number (00-99)."),
        QT_TRANSLATE_NOOP("GeneratorHelp", "yyyy: Displays the year as a four-digit number (0000-9999)."),
        QT_TRANSLATE_NOOP("GeneratorHelp", "h: Displays the hour without a leading zero (0-23)."),
        QT_TRANSLATE_NOOP("GeneratorHelp", "hh: Displays the hour with a leading zero (00-23)."),
        QT_TRANSLATE_NOOP("GeneratorHelp", "n: Displays the minute without a leading zero (0-59)."),
        QT_TRANSLATE_NOOP("GeneratorHelp", "nn: Displays the minute with a leading zero (00-59)."),
        QT_TRANSLATE_NOOP("GeneratorHelp", "s: Displays the second without a leading zero (0-59)."),
        QT_TRANSLATE_NOOP("GeneratorHelp", "ss: Displays the second with a leading zero (00-59)."),
        QT_TRANSLATE_NOOP("GeneratorHelp", "z: Displays the millisecond without a leading zero (0-999)."),
        QT_TRANSLATE_NOOP("GeneratorHelp", "zzz: Displays the millisecond with a leading zero (000-999)."),
        QT_TRANSLATE_NOOP("GeneratorHelp", "am/pm: Uses the 12-hour format, and displays 'am' or 'pm'."),
        QT_TRANSLATE_NOOP("GeneratorHelp", "a/p: Uses the 12-hour format, and displays 'a' or 'p'."),
        QT_TRANSLATE_NOOP("GeneratorHelp", "ampm: Uses the 12-hour format, and displays the default AM/PM indicator."),
    });
}

QString exampleScript(int number)
{
    // Examples are numbered from 1 to 5. Each starts with a "; EXAMPLE n" line naming it and ends
    // with "num 200", so loading one also sets the number of codes.
    QString script;
    switch (number) {
    case 1:
        // The first seq holds each value for 10 codes while the last seq changes on every code, so
        // the last three digits cycle under a slowly moving prefix.
        script = joinLines({"; EXAMPLE 1", "seq 10 1 999", "con \"9\"", "ran 1 0 9", "seq 1 1 999", "num 200"});
        break;
    case 2:
        // "ran 5 aaa zzz" draws three random letters and keeps them for five codes, in step with
        // "seq 5", which also moves once every five codes.
        script = joinLines({"; EXAMPLE 2", "con \"T\"", "ran 5 aaa zzz", "seq 5 1 999", "num 200"});
        break;
    case 3:
        script = joinLines({"; EXAMPLE 3", "seq 4 AAA ZZZ", "seq 4 1 999 +4", "num 200"});
        break;
    case 4:
        // The "seq 1 100 0 -5" line counts down 100, 95, ..., 5, 0. Then 0 - 5 = -5 falls below
        // the end value 0, so the next value is 100 again.
        script = joinLines({"; EXAMPLE 4", "con \"H\"", "ran 2 0 ffff", "con \"-\"", "seq 1 100 0 -5", "num 200"});
        break;
    case 5:
        // Two constant pieces, "PART" and "00", come before a 1-5 sequence. The time is read again
        // every five codes. "bnk 2 5" adds two blank labels after every five codes.
        script = joinLines({"; EXAMPLE 5", "con \"PART\"", "con \"00\"", "seq 1 1 5", "con \"-\"", "dat 5 \"hhnnss\"",
                            "bnk 2 5", "num 200"});
        break;
    // Numbers other than 1 to 5 return an empty string, without the trailing line break.
    default: return {};
    }
    // This appends the final CRLF, so the script ends on a line break.
    return script + QStringLiteral("\r\n");
}

} // namespace ostrilo
