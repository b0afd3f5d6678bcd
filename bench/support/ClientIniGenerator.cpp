/*
 * Generates client INI files of a wanted size from a fixed-seed random sequence. GenerateClientIni
 * passes one IniWriter and one Dice through the section functions in file order; each appends
 * lines until the writer's byte count reaches the mark it was given. The marks are positions in
 * the file, not section lengths, so they must rise from call to call. Since the functions share
 * the one random sequence, an added or removed draw changes what follows it. The file is complete
 * only with the final Commit.
 */
#include "bench/support/ClientIniGenerator.h"

#include "platform/AtomicWriter.h"

#include <algorithm>
#include <array>
#include <vector>

namespace pkw::bench {
namespace {

// A small fixed-seed generator, so that the files do not depend on the standard library's engines.
class Dice {
public:
    // An xorshift step: each call scrambles the 64-bit state and returns it. The step maps a
    // nonzero state to another nonzero one, while zero would stay zero for good.
    std::uint64_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    // The result runs from 0 to n - 1, so n must not be zero.
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }
    // Below(100) gives 0 to 99, so Chance(2) holds for 0 and 1, about two times in a hundred.
    bool Chance(int percent) { return Below(100) < static_cast<std::size_t>(percent); }

private:
    // Must not be zero. Another seed gives other file contents, but files already prepared on disk
    // are reused as they are.
    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

// The words rule texts and other values are made of, blank-separated.
constexpr std::string_view kWordList = "$nick $chan #offer /msg /notice hello welcome to the channel $1- $2 please "
                                       "read rules at http://example.org/faq | /timer1 30 /say back in a moment, "
                                       "thanks for joining $address /join /part /mode +o -v queue full";

const std::vector<std::string_view>& Vocabulary() {
    static const std::vector<std::string_view> words = [] {
        std::vector<std::string_view> list;
        for (std::size_t at = 0; at < kWordList.size();) {
            // After the last word find returns npos, which min turns into the list's length; the
            // next start then lies past the end and stops the loop. The first word ends at 5, so
            // the second starts at 6. Two blanks in a row would add an empty word.
            const std::size_t blank = std::min(kWordList.find(' ', at), kWordList.size());
            list.push_back(kWordList.substr(at, blank - at));
            at = blank + 1;
        }
        return list;
    }();
    return words;
}

std::string_view AnyWord(Dice& dice) {
    return Vocabulary()[dice.Below(Vocabulary().size())];
}

class IniWriter {
public:
    explicit IniWriter(const std::string& path)
        : out_(path) {}

