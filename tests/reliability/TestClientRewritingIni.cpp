// mIRC writes its own INI file in place: it truncates the file and writes it anew, at once, in runs with pauses,
// a line at a time or slowly. Save and set-up run while it does, many times over for each kind of writer; neither
// may say it is done with a rule or an alias missing, nor replace the file with a rewrite of part of it.

#include "clientsetup/SetUpClient.h"
#include "editor/Save.h"
#include "tests/support/Files.h"
#include "tests/support/Samples.h"
#include "tests/support/Seams.h"

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <thread>
#include <unistd.h>

namespace pkw::test {
namespace {

using namespace std::chrono_literals;

constexpr int kRuns = 20;
constexpr int kCommandRules = 2000;
constexpr int kEventRules = 200;

// The number stands at both ends of the rule, so no two rules are alike and a failure can name the
// one that is lost: rule 7 is "1:RULE7:/notice $nick rule 7".
std::string CommandRule(int n) {
    return "1:RULE" + std::to_string(n) + ":/notice $nick rule " + std::to_string(n);
}
std::string EventRule(int n) {
    return "1:TEXT:*event" + std::to_string(n) + "*:#:/msg $nick event " + std::to_string(n);
}

// The rules come to about 92,000 bytes, so a writer that works in runs needs several for one
// rewrite. [windows] stands last, so that a file cut off just after the last rule can still be
// told from a whole one.
std::string UsersIni() {
    std::vector<std::string> lines = {
        "[mirc]", "nick=rewriter", "", "[aliases]", "alias0=/op /mode # +o $1", "alias1=/dop /mode # -o $1",
        "",       "[commands]"};
    for (int n = 0; n < kCommandRules; ++n) {
        lines.push_back("cm" + std::to_string(n) + "=" + CommandRule(n));
    }
    lines.insert(lines.end(), {"", "[events]"});
    for (int n = 0; n < kEventRules; ++n) {
        lines.push_back("ev" + std::to_string(n) + "=" + EventRule(n));
    }
    lines.insert(lines.end(), {"", "[windows]", "main=0,640,0,480,2,1,0", ""});
    return JoinCrLf(lines);
}

enum class Writer { Whole, Paused, LineByLine, Slow };

struct WriterCase {
    const char* name;
    Writer writer;
};

// Writes the same bytes again and again into the file, as the client does: opened, truncated, written and closed,
// with a pause between rewrites; runs until told to stop, and always ends with the whole file written.
class RewritingClient {
public:
    RewritingClient(std::string path, std::string bytes, Writer writer)
        : path_(std::move(path))
        , bytes_(std::move(bytes))
        , writer_(writer)
        , thread_([this] { Run(); }) {}
    // stop_ is read only between rewrites, so the join waits for the rewrite in hand and the pause
    // after it. Once it returns, this thread no longer touches the file and a test can compare
    // what it holds.
    ~RewritingClient() {
        stop_ = true;
        thread_.join();
    }

private:
    void Run() {
        // The fixed seed gives every client the same sequence of pauses.
        std::mt19937 random(7);
        while (!stop_) {
            Rewrite(random);
            std::this_thread::sleep_for(std::chrono::milliseconds(random() % 400));
        }
    }

    void Rewrite(std::mt19937& random) {
        // Without O_CREAT the file has to exist already. The path is opened afresh for each
        // rewrite: if another file was renamed over it meanwhile, the next rewrite goes into the
        // new file, while one already under way goes on writing to the file it opened.
        fd_ = ::open(path_.c_str(), O_WRONLY | O_TRUNC);
        ASSERT_GE(fd_, 0);
        std::size_t at = 0;
        while (at < bytes_.size()) {
            std::size_t run = bytes_.size() - at;
            std::chrono::milliseconds pause{0};
            switch (writer_) {
            case Writer::Whole:
                break;
            case Writer::Paused:
                // About 92,000 bytes take six runs of 16384, with 0 to 30 ms after each. A reader
                // that comes in such a pause finds a file that may end in the middle of a line.
                run = std::min<std::size_t>(run, 16384);
                pause = std::chrono::milliseconds(random() % 31);
                break;
            case Writer::LineByLine:
                // The run takes in the line feed: for "nick=a\r\n" at offset 0 it is found at 7,
                // so 8 bytes are written. The bytes have to end in a line feed, as npos + 1 would
                // be 0 and the subtraction would wrap.
                run = bytes_.find('\n', at) + 1 - at;
                break;
            case Writer::Slow:
                run = std::min<std::size_t>(run, 4096);
                // At 4096 bytes a run the file takes 23 runs, so it stays incomplete for close to
                // half a second.
                pause = 20ms;
                break;
            }
            // A short write counts as a failure, because the offset moves on by the full run.
            ASSERT_EQ(::pwrite(fd_, bytes_.data() + at, run, static_cast<off_t>(at)), static_cast<ssize_t>(run));
            at += run;
            std::this_thread::sleep_for(pause);
        }
        ::close(fd_);
    }

    std::string path_;
    int fd_ = -1;
    std::string bytes_;
    Writer writer_;
    std::atomic<bool> stop_ = false;
    // Declared last because members are initialised in this order: the thread starts in the
    // constructor and uses the path, the bytes, the kind of writer and stop_ at once.
    std::thread thread_;
};

class ClientRewritingIni : public testing::TestWithParam<WriterCase> {
protected:
    ClientRewritingIni() {
        std::filesystem::create_directories(env.ProgramDir);
        std::filesystem::create_directories(env.WindowsDir);
        WriteFile(iniPath, ini);
        model.List.Settings.ClientIniPath = iniPath;
    }

