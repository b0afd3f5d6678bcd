#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "model/FilePicker.h"
#include "model/Model.h"
#include "platform/Messages.h"

namespace pkw::test {

// A fresh, empty directory under the system's temporary folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The directory as the program's directory values hold it: ending in "/".
    std::string dir() const { return path_.string() + "/"; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Records every message the code shows and answers from a script (Ok, or the next queued answer).
class RecordingMessages : public Messages {
public:
    struct Shown {
        std::string text;
        std::string title;
        MessageIcon icon;
        MessageButtons buttons;
    };

    MessageAnswer Show(const std::string& text, const std::string& title, MessageIcon icon,
                       MessageButtons buttons) override;
    void Beep() override { ++beeps; }

    std::deque<MessageAnswer> answers; // taken in order; when empty: Ok, or Yes for a Yes/No question
    std::vector<Shown> shown;
    int beeps = 0;
};

// Answers the picker from a script: each entry is a path to confirm, or Cancel.
class ScriptedPicker : public FilePicker {
public:
    static std::string Cancel() { return std::string("\x01" "cancel"); }
    void Pick(Model& model) override;

    std::deque<std::string> answers; // an empty queue cancels
    int opened = 0;
};

std::string ReadFile(const std::string& path);          // whole file as bytes; "" when missing
void WriteFile(const std::string& path, const std::string& bytes);
std::string JoinCrLf(const std::vector<std::string>& lines); // each line followed by CR LF
std::vector<std::string> SplitCrLf(const std::string& bytes);  // the inverse; fails the test on a bare LF or CR
std::string Fixture(const std::string& name);           // the bytes of tests/fixtures/<name>

// ASCII text as UTF-16, as an editor saves it: little- or big-endian, with or without its byte-order mark.
enum class Utf16Form { LittleEndianMarked, BigEndianMarked, LittleEndianUnmarked };
std::string AsUtf16(const std::string& ascii, Utf16Form form);

// Every regular file below `dir` with its bytes, for "nothing on disk changed" checks.
std::vector<std::pair<std::string, std::string>> Snapshot(const std::filesystem::path& dir);

} // namespace pkw::test
