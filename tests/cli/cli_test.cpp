#include "common/test_util.h"

#include <gtest/gtest.h>

using ostrilo::test::runOstrilo;

TEST(CommandLine, HelpVersionAndUnknownCommands)
{
    auto help = runOstrilo({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* cmd : {"print", "printers", "generate", "pattern", "render-label"})
        EXPECT_TRUE(help.out.contains(cmd)) << cmd;
    auto version = runOstrilo({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith("ostrilo 1.1")) << version.out.toStdString();
    auto unknown = runOstrilo({"frobnicate"});
    EXPECT_NE(unknown.exitCode, 0);
    EXPECT_TRUE(unknown.err.contains("unknown command 'frobnicate'")) << unknown.err.toStdString();
    auto badOption = runOstrilo({"--frob"});
    EXPECT_NE(badOption.exitCode, 0);
}
