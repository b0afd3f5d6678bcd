/*
 * Checks the translation between native paths and the paths a Windows client under Wine sees.
 * ClientPath goes from native to DOS form, NativePathOf goes back through the prefix's dosdevices
 * links, and ClientNameProblem with Describe says why a path cannot be used in a command.
 * ClientLength counts characters as the client does. The code page is passed to each call, since
 * DOS paths are held in its bytes and native ones in UTF-8.
 */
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
    // A native path gets "Z:" in front and its slashes turned, and its UTF-8 becomes code-page
    // bytes: C3 A9 turns into E9. DOS and UNC paths pass unchanged, even with forward slashes.
    // There is no result for a relative path or for text the code page cannot express.
    const Row rows[] = {
        {"native folder", "/home/user/packwise/", "Z:\\home\\user\\packwise\\"},
        {"native file", "/srv/files/a.zip", "Z:\\srv\\files\\a.zip"},
        {"DOS path as it stands", "C:\\OFFER\\UTIL\\PKZ204G.EXE", "C:\\OFFER\\UTIL\\PKZ204G.EXE"},
        {"DOS path with a lower-case drive", "d:\\x.zip", "d:\\x.zip"},
        {"native UTF-8 in the code page's bytes", "/srv/R\xC3\xA9sum\xC3\xA9.pdf", "Z:\\srv\\R\xE9sum\xE9.pdf"},
        {"relative", "relative.zip", std::nullopt},
        {"drive without backslash is relative", "C:relative.zip", std::nullopt},
        {"DOS path in forward slashes as it stands", "D:/MEDIA/fwd.avi", "D:/MEDIA/fwd.avi"},
        {"UNC path as it stands", "\\\\server\\share\\x.txt", "\\\\server\\share\\x.txt"},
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
        // Empty when the client can take the path; words is then empty too.
        std::optional<Kind> kind;
        std::string words;
    };
    // One problem is reported per path: the row with both a blank and a bar gives Blank. A
    // backslash counts only in native paths, where it is part of a name. The length is that of the
    // client's form: "/" + 250 + "/a.zip" is 257 characters, and "Z:" makes 259, which still fits;
    // one more letter is too long.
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
        {"/srv/watch?v=abc.html", Kind::Reserved, "holds the character ?"},
        {"/srv/a*.txt", Kind::Reserved, "holds the character *"},
        {"/srv/x<y>.txt", Kind::Reserved, "holds the character <"},
        {"/srv/y>.txt", Kind::Reserved, "holds the character >"},
        {"/srv/a:b.txt", std::nullopt, ""},
        {"/srv/notes.", Kind::TrailingDot, "has a name that ends in a dot, which Wine drops"},
        {"/srv/v1./a.txt", Kind::TrailingDot, "has a name that ends in a dot, which Wine drops"},
        {"/srv/./x/../a.txt", std::nullopt, ""},
        {"/srv/song ", Kind::Blank, "holds a blank"},
        {"/" + std::string(250, 'd') + "/a.zip", std::nullopt, ""},
        {"/" + std::string(251, 'd') + "/a.zip", Kind::TooLong, "is longer than the 259 characters mIRC can open"},
        {"C:\\" + std::string(256, 'D'), std::nullopt, ""},
        {"C:\\" + std::string(257, 'D'), Kind::TooLong, "is longer than the 259 characters mIRC can open"},
        {"D:/MEDIA/fwd.avi", std::nullopt, ""},
        {"\\\\server\\share\\x.txt", std::nullopt, ""},
        {"\\\\server\\share\\$x.txt", Kind::Dollar, "holds the character $"},
    };
    for (const Row& row : rows) {
        const std::optional<NameProblem> problem = ClientNameProblem(row.path, kWestern);
        // Has to be an ASSERT, because the lines below dereference row.kind whenever a problem was
        // found.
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
    // A relative link target is resolved from the folder that holds the link, so "../drive_c"
    // leads from dosdevices to the prefix's drive_c.
    std::filesystem::create_directory_symlink("../drive_c", prefix.path() / "dosdevices" / "c:");
    test::WriteFile(prefix.file("drive_c/Offer/Util/pkz204g.exe"), "exe");
    test::WriteFile(prefix.file("drive_c/Offer/Caf\xC3\xA9.txt"), "text");

    // Resolved first, because the temporary folder may itself lie behind a link and the expected
    // paths are compared as text.
    const std::string drive = std::filesystem::canonical(prefix.path() / "drive_c").string();
    // The folders were created as Offer/Util and the file in lower case; the result carries the
    // names as they are on disk, not as they were asked for.
    EXPECT_EQ(NativePathOf("C:\\OFFER\\UTIL\\PKZ204G.EXE", prefix.dir(), kWestern), drive + "/Offer/Util/pkz204g.exe");
    EXPECT_EQ(NativePathOf("c:\\offer\\Caf\xE9.txt", prefix.dir(), kWestern), drive + "/Offer/Caf\xC3\xA9.txt")
        << "the DOS path's code-page bytes become the native name";
    EXPECT_EQ(NativePathOf("D:\\X.ZIP", prefix.dir(), kWestern), std::nullopt) << "drive D: is not mapped";
    // A native path comes back as it is, though the test creates no such file.
    EXPECT_EQ(NativePathOf("/srv/a.zip", prefix.dir(), kWestern), "/srv/a.zip");
    EXPECT_EQ(NativePathOf("a.zip", prefix.dir(), kWestern), std::nullopt);
}

