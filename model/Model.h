#pragma once

#include "model/Numbered.h"

#include <array>
#include <string>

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

// PackLinesMode: "1" sends the XDCC LIST answer in one notice, "2" a notice per pack, "3" packs the pack lines into
// as few notices as fit.
// Any other value reads as one line, so a list in packed mode degrades to one line in an older reader, which knows
// only "2".
inline constexpr const char* kOneLineMode = "1";
inline constexpr const char* kMultiLineMode = "2";
inline constexpr const char* kPackedLinesMode = "3";

// Every value is a byte string exactly as the list file stores it: sizes as decimal digits, flags as "1"/"0".
// model/TextFlags.h reads and writes the flags by meaning.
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

// The eight header values a list file stores after its version, in file order.
inline constexpr std::array<std::string ListSettings::*, 8> kStoredSettings = {
    &ListSettings::NickName,     &ListSettings::ClientIniPath, &ListSettings::ClientOptionFlag,
    &ListSettings::XdccListFlag, &ListSettings::PackLinesMode, &ListSettings::TopMessage,
    &ListSettings::SummaryLine,  &ListSettings::PackLine};

struct OfferList {
    ListSettings Settings;
    Numbered<Pack, kPackCount> Packs;
    bool operator==(const OfferList&) const = default;
};

// What the program holds while it runs: the list in memory, which list and which pack are current, and the file
// slot selected in each pack. Windows and operations get it by reference.
struct Model {
    OfferList List;
    // The list as it was when it was last read from its file, created or completely saved: the list in memory has
    // changes that are not saved when it differs from this.
    OfferList StoredList;
    // The list's file was not read whole when it was loaded: what the list in memory lacks of it is still only in
    // that file, so Save keeps the file aside before it replaces it.
    bool FileReadInPart = false;
    Numbered<int, kPackCount> SelectedFile = AllOnes();
    int CurrentPack = 1;
    int CurrentList = 1;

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

} // namespace pkw
