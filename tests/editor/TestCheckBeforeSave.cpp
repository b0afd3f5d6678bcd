/*
 * Checks what a save finds wrong with an offer list, how it words those findings and how it takes
 * over changed file sizes. CheckWorld sets up a list that matches its files on disk; each row of
 * the main test damages a new one, and Found turns the result into short strings to compare. The
 * tests of the wording build their findings by hand and need no files. Packs and slots are
 * numbered from 1 throughout.
 */
#include "editor/CheckBeforeSave.h"
#include "tests/support/Files.h"
#include "tests/support/Lines.h"
#include "tests/support/Samples.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace pkw {
// GoogleTest finds this function through the namespace of its argument, so it has to stay in pkw
// and not move into pkw::test. It shows the flag as well as the text, because two items can differ
// in the flag alone.
void PrintTo(const FindingItem& item, std::ostream* out) {
    *out << (item.clientText ? "client text " : "system text ") << testing::PrintToString(item.text);
}
} // namespace pkw

namespace pkw::test {
namespace {

// The Utilities / Game demo list with its three files on disk at their stored sizes, and a Wine prefix whose drive
// D: is the folder of the files.
struct CheckWorld {
    // The link named "d:" under dosdevices is how Wine maps a drive, so D:\DEMO.ZIP leads to
    // files/demo.zip in the temporary folder. The parent folders must exist before the link is
    // made.
    CheckWorld() {
        std::filesystem::create_directories(dir.file("files"));
        std::filesystem::create_directories(env.WinePrefix + "dosdevices");
        std::filesystem::create_directory_symlink(dir.file("files"), env.WinePrefix + "dosdevices/d:");
        Put(1, 1, "a.zip", 20000);
        Put(1, 2, "b.zip", 6399);
        Put(3, 1, "demo.zip", 999);
    }
    // Writes the file and stores its path and exact size in the slot, so an unchanged world has no
    // missing file and no changed size. The pack's own SizeBytes is left as the sample has it.
    void Put(int pack, int slot, const std::string& name, std::size_t bytes) {
        WriteFile(dir.file("files/" + name), std::string(bytes, 'x'));
        model.List.Packs[pack].Files[slot] = {dir.file("files/" + name), std::to_string(bytes)};
    }

