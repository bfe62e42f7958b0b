// A run's labels: the free labels of a partly used first sheet, then the non-empty entries of
// the data list, each named by its place in that list.
#include "sheet/run_codes.h"

#include <gtest/gtest.h>

using namespace ostrilo;

TEST(RunCodes, LabelsAndTheirEntries)
{
    const struct {
        const char* name;
        QStringList data;
        int skipped;
        QStringList labels;
        std::vector<qsizetype> positions;
    } cases[] = {
        {"no empty entry", {"A", "|", "B"}, 0, {"A", "|", "B"}, {0, 1, 2}},
        {"empty entries are left out", {"", "A", "", "", "B", ""}, 0, {"A", "B"}, {1, 4}},
        {"free labels first", {"A", "", "B"}, 2, {"|", "|", "A", "B"}, {-1, -1, 0, 2}},
        {"nothing to print leaves nothing to skip", {"", ""}, 3, {}, {}},
        {"a negative skip is none", {"A"}, -1, {"A"}, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunCodes run(c.data, c.skipped);
        ASSERT_EQ(run.size(), c.labels.size());
        EXPECT_EQ(run.isEmpty(), c.labels.isEmpty());
        for (qsizetype i = 0; i < run.size(); ++i) {
            EXPECT_EQ(run.at(i), c.labels[i]);
            EXPECT_EQ(run.position(i), c.positions[size_t(i)]);
        }
    }
    const RunCodes run({"", "A"});
    const RunCodes shifted = run.withSkipped(1);
    EXPECT_EQ(shifted.size(), 2);
    EXPECT_EQ(shifted.codeCount(), 1);
    EXPECT_EQ(shifted.at(1), "A");
    EXPECT_EQ(shifted.position(1), 1);
    EXPECT_EQ(run.size(), 1);
}
