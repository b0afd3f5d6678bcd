#include "clientsetup/IniRewrite.h"

#include "clientini/IniLines.h"
#include "clientsetup/ClientOptions.h"
#include "clientsetup/ProgramAliases.h"

#include <cstdint>
#include <vector>

namespace pkw {
namespace {

class IniRewriter {
public:
    IniRewriter(LineSink& out, const AliasPaths& inCodePage, const AliasPaths& inUtf8)
        : out_(out)
        , inUtf8_(inUtf8)
        , programAliases_(inCodePage.programDir, inCodePage.executable) {}

    void Line(const std::string& line) {
        using namespace ini_lines;
        const bool firstLine = !lineSeen_;
        lineSeen_ = true;
        const std::string_view unmarked = firstLine ? ini_sections::WithoutUtf8Mark(line) : line;
        if (unmarked.size() != line.size()) {
            programAliases_ = ProgramAliases(inUtf8_.programDir, inUtf8_.executable);
        }
        if (const auto name = SectionName(unmarked)) {
            Header(*name, line);
        } else if (inAliases_ && IsAliasLine(line)) {
            AliasLine(line);
        } else if (inOptions_ && IsOptionsLine(line)) {
            ReadClientOptionFlag(line, flag_);
            Write(line);
        } else if (inOptions_ && IsOptions2Line(line)) {
            scratch_ = line;
            ForceClientOption2(scratch_);
            Write(scratch_);
        } else {
            if (insertPending_ && ascii::IsBlank(line)) {
                InsertProgramAliases();
            }
            Write(line);
        }
    }

    std::string Finish() {
        // The end of the file closes a run of user aliases like the blank line after it would.
        EndOfSection();
        if (place_ == Place::NoAliasesSection) {
            out_.WriteLine("");
            out_.WriteLine("[Aliases]");
            InsertProgramAliases();
        }
        return flag_;
    }

private:
    // Where the program's five aliases go; the client reads only the first section of a name.
    enum class Place {
        NoAliasesSection, // none seen yet: a new one ends the file
        AfterHeader,      // in the first aliases section, before its first user alias: the lines wait in held_
        AfterFirstRun,    // the first run of user aliases is open; the five go where it ends
        Written,
    };

    void Header(std::string_view name, const std::string& line) {
        EndOfSection();
        inAliases_ = ini_sections::NameIs(name, "ALIASES");
        // The client reads its options from the first options section alone; an "options=" line elsewhere (the
        // tooltip options, say) is another setting.
        inOptions_ = !optionsSeen_ && ini_sections::NameIs(name, "OPTIONS");
        optionsSeen_ = optionsSeen_ || inOptions_;
        out_.WriteLine(line);
        if (inAliases_ && place_ == Place::NoAliasesSection) {
            place_ = Place::AfterHeader;
        }
    }

    // A section header or the end of the file closes the first run of user aliases, and the first aliases
    // section without one gets the five right after its header, before the lines held back.
    void EndOfSection() {
        if (insertPending_) {
            InsertProgramAliases();
        }
        if (place_ == Place::AfterHeader) {
            InsertProgramAliases();
            ReleaseHeld();
        }
    }

    void AliasLine(const std::string& line) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            Write(line);
            return;
        }
        if (HoldsProgramMarker(line)) {
            return;
        }
        if (place_ == Place::AfterHeader) {
            ReleaseHeld();
            place_ = Place::AfterFirstRun;
            insertPending_ = true;
        }
        scratch_.assign("alias");
        scratch_ += std::to_string(aliasCounter_);
        scratch_.append(line, equals);
        out_.WriteLine(scratch_);
        ++aliasCounter_;
    }

    // User aliases further down are numbered after these five: the client would see only one line of a key
    // written twice, and a user alias would vanish behind the program's.
    void InsertProgramAliases() {
        programAliases_.Write(out_, aliasCounter_);
        aliasCounter_ += ProgramAliases::kCount;
        insertPending_ = false;
        place_ = Place::Written;
    }

    // Until the first aliases section shows whether it holds a user alias, its lines wait; only the lines between
    // its header and its first user alias (program aliases are dropped) are held.
    void Write(std::string_view line) {
        if (place_ == Place::AfterHeader) {
            held_.emplace_back(line);
        } else {
            out_.WriteLine(line);
        }
    }

    void ReleaseHeld() {
        for (const std::string& line : held_) {
            out_.WriteLine(line);
        }
        held_.clear();
    }

    LineSink& out_;
    const AliasPaths& inUtf8_;
    ProgramAliases programAliases_;
    std::int64_t aliasCounter_ = 0;
    bool insertPending_ = false;
    bool inAliases_ = false;
    bool inOptions_ = false;
    bool optionsSeen_ = false;
    bool lineSeen_ = false;
    Place place_ = Place::NoAliasesSection;
    std::vector<std::string> held_;
    std::string flag_ = "0";
    std::string scratch_;
};

} // namespace

std::string RewriteClientIni(LineSource& in, LineSink& out, std::string_view clientProgramDir,
                             std::string_view clientExecutable) {
    const AliasPaths names{std::string(clientProgramDir), std::string(clientExecutable)};
    return RewriteClientIni(in, out, names, names);
}

std::string RewriteClientIni(LineSource& in, LineSink& out, const AliasPaths& inCodePage, const AliasPaths& inUtf8) {
    IniRewriter rewriter(out, inCodePage, inUtf8);
    std::string line;
    while (in.Next(line)) {
        rewriter.Line(line);
    }
    return rewriter.Finish();
}

} // namespace pkw
