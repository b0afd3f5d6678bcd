// Prints the lines that the preview predicts for a list of the relay test, and what it predicts a server kind does
// with each part, for the socket clients of test_relay.py to send through a real IRC server and compare.
//
// Usage: irc_preview_lines SENDER RECEIVER CHANNEL USER HOST 6|22 one-line|multi-line|packed KIND
// Rows, tab-separated:
//   PART index part NOTICE|PRIVMSG outcome line cutAt arriving survives seconds
//     (part: list, message, version, offer, summary; outcome: whole, cut, dropped, closed)
//   LINE index text-in-hex arrives-in-hex cut|whole relayed-bytes sent-bytes

#include "clientscript/Preview.h"
#include "clientscript/ServerVerdicts.h"
#include "tests/support/Samples.h"
#include "tests/support/Scripts.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

using namespace pkw;

// Six packs whose one-line XDCC LIST answer fills most of a line: over what arrives after a long sender's prefix, yet
// short enough for the client to send. 8-bit text (Windows-1252 "é") and a long comment, which /pkw plays.
OfferList SixPacks() {
    OfferList list = test::EmptyOffer().List;
    for (int n = 1; n <= 6; ++n) {
        Pack& pack = list.Packs[n];
        pack.Description = "Caf\xE9 tunes, volume " + std::to_string(n) + ": songs from the open-mic nights";
        pack.SizeBytes = std::to_string(100000 * n + 23456);
        test::PutFile(pack, 1, "/offer/volume" + std::to_string(n) + ".zip", pack.SizeBytes);
    }
    Pack& comment = list.Packs[7];
    comment.CommentFlag = "1";
    for (int i = 1; comment.Description.size() < 470; ++i) {
        comment.Description += "comment " + std::to_string(i) + " ";
    }
    return list;
}

std::string Hex(std::string_view bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

const char* PartName(PreviewPart::Kind kind) {
    switch (kind) {
    case PreviewPart::Kind::ListAnswer:
        return "list";
    case PreviewPart::Kind::MessageListAnswer:
        return "message";
    case PreviewPart::Kind::VersionAnswer:
        return "version";
    case PreviewPart::Kind::OfferDisplay:
        return "offer";
    case PreviewPart::Kind::SummaryDisplay:
        return "summary";
    }
    return "?";
}

const char* OutcomeName(Verdict::Outcome outcome) {
    switch (outcome) {
    case Verdict::Outcome::Whole:
        return "whole";
    case Verdict::Outcome::Cut:
        return "cut";
    case Verdict::Outcome::Dropped:
        return "dropped";
    case Verdict::Outcome::Closed:
        return "closed";
    }
    return "?";
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc == 9 ? argv[7] : "";
    const auto kind = std::find_if(kServerKinds.begin(), kServerKinds.end(),
                                   [&](const ServerKind& each) { return argc == 9 && each.name == argv[8]; });
    if (kind == kServerKinds.end() || (mode != "one-line" && mode != "multi-line" && mode != "packed")) {
        std::fputs("usage: irc_preview_lines SENDER RECEIVER CHANNEL USER HOST 6|22 one-line|multi-line|packed KIND\n",
                   stderr);
        return 2;
    }
    OfferList list = std::string_view(argv[6]) == "22" ? test::LongFullOffer().List : SixPacks();
    list.Settings.NickName = argv[1];
    list.Settings.PackLinesMode = mode == "multi-line" ? kMultiLineMode : mode == "packed" ? kPackedLinesMode : "1";
    const Audience audience{argv[2], argv[3], argv[4], argv[5]};
    const Preview preview = PreviewOf(list, test::PlanFor(list), audience);
    const std::vector<PreviewLine>& answer = preview.parts.front().lines; // the answer to XDCC LIST comes first
    for (std::size_t index = 0; index < preview.parts.size(); ++index) {
        const PreviewPart& part = preview.parts[index];
        const bool played = part.delivery == Delivery::ChannelMessage;
        const Verdict verdict = VerdictOf(*kind, part.lines, part.delivery, &answer);
        std::printf("PART\t%zu\t%s\t%s\t%s\t%zu\t%zu\t%zu%s\t%zu\t%.1f\n", index, PartName(part.kind),
                    played ? "PRIVMSG" : "NOTICE", OutcomeName(verdict.outcome), verdict.line, verdict.cutAt,
                    verdict.arriving, verdict.atLeast ? "+" : "", verdict.survives, verdict.seconds);
        for (const PreviewLine& line : part.lines) {
            std::printf("LINE\t%zu\t%s\t%s\t%s\t%zu\t%zu\n", index, Hex(line.text).c_str(),
                        Hex(line.Received()).c_str(), line.Cut() ? "cut" : "whole", line.measure.relayedBytes,
                        line.measure.sentBytes);
        }
    }
    return 0;
}
