// Prints the lines that the preview predicts for the relay test's list, one row per line, for the socket clients of
// test_relay.py to send through a real IRC server and compare with what arrives.
//
// Usage: irc_preview_lines SENDER RECEIVER CHANNEL USER HOST one-line|multi-line
// Row: NOTICE|PRIVMSG, TAB, the text in hex, TAB, what arrives of it in hex, TAB, "cut" or "whole", TAB, the
// relayed line's bytes, TAB, the bytes of the client's own line.

#include "clientscript/Preview.h"
#include "tests/support/Samples.h"
#include "tests/support/Scripts.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

using namespace pkw;

// Six packs whose one-line XDCC LIST answer fills most of a line: over what arrives after a long sender's prefix, yet
// short enough for the client to send. 8-bit text (Windows-1252 "é") and a long comment, which /pkw plays.
OfferList RelayTestList(const std::string& sender) {
    OfferList list = test::EmptyOffer().List;
    list.Settings.NickName = sender;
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

} // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fputs("usage: irc_preview_lines SENDER RECEIVER CHANNEL USER HOST one-line|multi-line\n", stderr);
        return 2;
    }
    OfferList list = RelayTestList(argv[1]);
    list.Settings.PackLinesMode = std::string_view(argv[6]) == "multi-line" ? "2" : "1";
    const Audience audience{argv[2], argv[3], argv[4], argv[5]};
    const Preview preview = PreviewOf(list, test::PlanFor(list), audience);
    for (const PreviewPart& part : preview.parts) {
        for (const PreviewLine& line : part.lines) {
            std::printf("%s\t%s\t%s\t%s\t%zu\t%zu\n", part.delivery == Delivery::Notice ? "NOTICE" : "PRIVMSG",
                        Hex(line.text).c_str(), Hex(line.Received()).c_str(), line.Cut() ? "cut" : "whole",
                        line.measure.relayedBytes, line.measure.sentBytes);
        }
    }
    return 0;
}
