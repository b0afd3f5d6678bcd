#pragma once

#include "editor/Seams.h"
#include "model/Model.h"
#include "platform/Environment.h"
#include "platform/FileError.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Files on their way into a pack, picked one at a time (Pick File) or dropped from the desktop: each is checked and
// measured in the same way.
namespace pkw {

// Why a path cannot go into a pack, in words that follow "Its path ": only what an offer list file cannot store (a
// double quote, a line break) and a path that is neither a full native path nor a DOS path. Nothing when it can.
std::optional<std::string> PathRefusalReason(std::string_view path);

// A path as a message shows it: a line break would garble the message, so it shows as "?".
std::string ShownPath(std::string_view path);

// What a file would bring into a slot: its length, read where the client will find the file (a DOS path through
// the Wine prefix's drive mapping), or why it cannot go into a pack.
struct FileForPack {
    enum class Verdict { Fits, PathRefused, Folder, Unreadable };
    Verdict verdict = Verdict::Fits;
    std::int64_t length = 0;        // when it fits
    std::string why;                // otherwise, in words that follow the path: "is a folder, not a file"
    std::optional<FileError> error; // a folder or an unreadable file: why its length could not be read
};
FileForPack CheckFileForPack(const std::string& path, const Environment& env);

// Whether a pack takes files: a comment pack takes none.
bool TakesFiles(const Pack& pack);

struct LeftOutFile {
    std::string path;
    std::string why; // in words that follow the path
};

struct PutResult {
    bool refused = false;         // a comment pack, which takes no files: nothing changed
    std::vector<int> filledSlots; // the slots filled, in the order of the files put in
    std::vector<LeftOutFile> leftOut;
};

// Puts the files into the free slots of pack n, in order, each checked and measured as Pick File does it, and sums
// the pack. What cannot go into a pack, or finds no free slot left, is left out; a comment pack takes none.
PutResult PutFilesIntoPack(Model& model, const Environment& env, int n, const std::vector<std::string>& paths);

// Tells the user in one message how many of `offered` files were left out of pack n, and why each was; nothing when
// none was. Names at most ten of them.
void ReportLeftOut(Messages& messages, int n, std::size_t offered, const PutResult& result);

// Files dropped on pack n: it becomes the current pack and takes them (PutFilesIntoPack), `redraw` shows them, and
// then the user is told what was left out, over a window that already shows what went in, together with what the
// drop carried that is no file of this computer (`notLocal`: another computer's file, a web address), each counted
// among the files dropped. A comment pack refuses the drop as it refuses Pick File: nothing happens. Returns whether
// anything changed.
bool DropFilesOnPack(Model& model, const Environment& env, Messages& messages, int n,
                     const std::vector<std::string>& paths, const std::vector<LeftOutFile>& notLocal,
                     const std::function<void()>& redraw);

} // namespace pkw
