/*
 * Runs the program's own file passes without its windows, for the benchmarks and the memory
 * driver. FullOffer makes the model and environment, and RunPass picks a pass by name and turns
 * its result into a FileStatus, where an empty value means success. The passes take the offer as
 * const, so one offer serves many runs.
 */
#include "bench/support/Operations.h"

#include "bench/support/FullOfferList.h"
#include "clientscript/RemoteMerge.h"
#include "clientsetup/SetUpClient.h"
#include "editor/Save.h"
#include "platform/AtomicWriter.h"
#include "platform/Files.h"
#include "platform/LineReader.h"
#include "platform/LineStreams.h"
#include "tests/support/Seams.h"

namespace pkw::bench {

FileStatus CopyClientIni(const std::string& clientIni, const std::string& programDir) {
    return CopyFile(clientIni, programDir + "mirc.tmp");
}

FileStatus MergeRemoteScripts(const BenchOffer& offer) {
    const Model& model = offer.model;
    AtomicWriter remoteAdd(offer.env.ProgramDir + "remote.add");
    AtomicWriter remoteOld(offer.env.ProgramDir + "remote.old");
    FileLineSink addSink(remoteAdd);
    FileLineSink oldSink(remoteOld);
    const SendPlan sends = PlanSends(model.List, offer.env);
    RemoteMerge merge(model.List, sends, addSink, oldSink);
    LineReader reader(model.List.Settings.ClientIniPath);
    std::string line;
    // Lines go through the merge one at a time, so the file is never held whole here. A failure of
    // either writer ends the loop early.
    while (!remoteAdd.Status() && !remoteOld.Status() && reader.Next(line)) {
        merge.Line(line);
    }
    // A read error returns before the commit, so scripts made from half a file are not committed.
    if (reader.Status()) {
        return reader.Status();
    }
    // Called after the last line and before the commit, so that what the merge still writes gets
    // into both files.
    merge.Finish();
    AtomicWriter* const scripts[] = {&remoteAdd, &remoteOld};
    return CommitInTurn({scripts}).error;
}

bool SaveWhole(const BenchOffer& offer) {
    test::QuietMessages messages;
    test::ScriptedSaveCheck saveAnyway;
    // The save works on a copy, since the offer is const and the next run needs it unchanged; the
    // copying counts in the pass's figure.
    Model model = offer.model;
    return SaveOfferList(model, offer.env, messages, saveAnyway) == SaveOutcome::Saved;
}

FileStatus SetUpClientOver(const std::string& clientIni, const Environment& env) {
    const SetupResult result = SetUpClient(clientIni, false, env);
    if (result.outcome != SetupResult::Outcome::Done) {
        return result.error;
    }
    return std::nullopt;
}

BenchOffer FullOffer(const std::string& clientIni, const std::string& programDir) {
    BenchOffer offer;
    offer.model.List = FullOfferList(clientIni);
    offer.env.ProgramDir = programDir;
    offer.env.ExecutablePath = programDir + "pkwwin";
    offer.env.CodePage = "1252";
    return offer;
}

FileStatus RunPass(std::string_view pass, const BenchOffer& offer) {
    const std::string& clientIni = offer.model.List.Settings.ClientIniPath;
    if (pass == "copy") {
        return CopyClientIni(clientIni, offer.env.ProgramDir);
    }
    if (pass == "merge") {
        return MergeRemoteScripts(offer);
    }
    if (pass == "save") {
        // SaveWhole tells only whether it saved, so the error gets a general reason here.
        return SaveWhole(offer) ? FileStatus() : FileError{FileAction::Write, clientIni, "Save did not finish"};
    }
    if (pass == "setup") {
        return SetUpClientOver(clientIni, offer.env);
    }
    // A name not matched above does no work and counts as success. The memory driver's "none"
    // relies on this to measure the process without a pass.
    return std::nullopt;
}

} // namespace pkw::bench
