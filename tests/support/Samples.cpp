/*
 * Builds the models, environments and file texts that tests start from. The offer builders begin
 * with EmptyOffer and fill packs on top of it; packs and file slots are numbered from 1. The
 * list-file builders work on quoted lines instead: a header of nine, then four for each pack. Each
 * call returns a fresh value, so a test may change its own copy freely.
 */
#include "tests/support/Samples.h"

#include "tests/support/Files.h"

namespace pkw::test {

// Paths are formed by plain concatenation, so both arguments need their closing "/": "/wine/"
// gives "/wine/drive_c/windows/".
Environment TestEnvironment(const std::string& programDir, const std::string& winePrefix) {
    Environment env;
    env.ProgramDir = programDir;
    env.ExecutablePath = programDir + "pkwwin";
    env.WinePrefix = winePrefix;
    env.WindowsDir = winePrefix + "drive_c/windows/";
    env.CodePage = "1252";
    return env;
}

Model TesterModel() {
    Model model;
    model.List.Settings = DefaultSettings("C:\\MIRC\\MIRC.INI", "0");
    model.List.Settings.NickName = "Tester";
    return model;
}

Model EmptyOffer() {
    Model model;
    model.List.Settings = DefaultSettings("/client/mirc.ini", "0");
    model.List.Settings.NickName = "Tester";
    return model;
}

// Replaces whatever the slot held and leaves pack.SizeBytes alone, so the caller must set the
// pack's total itself.
void PutFile(Pack& pack, int slot, const std::string& name, const std::string& size) {
    pack.Files[slot] = PackFile{name, size};
}

Model UtilitiesAndGameDemo() {
    Model model = EmptyOffer();
    Pack& utilities = model.List.Packs[1];
    utilities.Description = "Utilities";
    // The sum of the two files below: 20000 + 6399.
    utilities.SizeBytes = "26399";
    PutFile(utilities, 1, "/UTIL/A.ZIP", "20000");
    PutFile(utilities, 2, "/UTIL/B.ZIP", "6399");
    Pack& comment = model.List.Packs[2];
    comment.Description = "-- games below, %P% stays --";
    comment.CommentFlag = "1";
    Pack& demo = model.List.Packs[3];
    demo.Description = "Game demo";
    demo.SizeBytes = "999";
    PutFile(demo, 1, "/G/DEMO.ZIP", "999");
    return model;
}

Model OneTool() {
    Model model = EmptyOffer();
    model.List.Settings.ClientOptionFlag = "1";
    Pack& tools = model.List.Packs[1];
    tools.Description = "Tools";
    tools.SizeBytes = "2285";
    PutFile(tools, 1, "/t/tool.zip", "2285");
    return model;
}

Model FullOffer() {
    Model model = EmptyOffer();
    for (int n = 1; n <= kPackCount; ++n) {
        Pack& pack = model.List.Packs[n];
        pack.Description = "Pack " + std::to_string(n) + " of the full offer";
        pack.SizeBytes = std::to_string(n * 100000);
        PutFile(pack, 1, "/offer/pack" + std::to_string(n) + ".zip", pack.SizeBytes);
    }
    return model;
}

// Varies file count, sizes and description length with the pack number, by formula alone, so that
// every run gives the same offer.
Model LongFullOffer() {
    Model model = EmptyOffer();
    for (int n = 1; n <= kPackCount; ++n) {
        Pack& pack = model.List.Packs[n];
        pack.Description = "Volume " + std::to_string(n) + " of the evening recordings, mixed and mastered";
        // Cuts or pads the text to an exact length that grows with n: 44 + 16 / 22 = 44 for pack
        // 1, 44 + 8 = 52 for pack 11 and 44 + 16 = 60 for pack 22. Pack 1's text of 54 bytes is
        // cut; pack 22's text of 55 bytes gets five dots.
        pack.Description.resize(44 + static_cast<std::size_t>(n * 16 / kPackCount), '.');
        long long total = 0;
        // Gives 2, 3, 1 files for packs 1, 2, 3 and so on in turn. Pack 1 holds 1004321 and
        // 1008642 bytes, so its total is 2012963.
        for (int slot = 1; slot <= 1 + n % 3; ++slot) {
            const long long size = 1000000LL * n + 4321LL * slot;
            PutFile(pack, slot, "/offer/vol" + std::to_string(n) + "/part" + std::to_string(slot) + ".ogg",
                    std::to_string(size));
            total += size;
        }
        pack.SizeBytes = std::to_string(total);
    }
    return model;
}

std::vector<std::string> HeaderLines(const ListSettings& settings) {
    std::vector<std::string> lines{"\"2.00\""};
    // Walks a table of member pointers, so the order of kStoredSettings decides the order of the
    // lines after the version line. Values go between the quotes as they are, without escaping.
    for (std::string ListSettings::*field : kStoredSettings) {
        lines.push_back("\"" + settings.*field + "\"");
    }
    return lines;
}

void AppendEmptyPacks(std::vector<std::string>& lines, int count) {
    for (int p = 0; p < count; ++p) {
        lines.insert(lines.end(), {"\"0\"", "\"\"", "\"0\"", "\"^DONE^\",\"^DONE^\""});
    }
}

// The header is spelled out here instead of coming from DefaultSettings, so a changed default
// there does not change these lines. The count is 9 + 22 * 4 = 97.
std::vector<std::string> DefaultListOneLines(const std::string& clientIni, const std::string& flag) {
    std::vector<std::string> lines{"\"2.00\"",
                                   "\"Nonym\"",
                                   "\"" + clientIni + "\"",
                                   "\"" + flag + "\"",
                                   "\"1\"",
                                   "\"1\"",
                                   "\"[**] PACKS OFFERED. /MSG %N% XDCC SEND #N for autosend pack #N\"",
                                   "\"%T% Packs Offered. (%A%kb)  Type /CTCP %N% XDCC LIST for a list of files I'm "
                                   "offering.\"",
                                   "\"#%P% %D% [%F% file(s), %K%kb]\""};
    AppendEmptyPacks(lines, kPackCount);
    return lines;
}

std::string ListFileWith(const std::string& nickName, const std::vector<std::string>& descriptions) {
    std::vector<std::string> lines{
        "\"2.00\"",    "\"" + nickName + "\"", "\"C:\\MIRC\\MIRC.INI\"", "\"0\"", "\"1\"", "\"1\"", "\"top\"",
        "\"summary\"", "\"#%P% %D%\""};
    for (int p = 1; p <= kPackCount; ++p) {
        // Pack p takes entry p - 1, and packs past the end of the list get an empty description.
        // Entries beyond kPackCount are ignored.
        const std::string description = p <= static_cast<int>(descriptions.size()) ? descriptions[p - 1] : "";
        lines.insert(lines.end(), {"\"0\"", "\"" + description + "\"", "\"0\"", "\"^DONE^\",\"^DONE^\""});
    }
    return JoinCrLf(lines);
}

std::string SampleClientIni() {
    return JoinCrLf({"[mirc]", "user=Tester", "", "[aliases]", "alias0=/op /mode # +o $1", "", "[commands]",
                     "cm0=1:PING:/notice $nick pong", ""});
}

// The path goes in twice, the second time with the suffix of the kept copy. Lone CRs, not CR LF,
// part the lines, so a comparison must keep them.
std::string SetUpNotice(const std::string& clientIni) {
    return "mIRC is now set up\rPackwise has changed " + clientIni +
           ". The file as it was before Packwise first changed it is kept as " + clientIni +
           ".before-packwise\rYou will have to exit mIRC and restart it for these changes to work";
}

} // namespace pkw::test
