#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Files for tests, fuzz targets and benchmarks. Nothing here depends on a test framework: what cannot be done
// throws std::runtime_error, which a test reports as its failure.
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

std::string ReadFile(const std::string& path); // whole file as bytes; "" when missing
void WriteFile(const std::string& path, std::string_view bytes);
// Dates the file's last write an hour back, as a file mIRC wrote long ago: a read of the client INI file counts
// only once the file has been left alone for a moment, which a file written just now makes the reader wait for.
void LeaveAlone(const std::string& path);
std::string Fixture(const std::string& name); // the bytes of tests/fixtures/<name>

// Each line followed by CR LF, and the inverse, which refuses a bare LF or CR and a last line without CR LF.
std::string JoinCrLf(const std::vector<std::string>& lines);
std::vector<std::string> SplitCrLf(const std::string& bytes);

// Every regular file below `dir` (relative path) with its bytes, for "nothing on disk changed" checks.
std::vector<std::pair<std::string, std::string>> Snapshot(const std::filesystem::path& dir);

// ASCII text as UTF-16, as an editor saves it: little- or big-endian, with or without its byte-order mark.
enum class Utf16Form { LittleEndianMarked, BigEndianMarked, LittleEndianUnmarked };
std::string AsUtf16(const std::string& ascii, Utf16Form form);

// Each form by name, for the tables of cases that run over all of them.
struct Utf16Case {
    const char* name;
    Utf16Form form;
};
inline constexpr Utf16Case kUtf16Cases[] = {{"little_endian_with_mark", Utf16Form::LittleEndianMarked},
                                            {"big_endian_with_mark", Utf16Form::BigEndianMarked},
                                            {"little_endian_without_mark", Utf16Form::LittleEndianUnmarked}};
void PrintTo(const Utf16Case& row, std::ostream* os);

} // namespace pkw::test
