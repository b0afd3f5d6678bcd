/*
 * Turns fuzz input into models and gives the targets a scratch folder and a way to report a broken
 * property. Both model builders share FillPacks and differ in what they let in: AnyModel takes the
 * drawn bytes as they come, ProgramModel passes them through the program's own rules. The order of
 * the draws decides which model an input gives, so a reordering changes what saved inputs stand
 * for.
 */
#include "tests/fuzz/FuzzSupport.h"

#include "editor/PackOperations.h"
#include "model/PackFigures.h"
#include "model/StorableText.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace pkw::fuzz {
namespace {

std::string MakeScratchDir() {
    // mkdtemp writes the final name over the X's in the string's own buffer, so the pattern must
    // be writable.
    std::string pattern = (std::filesystem::temp_directory_path() / "pkwfuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        Fail("cannot create a scratch folder under " + std::filesystem::temp_directory_path().string());
    }
    // The exit handler is a plain function and cannot capture, so the path is static. It is built
    // before the handler is registered, and exit works in reverse order, so it still exists when
    // the handler runs.
    static std::string removed;
    removed = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(removed, ignored);
    });
    return pattern + "/";
}

std::string Pick(FuzzedDataProvider& data, std::initializer_list<const char*> usual, std::size_t limit) {
    // One choice more than there are usual texts: with {"0", "1"}, a 0 or 1 takes that text and a
    // 2 draws any bytes up to limit.
    const std::size_t choice = data.ConsumeIntegralInRange<std::size_t>(0, usual.size());
    return choice < usual.size() ? std::string(usual.begin()[choice]) : data.ConsumeRandomLengthString(limit);
}

std::string Digits(FuzzedDataProvider& data) {
    // The shift spreads the lengths: by 63 it leaves 0 or 1, by 0 it leaves up to 20 digits.
    return std::to_string(data.ConsumeIntegral<std::uint64_t>() >> data.ConsumeIntegralInRange(0, 63));
}

// Packs filled in any order, with gaps between the used slots, as editing leaves them.
template <typename MakePack> void FillPacks(FuzzedDataProvider& data, Model& model, MakePack makePack) {
    for (Pack& pack : model.List.Packs) {
        if (data.remaining_bytes() == 0) {
            return;
        }
        if (data.ConsumeBool()) {
            makePack(pack);
        }
    }
}

} // namespace

void Fail(const std::string& what) {
    std::fprintf(stderr, "\nPROPERTY BROKEN: %s\n", what.c_str());
    // abort runs no exit handlers, so the scratch folder stays behind after a broken property.
    std::abort();
}

const std::string& ScratchDir() {
    static const std::string dir = MakeScratchDir();
    return dir;
}

bool IsUtf16(std::string_view bytes) {
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") {
        return true;
    }
    const std::vector<std::string> lines = SplitLines(bytes);
    // A NUL in the ninth line or later does not count.
    for (std::size_t i = 0; i < lines.size() && i < 8; ++i) {
        if (lines[i].find('\0') != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::pair<std::string_view, std::string_view> SplitInput(const std::uint8_t* data, std::size_t size,
                                                         std::string_view separator) {
    // Both parts are views into data, valid only as long as the caller's buffer.
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t at = input.find(separator);
    if (at == std::string_view::npos) {
        return {input, {}};
    }
    return {input.substr(0, at), input.substr(at + separator.size())};
}

Model AnyModel(FuzzedDataProvider& data) {
    Model model;
    ListSettings& s = model.List.Settings;
    for (std::string* value : {&s.FormatVersion, &s.NickName, &s.ClientIniPath, &s.ClientOptionFlag, &s.XdccListFlag,
                               &s.PackLinesMode, &s.TopMessage, &s.SummaryLine, &s.PackLine}) {
        *value = data.ConsumeRandomLengthString(48);
    }
    FillPacks(data, model, [&](Pack& pack) {
        pack.CommentFlag = Pick(data, {"0", "1", ""}, 8);
        pack.Description = data.ConsumeRandomLengthString(64);
        pack.SizeBytes = data.ConsumeRandomLengthString(24);
        // n counts draws, not filled slots: two draws can hit the same slot, and the later one
        // wins.
        for (int n = data.ConsumeIntegralInRange(0, kSlotCount); n > 0; --n) {
            PackFile& slot = pack.Files[data.ConsumeIntegralInRange(1, kSlotCount)];
            slot.FileName = data.ConsumeRandomLengthString(48);
            slot.FileSize = data.ConsumeRandomLengthString(24);
        }
    });
    return model;
}

Model ProgramModel(FuzzedDataProvider& data) {
    Model model;
    ListSettings& s = model.List.Settings;
    s = DefaultSettings("/client/mirc.ini", Pick(data, {"0", "1"}, 4));
    s.NickName = StorableText(data.ConsumeRandomLengthString(32));
    // Save refuses the default nickname, so a model that kept it could not be saved.
    if (s.NickName == kDefaultNickName) {
        s.NickName += "_";
    }
    s.XdccListFlag = Pick(data, {"1", "0"}, 4);
    s.PackLinesMode = Pick(data, {"1", "2"}, 4);
    for (std::string* value : {&s.TopMessage, &s.SummaryLine, &s.PackLine}) {
        if (data.ConsumeBool()) {
            *value = StorableText(data.ConsumeRandomLengthString(96));
        }
    }
    model.CurrentList = data.ConsumeIntegralInRange(1, kListCount);
    FillPacks(data, model, [&](Pack& pack) {
        pack.CommentFlag = Pick(data, {"0", "1"}, 4);
        pack.Description = StorableText(data.ConsumeRandomLengthString(64));
        for (int n = data.ConsumeIntegralInRange(0, kSlotCount); n > 0; --n) {
            const std::string path = "/" + data.ConsumeRandomLengthString(48);
            if (!PickRefusal(path)) {
                pack.Files[data.ConsumeIntegralInRange(1, kSlotCount)] = PackFile{path, Digits(data)};
            }
        }
        // The stored size may be the sum of the files or unrelated to them, so both cases get
        // tried.
        pack.SizeBytes = data.ConsumeBool() ? SumOfFileSizes(pack) : Digits(data);
    });
    return model;
}

} // namespace pkw::fuzz
