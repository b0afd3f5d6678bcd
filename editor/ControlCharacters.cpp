/*
 * Scans the texts of a list for stray control characters and gathers what it finds into one
 * message. ReportControlCharacters goes through the settings, then the packs and their slots by
 * number, and Look appends a line for each text that holds any. The gathered string staying empty
 * is what tells it that no message is due.
 */
#include "editor/ControlCharacters.h"

#include "platform/Ascii.h"

#include <algorithm>

namespace pkw {
namespace {

using ascii::Decimal;

// Bold, colour, hex colour, plain, monospace, reverse, italic, strike-through, underline; and the tab.
constexpr std::string_view kFormatting = "\x02\x03\x04\x0F\x11\x16\x1D\x1E\x1F\t";

std::string Named(unsigned char c) {
    return c == 0 ? "NUL" : "character " + Decimal(c);
}

void Look(std::string& text, const std::string& where, std::string_view field) {
    // The line break comes before each finding, so the message's opening sentence can be followed
    // directly by the gathered text.
    const std::vector<unsigned char> found = StrayControlCharacters(field);
    if (found.empty()) {
        return;
    }
    std::string names;
    // Joins the names as a sentence would: 0, 1 and 7 give "NUL, character 1 and character 7"; a
    // single one gets no separator.
    for (std::size_t i = 0; i < found.size(); ++i) {
        names += i == 0 ? "" : i + 1 == found.size() ? " and " : ", ";
        names += Named(found[i]);
    }
    text += "\r" + where + " holds " + names + ".";
}

} // namespace

std::vector<unsigned char> StrayControlCharacters(std::string_view text) {
    std::vector<unsigned char> found;
    for (const char c : text) {
        // Where char is signed, a byte such as 0xE9 is negative and would pass for one below 0x20
        // without this cast.
        const auto byte = static_cast<unsigned char>(c);
        const bool control = byte < 0x20 || byte == 0x7F;
        if (control && kFormatting.find(c) == std::string_view::npos &&
            std::find(found.begin(), found.end(), byte) == found.end()) {
            found.push_back(byte);
        }
    }
    return found;
}

void ReportControlCharacters(Messages& messages, const OfferList& list, int n) {
    std::string places;
    const ListSettings& settings = list.Settings;
    Look(places, "The nickname", settings.NickName);
    Look(places, "The client INI path", settings.ClientIniPath);
    Look(places, "The Top Message template", settings.TopMessage);
    Look(places, "The Offer Summary Line template", settings.SummaryLine);
    Look(places, "The XDCC Pack Lines template", settings.PackLine);
    for (int p = 1; p <= kPackCount; ++p) {
        const Pack& pack = list.Packs[p];
        Look(places, "Pack " + Decimal(p) + "'s description", pack.Description);
        for (int s = 1; s <= kSlotCount; ++s) {
            Look(places, "Pack " + Decimal(p) + ", file " + Decimal(s) + "'s path", pack.Files[s].FileName);
        }
    }
    if (places.empty()) {
        return;
    }
    messages.Show("Offer List #" + Decimal(n) + " holds control characters that mIRC does not show as text:" + places +
                      "\rSave leaves NUL characters out of the files mIRC reads. Change these texts unless they are "
                      "meant so.",
                  "Load", MessageIcon::Information, MessageButtons::Ok);
}

} // namespace pkw
