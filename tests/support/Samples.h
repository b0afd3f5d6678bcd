#pragma once

#include "model/Model.h"
#include "platform/Environment.h"

#include <string>
#include <vector>

// The worlds and lists that tests start from, made once here.
namespace pkw::test {

// The places the program works with, for a program folder and a Wine prefix of the test's (both ending in "/"):
// the executable is "pkwwin" in the program folder, the code page 1252.
Environment TestEnvironment(const std::string& programDir, const std::string& winePrefix);

// List 1 with the default header but the nickname "Tester", and no packs.
Model TesterModel();

// The default templates, nickname "Tester", XDCC LIST on in one line, and replies that close the private window
// first (option character "0"); client INI file "/client/mirc.ini". No pack is offered.
Model EmptyOffer();
// Pack 1 "Utilities" (26399 bytes, two files), pack 2 a comment, pack 3 "Game demo" (999 bytes, one file).
Model UtilitiesAndGameDemo();
// One pack "Tools" with one file of 2285 bytes; replies without "/closemsg" (option character "1").
Model OneTool();

// All 22 packs offered, pack n "Pack n of the full offer" with one file /offer/packn.zip of n * 100000 bytes: its
// one-line XDCC LIST answer is far longer than an IRC line.
Model FullOffer();

// All 22 packs offered with 1 to 3 files each and descriptions of 44 to 60 bytes: the full list of the relay test,
// whose answer is 23 lines of about 2150 bytes in multi-line mode.
Model LongFullOffer();

void PutFile(Pack& pack, int slot, const std::string& name, const std::string& size);

// The nine header lines of `settings` as a list file stores them, and the four lines of each empty pack.
std::vector<std::string> HeaderLines(const ListSettings& settings);
void AppendEmptyPacks(std::vector<std::string>& lines, int count);

// The 97 lines of a new default list 1 for this client INI path and option flag.
std::vector<std::string> DefaultListOneLines(const std::string& clientIni, const std::string& flag = "0");

// A list file with this nickname and these descriptions for packs 1, 2, ... (no files).
std::string ListFileWith(const std::string& nickName, const std::vector<std::string>& descriptions);

// A small client INI file with one alias of the user's own and a remote section.
std::string SampleClientIni();

// The notice of a set-up that changed this client INI file, kept as it was beside it.
std::string SetUpNotice(const std::string& clientIni);

} // namespace pkw::test