    void Line(std::string_view line) {
        out_.WriteLine(line);
        // The two extra bytes are the CR LF line end. Every section loop stops by this count, so
        // lines must go through here.
        written_ += static_cast<std::int64_t>(line.size()) + 2;
    }
    std::int64_t Written() const { return written_; }
    FileStatus Commit() { return out_.Commit(); }

private:
    AtomicWriter out_;
    std::int64_t written_ = 0;
};

// Words joined by blanks up to about `length` characters.
std::string Words(Dice& dice, std::size_t length) {
    std::string text;
    // The length is checked before a word is added, so the text ends with the word that reaches
    // it: at 19 of 20 characters one more blank and a whole word still follow.
    while (text.size() < length) {
        if (!text.empty()) {
            text += ' ';
        }
        text += AnyWord(dice);
    }
    return text;
}

// Mostly short lines, one in fifty between half a kilobyte and four.
std::size_t LineLength(Dice& dice) {
    // Long lines ask for 500 to 3999 characters, the others for 20 to 119.
    return dice.Chance(2) ? 500 + dice.Below(3500) : 20 + dice.Below(100);
}

std::string CommandRule(Dice& dice, int n) {
    std::string rule = "cm" + std::to_string(n) + "=1:";
    // One draw picks the kind: 0 to 2 is a send rule (3 %), 3 and 4 a list rule (2 %), 5 and 6 a
    // VERSION rule (2 %), and the remaining 93 % are ordinary rules of varying length.
    const std::size_t kind = dice.Below(100);
    if (kind < 3) {
        // Pack numbers run from 1 to 22 and start over: n = 21 gives PACK22, n = 22 gives PACK1.
        rule += "XDCC SEND:/dcc send $nick C:\\OLD\\FILES\\PACK" + std::to_string(n % 22 + 1) + ".ZIP";
    } else if (kind < 5) {
        rule += "XDCC LIST:/NOTICE *1:$nick FILES OFFERED: #1 Old [1 file(s), 5kb]";
    } else if (kind < 7) {
        rule += "VERSION:/notice $nick my script version 1." + std::to_string(n % 9);
    } else {
        rule += "!" + std::string(AnyWord(dice)) + ":" + Words(dice, LineLength(dice));
    }
    return rule;
}

std::string EventRule(Dice& dice, int n) {
    static constexpr std::array kEvents = {
        "ON JOIN:#offer:", "ON PART:#offer:", "ON TEXT:*hello*:#:", "ON NOTICE:*:?:", "ON QUIT:", "ON INVITE:#:"};
    std::string rule = "ev" + std::to_string(n) + "=1:" + kEvents[dice.Below(kEvents.size())];
    // About three rules in a hundred carry this fixed text in place of random words.
    if (dice.Chance(3)) {
        rule += "/msg $nick type /ctcp me XDCC LIST for my files";
    } else {
        rule += Words(dice, LineLength(dice));
    }
    return rule;
}

// Fixed text without a random draw; its bytes still count towards the mark of the section after
// it.
void Settings(IniWriter& out) {
    for (const char* line : {"[mirc]",
                             "user=Bench User",
                             "email=bench@example.org",
                             "nick=benchnick",
                             "anick=benchnick_",
                             "host=Random US DALnet serverSERVER:irc.dal.net:7000GROUP:dalnet",
                             "",
                             "[text]",
                             "accept=*.bmp,*.gif,*.jpg,*.log,*.mid,*.png,*.txt,*.wav,*.zip",
                             "ignore=*.exe,*.com,*.bat,*.dll,*.ini",
                             "network=DALnet",
                             "quit=Leaving",
                             "",
                             "[files]",
                             "servers=servers.ini",
                             "finger=finger.txt",
                             "urls=urls.ini",
                             "",
                             "[options]",
                             "OPTIONS=1,1,0,0,0,1,1,1,0,1,0,0,0,0,0,1,1,0,1,0,0,1,0,1,0,0,1,0,0",
                             "OPTIONS2=0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,1,0",
                             "",
                             "[dirs]",
                             "logdir=C:\\MIRC\\LOGS\\",
                             "waves=C:\\MIRC\\SOUNDS\\",
                             "",
                             "[windows]",
                             "main=0,640,0,480,2,1,0",
                             ""}) {
        out.Line(line);
    }
}

// `until` is the file position where the random aliases stop. The five fixed ones come after it
// whatever the position, so the section runs a little past its mark and the next one gets that
// much less.
void Aliases(IniWriter& out, Dice& dice, std::int64_t until) {
    out.Line("[aliases]");
    int n = 0;
    while (out.Written() < until) {
        out.Line("alias" + std::to_string(n) + "=/a" + std::to_string(n) + " " + Words(dice, LineLength(dice)));
        ++n;
    }
    for (const char* earlier :
         {"=/pkwon /remote on | /events on | /add -ce C:\\OLD\\remote.add",
          "=/pkw /remote on | /events on | /play C:\\OLD\\offer.dis | /add -ce C:\\OLD\\remote.add",
          "=/pkwoff /remote on | /events on | /add -ce C:\\OLD\\remote.old",
          "=/pkfiles /remote on | /events on | /play C:\\OLD\\numofile.dis | /add -ce C:\\OLD\\remote.add",
          "=/rpk /run C:\\OLD\\pkwwin.exe"}) {
        // The numbering goes on from the random aliases, so keys stay unique: if those ended at
        // alias39, these are alias40 to alias44.
        out.Line("alias" + std::to_string(n++) + earlier);
    }
    out.Line("");
}

// `rule` makes the line for each number, counted from 0 in each section. If the file is already
// past `until`, only the header and the closing blank line are written.
template <typename Rule> void Rules(IniWriter& out, Dice& dice, const char* header, std::int64_t until, Rule rule) {
    out.Line(header);
    for (int n = 0; out.Written() < until; ++n) {
        out.Line(rule(dice, n));
    }
    out.Line("");
}

// Sections the merge and the rewrite only pass by: logs of recent files, notify lists, perform scripts.
void OtherSections(IniWriter& out, Dice& dice, std::int64_t until) {
    static constexpr std::array kSections = {"[mru]", "[notify]", "[perform]", "[dccserver]", "[ident]", "[fonts]"};
    int section = 0;
    while (out.Written() < until) {
        out.Line(kSections[static_cast<std::size_t>(section++) % kSections.size()]);
        // A section ends after 400 keys or at the mark, whichever comes first. Large files
        // therefore go round the six names again, the seventh section being another [mru].
        for (int n = 0; n < 400 && out.Written() < until; ++n) {
            out.Line("n" + std::to_string(n) + "=" + Words(dice, LineLength(dice)));
        }
        out.Line("");
    }
}

} // namespace

std::string_view ShapeName(IniShape shape) {
    // The name is also part of the prepared file's directory and an argument of the memory driver,
    // so a changed name no longer finds files prepared earlier.
    return shape == IniShape::Realistic ? "realistic" : "rules-only";
}

FileStatus GenerateClientIni(const std::string& path, IniShape shape, std::int64_t bytes) {
    IniWriter out(path);
    Dice dice;
    if (shape == IniShape::RulesOnly) {
        // Commands fill the first half and events go on to the full size.
        Rules(out, dice, "[commands]", bytes / 2, CommandRule);
        Rules(out, dice, "[events]", bytes, EventRule);
        return out.Commit();
    }
    // By bytes: 5 % user aliases, 15 % command rules, 15 % event rules; the rest other sections, in two parts.
    Settings(out);
    // The percentages are running totals. For 1 MiB the marks are 314572, 367001, 524288, 681574
    // and 1048576, so the aliases get 35 - 30 = 5 %. Multiplying before dividing keeps the
    // rounding below one byte.
    OtherSections(out, dice, bytes * 30 / 100);
    Aliases(out, dice, bytes * 35 / 100);
    Rules(out, dice, "[commands]", bytes * 50 / 100, CommandRule);
    Rules(out, dice, "[events]", bytes * 65 / 100, EventRule);
    OtherSections(out, dice, bytes);
    return out.Commit();
}

} // namespace pkw::bench
