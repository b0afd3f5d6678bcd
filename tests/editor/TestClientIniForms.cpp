// A client INI file that is UTF-8 text (it begins with a byte-order mark) and a client INI path that is a DOS path,
// at Save and at set-up.

#include "clientsetup/SetUpClient.h"
#include "model/ListFile.h"
#include "model/ListFileReader.h"
#include "tests/editor/SaveFixture.h"

namespace pkw::test {
namespace {

// These three bytes mark a file as UTF-8. The tests put them directly before the first section
// header, so that they are the first bytes of the file.
const std::string kBom = "\xEF\xBB\xBF";

// Builds a small Wine prefix on top of SaveFixture, so that a DOS path on drive C: can be followed
// to a real file inside the temporary directory. No other drive is linked here, which the refusal
// test for drive Q: relies on.
class ClientIniForms : public SaveFixture {
protected:
    ClientIniForms() {
        std::filesystem::create_directories(dir.file("wine/drive_c/windows"));
        std::filesystem::create_directories(dir.file("wine/dosdevices"));
        // The link target is relative to dosdevices, so "../drive_c" leads to wine/drive_c. The
        // two directories have to exist first, because creating a link in a missing directory
        // fails.
        std::filesystem::create_directory_symlink("../drive_c", dir.file("wine/dosdevices/c:"));
    }
    std::string WindowsIni() const { return dir.file("wine/drive_c/windows/mirc.ini"); }
    std::string Saved(const std::string& name) const { return ReadFile(Prog(name)); }
};

// Save has to convert each rule from the encoding of the client INI to the code page of the
// scripts. É goes from C3 89 to C9, é from C3 A9 to E9 and ê from C3 AA to EA, both in command
// rules and in event rules.
TEST_F(ClientIniForms, RulesOfAUtf8ClientIniReachTheScriptsInTheCodePage) {
    WriteFile(ClientIni(), JoinCrLf({kBom + "[commands]", "cm0=1:CAF\xC3\x89:/notice $nick un caf\xC3\xA9", "",
                                     "[events]", "ev0=1:ON JOIN:#f\xC3\xAAte:/msg $nick bienvenue", ""}));
    ASSERT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Saved);
    for (const char* name : {"remote.add", "remote.old"}) {
        const std::string script = Saved(name);
        EXPECT_NE(script.find("=1:CAF\xC9:/notice $nick un caf\xE9\r\n"), std::string::npos) << name << script;
        EXPECT_NE(script.find("=1:ON JOIN:#f\xEAte:/msg $nick bienvenue\r\n"), std::string::npos) << name;
        // C3 is the lead byte of each accented letter in the input, so one C3 left in a script
        // would mean text copied without conversion.
        EXPECT_EQ(script.find("\xC3"), std::string::npos) << name;
        EXPECT_EQ(script.find(kBom), std::string::npos) << name;
    }
}

// Omega (CE A9) has no place in Windows-1252. The failure has to come before any script is
// touched: remote.add keeps its old bytes and remote.old is not created. The message quotes the
// rule as it stands in the client INI, so that the user can find it.
TEST_F(ClientIniForms, ARuleTheCodePageCannotHoldIsAFindingAndNoScriptIsWritten) {
    WriteFile(Prog("remote.add"), "old\r\n");
    WriteFile(ClientIni(), JoinCrLf({kBom + "[commands]", "cm0=1:OMEGA:/notice $nick \xCE\xA9", ""}));
    EXPECT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Failed);
    EXPECT_EQ(Saved("remote.add"), "old\r\n");
    EXPECT_FALSE(std::filesystem::exists(Prog("remote.old")));
    ASSERT_FALSE(messages.shown.empty());
    const std::string& text = messages.shown.back().text;
    EXPECT_NE(text.find("1:OMEGA:/notice $nick \xCE\xA9"), std::string::npos) << text;
    EXPECT_NE(text.find("Windows-1252"), std::string::npos) << text;
}

