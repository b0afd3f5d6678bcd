/*
 * Tests ReadStably, which hands a callback the lines of a file and reads again when the file may
 * have been caught in the middle of a change. The helper Reads records every attempt, so a test
 * can tell how often the callback ran and what the final attempt saw. The digest test needs no
 * file and feeds bytes straight to the Digester.
 */
#include "clientini/StableRead.h"
#include "tests/support/Files.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace pkw {
namespace {

// Every line of each read that ReadStably hands over; the last entry is the read that counted.
std::vector<std::vector<std::string>> Reads(const std::string& path, FileStatus& status) {
    std::vector<std::vector<std::string>> reads;
    status = ReadStably(path, [&](IniLines& lines) -> FileStatus {
        // Opened before the first line is asked for, so an attempt that meets an empty file still
        // counts as a read.
        reads.emplace_back();
        std::string line;
        while (lines.Next(line)) {
            reads.back().push_back(line);
        }
        return std::nullopt;
    });
    return reads;
}

// Something other than an ordinary file, how to put it at a path, and the exact reason expected
// for refusing it.
struct NotAFile {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* reason;
};

// mIRC's INI file a FIFO would block the read for as long as nobody writes; a link to /dev/zero would fill memory.
TEST(StableRead, RefusesAnythingButAnOrdinaryFileAtOnceAndNamesIt) {
    const std::vector<NotAFile> cases = {
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         "It is a FIFO (named pipe), not an ordinary file"},
        {"a link to /dev/zero", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
         "It is a device, not an ordinary file"},
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }, "Is a directory"},
    };
    for (const NotAFile& c : cases) {
        test::TempDir dir;
        const std::string path = dir.file("mirc.ini");
        c.make(path);
        FileStatus status;
        // The refusal has to come before the callback runs: not even an empty read may be
        // recorded.
        EXPECT_TRUE(Reads(path, status).empty()) << c.name;
        ASSERT_TRUE(status.has_value()) << c.name;
        EXPECT_EQ(status->path, path) << c.name;
        EXPECT_EQ(status->reason, c.reason) << c.name;
    }
}

TEST(StableRead, AnEndlessLineIsAFailureNotMemoryWithoutEnd) {
    test::TempDir dir;
    const std::string path = dir.file("mirc.ini");
    // One character past the limit and no line end, so the reader must give up rather than go on
    // looking for one.
    test::WriteFile(path, std::string(kLongestLine + 1, 'x'));
    FileStatus status;
    Reads(path, status);
    ASSERT_TRUE(status.has_value());
    EXPECT_NE(status->reason.find("longer than 16 MB"), std::string::npos) << status->reason;
}

// The client truncates its INI file and writes it anew: a read that meets the empty file just after the truncation
// must not count, though nothing about the file changes while that read lasts.
TEST(StableRead, AFileJustTruncatedIsReadAgainOnceItHasBeenWritten) {
    test::TempDir dir;
    const std::string path = dir.file("mirc.ini");
    test::WriteFile(path, "");
    std::thread client([&] {
        // A quarter of the quiet moment leaves the file empty at first, yet brings the new text
        // before that moment is over.
        std::this_thread::sleep_for(kQuietMoment / 4);
        test::WriteFile(path, "[commands]\r\ncm0=1:PING:/notice $nick pong\r\n");
    });
    FileStatus status;
    const auto reads = Reads(path, status);
    // Joined before the first ASSERT, which may return from the test: destroying a thread that is
    // still joinable ends the process.
    client.join();
    ASSERT_FALSE(status.has_value()) << status->reason;
    ASSERT_FALSE(reads.empty());
    // Only the last read is compared, since earlier ones may have met the empty file.
    EXPECT_EQ(reads.back(), (std::vector<std::string>{"[commands]", "cm0=1:PING:/notice $nick pong"}));
}

TEST(StableRead, TheDigestDoesNotDependOnHowTheBytesCome) {
    const std::string bytes = "[aliases]\r\nalias0=/op /mode # +o $1\r\n0123456789abcdef";
    IniLines::Digester whole;
    whole.Add(bytes);
    // Runs of 7, 8 and 9 put the cuts on either side of an eight-byte boundary, and substr
    // shortens the last run where the bytes do not divide evenly.
    for (std::size_t run : {1u, 3u, 7u, 8u, 9u, 16u}) {
        IniLines::Digester inRuns;
        for (std::size_t at = 0; at < bytes.size(); at += run) {
            inRuns.Add(std::string_view(bytes).substr(at, run));
        }
        EXPECT_EQ(inRuns.Value(), whole.Value()) << run;
    }
    IniLines::Digester other;
    other.Add(bytes.substr(0, bytes.size() - 1) + "g");
    EXPECT_NE(other.Value(), whole.Value());
    // Eight bytes and the same eight with a zero byte behind them must differ, so padding a short
    // end with zeros is not enough by itself.
    IniLines::Digester shorter;
    shorter.Add(bytes.substr(0, 8));
    IniLines::Digester padded;
    padded.Add(bytes.substr(0, 8) + std::string(1, '\0'));
    EXPECT_NE(shorter.Value(), padded.Value());
}

TEST(StableRead, ReadsAnOldUnchangedFileOnce) {
    test::TempDir dir;
    const std::string path = dir.file("MIRC.INI");
    test::WriteFile(path, "\xEF\xBB\xBF[mirc]\r\nnick=x");
    // An hour-old time sets this file apart from one just truncated, so a single read has to be
    // enough.
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    FileStatus status;
    // Created as MIRC.INI and asked for as mirc.ini: the name is found in another letter case.
    const auto reads = Reads(dir.file("mirc.ini"), status);
    ASSERT_FALSE(status.has_value());
    ASSERT_EQ(reads.size(), 1u);
    // The byte order mark stays on the first line, and the last line counts without a line end.
    EXPECT_EQ(reads[0], (std::vector<std::string>{"\xEF\xBB\xBF[mirc]", "nick=x"}));
}

} // namespace
} // namespace pkw
