#pragma once

#include "platform/FileError.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pkw::bench {

// Which client INI file to make.
enum class IniShape {
    // What years of use leave: a few settings sections, a run of user aliases (and the five of an earlier set-up),
    // rules in [commands] and [events] (some from an earlier save, some with VERSION), and mostly other sections
    // with short keys and some very long lines. The parts keep their share of the bytes at every size, so the
    // figures of different sizes compare.
    Realistic,
    // Nothing but rules, in both sections: the merge's worst case.
    RulesOnly,
};

std::string_view ShapeName(IniShape shape);

// Writes a client INI file of about `bytes` bytes (it stops at the first line end at or past the size), CR LF line
// ends. The same shape and size give the same bytes on every run.
FileStatus GenerateClientIni(const std::string& path, IniShape shape, std::int64_t bytes);

} // namespace pkw::bench
