#pragma once

#include "model/Model.h"

#include <string>
#include <vector>

namespace pkw::test {

// A list with the default templates, nickname "Tester", XDCC LIST on in one line, and replies that close the
// private window first (option character "0"). No pack is offered.
inline Model EmptyOffer() {
    Model model;
    model.List.Settings = DefaultSettings("/client/mirc.ini", "0");
    model.List.Settings.NickName = "Tester";
    return model;
}

inline void PutFile(Pack& pack, int slot, const std::string& name, const std::string& size) {
    pack.Files[slot].FileName = name;
    pack.Files[slot].FileSize = size;
}

// Pack 1 "Utilities" (26399 bytes, two files), pack 2 a comment, pack 3 "Game demo" (999 bytes, one file).
inline Model UtilitiesAndGameDemo() {
    Model model = EmptyOffer();
    Pack& utilities = model.List.Packs[1];
    utilities.Description = "Utilities";
    utilities.SizeBytes = "26399";
    PutFile(utilities, 1, "/UTIL/A.ZIP", "20000");
    PutFile(utilities, 2, "/UTIL/B.ZIP", "6399");
    Pack& comment = model.List.Packs[2];
    comment.Description = "-- games below, %P% stays --";
    comment.CommentFlag = "1";
    Pack& demo = model.List.Packs[3];
    demo.Description = "Game demo";
    demo.SizeBytes = "999";
    PutFile(demo, 1, "/G/DEMO.ZIP", "999");
    return model;
}

// One pack "Tools" with one file of 2285 bytes; replies without "/closemsg" (option character "1").
inline Model OneTool() {
    Model model = EmptyOffer();
    model.List.Settings.ClientOptionFlag = "1";
    Pack& tools = model.List.Packs[1];
    tools.Description = "Tools";
    tools.SizeBytes = "2285";
    PutFile(tools, 1, "/t/tool.zip", "2285");
    return model;
}

inline std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

} // namespace pkw::test
