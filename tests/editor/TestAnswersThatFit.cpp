/*
 * Checks how a save treats answers that some IRC servers would drop or refuse, and how it offers a
 * line mode that fits. The first test compares findings across the three modes, the second checks
 * the wording, and the last runs a whole save through the fixture. There the scripted answer first
 * cancels and then accepts the offered mode, so the same model goes through both saves in order.
 */
#include "editor/CheckBeforeSave.h"
#include "tests/editor/SaveFixture.h"
#include "tests/support/Scripts.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

// Each server finding as "part on kind: closes" or ": drops".
std::vector<std::string> Found(const SaveFindings& findings) {
    // Only server findings are listed, so other findings, such as missing files, do not disturb
    // the comparison.
    std::vector<std::string> found;
    for (const ServerFinding& finding : findings.serverFindings) {
        found.push_back(finding.part + " on " + finding.kind + (finding.closes ? ": closes" : ": drops"));
    }
    return found;
}

TEST(CheckBeforeSave, SaysWhichServersDropOrCloseAndOffersTheModeThatFits) {
    struct Row {
        const char* name;
        const char* mode;
        std::vector<std::string> found;
        const char* fitting;
    };
    // The same offer is checked in modes 1, 2 and 3. Modes 1 and 2 both lead to an offer of mode
    // 3; in mode 3 nothing is found and the fitting mode is empty, which means no switch is
    // offered.
    const Row rows[] = {
        {"one line: ngircd closes for the list's line", "1", {"Answer to XDCC LIST on ngircd: closes"}, "3"},
        {"multi-line: hybrid drops pack 10 on, the message answer closes ngircd",
         "2",
         {"Answer to XDCC LIST by CTCP on ircd-hybrid: drops",
          "Answer to XDCC LIST by private message on ngircd: closes"},
         "3"},
        {"packed: both answers arrive whole", "3", {}, ""},
    };
    for (const Row& row : rows) {
        Model model = LongFullOffer();
        model.List.Settings.PackLinesMode = row.mode;
        const SaveFindings findings =
            CheckBeforeSave(model.List, TestEnvironment("/nowhere/", "/nowhere/"), PlanFor(model.List));
        EXPECT_EQ(Found(findings), row.found) << row.name;
        EXPECT_EQ(findings.fittingMode, row.fitting) << row.name;
    }
}

TEST(DescribeFindings, NamesTheServerKindsTheirLimitsAndTheModeOffered) {
    SaveFindings findings;
    // The finding is written by hand, so this test depends on the wording alone and not on how the
    // lines are measured. The last value marks a finding that closes the connection.
    findings.serverFindings = {{"Answer to XDCC LIST", "ngircd",
                                "closes mIRC's connection: line 1 is over 512 bytes "
                                "as mIRC sends it",
                                true}};
    findings.fittingMode = "3";
    const std::vector<FindingGroup> groups = DescribeFindings(findings);
    // One finding gives two groups: the first holds the finding and the limits behind it, the
    // second has the offer to switch mode.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].heading, "Answers that IRC servers would not pass on whole:");
    EXPECT_EQ(groups[0].items, (std::vector<FindingItem>{{"Answer to XDCC LIST on ngircd-like servers: closes mIRC's "
                                                          "connection: line 1 is over 512 bytes as mIRC sends it.",
                                                          false}}));
    for (const char* limit :
         {"a receiving nickname of 30 bytes, a channel of 50, a user part of 10 and a host part of 63",
          "ngircd-like servers close the connection of a client that sends a line over 512", "ircd-hybrid-like servers",
          "2560 bytes", "8192 bytes", "8000 bytes"}) {
        EXPECT_NE(groups[0].note.find(limit), std::string::npos) << limit << " in " << groups[0].note;
    }
    EXPECT_EQ(groups[1].heading, "In packed mode the answer to XDCC LIST would arrive whole on every server kind.");
    EXPECT_EQ(groups[1].note, "\"Save in packed mode\" switches this list to packed mode and saves it.");
}

