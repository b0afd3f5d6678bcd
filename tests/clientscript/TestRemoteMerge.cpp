/*
 * Checks how the client's own rules are merged with the rules of a pack list into two scripts:
 * remoteAdd, which offers the packs, and remoteOld, which says that nothing is offered. Each case
 * feeds the lines of one client file to MergeRemoteRules and compares both scripts line by line.
 * The expected scripts are put together from the copied client rules and from blocks that take
 * their first number as an argument, because rules are numbered anew in each script and section.
 * The last test drives RemoteMerge directly, through sinks that collect its lines.
 */
#include "clientscript/RemoteMerge.h"
#include "tests/support/Lines.h"
#include "tests/support/Samples.h"
#include "tests/support/Scripts.h"

#include <gtest/gtest.h>

namespace pkw::test {
namespace {

using LineList = std::vector<std::string>;
std::string N(int number) {
    return std::to_string(number);
}

// The responder blocks of the OneTool list, spelled out, from the given first number.
LineList AddCommands(int c) {
    // A block of three rules, so a client rule that follows it gets the number c + 3. The blank
    // after tool.zip belongs to the rule as written for the list, whereas rules copied from the
    // client lose the blanks at their end.
    return {"cm" + N(c) + "=1:XDCC SEND #1:/dcc send *1:$nick Z:\\t\\tool.zip ",
            "cm" + N(c + 1) + "=1:VERSION:/notice *1:$nick Using Packwise 2.00 for Windows By Kestrune",
            "cm" + N(c + 2) + "=1:XDCC LIST:/NOTICE *1:$nick FILES OFFERED: #1 Tools [1 file(s), 2kb]  "};
}
LineList AddEvents(int e) {
    // Two rules, as VERSION has no counterpart among the events. Events are counted from their own
    // 0, independent of the commands.
    return {"ev" + N(e) + "=1:ON TEXT:=XDCC SEND #1:?:/dcc send *1:$nick Z:\\t\\tool.zip ",
            "ev" + N(e + 1) + "=1:ON TEXT:=XDCC LIST:?:/NOTICE *1:$nick FILES OFFERED: #1 Tools [1 file(s), 2kb]  "};
}
LineList OldCommands(int c) {
    // Two rules against the three of AddCommands, which is why one client file gets different
    // numbers in the two scripts. After cm0 and the block behind it, the next client rule is cm4
    // in remoteAdd but cm3 in remoteOld.
    return {"cm" + N(c) + "=1:VERSION:/notice *1:$nick Using Packwise 2.00 for Windows By Kestrune",
            "cm" + N(c + 1) + "=1:XDCC LIST:/notice *1:$nick **Packwise By Kestrune** No Files Offered."};
}
LineList OldEvents(int e) {
    // A single rule: with nothing to send, only the question for the list is answered.
    return {"ev" + N(e) + "=1:ON TEXT:=XDCC LIST:?:/notice *1:$nick **Packwise By Kestrune** No Files Offered."};
}
LineList Section(const char* header, const LineList& block) {
    // A blank line goes ahead of each header. A second run of rules within a section has none
    // before it, so the cases write such a run out without this helper.
    return Lines({{"", header}, block});
}

struct MergeCase {
    const char* name;
    // The client's file as lines without their line ends. An empty list stands for an empty file.
    LineList clientIni;
    // Client rules for XDCC SEND and XDCC LIST, in any letter case, are missing here, as the block
    // brings its own. If that empties a section, its block starts at 0 under the copied header.
    LineList remoteAdd;
    // Keeps the client's XDCC rules ahead of the block. Command rules that contain the word
    // version in any letter case are missing from both scripts, while event rules with that word
    // stay in both.
    LineList remoteOld;
};
void PrintTo(const MergeCase& row, std::ostream* os) {
    *os << row.name;
}

// A block goes where a run of rules ends: at a line that is empty or holds just blanks, at the
// next header, or at the end of the file. A rule section without rules gets its block under its
// header, and a section the file lacks is added at the end. Of several sections with the same
// name, compared without regard to case, the first one counts and the later ones are left out with
// their rules.
class MergeCases : public testing::TestWithParam<MergeCase> {};

TEST_P(MergeCases, GivesExactlyTheseScripts) {
    // The list is the same in each case, so the blocks are known and only the client's file
    // varies.
    Model model = OneTool();
    MergedScripts scripts = MergeRemoteRules(model.List, GetParam().clientIni);
    EXPECT_EQ(scripts.remoteAdd, GetParam().remoteAdd);
    EXPECT_EQ(scripts.remoteOld, GetParam().remoteOld);
}

// What remoteAdd holds when no client rule gets into it: both blocks numbered from 0, commands
// ahead of events. Cases expect it for an empty file, for rule keys outside the rule sections, and
// where all client rules are dropped.
const LineList kNoRulesAdd = Lines({Section("[Commands]", AddCommands(0)), Section("[Events]", AddEvents(0))});
// The same for remoteOld. A case can pair kNoRulesAdd with a longer remoteOld, since XDCC rules
// are dropped from the first script alone.
const LineList kNoRulesOld = Lines({Section("[Commands]", OldCommands(0)), Section("[Events]", OldEvents(0))});

// A rule is a line starting with cm in the commands section or with ev in the events section, in
// any letter case and with no blank in front. The text after the first equals sign is kept without
// the blanks around it, so "Cm8==x=" becomes "cm1==x=". Other lines are not copied, yet they do
// not end a run: with a tab line between them PING and PONG become cm0 and cm1 with one block
// behind, whereas a line of blanks makes them cm0 and cm4 in remoteAdd, each followed by its own
// block.
INSTANTIATE_TEST_SUITE_P(
    ClientIniFiles, MergeCases,
    testing::Values(
        MergeCase{"empty_file_gets_new_sections", {}, kNoRulesAdd, kNoRulesOld},
        MergeCase{"no_rules_at_all_gets_new_sections",
                  {"[mirc]", "nick=Tester", "[aliases]", "alias0=/pkw /play offer.dis", ""},
                  kNoRulesAdd,
                  kNoRulesOld},
        MergeCase{"rules_of_an_earlier_save_only_get_the_offer_block_under_the_copied_header",
                  {"[Commands]", "cm0=1:XDCC SEND #1:/dcc send *1:$nick Z:\\old.zip ",
                   "cm1=1:VERSION:/notice *1:$nick Using Packwise 2.00 for Windows By Kestrune",
                   "cm2=1:XDCC LIST:/notice *1:$nick **Packwise By Kestrune** No Files Offered.", ""},
                  kNoRulesAdd,
                  Lines({{"", "[Commands]", "cm0=1:XDCC SEND #1:/dcc send *1:$nick Z:\\old.zip",
                          "cm1=1:XDCC LIST:/notice *1:$nick **Packwise By Kestrune** No Files Offered."},
                         OldCommands(2),
                         Section("[Events]", OldEvents(0))})},
        MergeCase{"rules_running_into_the_next_header_get_their_block_before_it",
                  {"[commands]", "cm0=1:PING:/notice $nick pong", "[events]", "ev0=1:ON JOIN:#t:/msg $nick hi",
                   "[aliases]", "alias0=/x"},
                  Lines({{"", "[commands]", "cm0=1:PING:/notice $nick pong"},
                         AddCommands(1),
                         {"", "[events]", "ev0=1:ON JOIN:#t:/msg $nick hi"},
                         AddEvents(1)}),
                  Lines({{"", "[commands]", "cm0=1:PING:/notice $nick pong"},
                         OldCommands(1),
                         {"", "[events]", "ev0=1:ON JOIN:#t:/msg $nick hi"},
                         OldEvents(1)})},
        MergeCase{"version_in_any_case_drops_a_command_rule_from_both_files_but_not_an_event_rule",
                  {"[Commands]", "cm0=1:TIME:/notice $nick my Version is 3", "cm1=1:PING:/notice pong", "", "[Events]",
                   "ev0=1:ON TEXT:*vErSiOn*:#:/say hi", ""},
                  Lines({{"", "[Commands]", "cm0=1:PING:/notice pong"},
                         AddCommands(1),
                         {"", "[Events]", "ev0=1:ON TEXT:*vErSiOn*:#:/say hi"},
                         AddEvents(1)}),
                  Lines({{"", "[Commands]", "cm0=1:PING:/notice pong"},
                         OldCommands(1),
                         {"", "[Events]", "ev0=1:ON TEXT:*vErSiOn*:#:/say hi"},
                         OldEvents(1)})},
        MergeCase{
            "xdcc_send_and_list_in_any_case_stay_in_remote_old_only",
            {"[Commands]", "cm0=1:xdcc send #9:/dcc send $nick a", "cm1=1:Xdcc List:/notice $nick list", "", "[Events]",
             "ev0=1:ON TEXT:=xDcC sEnD #9:?:/dcc send $nick a", "ev1=1:ON TEXT:=xdcc list:?:/x", ""},
            kNoRulesAdd,
            Lines({{"", "[Commands]", "cm0=1:xdcc send #9:/dcc send $nick a", "cm1=1:Xdcc List:/notice $nick list"},
                   OldCommands(2),
                   {"", "[Events]", "ev0=1:ON TEXT:=xDcC sEnD #9:?:/dcc send $nick a", "ev1=1:ON TEXT:=xdcc list:?:/x"},
                   OldEvents(2)})},
        MergeCase{"a_blank_only_line_ends_a_run_and_the_next_run_gets_a_block_too",
                  {"[Commands]", "cm0=1:PING:x", "   ", "cm1=1:PONG:y", ""},
                  Lines({{"", "[Commands]", "cm0=1:PING:x"},
                         AddCommands(1),
                         {"cm4=1:PONG:y"},
                         AddCommands(5),
                         Section("[Events]", AddEvents(0))}),
                  Lines({{"", "[Commands]", "cm0=1:PING:x"},
                         OldCommands(1),
                         {"cm3=1:PONG:y"},
                         OldCommands(4),
                         Section("[Events]", OldEvents(0))})},
        MergeCase{"a_tab_is_not_a_blank",
                  {"[Commands]", "cm0=1:PING:x", "\t", "cm1=1:PONG:y", ""},
                  Lines({{"", "[Commands]", "cm0=1:PING:x", "cm1=1:PONG:y"},
                         AddCommands(2),
                         Section("[Events]", AddEvents(0))}),
                  Lines({{"", "[Commands]", "cm0=1:PING:x", "cm1=1:PONG:y"},
                         OldCommands(2),
                         Section("[Events]", OldEvents(0))})},
        MergeCase{"a_done_marker_line_is_an_ordinary_line",
                  {"[Commands]", "cm0=1:PING:x", "^DONE^", "cm1=1:PONG:y", ""},
                  Lines({{"", "[Commands]", "cm0=1:PING:x", "cm1=1:PONG:y"},
                         AddCommands(2),
                         Section("[Events]", AddEvents(0))}),
                  Lines({{"", "[Commands]", "cm0=1:PING:x", "cm1=1:PONG:y"},
                         OldCommands(2),
                         Section("[Events]", OldEvents(0))})},
        MergeCase{"a_run_reaching_the_end_of_the_file_gets_its_block_there",
                  {"[Commands]", "cm0=1:PING:x", "[Events]", "ev0=1:ON JOIN:#:/hi"},
                  Lines({{"", "[Commands]", "cm0=1:PING:x"},
                         AddCommands(1),
                         {"", "[Events]", "ev0=1:ON JOIN:#:/hi"},
                         AddEvents(1)}),
                  Lines({{"", "[Commands]", "cm0=1:PING:x"},
                         OldCommands(1),
                         {"", "[Events]", "ev0=1:ON JOIN:#:/hi"},
                         OldEvents(1)})},
        MergeCase{"an_event_line_in_the_commands_section_is_no_rule_and_the_header_after_closes_the_run",
                  {"[Commands]", "cm0=1:PING:x", "ev0=1:ON JOIN:#:/hi", "[Events]", "ev1=1:ON PART:#:/bye", ""},
                  Lines({{"", "[Commands]", "cm0=1:PING:x"},
                         AddCommands(1),
                         {"", "[Events]", "ev0=1:ON PART:#:/bye"},
                         AddEvents(1)}),
                  Lines({{"", "[Commands]", "cm0=1:PING:x"},
                         OldCommands(1),
                         {"", "[Events]", "ev0=1:ON PART:#:/bye"},
                         OldEvents(1)})},
        MergeCase{"a_command_line_without_equals_sign_keeps_the_whole_line",
                  {"[Commands]", "cmfoo"},
                  Lines({{"", "[Commands]", "cm0=cmfoo"}, AddCommands(1), Section("[Events]", AddEvents(0))}),
                  Lines({{"", "[Commands]", "cm0=cmfoo"}, OldCommands(1), Section("[Events]", OldEvents(0))})},
        MergeCase{
            "a_key_outside_the_rule_sections_is_no_rule", {"[options]", "evenly=5", ""}, kNoRulesAdd, kNoRulesOld},
        MergeCase{"a_current_clients_cmd_key_in_warn_is_no_rule",
                  {"[warn]", "fserve=on", "cmd=off", "[options]", "n0=1,1,0"},
                  kNoRulesAdd,
                  kNoRulesOld},
        MergeCase{"rule_keys_before_any_header_are_no_rules",
                  {"cm0=1:PING:x", "ev0=1:ON JOIN:#:/hi", ""},
                  kNoRulesAdd,
                  kNoRulesOld},
        MergeCase{
            "a_command_line_in_the_events_section_is_no_rule",
            {"[events]", "cm0=1:PING:x", "ev0=1:ON JOIN:#:/hi", ""},
            Lines({{"", "[events]", "ev0=1:ON JOIN:#:/hi"}, AddEvents(1), Section("[Commands]", AddCommands(0))}),
            Lines({{"", "[events]", "ev0=1:ON JOIN:#:/hi"}, OldEvents(1), Section("[Commands]", OldCommands(0))})},
        MergeCase{"rule_sections_without_rules_get_the_blocks_under_their_headers",
                  {"[commands]", "n0=x", "", "[events]", "[mirc]", "nick=me"},
                  Lines({Section("[commands]", AddCommands(0)), Section("[events]", AddEvents(0))}),
                  Lines({Section("[commands]", OldCommands(0)), Section("[events]", OldEvents(0))})},
        MergeCase{"a_rule_section_emptied_for_remote_add_only_gets_its_block_where_the_section_ends",
                  {"[Commands]", "cm0=1:XDCC SEND #9:/dcc send $nick a", "[Events]", "ev0=1:ON JOIN:#:/hi", ""},
                  Lines({Section("[Commands]", AddCommands(0)), {"", "[Events]", "ev0=1:ON JOIN:#:/hi"}, AddEvents(1)}),
                  Lines({{"", "[Commands]", "cm0=1:XDCC SEND #9:/dcc send $nick a"},
                         OldCommands(1),
                         {"", "[Events]", "ev0=1:ON JOIN:#:/hi"},
                         OldEvents(1)})},
        MergeCase{"later_sections_of_a_rule_section_name_are_left_out_header_and_rules",
                  {"[commands]", "cm0=1:PING:x", "", "[Commands]", "cm0=1:PONG:y", "", "[EVENTS]", "[events]",
                   "ev0=1:ON JOIN:#:/hi"},
                  Lines({{"", "[commands]", "cm0=1:PING:x"}, AddCommands(1), Section("[EVENTS]", AddEvents(0))}),
                  Lines({{"", "[commands]", "cm0=1:PING:x"}, OldCommands(1), Section("[EVENTS]", OldEvents(0))})},
        MergeCase{"rules_running_into_another_section_get_their_block_before_it_and_its_keys_are_no_rules",
                  {"[commands]", "cm0=1:PING:x", "[options]", "cm1=1:PONG:y", ""},
                  Lines({{"", "[commands]", "cm0=1:PING:x"}, AddCommands(1), Section("[Events]", AddEvents(0))}),
                  Lines({{"", "[commands]", "cm0=1:PING:x"}, OldCommands(1), Section("[Events]", OldEvents(0))})},
        MergeCase{"a_header_is_read_as_the_client_reads_it",
                  {"\t[commands] ;mine", "cm0=1:PING:x", "[oops", "cm1=1:PONG:y", "", "[ events ]x", "ev0=1:ON:#:/a"},
                  Lines({{"", "\t[commands] ;mine", "cm0=1:PING:x", "cm1=1:PONG:y"},
                         AddCommands(2),
                         {"", "[ events ]x", "ev0=1:ON:#:/a"},
                         AddEvents(1)}),
                  Lines({{"", "\t[commands] ;mine", "cm0=1:PING:x", "cm1=1:PONG:y"},
                         OldCommands(2),
                         {"", "[ events ]x", "ev0=1:ON:#:/a"},
                         OldEvents(1)})},
        MergeCase{"a_utf8_byte_order_mark_is_not_copied_with_the_first_header",
                  {"\xEF\xBB\xBF[commands]", "cm0=1:PING:x"},
                  Lines({{"", "[commands]", "cm0=1:PING:x"}, AddCommands(1), Section("[Events]", AddEvents(0))}),
                  Lines({{"", "[commands]", "cm0=1:PING:x"}, OldCommands(1), Section("[Events]", OldEvents(0))})},
        MergeCase{"key_in_any_case_and_blanks_around_the_text_go_commas_stay",
                  {"  [COMMANDS] ", "CM7 =  1:HI:/msg $nick a, b, \"c\"  ", "Cm8==x=", ""},
                  Lines({{"", "  [COMMANDS] ", "cm0=1:HI:/msg $nick a, b, \"c\"", "cm1==x="},
                         AddCommands(2),
                         Section("[Events]", AddEvents(0))}),
                  Lines({{"", "  [COMMANDS] ", "cm0=1:HI:/msg $nick a, b, \"c\"", "cm1==x="},
                         OldCommands(2),
                         Section("[Events]", OldEvents(0))})},
        MergeCase{"a_line_starting_with_a_blank_is_no_rule",
                  {"[Commands]", " cm0=1:PING:x", "c", ""},
                  Lines({Section("[Commands]", AddCommands(0)), Section("[Events]", AddEvents(0))}),
                  Lines({Section("[Commands]", OldCommands(0)), Section("[Events]", OldEvents(0))})}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(RemoteMerge, OnlyTheFirstFinishCounts) {
    Model model = OneTool();
    LineList add;
    LineList old;
    // Collects the lines in a list that belongs to the test. It holds a reference, so the lists
    // are declared first and outlive the sinks.
    struct Sink : LineSink {
        explicit Sink(LineList& l)
            : lines(l) {}
        // emplace_back makes a string of its own from the view, so the collected line does not
        // depend on the caller's buffer. push_back would not compile here, as a string is not made
        // from a view implicitly.
        void WriteLine(std::string_view line) override { lines.emplace_back(line); }
        LineList& lines;
    } addSink(add), oldSink(old);
    const SendPlan sends = PlanFor(model.List);
    RemoteMerge merge(model.List, sends, addSink, oldSink);
    // No line was fed in, so this is the case of an empty file: Finish itself has to write both
    // sections with their headers.
    merge.Finish();
    // Must write nothing more. Otherwise the lists would hold the blocks twice and differ from the
    // expected scripts below.
    merge.Finish();
    EXPECT_EQ(add, kNoRulesAdd);
    EXPECT_EQ(old, kNoRulesOld);
}

} // namespace
} // namespace pkw::test
