/*
 * Checks how the Wine prefix, its Windows folder, the ANSI code page and the running program's
 * path are found. The path functions work on strings alone, while the code page is read from a
 * `system.reg` written into a temporary prefix.
 */
#include "platform/Environment.h"
#include "tests/support/Files.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace pkw {
namespace {

TEST(Environment, TheWinePrefixIsWineprefixElseHomesWine) {
    // A set prefix wins over the home folder, and an empty one counts as unset. Results end in a
    // single slash whether or not the input did.
    EXPECT_EQ(WinePrefixFor("/opt/wine", "/home/user"), "/opt/wine/");
    EXPECT_EQ(WinePrefixFor("/opt/wine/", nullptr), "/opt/wine/");
    EXPECT_EQ(WinePrefixFor("", "/home/user"), "/home/user/.wine/");
    EXPECT_EQ(WinePrefixFor(nullptr, "/home/user/"), "/home/user/.wine/");
    EXPECT_EQ(WindowsDirOf("/opt/wine/"), "/opt/wine/drive_c/windows/");
    EXPECT_EQ(WindowsDirOf("/opt/wine"), "/opt/wine/drive_c/windows/");
}

TEST(Environment, TheCodePageComesFromThePrefixsRegistry) {
    struct Row {
        const char* name;
        std::string systemReg; // "" for no file at all
        std::string codePage;
    };
    // Each four backslashes here are two in the file, since registry text escapes its own
    // backslashes. The number after the bracket must not hinder recognising the key.
    const std::string key = "[System\\\\CurrentControlSet\\\\Control\\\\Nls\\\\CodePage] 1700000000";
    // 1252 is the fallback when the file, the ACP value under this key, or a numeric value is
    // missing.
    const Row rows[] = {
        {"no registry", "", "1252"},
        {"western", test::JoinCrLf({"WINE REGISTRY Version 2", "", key, "\"ACP\"=\"1252\"", "\"OEMCP\"=\"437\""}),
         "1252"},
        {"central european, LF line ends", "WINE REGISTRY Version 2\n\n" + key + "\n\"ACP\"=\"1250\"\n", "1250"},
        {"the key as Wine 8 spells it",
         test::JoinCrLf({"[System\\\\CurrentControlSet\\\\Control\\\\Nls\\\\Codepage] 1", "\"ACP\"=\"1251\""}), "1251"},
        {"ACP under another key is not the code page",
         test::JoinCrLf({"[Software\\\\Other] 1", "\"ACP\"=\"932\"", key, "\"OEMCP\"=\"437\""}), "1252"},
        {"a value that is not a number", test::JoinCrLf({key, "\"ACP\"=\"x\""}), "1252"},
    };
    for (const Row& row : rows) {
        test::TempDir prefix;
        if (!row.systemReg.empty()) {
            test::WriteFile(prefix.file("system.reg"), row.systemReg);
        }
        EXPECT_EQ(AnsiCodePageOf(prefix.dir()), row.codePage) << row.name;
    }
}

TEST(Environment, TheRunningExecutableIsNamedByItsFullPath) {
    const std::string path = RunningExecutablePath();
    EXPECT_TRUE(std::filesystem::path(path).is_absolute()) << path;
    EXPECT_EQ(std::filesystem::path(path).filename(), "test_platform");
}

} // namespace
} // namespace pkw
