/*
 * Checks files one by one and puts those that fit into the free slots of a pack, then names the
 * others in a single message. Each path goes through the test of its text, the mapping to a native
 * path and the look at the file itself, and the first failure gives the reason shown. The pack
 * stores the path as it was given, while the length is measured through the native one. A drop
 * runs the whole chain: fill, redraw, report.
 */
#include "editor/PutFiles.h"

#include "model/PackFigures.h"
#include "model/TextFlags.h"
#include "platform/Ascii.h"
#include "platform/ClientView.h"
#include "platform/ReadableFile.h"

#include <algorithm>

namespace pkw {
namespace {

using ascii::Decimal;

constexpr std::size_t kNamedAtMost = 10;

std::string Count(std::size_t n) {
    return Decimal(static_cast<long long>(n));
}

} // namespace

std::optional<std::string> PathRefusalReason(std::string_view path) {
    const bool full = (!path.empty() && path.front() == '/') || IsDosPath(path);
    if (!full) {
        return "is not a full path, which mIRC could not find";
    }
    if (path.find('"') != std::string_view::npos) {
        return "holds a double quote, which an offer list file cannot hold";
    }
    if (path.find_first_of("\r\n") != std::string_view::npos) {
        return "holds a line break, which an offer list file cannot hold";
    }
    return std::nullopt;
}

std::string ShownPath(std::string_view path) {
    std::string shown(path);
    // Each character is replaced on its own, so a CR LF pair shows as two question marks.
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return c == '\r' || c == '\n'; }, '?');
    return shown;
}

bool TakesFiles(const Pack& pack) {
    return !IsComment(pack);
}

FileForPack CheckFileForPack(const std::string& path, const Environment& env) {
    using Verdict = FileForPack::Verdict;
    FileForPack checked;
    if (const std::optional<std::string> reason = PathRefusalReason(path)) {
        checked.verdict = Verdict::PathRefused;
        checked.why = "cannot go into a pack: its path " + *reason;
        return checked;
    }
    const std::optional<std::string> native = NativePathOf(path, env.WinePrefix, CodePage(env.CodePage));
    if (!native) {
        // A DOS path whose drive has no folder behind it; looked up as it stands, it would name a relative path.
        checked.verdict = Verdict::Unreadable;
        checked.why = "is on a drive that Wine does not map";
        checked.error = FileError{FileAction::Read, path, "It is on a drive that Wine does not map"};
        return checked;
    }
    ReadableFile found = LookAtFile(*native);
    if (found.kind == ReadableFile::Kind::Readable) {
        checked.length = found.length;
        return checked;
    }
    const bool folder = found.kind == ReadableFile::Kind::Folder;
    checked.verdict = folder ? Verdict::Folder : Verdict::Unreadable;
    // The reason is copied into the text here, before the next line moves the error away.
    checked.why = folder ? "is a folder, not a file" : "cannot be read: " + found.error.reason;
    checked.error = std::move(found.error);
    return checked;
}

PutResult PutFilesIntoPack(Model& model, const Environment& env, int n, const std::vector<std::string>& paths) {
    Pack& pack = model.List.Packs[n];
    PutResult result;
    if (!TakesFiles(pack)) {
        result.refused = true;
        return result;
    }
    // Slots count from 1 and the search never goes back: with slots 1 and 3 taken, the first two
    // files that fit go to 2 and 4.
    int slot = 1;
    for (const std::string& path : paths) {
        const FileForPack checked = CheckFileForPack(path, env);
        if (checked.verdict != FileForPack::Verdict::Fits) {
            result.leftOut.push_back({path, checked.why});
            continue;
        }
        // The bound is tested first, so no slot past kSlotCount is read. A slot filled in the
        // previous round now has a name and is passed over.
        while (slot <= kSlotCount && !pack.Files[slot].FileName.empty()) {
            ++slot;
        }
        // Once the pack is full, slot stays at kSlotCount + 1. Later files are still checked, so
        // an unreadable one is reported as such and not as lacking room.
        if (slot > kSlotCount) {
            result.leftOut.push_back({path, "did not fit: pack " + Decimal(n) + " has no free slot left"});
            continue;
        }
        pack.Files[slot] = {path, Decimal(checked.length)};
        result.filledSlots.push_back(slot);
    }
    if (!result.filledSlots.empty()) {
        pack.SizeBytes = SumOfFileSizes(pack);
    }
    return result;
}

void ReportLeftOut(Messages& messages, int n, std::size_t offered, const PutResult& result) {
    const std::size_t left = result.leftOut.size();
    if (left == 0) {
        return;
    }
    std::string text = Count(left) + " of " + Count(offered) + (offered == 1 ? " file" : " files") +
                       (left == 1 ? " was" : " were") + " not put into pack " + Decimal(n) + ":";
    for (std::size_t i = 0; i < std::min(left, kNamedAtMost); ++i) {
        text += "\r" + ShownPath(result.leftOut[i].path) + " " + result.leftOut[i].why + ".";
    }
    // With 12 files left out, ten are named and the last line says "and 2 more."
    if (left > kNamedAtMost) {
        text += "\rand " + Count(left - kNamedAtMost) + " more.";
    }
    messages.Show(text, "Notice", MessageIcon::Information, MessageButtons::Ok);
}

bool DropFilesOnPack(Model& model, const Environment& env, Messages& messages, int n,
                     const std::vector<std::string>& paths, const std::vector<LeftOutFile>& notLocal,
                     const std::function<void()>& redraw) {
    // Tested before CurrentPack is set, so a refused drop leaves the current pack as it was and
    // draws nothing.
    if (!TakesFiles(model.List.Packs[n])) {
        return false;
    }
    model.CurrentPack = n;
    PutResult result = PutFilesIntoPack(model, env, n, paths);
    // These come after the files that failed the checks, so beyond ten they are the first to go
    // unnamed.
    result.leftOut.insert(result.leftOut.end(), notLocal.begin(), notLocal.end());
    redraw();
    ReportLeftOut(messages, n, paths.size() + notLocal.size(), result);
    return true;
}

} // namespace pkw