TEST_F(ClientIniForms, SetUpWritesTheAliasesOfAUtf8ClientIniInUtf8) {
    // The é in the directory name is UTF-8 on disk, and the aliases written by set-up contain this
    // path, so the path has to follow the encoding of the file it is written into.
    env.ProgramDir = dir.file("packwis\xC3\xA9") + "/";
    env.ExecutablePath = env.ProgramDir + "pkwwin";
    std::filesystem::create_directory(env.ProgramDir);
    WriteFile(ClientIni(), JoinCrLf({kBom + "[aliases]", "alias0=/caf\xC3\xA9 /join #caf\xC3\xA9", ""}));
    ASSERT_EQ(SetUpClient(ClientIni(), false, env).outcome, SetupResult::Outcome::Done);
    const std::string rewritten = ReadFile(ClientIni());
    EXPECT_TRUE(rewritten.starts_with(kBom + "[aliases]\r\nalias0=/caf\xC3\xA9 /join #caf\xC3\xA9\r\n")) << rewritten;
    EXPECT_NE(rewritten.find("packwis\xC3\xA9\\remote.add"), std::string::npos) << rewritten;
    EXPECT_NE(rewritten.find("/run Z:"), std::string::npos);
    // A lone E9 would be the code page form of é, which is not valid in a UTF-8 file.
    EXPECT_EQ(rewritten.find("packwis\xE9"), std::string::npos) << rewritten;

    // Without the mark the file is in the code page, as before.
    WriteFile(ClientIni(), JoinCrLf({"[aliases]", "alias0=/j /join #$1", ""}));
    // The program directory is the same as before; only the missing mark makes its é come out as
    // the single byte E9.
    ASSERT_EQ(SetUpClient(ClientIni(), false, env).outcome, SetupResult::Outcome::Done);
    EXPECT_NE(ReadFile(ClientIni()).find("packwis\xE9\\remote.add"), std::string::npos);
}

// The path is in upper case while the file on disk is windows/mirc.ini, so it is found only if the
// lookup ignores case after following the link for C:.
TEST_F(ClientIniForms, SaveReadsAClientIniGivenAsADosPathThroughTheDriveMapping) {
    WriteFile(WindowsIni(), JoinCrLf({"[commands]", "cm0=1:PING:/notice $nick pong", ""}));
    model.List.Settings.ClientIniPath = "C:\\WINDOWS\\MIRC.INI";
    ASSERT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Saved) << messages.shown.back().text;
    EXPECT_NE(Saved("remote.add").find("=1:PING:/notice $nick pong\r\n"), std::string::npos);
    // Reading the list back shows that the path translated for opening the file does not replace
    // the user's text in the settings.
    const OfferList stored = ReadOfferList(Prog("pkw3.ini"), {}).list;
    EXPECT_EQ(stored.Settings.ClientIniPath, "C:\\WINDOWS\\MIRC.INI") << "kept as the user gave it";
}

TEST_F(ClientIniForms, SetUpRewritesAClientIniGivenAsADosPathAndKeepsThePathAsGiven) {
    WriteFile(WindowsIni(), JoinCrLf({"[aliases]", "alias0=/j /join #$1", ""}));
    const SetupResult result = SetUpClient("c:\\windows\\mirc.ini", false, env);
    ASSERT_EQ(result.outcome, SetupResult::Outcome::Done) << result.error.path << ": " << result.error.reason;
    EXPECT_NE(ReadFile(WindowsIni()).find("/pkwon"), std::string::npos);
    const OfferList listOne = ReadOfferList(Prog("pkw1.ini"), {}).list;
    EXPECT_EQ(listOne.Settings.ClientIniPath, "c:\\windows\\mirc.ini");
}

// Save and set-up both have to refuse the path. Save names the path in its message, and set-up
// reports NothingChanged with the bare reason.
TEST_F(ClientIniForms, ADosPathOnADriveWineDoesNotMapIsRefusedByName) {
    model.List.Settings.ClientIniPath = "Q:\\MIRC\\MIRC.INI";
    EXPECT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Failed);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_NE(messages.shown.back().text.find("Q:\\MIRC\\MIRC.INI"), std::string::npos);
    EXPECT_NE(messages.shown.back().text.find("on a drive that Wine does not map"), std::string::npos)
        << messages.shown.back().text;
    const SetupResult result = SetUpClient("Q:\\MIRC\\MIRC.INI", false, env);
    EXPECT_EQ(result.outcome, SetupResult::Outcome::NothingChanged);
    EXPECT_EQ(result.error.reason, "It is on a drive that Wine does not map");
}

} // namespace
} // namespace pkw::test
