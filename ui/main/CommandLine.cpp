/*
 * Decides from the command line whether the program starts or prints a text and ends.
 * ReadCommandLine does the parsing and returns the decision as a value, without printing or
 * exiting; AnswerCommandLine prints that text and turns the decision into an exit status for main.
 * Qt's own options are declared only so that the parser accepts them.
 */
#include "ui/main/CommandLine.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>

namespace pkw {
namespace {

// The options that QApplication and its X11 platform take out of the command line themselves.
constexpr const char* kQtOptionsWithValue[] = {"platform",
                                               "platformpluginpath",
                                               "platformtheme",
                                               "plugin",
                                               "qwindowgeometry",
                                               "qwindowicon",
                                               "qwindowtitle",
                                               "session",
                                               "display",
                                               "geometry",
                                               "title",
                                               "icon",
                                               "name",
                                               "visual",
                                               "style",
                                               "stylesheet",
                                               "qmljsdebugger"};
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

std::string ProgramName(const std::vector<std::string>& arguments) {
    if (arguments.empty() || arguments.front().empty()) {
        return "pkwwin";
    }
    const std::string& path = arguments.front();
    // Without a slash, find_last_of returns npos, and npos + 1 wraps to 0, so the whole name is
    // kept. In "/usr/bin/pkwwin" the last slash is at 8, and the name starts at 9.
    return path.substr(path.find_last_of('/') + 1);
}

std::string UsageLine(const std::string& name) {
    return "Usage: " + name + " [--help | --version] [Qt options]\n";
}

std::string HelpText(const std::string& name) {
    return UsageLine(name) +
           "Packwise runs an XDCC file offer from an IRC client under Wine: it writes the remote-script and display\n"
           "files that the client loads, and sets the client up through its INI file.\n"
           "\n"
           "  -h, --help     show this help and end\n"
           "  -v, --version  show the version and end\n"
           "\n"
           "Qt's own options, such as -platform NAME, -display DISPLAY, -style STYLE and -session ID, are passed\n"
           "on to Qt. The manual page pkwwin(1) tells how to start and where every file goes.\n";
}

// Exit status 2 marks a refused command line, and being nonzero it also sends the text to standard
// error.
CommandLineAnswer Refuse(const std::string& name, const QString& reason) {
    return {false, 2, name + ": " + reason.toLocal8Bit().toStdString() + "\n" + UsageLine(name)};
}

} // namespace

CommandLineAnswer ReadCommandLine(const std::vector<std::string>& arguments) {
    QCommandLineParser parser;
    // Qt's options are words after a single dash ("-platform"), so "-h" and "--help" are read the same way.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    parser.addOption(help);
    parser.addOption(version);
    // Declaring that these take a value makes the parser consume the next word too. Otherwise the
    // "xcb" of "-platform xcb" would count as a positional argument and be refused below.
    for (const char* name : kQtOptionsWithValue) {
        parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("value")));
    }
    for (const char* name : kQtFlags) {
        parser.addOption(QCommandLineOption(name));
    }

    QStringList list;
    for (const std::string& argument : arguments) {
        list << QString::fromLocal8Bit(argument);
    }
    const std::string name = ProgramName(arguments);
    // parse reports an error through its return value, whereas process would print a message and
    // end the program itself.
    if (!parser.parse(list)) {
        return Refuse(name, parser.errorText());
    }
    // Errors come before the answers: "--help extra" is refused with status 2, and no help is
    // shown.
    if (!parser.positionalArguments().isEmpty()) {
        return Refuse(name, "Unexpected argument '" + parser.positionalArguments().constFirst() + "'.");
    }
    // Help is tested first, so it wins when both options are given.
    if (parser.isSet(help)) {
        return {false, 0, HelpText(name)};
    }
    if (parser.isSet(version)) {
        return {false, 0, std::string("Packwise ") + kProgramVersion + "\n"};
    }
    // The default answer has run set, which lets the program start.
    return {};
}

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    const CommandLineAnswer answer = ReadCommandLine(std::vector<std::string>(argv, argv + argc));
    if (answer.run) {
        return std::nullopt;
    }
    std::FILE* stream = answer.exitStatus == 0 ? stdout : stderr;
    // Help that could not be written, to a full disk say, must not end as if it had been.
    if (std::fputs(answer.text.c_str(), stream) < 0 || std::fflush(stream) != 0) {
        // A failed write turns success into 1, while a refusal keeps its own status of 2.
        return answer.exitStatus == 0 ? 1 : answer.exitStatus;
    }
    return answer.exitStatus;
}

} // namespace pkw
