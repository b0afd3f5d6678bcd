#include "clientsetup/IniRewrite.h"

#include "clientsetup/ClientOptions.h"
#include "clientsetup/IniLines.h"
#include "clientsetup/ProgramAliases.h"

#include <cstdint>

namespace pkw {
namespace {

class IniRewriter {
public:
    IniRewriter(LineSink& out, std::string_view clientProgramDir, std::string_view clientExecutable)
        : out_(out)
        , programAliases_(clientProgramDir, clientExecutable) {}

    void Line(const std::string& line) {
        using namespace ini_lines;
        if (IsAliasLine(line)) {
            AliasLine(line);
        } else if (IsOptionsLine(line)) {
            ReadClientOptionFlag(line, flag_);
            out_.WriteLine(line);
        } else if (IsOptions2Line(line)) {
            scratch_ = line;
            ForceClientOption2(scratch_);
            out_.WriteLine(scratch_);
        } else {
            if (insertPending_ && ascii::IsBlank(line)) {
                InsertProgramAliases();
            }
            out_.WriteLine(line);
        }
    }

    std::string Finish() {
        // The end of the file closes a run of user aliases like the blank line after it would.
        if (insertPending_) {
            InsertProgramAliases();
        }
        if (!anyAliasKept_) {
            out_.WriteLine("");
            out_.WriteLine("[Aliases]");
            programAliases_.Write(out_, 0);
        }
        return flag_;
    }

private:
    void AliasLine(const std::string& line) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            out_.WriteLine(line);
            return;
        }
        if (HoldsProgramMarker(line)) {
            return;
        }
        scratch_.assign("alias");
        scratch_ += std::to_string(aliasCounter_);
        scratch_.append(line, equals);
        out_.WriteLine(scratch_);
        ++aliasCounter_;
        insertPending_ = true;
        anyAliasKept_ = true;
    }

    // User aliases further down are numbered after these five: the client would see only one line of a key
    // written twice, and a user alias would vanish behind the program's.
    void InsertProgramAliases() {
        programAliases_.Write(out_, aliasCounter_);
        aliasCounter_ += ProgramAliases::kCount;
        insertPending_ = false;
    }

    LineSink& out_;
    ProgramAliases programAliases_;
    std::int64_t aliasCounter_ = 0;
    bool insertPending_ = false;
    bool anyAliasKept_ = false;
    std::string flag_ = "0";
    std::string scratch_;
};

} // namespace

std::string RewriteClientIni(LineSource& in, LineSink& out, std::string_view clientProgramDir,
                             std::string_view clientExecutable) {
    IniRewriter rewriter(out, clientProgramDir, clientExecutable);
    std::string line;
    while (in.Next(line)) {
        rewriter.Line(line);
    }
    return rewriter.Finish();
}

} // namespace pkw