    // Looks for the rule's text between "=" and the line end, whatever number its key has, so
    // renumbered keys do no harm but a rule whose line was cut short counts as missing. Command
    // rules are listed before event rules, each in rising order.
    std::vector<std::string> MissingRules(const std::string& script) const {
        std::vector<std::string> missing;
        for (int n = 0; n < kCommandRules; ++n) {
            if (script.find("=" + CommandRule(n) + "\r\n") == std::string::npos) {
                missing.push_back(CommandRule(n));
            }
        }
        for (int n = 0; n < kEventRules; ++n) {
            if (script.find("=" + EventRule(n) + "\r\n") == std::string::npos) {
                missing.push_back(EventRule(n));
            }
        }
        return missing;
    }

    // The order matters: env is built from root, and iniPath from env.
    TempDir root;
    Environment env = TestEnvironment(root.dir() + "prog/", root.dir() + "wine/");
    std::string iniPath = env.WindowsDir + "mirc.ini";
    std::string ini = UsersIni();
    Model model = UtilitiesAndGameDemo();
    ScriptedSaveCheck check;
};

TEST_P(ClientRewritingIni, SaveNeverSaysDoneWithARuleMissing) {
    int done = 0;
    int doneWithRulesMissing = 0;
    {
        RewritingClient client(iniPath, ini, GetParam().writer);
        for (int run = 0; run < kRuns; ++run) {
            // With the files of the run before removed, what is read below can only come from this
            // Save and not from an earlier, complete one.
            std::filesystem::remove(env.ProgramDir + "remote.add");
            std::filesystem::remove(env.ProgramDir + "remote.old");
            RecordingMessages messages;
            // Each run saves a fresh copy, so that nothing a Save changes in its model carries
            // over into the next run.
            Model saving = model;
            SaveOfferList(saving, env, messages, check);
            // Only the last message decides. A Save that ends with another message is not judged,
            // since giving up while the client writes is allowed.
            const bool saidDone = !messages.shown.empty() && messages.shown.back().text.starts_with("Done Saving");
            if (!saidDone) {
                continue;
            }
            ++done;
            for (const char* file : {"remote.add", "remote.old"}) {
                const std::vector<std::string> missing = MissingRules(ReadFile(env.ProgramDir + file));
                if (!missing.empty()) {
                    ++doneWithRulesMissing;
                    ADD_FAILURE() << "run " << run << ": \"Done\", and " << file << " lacks " << missing.size()
                                  << " rules, the first " << missing.front() << "; it holds "
                                  << ReadFile(env.ProgramDir + file).size() << " bytes";
                    // One file with missing rules is enough, so that a run is counted once even
                    // when both lack some.
                    break;
                }
            }
        }
    }
    std::cout << GetParam().name << ": " << done << " of " << kRuns << " Saves said Done, " << doneWithRulesMissing
              << " of them with a rule missing\n";
    EXPECT_EQ(doneWithRulesMissing, 0);
}

TEST_P(ClientRewritingIni, SetUpNeverReplacesTheFileWithARewriteOfPartOfIt) {
    int done = 0;
    int cutOff = 0;
    for (int run = 0; run < kRuns; ++run) {
        // The run before may have left a set-up file here, so each run begins with the user's own.
        WriteFile(iniPath, ini);
        SetupResult result;
        {
            RewritingClient client(iniPath, ini, GetParam().writer);
            result = SetUpClient(iniPath, false, env);
        }
        // Read only after the block has ended and the writer was joined, so a half-written file
        // here cannot be the client's rewrite still under way.
        const std::string after = ReadFile(iniPath);
        if (result.outcome == SetupResult::Outcome::Done) {
            ++done;
        }
        if (after == ini) {
            continue; // left as the client wrote it
        }
        const std::vector<std::string> missing = MissingRules(after);
        // The aliases are looked for without their keys, which set-up may renumber. The "main="
        // line is from the last section and shows that the end of the file was kept.
        const bool aliasesKept = after.find("=/op /mode # +o $1\r\n") != std::string::npos &&
                                 after.find("=/dop /mode # -o $1\r\n") != std::string::npos &&
                                 after.find("main=0,640,0,480,2,1,0\r\n") != std::string::npos;
        if (!missing.empty() || !aliasesKept) {
            ++cutOff;
            ADD_FAILURE() << "run " << run << ": replaced by a rewrite lacking " << missing.size() << " rules"
                          << (aliasesKept ? "" : " and the user's aliases or last section");
        }
    }
    std::cout << GetParam().name << ": " << done << " of " << kRuns << " set-ups done, " << cutOff
              << " client INI files replaced by a cut-off rewrite\n";
    EXPECT_EQ(cutOff, 0);
}

INSTANTIATE_TEST_SUITE_P(Writers, ClientRewritingIni,
                         testing::Values(WriterCase{"whole", Writer::Whole}, WriterCase{"paused", Writer::Paused},
                                         WriterCase{"line by line", Writer::LineByLine},
                                         WriterCase{"slow", Writer::Slow}),
                         [](const testing::TestParamInfo<WriterCase>& row) {
                             // Test names may hold only letters, digits and underscores, so "line
                             // by line" becomes "line_by_line".
                             std::string name;
                             for (char c : std::string(row.param.name)) {
                                 name += c == ' ' ? '_' : c;
                             }
                             return name;
                         });

} // namespace
} // namespace pkw::test
