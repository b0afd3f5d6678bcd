#pragma once

#include "platform/FileError.h"

#include <set>
#include <string>

// Symbolic links in folders of the program's own, through which the client is offered files whose own names it
// cannot take. These folders belong to the program: what stands in them is replaced, never followed.
namespace pkw {

// Makes `folder` (ending in "/") when it is missing; a symbolic link in its place is removed first, so that nothing
// is ever made through it.
FileStatus MakeOwnFolder(const std::string& folder);

// Whether a symbolic link stands at `link` and names `target`.
bool LinkLeadsTo(const std::string& link, const std::string& target);

// Places a symbolic link at `link` to `target`, replacing a link that stands there already (a temporary link renamed
// over it, so that the name always leads somewhere). A file or folder at `link` is left alone and reported.
FileStatus PlaceLink(const std::string& link, const std::string& target);

// Removes every symbolic link in the folder `relative` ("send/3") of the folder `own` (ending in "/") whose name is
// not in `kept`; files and folders in it stay. A link that stands for `relative` or one of its folders leads out of
// the program's own folders: it is removed itself, never walked into. A folder that is missing holds nothing to
// remove.
FileStatus RemoveLinksExcept(const std::string& own, const std::string& relative, const std::set<std::string>& kept);

} // namespace pkw
