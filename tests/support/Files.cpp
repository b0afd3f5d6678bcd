/*
 * Gives tests a scratch folder on disk and helpers that write, read and compare files byte by
 * byte. A TempDir owns its folder from construction to destruction; the free functions keep no
 * state between calls. Snapshot reads through ReadFile, which yields "" for a file it cannot open,
 * while Fixture throws in that case.
 */
#include "tests/support/Files.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace pkw::test {

TempDir::TempDir() {
    // mkdtemp overwrites the six X in place, so the pattern must be a writable string, and it
    // holds the real name only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "pkwtest-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary directory");
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // A test may have taken the write permission away; give it back so that the folder can go.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    for (auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
        // Setting permissions follows a symbolic link, so without this check the change would land
        // on the link's target, which may lie outside the folder.
        if (!entry.is_symlink()) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
    }
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

void LeaveAlone(const std::string& path) {
    std::error_code ignored;
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1),
                                     ignored);
}

std::string Fixture(const std::string& name) {
    const std::string path = std::string(PKW_FIXTURES) + "/" + name;
    // Checked here rather than read through ReadFile, where a missing fixture would pass for an
    // empty one.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("missing fixture " + path);
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

// Cuts at each CR LF pair and then looks for a stray CR or LF within the piece. "a\r\nb\r\n" cuts
// at 1 and 4 and gives "a", "b"; "a\nb\r\n" cuts at 3 and throws, because the piece "a\nb" holds a
// bare LF. Empty input gives no lines.
std::vector<std::string> SplitCrLf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            throw std::runtime_error("last line has no CR LF: " + bytes.substr(start));
        }
        std::string line = bytes.substr(start, end - start);
        if (line.find_first_of("\r\n") != std::string::npos) {
            throw std::runtime_error("bare CR or LF inside: " + line);
        }
        lines.push_back(std::move(line));
        start = end + 2;
    }
    return lines;
}

std::vector<std::pair<std::string, std::string>> Snapshot(const std::filesystem::path& dir) {
    std::vector<std::pair<std::string, std::string>> files;
    std::error_code ignored;
    for (auto& entry : std::filesystem::recursive_directory_iterator(dir, ignored)) {
        if (entry.is_regular_file()) {
            files.emplace_back(std::filesystem::relative(entry.path(), dir).string(), ReadFile(entry.path().string()));
        }
    }
    // Directory iteration has no fixed order; sorting lets two snapshots be compared with ==.
    std::sort(files.begin(), files.end());
    return files;
}

std::string AsUtf16(const std::string& ascii, Utf16Form form) {
    const bool big = form == Utf16Form::BigEndianMarked;
    std::string text;
    if (form != Utf16Form::LittleEndianUnmarked) {
        text += big ? "\xFE\xFF" : "\xFF\xFE";
    }
    for (char c : ascii) {
        // The braces build a string of exactly two chars, so the zero byte is kept: "A" becomes 00
        // 41 in big-endian and 41 00 in little-endian. The zero high byte is right only for ASCII
        // input.
        text += big ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return text;
}

void PrintTo(const Utf16Case& row, std::ostream* os) {
    *os << row.name;
}

} // namespace pkw::test