using AnswersThatFit = SaveFixture;

TEST_F(AnswersThatFit, ACloseIsShownBeforeSaveAndOneClickSavesInTheModeThatFits) {
    PutClientIni("example-mirc.ini");
    // Replacing the list below also replaces its settings, so the path set by the fixture is kept
    // here and put back afterwards.
    const std::string clientIni = ClientIni();
    model.List = LongFullOffer().List;
    model.List.Settings.NickName = "Tester";
    model.List.Settings.ClientIniPath = clientIni;
    for (Pack& pack : model.List.Packs) {
        for (PackFile& file : pack.Files) {
            // A slot with an empty name holds no file, so nothing is created for it.
            if (!file.FileName.empty()) {
                // The stored name is joined directly to "files", so its own leading slash
                // separates the two. Its parent folders must exist before the file can be written.
                file.FileName = dir.file("files" + file.FileName);
                std::filesystem::create_directories(std::filesystem::path(file.FileName).parent_path());
                WriteFile(file.FileName, "");
                // The size on disk has to equal the stored size, or the check would report a
                // changed size as well.
                std::filesystem::resize_file(file.FileName, std::stoull(file.FileSize)); // sparse: no disk used
            }
        }
    }
    // Taken before the first save, so that the comparison after the cancel shows that neither the
    // program folder nor the client's INI file was touched.
    const auto before = ProgFiles();
    const std::string clientIniBefore = ReadFile(clientIni);
    check.answers = {ScriptedSaveCheck::kCancel};
    EXPECT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Refused);
    EXPECT_EQ(ProgFiles(), before);
    EXPECT_EQ(ReadFile(clientIni), clientIniBefore);
    ASSERT_EQ(check.shown.size(), 1u);
    const std::vector<ServerFinding>& shown = check.shown[0].serverFindings;
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const ServerFinding& f) { return f.closes; }));
    EXPECT_EQ(check.shown[0].fittingMode, "3");

    // The last value of the choice is the mode to switch to. The save must put it into the model
    // as well as into the written list, which the next two checks look at separately.
    check.answers = {SaveChoice{true, false, kPackedLinesMode}};
    ASSERT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Saved)
        << (messages.shown.empty() ? "" : messages.shown.back().text);
    EXPECT_EQ(model.List.Settings.PackLinesMode, "3");
    EXPECT_NE(ReadFile(Prog("PKW3.INI")).find("\"3\""), std::string::npos);
    // The chain of notices must reach link 5 and have no link 6. Checking both ends catches a
    // chain that is too short as well as one still written for another mode.
    const std::string rules = ReadFile(Prog("remote.add"));
    EXPECT_NE(rules.find(":XDCC LIST5:/NOTICE *1:$nick #"), std::string::npos) << "the packed chain";
    EXPECT_EQ(rules.find(":XDCC LIST6:"), std::string::npos) << "six notices, not 23";
    const std::size_t byMessage = rules.find("=1:ON TEXT:=XDCC LIST:?:/closemsg $1 | /NOTICE *1:$nick [**]");
    ASSERT_NE(byMessage, std::string::npos) << "the private message answer starts with the top message";
    // The rule is cut at its line end so that notices of later rules are not counted with it.
    // Without a line end the length becomes very large and substr takes the rest of the text.
    const std::string rule = rules.substr(byMessage, rules.find("\r\n", byMessage) - byMessage);
    std::size_t notices = 0;
    // Each search starts one character after the last match, so every notice is counted once,
    // including the one that follows /closemsg.
    for (std::size_t at = rule.find("/NOTICE *1:$nick "); at != std::string::npos;
         at = rule.find("/NOTICE *1:$nick ", at + 1)) {
        ++notices;
    }
    EXPECT_EQ(notices, 6u) << "the same six notices: " << rule;
}

} // namespace
} // namespace pkw::test
