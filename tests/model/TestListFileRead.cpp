/*
 * Checks reading a whole list file from disk: complete files, files of another format version,
 * damaged files, random bytes and read errors. The helpers build one known list as lines, which
 * the tests cut short, alter or extend, write to a temporary folder and read back over settings
 * that differ from the file's. Comparing the result with both sources shows which values came from
 * the file and which were kept. The expected outcomes fall into three groups: loaded, perhaps with
 * a problem text; old version, with the settings in memory kept; and unreadable, with an empty
 * list.
 */
#include "model/ListFileReader.h"
#include "platform/IoFaults.h"
#include "tests/support/Files.h"
#include "tests/support/Samples.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace pkw {
namespace {

using Outcome = ListReadResult::Outcome;

// The model whose settings a list is read over: settings that differ from the file's, packs cleared.
Model Before() {
    // The nickname and the pack lines mode are set to values of their own, so a test can tell a
    // setting kept from memory from one read out of the file.
    Model model = test::TesterModel();
    model.List.Settings.NickName = "InMemory";
    model.List.Settings.PackLinesMode = "2";
    return model;
}

ListSettings FileSettings() {
    ListSettings settings = DefaultSettings("C:\\MIRC\\MIRC.INI", "1");
    settings.NickName = "FromFile";
    return settings;
}

std::string PackEnd() {
    return "\"^DONE^\",\"^DONE^\"";
}

// A whole list: pack p is described "Pack p" and holds one file of 100 bytes.
std::vector<std::string> ListLines() {
    std::vector<std::string> lines = test::HeaderLines(FileSettings());
    for (int p = 1; p <= kPackCount; ++p) {
        const std::string n = std::to_string(p);
        // Five lines per pack: flag, description, size, one file, end line. PackStart counts on
        // exactly this number, so a line added here must be added there too.
        lines.insert(lines.end(), {"\"0\"", "\"Pack " + n + "\"", "\"100\"", "\"C:\\P" + n + "\",\"100\"", PackEnd()});
    }
    return lines;
}

std::size_t PackStart(int p) {
    return 9 + 5 * static_cast<std::size_t>(p - 1);
}

std::vector<std::string> FirstLines(std::size_t count) {
    std::vector<std::string> lines = ListLines();
    // The count must not exceed the whole list's lines: resize would then add empty lines instead
    // of cutting.
    lines.resize(count);
    return lines;
}

// Fields not set here stay at their defaults, so comparing whole packs also catches a value that
// landed in the wrong place. File slots count from 1.
Pack ExpectedPack(int p) {
    Pack pack;
    pack.Description = "Pack " + std::to_string(p);
    pack.SizeBytes = "100";
    pack.Files[1] = {"C:\\P" + std::to_string(p), "100"};
    return pack;
}

struct ReadCase {
    std::string bytes;
    Model before;
    Model after;
    ListReadResult result;
};

// Writes the bytes to a fresh folder and reads them over the settings of Before(). The list read
// replaces the one in after, while before stays untouched for comparison.
ReadCase Read(const std::string& bytes) {
    test::TempDir dir;
    test::WriteFile(dir.file("PKW1.INI"), bytes);
    ReadCase c{bytes, Before(), Before(), {}};
    c.result = ReadOfferList(dir.file("PKW1.INI"), c.before.List.Settings);
    c.after.List = c.result.list;
    return c;
}

TEST(ReadOfferList, WholeFileLoadsWhateverItsLineEnds) {
    for (const char* end : {"\r\n", "\n", "\r"}) {
        std::string bytes;
        for (const std::string& line : ListLines()) {
            bytes += line + end;
        }
        // The file is read with and without its final line end, since the last line must count
        // even when nothing ends it. strlen is 2 for CR LF and 1 for the others.
        for (const std::string& file : {bytes, bytes.substr(0, bytes.size() - std::strlen(end))}) {
            ReadCase c = Read(file);
            EXPECT_EQ(c.result.outcome, Outcome::Loaded);
            EXPECT_EQ(c.result.problem, "");
            EXPECT_EQ(c.after.List.Settings, FileSettings());
            for (int p = 1; p <= kPackCount; ++p) {
                EXPECT_EQ(c.after.List.Packs[p], ExpectedPack(p)) << "pack " << p;
            }
        }
    }
}

TEST(ReadOfferList, OldVersionChangesOnlyTheFormatVersion) {
    struct Row {
        const char* name;
        std::string bytes;
        std::string version;
    };
    // Drops the first line, which is eight bytes: six for the quoted 2.00 and two for CR LF. Each
    // row can then put its own version line in front of an otherwise whole list.
    std::string rest = test::JoinCrLf(ListLines()).substr(8);
    // The version must match exactly: one more zero or a trailing blank makes it another version.
    // The binary text is split after \x7f because the E that follows would otherwise be taken as
    // part of the hex escape.
    const Row rows[] = {
        {"\"2.0\"", "\"2.0\"\r\n" + rest, "2.0"},
        {"blank inside the quotes", "\"2.00 \"\r\n" + rest, "2.00 "},
        {"newer version", "\"2.000\"\r\n" + rest, "2.000"},
        {"empty file", "", ""},
        {"CR-only lines", "\r\r\r\r", ""},
        {"binary",
         std::string("\x7f"
                     "ELF\0\0\x01\x02",
                     8) +
             "\r\n" + rest,
         std::string("\x7f"
                     "ELF\0\0\x01\x02",
                     8)},
    };
    for (const Row& row : rows) {
        ReadCase c = Read(row.bytes);
        EXPECT_EQ(c.result.outcome, Outcome::OldVersion) << row.name;
        // Although most rows hold a whole list after the version line, none of it may show up: the
        // expected list is the one from before with the version text replaced.
        Model expected = c.before;
        expected.List.Settings.FormatVersion = row.version;
        EXPECT_EQ(c.after.List, expected.List) << row.name;
    }
}

TEST(ReadOfferList, DamagedFileKeepsWhatCanBeReadAndSaysWhatWasWrong) {
    auto withLine = [](std::size_t at, const std::string& line) {
        std::vector<std::string> lines = ListLines();
        lines[at] = line;
        return lines;
    };
    auto with25Files = [](bool endLine) {
        // Keeps the header and pack 1's flag, description and size, 9 + 3 = 12 lines, so that the
        // 25 file lines take the place of its single one.
        std::vector<std::string> lines = FirstLines(PackStart(1) + 3);
        for (int k = 1; k <= 25; ++k) {
            lines.push_back("\"C:\\F" + std::to_string(k) + "\",\"" + std::to_string(k) + "\"");
        }
        if (endLine) {
            std::vector<std::string> rest = ListLines();
            // Starting one line before pack 2 brings in pack 1's end line as well. Without it the
            // reader would have nothing to close the long file list with.
            lines.insert(lines.end(), rest.begin() + static_cast<long>(PackStart(2)) - 1, rest.end());
        }
        return lines;
    };
    auto packs = [](int from, int to) {
        // Captures by value, because the returned check runs after this call has ended and its
        // parameters are gone.
        return [=](const Model& m) {
            for (int p = from; p <= to; ++p) {
                EXPECT_EQ(m.List.Packs[p], ExpectedPack(p)) << "pack " << p;
            }
        };
    };
    auto emptyFrom = [](int from) {
        return [=](const Model& m) {
            for (int p = from; p <= kPackCount; ++p) {
                EXPECT_EQ(m.List.Packs[p], Pack{}) << "pack " << p;
            }
        };
    };
    auto all = [](std::vector<std::function<void(const Model&)>> checks) {
        return [=](const Model& m) {
            for (const auto& check : checks) {
                check(m);
            }
        };
    };
    // The problem is compared as the full text, and an empty one means the reader had nothing to
    // report. The check then looks at the packs and settings that must have survived.
    struct Row {
        const char* name;
        std::vector<std::string> lines;
        std::string problem;
        std::function<void(const Model&)> check;
    };
    const Row rows[] = {
        {"ends inside the settings", FirstLines(5), "The file ends early, in its settings.",
         [&](const Model& m) {
             // Five lines hold the version and four settings, up to the XDCC LIST flag. The pack
             // lines mode would be the sixth, so the value from memory remains.
             EXPECT_EQ(m.List.Settings.NickName, "FromFile");
             EXPECT_EQ(m.List.Settings.XdccListFlag, "1");
             EXPECT_EQ(m.List.Settings.PackLinesMode, "2") << "not in the file: kept";
             emptyFrom(1)(m);
         }},
        {"ends right after the settings", FirstLines(9), "The file ends early, in pack 1.",
         all({[](const Model& m) { EXPECT_EQ(m.List.Settings, FileSettings()); }, emptyFrom(1)})},
        {"ends inside pack 7", FirstLines(PackStart(7) + 2), "The file ends early, in pack 7.",
         all({packs(1, 6), emptyFrom(8),
              [](const Model& m) {
                  // The cut falls after 39 + 2 = 41 lines, so pack 7 has its flag and description
                  // but no size line, and its size stays at the default "0".
                  EXPECT_EQ(m.List.Packs[7].Description, "Pack 7");
                  EXPECT_EQ(m.List.Packs[7].SizeBytes, "0");
              }})},
        {"last end line missing", FirstLines(ListLines().size() - 1), "The file ends early, in pack 22.", packs(1, 22)},
        {"more than 22 file lines", with25Files(true), "Pack 1 holds more than 22 files; the rest were left out.",
         all({packs(2, 22),
              [](const Model& m) {
                  // Files 23 to 25 are dropped without overwriting the last slot, and packs 2 to
                  // 22 must still load, so the reader has to skip ahead to the end line.
                  EXPECT_EQ(m.List.Packs[1].Files[22], (PackFile{"C:\\F22", "22"}));
                  EXPECT_EQ(m.List.Packs[1].Files[1], (PackFile{"C:\\F1", "1"}));
              }})},
        {"more than 22 file lines and nothing after them", with25Files(false),
         "The file ends early, in pack 1. Pack 1 holds more than 22 files; the rest were left out.",
         all({emptyFrom(2), [](const Model& m) { EXPECT_EQ(m.List.Packs[1].Files[22].FileName, "C:\\F22"); }})},
        {"unquoted value", withLine(1, "FromFile"), "Line 2 is not in the list file's form.", packs(1, 22)},
        {"file line with one field", withLine(PackStart(3) + 3, "\"C:\\P3\""),
         "Line " + std::to_string(PackStart(3) + 4) + " is not in the list file's form.",
         all({packs(1, 2), packs(4, 22),
              [](const Model& m) {
                  // The missing second field leaves the size empty, and the file name is kept.
                  EXPECT_EQ(m.List.Packs[3].Files[1], (PackFile{"C:\\P3", ""}));
              }})},
        {"NUL bytes inside a value", withLine(PackStart(2) + 1, std::string("\"a\0b\"", 5)), "",
         [](const Model& m) { EXPECT_EQ(m.List.Packs[2].Description, std::string("a\0b", 3)); }},
        {"lines after pack 22",
         [] {
             auto lines = ListLines();
             lines.push_back("\"extra\"");
             return lines;
         }(),
         "The file goes on after pack 22; the rest was left out.", packs(1, 22)},
        {"blank lines after pack 22 are harmless",
         [] {
             auto lines = ListLines();
             lines.insert(lines.end(), {"", "  "});
             return lines;
         }(),
         "", packs(1, 22)},
    };
    for (const Row& row : rows) {
        // The checks name the pack at most, so the trace is what tells which row failed.
        SCOPED_TRACE(row.name);
        ReadCase c = Read(test::JoinCrLf(row.lines));
        EXPECT_EQ(c.result.outcome, Outcome::Loaded);
        EXPECT_EQ(c.result.problem, row.problem);
        row.check(c.after);
    }
}

TEST(ReadOfferList, RandomBytesNeverBreakTheReader) {
    // The fixed seed gives the same inputs on each run, so a failing round can be repeated.
    std::mt19937 random(20240611);
    const std::string header = test::JoinCrLf(test::HeaderLines(FileSettings()));
    const char alphabet[] = {'\0', '\r', '\n', '"', ',', ' ', 'a', '^', '\xff'};
    for (int round = 0; round < 200; ++round) {
        std::string junk;
        const int length = static_cast<int>(random() % 3000);
        for (int i = 0; i < length; ++i) {
            // About half the bytes come from the characters that shape a list file, so that
            // quotes, commas and line ends turn up far more often than in evenly random bytes.
            junk += random() % 2 ? alphabet[random() % sizeof alphabet] : static_cast<char>(random() % 256);
        }
        ReadCase c = Read(junk);
        EXPECT_NE(c.result.outcome, Outcome::Unreadable);

        ReadCase afterHeader = Read(header + junk);
        EXPECT_EQ(afterHeader.result.outcome, Outcome::Loaded);
        // Even with no junk at all there is something to report, as the file then ends in pack 1.
        EXPECT_NE(afterHeader.result.problem, "") << "round " << round;
        EXPECT_EQ(afterHeader.after.List.Settings, FileSettings());
    }
}

TEST(ReadOfferList, UnreadableFileGivesNothingOfIt) {
    test::TempDir dir;
    // A directory in the file's place exists under the right name but cannot be read as a file.
    std::filesystem::create_directory(dir.path() / "PKW1.INI");

    ListReadResult result = ReadOfferList(dir.file("PKW1.INI"), Before().List.Settings);

    EXPECT_EQ(result.outcome, Outcome::Unreadable);
    EXPECT_NE(result.error.path.find("PKW1.INI"), std::string::npos);
    EXPECT_FALSE(result.error.reason.empty());
    EXPECT_EQ(result.list, OfferList{});
}

TEST(ReadOfferList, ReadErrorAtAnyPointGivesNothingOfTheFile) {
    test::TempDir dir;
    std::vector<std::string> lines = ListLines();
    // The long description makes the read take several calls, so that a fault can also strike
    // after part of the file has been read.
    lines[PackStart(1) + 1] = "\"" + std::string(200000, 'x') + "\""; // several buffers' worth
    test::WriteFile(dir.file("PKW1.INI"), test::JoinCrLf(lines));

    // Fails the first call, then the second, and so on, until the read finishes before the fault
    // is reached. If a read makes N calls, rounds 1 to N must fail and round N + 1 must load the
    // list.
    for (long failAt = 1;; ++failAt) {
        // Bounds the loop, which would otherwise run forever if the read kept failing.
        ASSERT_LT(failAt, 50) << "the read never succeeded";
        // Armed after the file was written, so the fault strikes the read and not the preparation.
        io_faults::Arm(failAt, EIO);
        ListReadResult result = ReadOfferList(dir.file("PKW1.INI"), Before().List.Settings);
        const long calls = io_faults::CallsSoFar();
        io_faults::Disarm();
        if (failAt > calls) {
            EXPECT_EQ(result.outcome, Outcome::Loaded);
            EXPECT_EQ(result.list.Packs[1].Description.size(), 200000u);
            // Success in round 4 at the earliest means that at least three calls were made and
            // each was seen to fail.
            EXPECT_GE(failAt, 4) << "the open and several reads can each fail";
            break;
        }
        EXPECT_EQ(result.outcome, Outcome::Unreadable) << "call " << failAt;
        EXPECT_EQ(result.error.reason, std::strerror(EIO)) << "call " << failAt;
        // Even a fault late in the file must leave no packs or settings behind from the part
        // already read.
        EXPECT_EQ(result.list, OfferList{}) << "call " << failAt;
    }
}

} // namespace
} // namespace pkw
