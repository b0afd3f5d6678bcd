#include "platform/ClientView.h"
#include "tests/support/Files.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace pkw {
namespace {

const CodePage kWestern("1252");

TEST(ClientView, PathsAsTheClientUnderWineNamesThem) {
    struct Row {
        const char* name;
        std::string path;
        std::optional<std::string> client;
    };
    const Row rows[] = {
        {"native folder", "/home/user/packwise/", "Z:\\home\\user\\packwise\\"},
        {"native file", "/srv/files/a.zip", "Z:\\srv\\files\\a.zip"},
        {"DOS path as it stands", "C:\\OFFER\\UTIL\\PKZ204G.EXE", "C:\\OFFER\\UTIL\\PKZ204G.EXE"},
        {"DOS path with a lower-case drive", "d:\\x.zip", "d:\\x.zip"},
        {"native UTF-8 in the code page's bytes", "/srv/R\xC3\xA9sum\xC3\xA9.pdf", "Z:\\srv\\R\xE9sum\xE9.pdf"},
        {"relative", "relative.zip", std::nullopt},
        {"drive without backslash is relative", "C:relative.zip", std::nullopt},
        {"a character the code page lacks", "/srv/\xE4\xB8\xAD.txt", std::nullopt},
        {"not UTF-8", "/srv/bad\xFF.zip", std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ClientPath(row.path, kWestern), row.client) << row.name;
    }
}

TEST(ClientView, WhatTheClientCannotTakeInACommand) {
    using Kind = NameProblem::Kind;
    struct Row {
        std::string path;
        std::optional<Kind> kind;
        std::string words;
    };
    const Row rows[] = {
        {"/srv/plain-name_1.2.zip", std::nullopt, ""},
        {"C:\\OFFER\\A.ZIP", std::nullopt, ""},
        {"/srv/R\xC3\xA9sum\xC3\xA9.pdf", std::nullopt, ""},
        {"/My Music/Track One.mp3", Kind::Blank, "holds a blank"},
        {"/srv/a.zip | /quit owned", Kind::Blank, "holds a blank"},
        {"/srv/a|b.zip", Kind::Bar, "holds the character |"},
        {"/srv/$me.zip", Kind::Dollar, "holds the character $"},
        {"/srv/%x%.zip", Kind::Percent, "holds the character %"},
        {"/srv/back\\slash.zip", Kind::Backslash, "holds the character \\"},
        {"/srv/a\tb.zip", Kind::Control, "holds a control character"},
        {"/srv/a\x7F.zip", Kind::Control, "holds a control character"},
        {"C:\\OFFER\\$ME.ZIP", Kind::Dollar, "holds the character $"},
        {"/srv/\"q\".zip", Kind::Quote, "holds a double quote"},
        {"/srv/bad\xFF.zip", Kind::NotUtf8, "holds bytes that are no text"},
        {"/srv/\xE4\xB8\xAD.txt", Kind::NotInCodePage, "holds \xE4\xB8\xAD, which Windows-1252 cannot write"},
        {"files/small.bin", Kind::Relative, "is not a full path"},
    };
    for (const Row& row : rows) {
        const std::optional<NameProblem> problem = ClientNameProblem(row.path, kWestern);
        ASSERT_EQ(problem.has_value(), row.kind.has_value()) << row.path;
        if (problem) {
            EXPECT_EQ(problem->kind, *row.kind) << row.path;
            EXPECT_EQ(Describe(*problem, kWestern), row.words) << row.path;
        }
    }
}

TEST(ClientView, ADosPathIsReadThroughThePrefixsDriveMappingInAnyLetterCase) {
    test::TempDir prefix;
    std::filesystem::create_directories(prefix.path() / "drive_c" / "Offer" / "Util");
    std::filesystem::create_directories(prefix.path() / "dosdevices");
    std::filesystem::create_directory_symlink("../drive_c", prefix.path() / "dosdevices" / "c:");
    test::WriteFile(prefix.file("drive_c/Offer/Util/pkz204g.exe"), "exe");
    test::WriteFile(prefix.file("drive_c/Offer/Caf\xC3\xA9.txt"), "text");

    const std::string drive = std::filesystem::canonical(prefix.path() / "drive_c").string();
    EXPECT_EQ(NativePathOf("C:\\OFFER\\UTIL\\PKZ204G.EXE", prefix.dir(), kWestern), drive + "/Offer/Util/pkz204g.exe");
    EXPECT_EQ(NativePathOf("c:\\offer\\Caf\xE9.txt", prefix.dir(), kWestern), drive + "/Offer/Caf\xC3\xA9.txt")
        << "the DOS path's code-page bytes become the native name";
    EXPECT_EQ(NativePathOf("D:\\X.ZIP", prefix.dir(), kWestern), std::nullopt) << "drive D: is not mapped";
    EXPECT_EQ(NativePathOf("/srv/a.zip", prefix.dir(), kWestern), "/srv/a.zip");
    EXPECT_EQ(NativePathOf("a.zip", prefix.dir(), kWestern), std::nullopt);
}

} // namespace
} // namespace pkw
