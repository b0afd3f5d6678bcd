/*
 * Gives tests of saving a temporary folder with "prog" and "client" inside it, a sample list and
 * recorders for messages and answers. The environment and the model's client INI path both point
 * into that folder, so what a save writes can be read back.
 */
#pragma once

#include "editor/Save.h"
#include "tests/support/Files.h"
#include "tests/support/Lines.h"
#include "tests/support/Samples.h"
#include "tests/support/Seams.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace pkw::test {

// A program folder and a client folder side by side, and the Utilities / Game demo list as list 3.
class SaveFixture : public testing::Test {
protected:
    // The members below are initialised before this body runs, so the folder and the model are
    // ready here. The INI file itself is not written until PutClientIni is called.
    SaveFixture() {
        std::filesystem::create_directory(dir.file("prog"));
        std::filesystem::create_directory(dir.file("client"));
        model.List.Settings.ClientIniPath = dir.file("client") + "/mirc.ini";
        model.CurrentList = 3;
    }

    // ProgramDir already ends in a slash, so the name is simply appended.
    std::string Prog(const std::string& name) const { return env.ProgramDir + name; }
    std::string ClientIni() const { return model.List.Settings.ClientIniPath; }
    void PutClientIni(const std::string& fixtureName) {
        WriteFile(ClientIni(), Fixture("clientscript/" + fixtureName));
    }
    std::vector<std::pair<std::string, std::string>> ProgFiles() const { return Snapshot(dir.file("prog")); }

    TempDir dir;
    // Built from dir, so it must stay declared after it.
    Environment env = TestEnvironment(dir.file("prog") + "/", dir.file("wine") + "/");
    Model model = UtilitiesAndGameDemo();
    RecordingMessages messages;
    ScriptedSaveCheck check;
};

} // namespace pkw::test