// In code page 932 the second byte of ソ (83 5C), 表 (95 5C), 能 (94 5C) and 十 (8F 5C) is that of "\\", and of 貼
// (93 7C) that of "|".
const CodePage kJapanese("932");
// Each constant is one character of two bytes, written as escapes so that the encoding of the
// source does not matter.
const std::string kSo = "\x83\x5C", kHyou = "\x95\x5C", kNou = "\x94\x5C", kJuu = "\x8F\x5C", kTen = "\x93\x7C";

TEST(ClientView, ADosPathInADoubleByteCodePageIsReadACharacterAtATime) {
    struct Row {
        std::string path;
        std::optional<NameProblem::Kind> kind;
    };
    // Taken byte by byte, these paths would seem to hold extra separators or a bar; the third must
    // report its blank, not the 7C inside the character before it. In the last row 128 bytes of 95
    // form 64 characters, so the path has 3 + 64 + 1 + 64 + 1 = 133 characters although it has 261
    // bytes, and is not too long.
    const Row rows[] = {
        {"C:\\OFFER\\" + kSo + "\x83\x74\x83\x67\\" + kHyou + ".txt", std::nullopt},
        {"C:\\" + kNou + kJuu + "\\" + kTen + ".txt", std::nullopt},
        {"C:\\" + kTen + " x.txt", NameProblem::Kind::Blank},
        {"C:\\" + std::string(128, '\x95') + "\x5C" + std::string(128, '\x95') + "\x5C", std::nullopt},
    };
    for (const Row& row : rows) {
        const std::optional<NameProblem> problem = ClientNameProblem(row.path, kJapanese);
        EXPECT_EQ(problem ? std::optional(problem->kind) : std::nullopt, row.kind) << row.path;
    }
    // Three characters for the drive and two of two bytes each give 5, not the 7 bytes.
    EXPECT_EQ(ClientLength("C:\\" + kHyou + kHyou, kJapanese), 5u);
    // 301 characters and the "Z:" put in front make 303; the length is not capped at the limit.
    EXPECT_EQ(ClientLength("/" + std::string(300, 'x'), kJapanese), 303u);
}

TEST(ClientView, EveryDosPathFormIsReadThroughTheDriveMapping) {
    test::TempDir prefix;
    // The folder's name is the UTF-8 form of the three characters that the code-page 932 path
    // below spells as 83 5C, 83 74 and 83 67.
    std::filesystem::create_directories(prefix.path() / "drive_c" / "OFFER" / "\xE3\x82\xBD\xE3\x83\x95\xE3\x83\x88");
    std::filesystem::create_directories(prefix.path() / "media" / "Clips");
    std::filesystem::create_directories(prefix.path() / "shared");
    // A UNC path \\server\share is looked up as dosdevices/unc/server/share, so the share's link
    // has to climb three levels to reach the prefix.
    std::filesystem::create_directories(prefix.path() / "dosdevices" / "unc" / "server");
    std::filesystem::create_directory_symlink("../drive_c", prefix.path() / "dosdevices" / "c:");
    std::filesystem::create_directory_symlink("../media", prefix.path() / "dosdevices" / "d:");
    std::filesystem::create_directory_symlink("../../../shared", prefix.path() / "dosdevices/unc/server/share");
    const std::string table = "\xE8\xA1\xA8.txt";
    test::WriteFile(prefix.file("drive_c/OFFER/\xE3\x82\xBD\xE3\x83\x95\xE3\x83\x88/" + table), "t");
    test::WriteFile(prefix.file("media/Clips/fwd.avi"), "avi");
    test::WriteFile(prefix.file("shared/x.txt"), "x");

    const std::string root = std::filesystem::canonical(prefix.path()).string();
    EXPECT_EQ(NativePathOf("C:\\OFFER\\" + kSo + "\x83\x74\x83\x67\\" + kHyou + ".txt", prefix.dir(), kJapanese),
              root + "/drive_c/OFFER/\xE3\x82\xBD\xE3\x83\x95\xE3\x83\x88/" + table)
        << "the second byte of a character parts no names";
    EXPECT_EQ(NativePathOf("D:/CLIPS/fwd.avi", prefix.dir(), kWestern), root + "/media/Clips/fwd.avi");
    // Both kinds of slash may occur in one path, and neither the drive letter nor the names need
    // to match in case.
    EXPECT_EQ(NativePathOf("d:\\clips/FWD.AVI", prefix.dir(), kWestern), root + "/media/Clips/fwd.avi");
    for (const char* unc : {"\\\\server\\share\\x.txt", "\\\\SERVER\\Share\\X.TXT"}) {
        const std::optional<std::string> native = NativePathOf(unc, prefix.dir(), kWestern);
        ASSERT_TRUE(native) << unc;
        // The result may still lead through the share's link, so it is resolved before it is
        // compared.
        EXPECT_EQ(std::filesystem::canonical(*native).string(), root + "/shared/x.txt") << unc;
    }
    EXPECT_EQ(NativePathOf("\\\\server", prefix.dir(), kWestern), std::nullopt) << "a server is no folder";
    // An unknown share, an unknown server and an unmapped drive each give no path at all, not a
    // guess at one.
    EXPECT_EQ(NativePathOf("\\\\server\\other\\x.txt", prefix.dir(), kWestern), std::nullopt);
    EXPECT_EQ(NativePathOf("\\\\elsewhere\\share\\x.txt", prefix.dir(), kWestern), std::nullopt);
    EXPECT_EQ(NativePathOf("Q:\\FILES\\gone.zip", prefix.dir(), kWestern), std::nullopt);
}

} // namespace
} // namespace pkw
