/*
 * Checks how the paths in the packs become what the SEND rules hand to the client. For each
 * offered pack, the plan joins client paths into one file list; a path the client cannot take as
 * it stands goes through a link in the pack's own folder below the program folder, and a file that
 * cannot be offered either way is reported with a reason. The tests cover that choice, the naming
 * and shortening of links, and the conversion between UTF-8 and the client's code page. Most plan
 * with PlanFor; those needing another program folder, Wine prefix or code page call PlanSends with
 * their own environment.
 */
#include "clientscript/SendFiles.h"
#include "platform/ClientView.h"
#include "tests/support/Files.h"
#include "tests/support/Lines.h"
#include "tests/support/Samples.h"
#include "tests/support/Scripts.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

// One file in pack 3, planned from the program folder "/prog/" with no drive mapped.
struct PathCase {
    // Becomes part of the test's name with its punctuation replaced, so two names must differ in
    // more than punctuation.
    const char* name;
    std::string path;
    // Written in the client's code page, with a blank after the path.
    std::string fileList; // what pack 3's SEND rules give the client
    std::string link;     // "" when no link is needed
};
void PrintTo(const PathCase& row, std::ostream* out) {
    *out << row.name;
}

class PlanOfOnePath : public testing::TestWithParam<PathCase> {};

TEST_P(PlanOfOnePath, NamesTheFileOrItsLink) {
    Model model = EmptyOffer();
    // Without a description the pack would not be offered and its list would stay empty.
    model.List.Packs[3].Description = "Three";
    PutFile(model.List.Packs[3], 1, GetParam().path, "10");
    const SendPlan plan = PlanFor(model.List);
    EXPECT_EQ(plan.fileLists[3], GetParam().fileList);
    EXPECT_TRUE(plan.unoffered.empty());
    if (GetParam().link.empty()) {
        EXPECT_TRUE(plan.links.empty());
    } else {
        ASSERT_EQ(plan.links.size(), 1u);
        EXPECT_EQ(plan.links[0].path, GetParam().link);
        // The link points at the native path exactly as the pack holds it; just the link's own
        // name is cleaned.
        EXPECT_EQ(plan.links[0].target, GetParam().path);
    }
}

