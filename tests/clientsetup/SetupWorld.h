/*
 * Points WINEPREFIX at a temporary folder for the length of one test and restores it afterwards,
 * so set-up code that follows the variable stays within that folder.
 */
#pragma once

#include "model/Model.h"
#include "platform/IoFaults.h"
#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace pkw::test {

// A Wine prefix with its Windows directory and a program directory, both in a fresh temporary folder.
class SetupWorld : public testing::Test {
protected:
    void SetUp() override {
        if (const char* prefix = std::getenv("WINEPREFIX")) {
            savedPrefix_ = prefix;
        }
        ::setenv("WINEPREFIX", root.file("wine").c_str(), 1);
        // The directories end with a slash because tests append file names directly.
        windowsDir = root.file("wine/drive_c/windows") + "/";
        programDir = root.file("Packwise") + "/";
        std::filesystem::create_directories(windowsDir);
        std::filesystem::create_directories(programDir);
        model.ProgramDir = programDir;
    }

    void TearDown() override {
        // A test that ends early may leave a fault armed, which would strike in the next test.
        io_faults::Disarm();
        if (savedPrefix_) {
            ::setenv("WINEPREFIX", savedPrefix_->c_str(), 1);
        } else {
            ::unsetenv("WINEPREFIX");
        }
    }

    TempDir root;
    std::string windowsDir;
    std::string programDir;
    Model model;
    RecordingMessages messages;
    ScriptedPicker picker;

private:
    // Empty if the variable was not set, so that TearDown unsets it instead of leaving it as an
    // empty string.
    std::optional<std::string> savedPrefix_;
};

} // namespace pkw::test
