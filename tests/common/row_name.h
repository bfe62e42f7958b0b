#pragma once
// The name of one row of a table of cases run with TEST_P, so that a failure names the row and
// `--gtest_filter` or `ctest -R` runs it alone: the row's words joined into letters and digits
// ("Code 128B" -> "Code128B", "A4 at 600 dpi" -> "A4At600Dpi"), then its number in the table.
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace ostrilo::test {

inline std::string rowName(std::string_view words, size_t index)
{
    std::string name;
    bool wordStart = true;
    for (const char c : words) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\'')  // "a job's script" -> "AJobsScript"
            continue;
        if (std::isalnum(u) == 0) {
            wordStart = true;
            continue;
        }
        name += wordStart ? char(std::toupper(u)) : c;
        wordStart = false;
    }
    return name + '_' + std::to_string(index);
}

} // namespace ostrilo::test