    // Must come before env, whose paths are built from it.
    TempDir dir;
    Environment env = TestEnvironment(dir.file("prog") + "/", dir.file("wine") + "/");
    Model model = UtilitiesAndGameDemo();
};

// Each finding in a word and where it is.
std::vector<std::string> Found(const SaveFindings& findings) {
    // The order of these loops is the order in which a row has to list what it expects. Server
    // findings and the byte counts of cut lines are left out; a test below checks those counts.
    std::vector<std::string> found;
    for (const UnofferedPack& pack : findings.unofferedPacks) {
        found.push_back("not offered " + std::to_string(pack.pack) + ": " + pack.why);
    }
    for (const UnofferedFile& file : findings.unofferedFiles) {
        found.push_back("cannot offer " + std::to_string(file.pack) + ": " + file.why);
    }
    for (const MissingFile& file : findings.missingFiles) {
        found.push_back("missing " + std::to_string(file.pack) + "/" + std::to_string(file.slot) + ": " + file.why);
    }
    for (const ChangedSize& file : findings.changedSizes) {
        found.push_back("size " + std::to_string(file.pack) + "/" + std::to_string(file.slot) + ": " + file.storedSize +
                        " -> " + std::to_string(file.currentSize));
    }
    for (const CutLine& line : findings.cutLines) {
        found.push_back("cut " + line.part + " " + std::to_string(line.line));
    }
    for (const CommandText& text : findings.commandText) {
        found.push_back("command " + text.where);
    }
    return found;
}

TEST(CheckBeforeSave, FindsWhatWouldMakeTheOfferFail) {
    struct Row {
        const char* name;
        // Changes the new world before the check runs; the first row changes nothing.
        std::function<void(CheckWorld&)> change;
        std::vector<std::string> found;
    };
    const Row rows[] = {
        {"a safe list", [](CheckWorld&) {}, {}},
        {"a vanished file",
         [](CheckWorld& t) { std::filesystem::remove(t.dir.file("files/b.zip")); },
         {"missing 1/2: no longer exists"}},
        {"a folder where the file was",
         [](CheckWorld& t) {
             // The file has to go first, since the folder takes over its name.
             std::filesystem::remove(t.dir.file("files/demo.zip"));
             std::filesystem::create_directory(t.dir.file("files/demo.zip"));
         },
         {"missing 3/1: is a folder"}},
        {"a folder that is gone, with every file below it",
         [](CheckWorld& t) {
             // Both paths lie below the same absent folder "gone", yet each file is still reported
             // by its own pack and slot.
             t.model.List.Packs[1].Files[1].FileName = t.dir.file("gone/x/a.zip");
             t.model.List.Packs[1].Files[2].FileName = t.dir.file("gone/y/b.zip");
         },
         {"missing 1/1: no longer exists", "missing 1/2: no longer exists"}},
        {"a file where the folder was",
         [](CheckWorld& t) {
             // Here a.zip is a plain file, so nothing can exist below it. The lookup fails in a
             // different way than for an absent name but must give the same words, while a.zip
             // itself, still offered as file 1 of pack 1, gives no finding.
             t.model.List.Packs[1].Files[2].FileName = t.dir.file("files/a.zip/b.zip");
             t.model.List.Packs[3].Files[1].FileName = t.dir.file("files/a.zip/demo.zip");
         },
         {"missing 1/2: no longer exists", "missing 3/1: no longer exists"}},
        {"a changed size",
         [](CheckWorld& t) { WriteFile(t.dir.file("files/a.zip"), "grown and shrunk"); },
         {"size 1/1: 20000 -> 16"}},
        {"a DOS path read through the prefix, in any letter case",
         [](CheckWorld& t) { t.model.List.Packs[3].Files[1].FileName = "D:\\DEMO.ZIP"; },
         {}},
        {"a vanished DOS path",
         [](CheckWorld& t) { t.model.List.Packs[3].Files[1].FileName = "d:\\gone\\demo.zip"; },
         {"missing 3/1: no longer exists"}},
        {"a DOS path on a drive the prefix does not map",
         [](CheckWorld& t) { t.model.List.Packs[3].Files[1].FileName = "Q:\\DEMO.ZIP"; },
         {"missing 3/1: is on a drive that Wine does not map"}},
        {"a DOS path that needs a link, on a drive the prefix does not map, is named once",
         [](CheckWorld& t) { t.model.List.Packs[3].Files[1].FileName = "Q:\\MY DOCS\\DEMO.ZIP"; },
         {"cannot offer 3: is on a drive that Wine does not map"}},
        {"a pack with files but no description is not offered, and its files are not looked at",
         [](CheckWorld& t) {
             // Without a description the pack gives one finding for itself. The deleted demo.zip
             // would otherwise add "missing 3/1", so its absence from the expected list shows that
             // the files were skipped.
             t.model.List.Packs[3].Description = "";
             std::filesystem::remove(t.dir.file("files/demo.zip"));
         },
         {"not offered 3: has files but no description"}},
        {"a comment pack and a pack with neither files nor description",
         [](CheckWorld& t) {
             // Neither case may count as a pack that lacks a description: not a file put into the
             // comment pack, nor a size left in a pack that has no files.
             PutFile(t.model.List.Packs[2], 1, t.dir.file("files/a.zip"), "20000");
             t.model.List.Packs[5].SizeBytes = "10";
         },
         {}},
        {"a DOS path in forward slashes",
         [](CheckWorld& t) { t.model.List.Packs[3].Files[1].FileName = "D:/DEMO.ZIP"; },
         {}},
        {"a relative path cannot be offered even through a link",
         [](CheckWorld& t) { t.model.List.Packs[3].Files[1].FileName = "files/demo.zip"; },
         {"cannot offer 3: is not a full path"}},
        {"an over-long line",
         [](CheckWorld& t) { t.model.List.Packs[1].Description = Repeated("long ", 66); },
         {"cut Answer to XDCC LIST 1"}},
        {"an over-long line in multi-line mode",
         [](CheckWorld& t) {
             // The description is the same 330 bytes as in the row before. In mode 2 the line that
             // gets cut is the first one of the private message answer, so the finding names a
             // different part.
             t.model.List.Settings.PackLinesMode = "2";
             t.model.List.Packs[1].Description = Repeated("long ", 66);
         },
         {"cut Answer to XDCC LIST by private message 1"}},
        {"text mIRC would run",
         [](CheckWorld& t) { t.model.List.Packs[1].Description = "Best of | /quit"; },
         {"command pack 1"}},
        {"everything at once",
         [](CheckWorld& t) {
             // One change for each of four kinds of finding. Pack 3 causes two of them with one
             // description: "$me" is text mIRC would evaluate, and the 330 bytes after it make the
             // shared answer line too long. That line is number 1 although pack 3 causes the cut,
             // because packs 1 and 3 are announced on the same line.
             std::filesystem::remove(t.dir.file("files/a.zip"));
             WriteFile(t.dir.file("files/demo.zip"), "1");
             t.model.List.Packs[3].Description = "$me " + Repeated("long ", 66);
         },
         {"missing 1/1: no longer exists", "size 3/1: 999 -> 1", "cut Answer to XDCC LIST 1", "command pack 3"}},
    };
    for (const Row& row : rows) {
        // Each row gets its own folder and list, so no change reaches the next row.
        CheckWorld world;
        row.change(world);
        // The plan of sends is made after the change, because it must describe the changed list.
        const SaveFindings findings =
            CheckBeforeSave(world.model.List, world.env, PlanSends(world.model.List, world.env));
        EXPECT_EQ(Found(findings), row.found) << row.name;
        // Empty has to agree with the list of findings in both directions: true for the rows that
        // expect nothing and false for the others.
        EXPECT_EQ(findings.Empty(), row.found.empty()) << row.name;
    }
}

TEST(CheckBeforeSave, ACutLineComesWithWhatItLosesAndThePreviewsSummary) {
    CheckWorld world;
    world.model.List.Packs[1].Description = Repeated("long ", 66);
    const SaveFindings findings = CheckBeforeSave(world.model.List, world.env, PlanSends(world.model.List, world.env));
    ASSERT_EQ(findings.cutLines.size(), 1u);
    const CutLine& line = findings.cutLines[0];
    // This text is 399 bytes long: 18 up to the description, 330 of description and 51 after it.
    // Sizes are shown in whole thousands, so the 20000 + 6399 = 26399 bytes of pack 1 appear as
    // 26kb and the 999 bytes of pack 3 as 0kb.
    const std::string text =
        "FILES OFFERED: #1 " + Repeated("long ", 66) + " [2 file(s), 26kb]  #3 Game demo [1 file(s), 0kb]  ";
    // ":Tester!" 10-byte user "@" 63-byte host " NOTICE " 30-byte nick " :"
    const std::size_t prefix = 1 + 6 + 1 + 10 + 1 + 63 + 8 + 30 + 2;
    EXPECT_EQ(line.part, "Answer to XDCC LIST");
    EXPECT_EQ(line.relayedBytes, prefix + text.size() + 2);
    EXPECT_EQ(line.lostBytes, prefix + text.size() + 2 - 512);
    // The sender's name and address, 83 bytes with their separators, are added by the server. The
    // line mIRC sends is therefore 523 - 83 = 440 bytes, which is within the limit although the
    // relayed line is not.
    EXPECT_FALSE(line.tooLongToSend);
    EXPECT_EQ(findings.cutSummary, "1 of 7 lines would be cut by the server. In packed mode the answer to XDCC LIST "
                                   "would arrive whole on every server kind.");
}

TEST(TakeCurrentSizes, StoresEachCurrentSizeAndSumsItsPack) {
    Model model = UtilitiesAndGameDemo();
    const std::string utilities = model.List.Packs[1].Files[2].FileName;
    // An entry is applied only if the slot still holds the file it names. The first one matches,
    // so pack 1 becomes 20000 + 7000 = 27000 bytes. The second names another path than the one in
    // pack 3, so its size of 5 must not be stored.
    TakeCurrentSizes(model.List, {{1, 2, utilities, "6399", 7000}, {3, 1, "/elsewhere/DEMO.ZIP", "999", 5}});
    EXPECT_EQ(model.List.Packs[1].Files[2].FileSize, "7000");
    EXPECT_EQ(model.List.Packs[1].Files[1].FileSize, "20000");
    EXPECT_EQ(model.List.Packs[1].SizeBytes, "27000");
    EXPECT_EQ(model.List.Packs[3].Files[1].FileSize, "999") << "the slot holds another file now";
    EXPECT_EQ(model.List.Packs[3].SizeBytes, "999");
}

TEST(DescribeFindings, PacksAndFilesThatWillNotBeOfferedComeFirst) {
    SaveFindings findings;
    // Three kinds of finding are filled in and the others left empty, so exactly three groups are
    // expected, with no heading for an empty kind.
    findings.unofferedPacks = {{5, "has files but no description"}};
    findings.unofferedFiles = {{4, "files/small.bin", "is not a full path"},
                               {6, "Q:\\A B\\X.ZIP",
                                "is on a drive "
                                "that Wine does "
                                "not map"}};
    findings.missingFiles = {{3, 2, "D:\\G\\DEMO.ZIP", "no longer exists"}};
    const std::vector<FindingGroup> groups = DescribeFindings(findings);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].heading, "Packs that will not be offered:");
    EXPECT_EQ(groups[0].items, (std::vector<FindingItem>{{"Pack 5 has files but no description.", false}}));
    EXPECT_EQ(groups[1].heading, "Files that Packwise cannot offer, even through a link:");
    // A file that cannot be offered is named with its pack only, whereas a missing file also gets
    // its slot number. The flag differs within this one group, so it belongs to the item and not
    // to the group.
    EXPECT_EQ(groups[1].items, (std::vector<FindingItem>{{"Pack 4: files/small.bin is not a full path.", false},
                                                         {"Pack 6: Q:\\A B\\X.ZIP is on a drive that Wine does not "
                                                          "map.",
                                                          true}}));
    EXPECT_EQ(groups[2].heading, "Files of offered packs that mIRC could not send:");
}

