#pragma once
// The texts of the generator help window: one page per command, the date and time
// specifiers, and the five example scripts.
#include <QString>

namespace ostrilo {

// Pages of the help window, in the order of their tabs.
enum HelpPage { SeqPage, ConPage, RanPage, DatPage, TxtPage, CsvPage, BnkPage, NumPage, ExamplePage };
inline constexpr int kHelpPageCount = 9;
inline constexpr int kExampleCount = 5;

// The tab caption of a page: "SEQ" ... "NUM", "Examples".
QString helpPageCaption(int page);
// The text of a command page (SeqPage to NumPage), lines joined by CR LF, no line end after the last.
QString helpPageText(int page);
// The list of date and time specifiers shown from the DAT page, lines joined by CR LF.
QString dateTimeSpecifiers();
// Example script 1 to 5, lines joined by CR LF, with a CR LF after the last line.
QString exampleScript(int number);

} // namespace ostrilo
