#pragma once

#include <string>

namespace pkw {

// The folder that holds the offer lists and every file written for the client.
struct ProgramFolder {
    std::string path;    // ends in "/"; empty when there is none
    std::string problem; // when there is none: why, as a message for the user
};

// A build installed into its own folder keeps its files in `executableDir`, beside the executable. A build
// installed system-wide (`inHome`) keeps them in the folder named by PACKWISE_HOME, else in HOME's "packwise/"
// (given as the variables' values, either may be null or empty), and makes that folder when it is missing.
ProgramFolder FindProgramFolder(bool inHome, const std::string& executableDir, const char* packwiseHome,
                                const char* home);

// The home folder from the values of PACKWISE_HOME and HOME, absolute and ending in "/"; empty when neither is set.
std::string HomeProgramFolder(const char* packwiseHome, const char* home);

// Makes `folder` and any missing parents; a folder that is there already is left as it is.
ProgramFolder MakeProgramFolder(const std::string& folder);

} // namespace pkw
