/*
 * Checks how ReadCommandLine sorts a command line into three outcomes: run the program, answer
 * with status 0 (help, version), or refuse with status 2. A table of rows feeds one parameterised
 * test, which puts a program path in front of each row's arguments and compares the answer's run
 * flag, exit status and the start of its text. A separate test covers the program name.
 */
#include "ui/main/CommandLine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pkw {
namespace {

struct CommandLineCase {
    const char* name;
    std::vector<std::string> arguments; // after the program's own name
    bool run;
    int exitStatus;
    const char* textStart; // the answer's text begins with this
};
// googletest finds this by argument type and prints the row's name instead of its raw bytes when a
// test fails.
void PrintTo(const CommandLineCase& row, std::ostream* out) {
    *out << row.name;
}

const char* const kUsage = "Usage: pkwwin [--help | --version] [Qt options]\n";

const CommandLineCase kCases[] = {
    {"no arguments run the program", {}, true, 0, ""},
    {"long help", {"--help"}, false, 0, kUsage},
    {"short help", {"-h"}, false, 0, kUsage},
    {"long version", {"--version"}, false, 0, "Packwise 2.00r1\n"},
    {"short version", {"-v"}, false, 0, "Packwise 2.00r1\n"},
    {"help wins over Qt options around it", {"-platform", "xcb", "--help", "-reverse"}, false, 0, kUsage},
    {"Qt option with its value apart", {"-platform", "offscreen"}, true, 0, ""},
    {"Qt option with its value joined", {"-style=fusion"}, true, 0, ""},
    {"Qt option with two dashes", {"--display", ":1"}, true, 0, ""},
    {"session manager's restart", {"-session", "10d2e3f4"}, true, 0, ""},
    {"Qt flags", {"-reverse", "-nograb", "-widgetcount"}, true, 0, ""},
    {"unknown option", {"--bogus"}, false, 2, "pkwwin: Unknown option 'bogus'.\n"},
    {"unknown single-dash word", {"-hv"}, false, 2, "pkwwin: Unknown option 'hv'.\n"},
    {"a file name", {"list.ini"}, false, 2, "pkwwin: Unexpected argument 'list.ini'.\n"},
    {"anything after a double dash", {"--", "--help"}, false, 2, "pkwwin: Unexpected argument '--help'.\n"},
    {"Qt option without its value", {"-platform"}, false, 2, "pkwwin: Missing value after '-platform'.\n"},
    {"value for a flag", {"--version=2"}, false, 2, "pkwwin: Unexpected value after '--version'.\n"},
};

class CommandLine : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, AnswersAsTheRowSays) {
    const CommandLineCase& row = GetParam();
    // The first entry is a full path, yet the expected texts say just pkwwin: the folder part is
    // dropped.
    std::vector<std::string> arguments{"/usr/bin/pkwwin"};
    arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
    const CommandLineAnswer answer = ReadCommandLine(arguments);
    EXPECT_EQ(answer.run, row.run);
    EXPECT_EQ(answer.exitStatus, row.exitStatus);
    // Only as many characters as `textStart` has are compared, so the empty one in the rows that
    // run puts no demand on the text.
    EXPECT_EQ(answer.text.substr(0, std::string(row.textStart).size()), row.textStart) << answer.text;
    if (!row.run && row.exitStatus != 0) {
        EXPECT_TRUE(answer.text.ends_with(kUsage)) << "a refusal ends with the usage line: " << answer.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, CommandLine, testing::ValuesIn(kCases));

TEST(CommandLineName, UsageNamesTheProgramAsItWasCalled) {
    // ./pkw-test gives pkw-test in both the error and the usage line.
    EXPECT_EQ(ReadCommandLine({"./pkw-test", "-x"}).text,
              "pkw-test: Unknown option 'x'.\nUsage: pkw-test [--help | --version] [Qt options]\n");
}

} // namespace
} // namespace pkw
