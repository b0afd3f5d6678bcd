#pragma once

#include "bench/support/ClientIniGenerator.h"

#include <cstdint>
#include <string>

namespace pkw::bench {

// Where generated inputs and scratch files go: $PKW_BENCH_DATA, else /tmp/pkw-bench/. Never the source tree.
std::string DataDirectory();

// A directory below the data directory, created when missing, ending in "/".
std::string WorkDirectory(const std::string& name);

// The client INI file of this shape and size, generated when missing and set up once, so that every later set-up
// leaves it as it is and every figure of that size reads the same bytes.
std::string PreparedClientIni(IniShape shape, std::int64_t bytes);

// "64K", "1M", "16M", "128M".
std::string SizeName(std::int64_t bytes);

// Peak resident memory of this process so far, in KiB (the high-water mark since it started).
long PeakResidentKib();

} // namespace pkw::bench
