#pragma once

#include "model/Numbered.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pkw {

inline constexpr int kPackCount = 22;
inline constexpr int kSlotCount = 22;
inline constexpr int kListCount = 10;

inline constexpr const char* kFormatVersion = "2.00";
inline constexpr const char* kDefaultNickName = "Nonym";
inline constexpr const char* kDefaultTopMessage = "[**] PACKS OFFERED. /MSG %N% XDCC SEND #N for autosend pack #N";
inline constexpr const char* kDefaultSummaryLine =
    "%T% Packs Offered. (%A%kb)  Type /CTCP %N% XDCC LIST for a list of files I'm offering.";
inline constexpr const char* kDefaultPackLine = "#%P% %D% [%F% file(s), %K%kb]";

// Every value is a byte string exactly as the list file stores it: sizes as decimal digits, flags as "1"/"0".
struct PackFile {
    std::string FileName; // full path; "" marks an empty slot
    std::string FileSize; // bytes, taken when the file was picked
    bool operator==(const PackFile&) const = default;
};

struct Pack {
    std::string Description;
    std::string SizeBytes = "0";
    std::string CommentFlag = "0";
    Numbered<PackFile, kSlotCount> Files;
    bool operator==(const Pack&) const = default;
};

// The nine header values of a list file, in file order.
struct ListSettings {
    std::string FormatVersion;
    std::string NickName;
    std::string ClientIniPath;
    std::string ClientOptionFlag;
    std::string XdccListFlag;
    std::string PackLinesMode;
    std::string TopMessage;
    std::string SummaryLine;
    std::string PackLine;
    bool operator==(const ListSettings&) const = default;
};

struct OfferList {
    ListSettings Settings;
    Numbered<Pack, kPackCount> Packs;
    bool operator==(const OfferList&) const = default;
};

// The one shared state of the program: the list in memory and the run-time values. Windows get it by reference.
struct Model {
    OfferList List;

    Numbered<int, kPackCount> SelectedFile = AllOnes();
    int CurrentPack = 1;
    int CurrentList = 1;
    bool Loading = false;
    std::string ProgramDir; // ends in the separator; every file of the program's own lives here
    std::string WindowsDir; // ends in the separator
    std::string PickedPath; // valid only while PickCancelled is false after a pick
    bool PickCancelled = false;
    std::string PickerLastDir; // the picker's directory after its last successful OK; memory only
    int ExpandPack = 0;        // the pack that the pack-line variables refer to; set before each ExpandPackLine

    static Numbered<int, kPackCount> AllOnes() {
        Numbered<int, kPackCount> ones;
        ones.items.fill(1);
        return ones;
    }
};

// The default header of a new list: version "2.00", "Nonym", the given client INI path and option flag,
// XDCC LIST on, one-line replies, and the three default templates.
ListSettings DefaultSettings(const std::string& clientIniPath, const std::string& clientOptionFlag);

// Empties every pack: no description, size "0", not a comment, no files. Settings and run-time values stay.
void ClearPacks(OfferList& list);
void ClearPack(Pack& pack);

// Numeric value of a size text: its leading decimal digits after leading blanks, 64-bit; anything else is 0.
std::int64_t NumericValue(std::string_view text);

// Sum of the numeric values of the pack's FileSize values, as plain digits.
std::string SumOfFileSizes(const Pack& pack);

// Text typed by the user on its way into the model: a double quote cannot be stored in a list file, so it becomes
// an apostrophe; a line break (CR or LF, pasted into a box) would split a line of every file the text goes into,
// so it becomes a blank.
std::string TextForModel(std::string_view typed);

} // namespace pkw
