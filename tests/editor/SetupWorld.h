#pragma once

#include "model/Model.h"
#include "platform/IoFaults.h"
#include "tests/support/Files.h"
#include "tests/support/Samples.h"
#include "tests/support/Seams.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace pkw::test {

// A Wine prefix with its Windows directory and a program directory, both in a fresh temporary folder.
class SetupWorld : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(windowsDir);
        std::filesystem::create_directories(programDir);
    }

    void TearDown() override { io_faults::Disarm(); }

    TempDir root;
    std::string windowsDir = root.file("wine/drive_c/windows") + "/";
    std::string programDir = root.file("Packwise") + "/";
    Environment env = TestEnvironment(programDir, root.file("wine") + "/");
    Model model;
    RecordingMessages messages;
    ScriptedPicker picker;
};

} // namespace pkw::test
