/*
 * Runs the send plan, the remote merge and the save for a test in one call each. PlanFor uses
 * fixed folders, and MergeRemoteRules builds on it; SaveListAndClientFiles plans with the caller's
 * environment instead.
 */
#include "tests/support/Scripts.h"

#include "clientscript/RemoteMerge.h"
#include "model/ListFile.h"
#include "tests/support/Lines.h"
#include "tests/support/Samples.h"

namespace pkw::test {

SendPlan PlanFor(const OfferList& list) {
    return PlanSends(list, TestEnvironment("/prog/", "/wine/"));
}

MergedScripts MergeRemoteRules(const OfferList& list, const std::vector<std::string>& clientIniLines) {
    LinesSink add;
    LinesSink old;
    const SendPlan sends = PlanFor(list);
    RemoteMerge merge(list, sends, add, old);
    for (const std::string& line : clientIniLines) {
        merge.Line(line);
    }
    // Finish comes after the last line and before the sinks' lines are moved out.
    merge.Finish();
    return {std::move(add.lines), std::move(old.lines)};
}

SavedFiles SaveListAndClientFiles(const OfferList& list, const Environment& env, const std::string& listPath) {
    AtomicWriter listFile(listPath);
    // Only writes the list; the commit is left to the call below, which takes the same writer.
    WriteOfferList(listFile, list);
    return CommitListAndClientFiles(listFile, list, env, PlanSends(list, env));
}

} // namespace pkw::test
