#pragma once

#include "clientscript/ClientFiles.h"
#include "clientscript/SendFiles.h"
#include "model/Model.h"

#include <string>
#include <vector>

// The client's scripts for the tests of clientscript and the rooms above it.
namespace pkw::test {

// How the list's files reach the client from a program folder "/prog/" with the code page 1252.
SendPlan PlanFor(const OfferList& list);

// The remote merge of `list` over the lines of a client INI file: what goes into remote.add and remote.old.
struct MergedScripts {
    std::vector<std::string> remoteAdd;
    std::vector<std::string> remoteOld;
};
MergedScripts MergeRemoteRules(const OfferList& list, const std::vector<std::string>& clientIniLines);

// Save's writes for `list`, as Save commits them: its list file at `listPath` (outside the program folder, so that
// the folder holds only the client's files), then the client's files.
SavedFiles SaveListAndClientFiles(const OfferList& list, const Environment& env, const std::string& listPath);

} // namespace pkw::test
