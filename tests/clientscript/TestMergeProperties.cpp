/*
 * Feeds 500 random client INI files to MergeRemoteRules and checks what must hold for every
 * result, not exact text. A file has 0 to 40 lines drawn from headers, rules and near misses. Both
 * scripts of a round go through ExpectWellFormed, and the add script is also searched for two
 * client rules that must not be carried over.
 */
#include "clientscript/RemoteMerge.h"
#include "tests/support/ClientReference.h"
#include "tests/support/Lines.h"
#include "tests/support/Samples.h"
#include "tests/support/Scripts.h"

#include <gtest/gtest.h>
#include <random>

namespace pkw::test {
namespace {

// Lines that client INI files hold, rules of both kinds among them, and the odd ones that decide where runs end.
const std::vector<std::string> kVocabulary = {
    "[Commands]",
    "[events]",
    " [COMMANDS] ",
    "\t[Events] ;x",
    "[commands",
    "[warn]",
    "cmd=off",
    "[aliases]",
    "[mirc]",
    "",
    "   ",
    "\t",
    "^DONE^",
    "cm0=1:PING:/notice $nick pong",
    "CM3 = 1:TIME:/notice $nick a, b ",
    "cm9=1:XDCC SEND #1:/dcc send $nick x",
    "cm2=1:xdcc list:/notice $nick y",
    "cm1=1:VERSION:/notice $nick v",
    "cmfoo",
    "cm=",
    "ev0=1:ON JOIN:#:/hi",
    "EV4=1:ON TEXT:*version*:#:/say v",
    "ev1=1:ON TEXT:=XDCC SEND #2:?:/x",
    "evenly=3",
    "alias0=/pkw /play offer.dis",
    "c",
    "e",
    "cm",
    " cm0=indented",
};

// Every line is empty, a section header or a rule; there is one commands and one events section, each rule stands
// in the section of its kind, and keys of each kind count 0, 1, 2, ... in file order.
void ExpectWellFormed(const std::vector<std::string>& lines, const char* versionRuleText) {
    // In both arrays index 0 belongs to commands and "cm" keys, index 1 to events and "ev" keys.
    int next[2] = {0, 0};
    int sections[2] = {0, 0};
    std::string section;
    bool versionRule = false;
    for (const std::string& line : lines) {
        if (line.empty()) {
            continue;
        }
        if (const std::string name = ClientSectionName(line, false).value_or(""); !name.empty()) {
            // A failed ASSERT returns from this helper only, so the test goes on with its other
            // checks.
            ASSERT_TRUE(name == "COMMANDS" || name == "EVENTS") << line;
            ++sections[name == "COMMANDS" ? 0 : 1];
            section = name;
            continue;
        }
        // The shortest key with its equals sign, such as "cm0=", has four characters; the check
        // also keeps the substr calls below in range.
        ASSERT_GE(line.size(), 4u) << line;
        const std::string kind = line.substr(0, 2);
        ASSERT_TRUE(kind == "cm" || kind == "ev") << line;
        ASSERT_EQ(section, kind == "cm" ? "COMMANDS" : "EVENTS") << line;
        const std::size_t equals = line.find('=');
        ASSERT_NE(equals, std::string::npos) << line;
        // A reference, so the increment below moves the counter of this kind: after cm0 and cm1
        // only cm2 passes.
        int& expected = next[kind == "cm" ? 0 : 1];
        EXPECT_EQ(line.substr(2, equals - 2), std::to_string(expected)) << line;
        ++expected;
        // Stays true once found. The whole text after "=" must match, so the client's own VERSION
        // rule does not count.
        versionRule = versionRule || (kind == "cm" && line.substr(equals + 1) == versionRuleText);
    }
    EXPECT_EQ(sections[0], 1) << "commands sections";
    EXPECT_EQ(sections[1], 1) << "events sections";
    EXPECT_TRUE(versionRule) << "no responder command block";
}

TEST(RemoteMergeProperties, RandomClientIniFilesGiveWellFormedScripts) {
    // The fixed seed repeats the same files from run to run; the distributions may draw
    // differently with another standard library.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> pick(0, kVocabulary.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    const char* version = "1:VERSION:/notice *1:$nick Using Packwise 2.00 for Windows By Kestrune";
    for (int round = 0; round < 500; ++round) {
        std::vector<std::string> clientIni;
        // The length is drawn once, when the loop starts. Zero gives an empty file, which must
        // still yield both sections and the version rule.
        for (int n = length(random); n > 0; --n) {
            clientIni.push_back(kVocabulary[pick(random)]);
        }
        Model model = OneTool();
        MergedScripts scripts = MergeRemoteRules(model.List, clientIni);
        // Adds the round to each failure message, since the helper prints only the line.
        SCOPED_TRACE("round " + std::to_string(round));
        ExpectWellFormed(scripts.remoteAdd, version);
        ExpectWellFormed(scripts.remoteOld, version);
        // Only the add script is held to this; nothing is asked here about these rules in
        // remoteOld.
        for (const std::string& line : scripts.remoteAdd) {
            EXPECT_EQ(line.find("1:XDCC SEND #1:/dcc send $nick x"), std::string::npos) << "dropped rule copied";
            EXPECT_EQ(line.find("1:VERSION:/notice $nick v"), std::string::npos) << "dropped rule copied";
        }
    }
}

} // namespace
} // namespace pkw::test