TEST(DescribeFindings, NamesEachFindingWhereTheUserFindsIt) {
    SaveFindings findings;
    findings.missingFiles = {{3, 2, "D:\\G\\DEMO.ZIP", "no longer exists"}};
    findings.changedSizes = {{1, 1, "/UTIL/A.ZIP", "20000", 20100}};
    // The values are the part, the line number, the relayed bytes, the lost bytes and whether the
    // line is too long even to send. They fit together as 1830 - 1318 = 512, and the last one adds
    // the words about servers that close the connection.
    findings.cutLines = {{"Answer to XDCC LIST", 1, 1830, 1318, true}};
    findings.cutSummary = "1 of 7 lines would be cut by the server.";
    findings.commandText = {{"pack 1", {"Best of | /quit"}}};
    const std::vector<FindingGroup> groups = DescribeFindings(findings);
    ASSERT_EQ(groups.size(), 4u);
    // A DOS path and quoted text are the client's; a native path and the line measures are this system's.
    const std::vector<FindingItem> missing{{"Pack 3, file 2: D:\\G\\DEMO.ZIP no longer exists.", true}};
    const std::vector<FindingItem> changed{
        {"Pack 1, file 1: /UTIL/A.ZIP was 20000 bytes and is 20100 bytes now.", false}};
    const std::vector<FindingItem> cut{{"Answer to XDCC LIST, line 1: 1830 of 512 bytes relayed; the last 1318 bytes "
                                        "would not arrive, and ngircd-like servers close mIRC's connection for a line "
                                        "this long.",
                                        false}};
    const std::vector<FindingItem> commandText{{"pack 1: \"Best of | /quit\"", true}};
    // The groups keep a fixed order: missing files, changed sizes, cut lines, then text that mIRC
    // would run.
    EXPECT_EQ(groups[0].items, missing);
    EXPECT_EQ(groups[1].items, changed);
    EXPECT_EQ(groups[2].items, cut);
    // The summary is attached to the group of cut lines as its note and is not an item of its own.
    EXPECT_EQ(groups[2].note, "1 of 7 lines would be cut by the server.");
    EXPECT_EQ(groups[3].items, commandText);
    // Without findings there are no groups at all, so nothing is left to show.
    EXPECT_TRUE(DescribeFindings(SaveFindings{}).empty());
}

} // namespace
} // namespace pkw::test