// The length cases turn on 259 characters for the client path: "Z:\" (3), 250 letters and "\a.zip"
// (6) make 259 and pass, while one more letter needs a link. Characters count after conversion, so
// 125 accented letters are 125 although UTF-8 uses 250 bytes. In the long name, 15 is the length
// of "Z:\prog\send\3\", 4 that of ".mp3", and 4 more are kept free for a number such as "_2",
// which leaves 236. Replacement works by character too: two letters outside the code page give two
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Paths, PlanOfOnePath,
    testing::Values(
        PathCase{"native", "/srv/a.zip", "Z:\\srv\\a.zip ", ""},
        PathCase{"DOS", "C:\\OFFER\\A.ZIP", "C:\\OFFER\\A.ZIP ", ""},
        PathCase{"accented, in the code page", "/srv/R\xC3\xA9sum\xC3\xA9.pdf", "Z:\\srv\\R\xE9sum\xE9.pdf ", ""},
        PathCase{"blank in a folder", "/home/u/My Music/Track.mp3", "Z:\\prog\\send\\3\\Track.mp3 ",
                 "/prog/send/3/Track.mp3"},
        PathCase{"blanks in the name", "/srv/Track One.mp3", "Z:\\prog\\send\\3\\Track_One.mp3 ",
                 "/prog/send/3/Track_One.mp3"},
        PathCase{"a command after a bar", "/srv/a.zip | /quit owned", "Z:\\prog\\send\\3\\quit_owned ",
                 "/prog/send/3/quit_owned"},
        PathCase{"identifiers", "/srv/$me%x%.zip", "Z:\\prog\\send\\3\\_me_x_.zip ", "/prog/send/3/_me_x_.zip"},
        PathCase{"not UTF-8", "/srv/bad\xFF.zip", "Z:\\prog\\send\\3\\bad_.zip ", "/prog/send/3/bad_.zip"},
        PathCase{"not in the code page", "/srv/\xE4\xB8\xAD\xE6\x96\x87.txt", "Z:\\prog\\send\\3\\__.txt ",
                 "/prog/send/3/__.txt"},
        PathCase{"surrounding blanks are no part of the name", "  /srv/a.zip ", "Z:\\srv\\a.zip ", ""},
        PathCase{"a DOS path in forward slashes", "D:/MEDIA/fwd.avi", "D:/MEDIA/fwd.avi ", ""},
        PathCase{"a UNC path", "\\\\server\\share\\x.txt", "\\\\server\\share\\x.txt ", ""},
        PathCase{"a question mark", "/srv/watch?v=abc.html", "Z:\\prog\\send\\3\\watch_v=abc.html ",
                 "/prog/send/3/watch_v=abc.html"},
        PathCase{"a star", "/srv/a*.txt", "Z:\\prog\\send\\3\\a_.txt ", "/prog/send/3/a_.txt"},
        PathCase{"angle brackets", "/srv/x<y>.txt", "Z:\\prog\\send\\3\\x_y_.txt ", "/prog/send/3/x_y_.txt"},
        PathCase{"a colon opens as it is", "/srv/a:b.txt", "Z:\\srv\\a:b.txt ", ""},
        PathCase{"a trailing dot", "/srv/notes.", "Z:\\prog\\send\\3\\notes_ ", "/prog/send/3/notes_"},
        PathCase{"a folder that ends in a dot", "/srv/v1./a.txt", "Z:\\prog\\send\\3\\a.txt ", "/prog/send/3/a.txt"},
        PathCase{"the folders . and .. are no such names", "/srv/./x/../a.txt", "Z:\\srv\\.\\x\\..\\a.txt ", ""},
        PathCase{"a blank and a trailing dot", "/srv/my notes.", "Z:\\prog\\send\\3\\my_notes_ ",
                 "/prog/send/3/my_notes_"},
        PathCase{"dots that end the name", "/srv/wait...", "Z:\\prog\\send\\3\\wait___ ", "/prog/send/3/wait___"},
        PathCase{"a path of 259 characters opens", "/" + std::string(250, 'd') + "/a.zip",
                 "Z:\\" + std::string(250, 'd') + "\\a.zip ", ""},
        PathCase{"a path of 260 characters does not", "/" + std::string(251, 'd') + "/a.zip",
                 "Z:\\prog\\send\\3\\a.zip ", "/prog/send/3/a.zip"},
        PathCase{"characters, not bytes, count", "/" + std::string(125, 'd') + Repeated("\xC3\xA9", 125) + "/a.zip",
                 "Z:\\" + std::string(125, 'd') + std::string(125, '\xE9') + "\\a.zip ", ""},
        PathCase{"a long name is cut before its extension to fit its link", "/srv/" + std::string(300, 'n') + ".mp3",
                 "Z:\\prog\\send\\3\\" + std::string(259 - 15 - 4 - 4, 'n') + ".mp3 ",
                 "/prog/send/3/" + std::string(259 - 15 - 4 - 4, 'n') + ".mp3"}),
    [](const auto& row) {
        std::string name = row.param.name;
        // GoogleTest accepts just letters, digits and underscores here. The cast matters because
        // isalnum is undefined for negative char values.
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(SendPlan, TwoLinksOfOnePackNeverMeetAndEachPackHasItsFolder) {
    Model model = EmptyOffer();
    model.List.Packs[1].Description = "One";
    model.List.Packs[2].Description = "Two";
    // The blank in each folder name forces a link, and links keep just the file name, so the three
    // names in pack 1 collide.
    PutFile(model.List.Packs[1], 1, "/a b/song.mp3", "1");
    PutFile(model.List.Packs[1], 2, "/c d/song.mp3", "1");
    PutFile(model.List.Packs[1], 5, "/e f/SONG.mp3", "1");
    PutFile(model.List.Packs[2], 1, "/g h/song.mp3", "1");
    const SendPlan plan = PlanFor(model.List);
    ASSERT_EQ(plan.links.size(), 4u);
    EXPECT_EQ(plan.links[0].path, "/prog/send/1/song.mp3");
    EXPECT_EQ(plan.links[1].path, "/prog/send/1/song_2.mp3");
    // SONG_2.mp3 would equal song_2.mp3 for a client that ignores case, so the number moves on to
    // 3.
    EXPECT_EQ(plan.links[2].path, "/prog/send/1/SONG_3.mp3") << "the client does not tell letter case apart";
    // Pack 2 has its own folder, so its numbering starts afresh and the plain name is free.
    EXPECT_EQ(plan.links[3].path, "/prog/send/2/song.mp3");
    EXPECT_EQ(plan.fileLists[1], "Z:\\prog\\send\\1\\song.mp3 Z:\\prog\\send\\1\\song_2.mp3 "
                                 "Z:\\prog\\send\\1\\SONG_3.mp3 ");
}

TEST(SendPlan, FilesThatCannotBeOfferedAtAllAreNamed) {
    Model model = EmptyOffer();
    model.List.Packs[4].Description = "Four";
    model.List.Packs[6].Description = "Six";
    // With no leading "/" and no drive, there is nothing to resolve this path against.
    PutFile(model.List.Packs[4], 1, "files/small.bin", "1");
    PutFile(model.List.Packs[6], 2, "Q:\\NOT MAPPED\\X.ZIP", "1");
    PutFile(model.List.Packs[6], 3, "/srv/fine.zip", "1");
    const SendPlan plan = PlanFor(model.List);
    ASSERT_EQ(plan.unoffered.size(), 2u);
    EXPECT_EQ(plan.unoffered[0].pack, 4);
    EXPECT_EQ(plan.unoffered[0].why, "is not a full path");
    EXPECT_EQ(plan.unoffered[1].pack, 6);
    EXPECT_EQ(plan.unoffered[1].why, "is on a drive that Wine does not map");
    // One bad file does not take its pack out of the offer: the list simply goes on with the files
    // that remain.
    EXPECT_EQ(plan.fileLists[6], "Z:\\srv\\fine.zip ");
}

// "song " beside "song": Wine would open "song" for the first, so it goes through a link whose name ends otherwise.
TEST(SendPlan, ANativeNameThatEndsInABlankKeepsItsBlank) {
    TempDir dir;
    WriteFile(dir.file("song"), "the other file");
    // Both files must really exist, because the trailing blank counts as part of the name just
    // when a file of that name is found.
    WriteFile(dir.file("song "), "this one");
    Model model = EmptyOffer();
    model.List.Packs[1].Description = "One";
    PutFile(model.List.Packs[1], 1, dir.file("song "), "8");
    // No such file exists, so the blanks on both sides are dropped and the path needs no link.
    PutFile(model.List.Packs[1], 2, "  " + dir.file("gone "), "8");
    const SendPlan plan = PlanFor(model.List);
    ASSERT_EQ(plan.links.size(), 1u);
    EXPECT_EQ(plan.links[0].path, "/prog/send/1/song_");
    EXPECT_EQ(plan.links[0].target, dir.file("song "));
    // The temporary folder's name is not known beforehand, so the expected path is worked out with
    // ClientPath.
    EXPECT_EQ(plan.fileLists[1], "Z:\\prog\\send\\1\\song_ " + *ClientPath(dir.file("gone"), CodePage("1252")) + " ")
        << "blanks around a path that names no such file are no part of it";
}

TEST(SendPlan, APackThatIsNotOfferedGetsNoLinks) {
    Model model = EmptyOffer();
    // This path would need a link if pack 2 had a description.
    PutFile(model.List.Packs[2], 1, "/srv/Track One.mp3", "1");
    model.List.Packs[4].Description = "A comment";
    model.List.Packs[4].CommentFlag = "1";
    PutFile(model.List.Packs[4], 1, "/srv/Track Two.mp3", "1");
    // A relative path is reported for an offered pack, but a comment pack's files are not looked
    // at, so `unoffered` stays empty.
    PutFile(model.List.Packs[4], 2, "relative.zip", "1");
    const SendPlan plan = PlanFor(model.List);
    EXPECT_TRUE(plan.links.empty());
    EXPECT_TRUE(plan.unoffered.empty());
    EXPECT_EQ(plan.fileLists[2], "");
}

// Two long names that meet once cut still both fit with the number that tells them apart.
TEST(SendPlan, LongNamesThatMeetStillFit) {
    Model model = EmptyOffer();
    model.List.Packs[1].Description = "One";
    const std::string name = std::string(240, 'n') + ".mp3"; // 244 characters, all the room there is
    PutFile(model.List.Packs[1], 1, "/a b/" + name, "1");
    PutFile(model.List.Packs[1], 2, "/c d/" + name, "1");
    const SendPlan plan = PlanFor(model.List);
    EXPECT_TRUE(plan.unoffered.empty());
    ASSERT_EQ(plan.links.size(), 2u);
    // The full 244 characters would just fit after the 15 of the folder, yet even the first name
    // is cut to 236 plus its extension. The room for a number is set aside before it is known
    // whether one is needed, so the second name can add "_2" without being cut again.
    EXPECT_EQ(plan.links[0].path, "/prog/send/1/" + std::string(236, 'n') + ".mp3");
    EXPECT_EQ(plan.links[1].path, "/prog/send/1/" + std::string(236, 'n') + "_2.mp3");
}

TEST(SendPlan, ALinkThatCannotFitIsNamedAsUnoffered) {
    Model model = EmptyOffer();
    model.List.Packs[1].Description = "One";
    PutFile(model.List.Packs[1], 1, "/srv/Track One.mp3", "1");
    // The folder alone is too long: "Z:\" and 250 letters make 253, and "\send\1\" brings that to
    // 261, past the limit of 259 before any file name is added.
    const SendPlan plan = PlanSends(model.List, TestEnvironment("/" + std::string(250, 'p') + "/", "/wine/"));
    EXPECT_TRUE(plan.links.empty());
    ASSERT_EQ(plan.unoffered.size(), 1u);
    EXPECT_EQ(plan.unoffered[0].why, "would need a link in the program folder, whose path mIRC cannot name");
}

// In code page 932 the second byte of \xE3\x82\xBD (83 5C), \xE8\xA1\xA8 (95 5C), \xE8\x83\xBD (94 5C) and
// \xE5\x8D\x81 (8F 5C) is that of "\\": a DOS path is parted only at a "\\" of its own.
TEST(SendPlan, NamesInADoubleByteCodePage) {
    // The same character in both encodings: native paths and links use the first, DOS paths and
    // file lists the second.
    struct Bytes {
        std::string utf8, ansi;
    };
    const Bytes so{"\xE3\x82\xBD", "\x83\x5C"}, fu{"\xE3\x83\x95", "\x83\x74"}, to{"\xE3\x83\x88", "\x83\x67"},
        hyou{"\xE8\xA1\xA8", "\x95\x5C"}, nou{"\xE8\x83\xBD", "\x94\x5C"}, juu{"\xE5\x8D\x81", "\x8F\x5C"};
    const std::string software = so.utf8 + fu.utf8 + to.utf8;
    TempDir prefix;
    std::filesystem::create_directories(prefix.path() / "drive_c" / "OFFER" / software);
    std::filesystem::create_directories(prefix.path() / "dosdevices");
    // Wine maps drive letters through links in dosdevices, so this one is what lets a "C:" path be
    // followed to a native file.
    std::filesystem::create_directory_symlink("../drive_c", prefix.path() / "dosdevices" / "c:");
    // Resolved first because a temporary folder may itself be reached through a link, while the
    // expected targets hold the real path.
    const std::string folder = std::filesystem::canonical(prefix.path()).string() + "/drive_c/OFFER/" + software + "/";
    WriteFile(folder + hyou.utf8 + ".txt", "t");
    WriteFile(folder + nou.utf8 + " " + juu.utf8 + ".txt", "n");
    Environment env = TestEnvironment("/prog/", prefix.dir());
    // Replaces the code page for this test; under a single-byte one, each 5C byte would be a
    // separator.
    env.CodePage = "932";

    struct Row {
        std::string path, fileList, link, target;
    };
    const std::string dosFolder = "C:\\OFFER\\" + so.ansi + fu.ansi + to.ansi + "\\";
    // The first row passes unchanged despite several 5C bytes inside its characters. The second
    // has a blank in its name and needs a link: splitting it at the 5C of a character would cut
    // the name short, and its target must come back as the native UTF-8 path. The last two rows
    // start from native paths and cover the conversion the other way, without and with a link.
    const Row rows[] = {
        {dosFolder + hyou.ansi + ".txt", dosFolder + hyou.ansi + ".txt ", "", ""},
        {dosFolder + nou.ansi + " " + juu.ansi + ".txt", "Z:\\prog\\send\\1\\" + nou.ansi + "_" + juu.ansi + ".txt ",
         "/prog/send/1/" + nou.utf8 + "_" + juu.utf8 + ".txt", folder + nou.utf8 + " " + juu.utf8 + ".txt"},
        {"/srv/" + juu.utf8 + hyou.utf8 + ".txt", "Z:\\srv\\" + juu.ansi + hyou.ansi + ".txt ", "", ""},
        {"/srv/" + so.utf8 + " " + to.utf8 + ".txt", "Z:\\prog\\send\\1\\" + so.ansi + "_" + to.ansi + ".txt ",
         "/prog/send/1/" + so.utf8 + "_" + to.utf8 + ".txt", "/srv/" + so.utf8 + " " + to.utf8 + ".txt"},
    };
    for (const Row& row : rows) {
        Model model = EmptyOffer();
        model.List.Packs[1].Description = hyou.ansi + juu.ansi;
        PutFile(model.List.Packs[1], 1, row.path, "1");
        const SendPlan plan = PlanSends(model.List, env);
        EXPECT_EQ(plan.fileLists[1], row.fileList) << row.path;
        EXPECT_TRUE(plan.unoffered.empty()) << row.path;
        // Fatal, so that links[0] below is not read from an empty vector.
        ASSERT_EQ(plan.links.size(), row.link.empty() ? 0u : 1u) << row.path;
        if (!row.link.empty()) {
            EXPECT_EQ(plan.links[0].path, row.link);
            EXPECT_EQ(plan.links[0].target, row.target);
        }
    }
}

} // namespace
} // namespace pkw::test
