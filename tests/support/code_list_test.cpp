// The compact code list: texts come back as they went in, one byte a character while the list
// is Latin-1 and two from the first character beyond it, and copies do not see each other's
// changes.
#include "support/code_list.h"

#include <gtest/gtest.h>

using namespace ostrilo;

TEST(CodeList, TextsComeBackAsTheyWentIn)
{
    const struct {
        const char* name;
        QStringList codes;
    } cases[] = {
        {"Latin-1", {"ITEM000001", "", "|", QString::fromUtf8("Äß ÿ"), "last"}},
        {"wide from the third entry", {"A1", QString(), QString::fromUtf8("中文"), "B2", QString::fromUtf8("😀")}},
        {"wide from the first entry", {QString::fromUtf8("€"), "x"}},
        {"empty", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CodeList list(c.codes);
        ASSERT_EQ(list.size(), c.codes.size());
        EXPECT_EQ(list.isEmpty(), c.codes.isEmpty());
        for (qsizetype i = 0; i < c.codes.size(); ++i) {
            EXPECT_EQ(list.at(i), c.codes[i]);
            EXPECT_EQ(list.isEmptyAt(i), c.codes[i].isEmpty());
        }
        EXPECT_EQ(list.toStringList(), c.codes);
    }
}

TEST(CodeList, CopiesAreIndependent)
{
    CodeList a({"A1", "B2"});
    CodeList b = a;
    b.append(QString::fromUtf8("中"));  // turns b wide, a stays as it was
    a.append(u"C3");
    EXPECT_EQ(a.toStringList(), QStringList({"A1", "B2", "C3"}));
    EXPECT_EQ(b.toStringList(), QStringList({"A1", "B2", QString::fromUtf8("中")}));
    EXPECT_FALSE(a == b);
    b = a;
    EXPECT_TRUE(a == b);
}
