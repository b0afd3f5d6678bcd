#pragma once

#include "model/Model.h"

#include <string>
#include <vector>

namespace pkw::test {

// A model holding list 1 with the default header but the nickname "Tester", and no packs.
inline Model TesterModel() {
    Model model;
    model.List.Settings = DefaultSettings("C:\\MIRC\\MIRC.INI", "0");
    model.List.Settings.NickName = "Tester";
    return model;
}

// The nine header lines of `settings` as a list file stores them.
inline std::vector<std::string> HeaderLines(const ListSettings& s) {
    std::vector<std::string> lines{"\"2.00\""};
    for (const std::string* value : {&s.NickName, &s.ClientIniPath, &s.ClientOptionFlag, &s.XdccListFlag,
                                     &s.PackLinesMode, &s.TopMessage, &s.SummaryLine, &s.PackLine}) {
        lines.push_back("\"" + *value + "\"");
    }
    return lines;
}

inline void AppendEmptyPacks(std::vector<std::string>& lines, int count) {
    for (int p = 0; p < count; ++p) {
        lines.insert(lines.end(), {"\"0\"", "\"\"", "\"0\"", "\"^DONE^\",\"^DONE^\""});
    }
}

} // namespace pkw::test
