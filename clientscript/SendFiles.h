#pragma once

#include "model/Model.h"
#include "platform/CodePage.h"
#include "platform/Environment.h"

#include <string>
#include <vector>

namespace pkw {

// A symbolic link in the program folder through which the client is offered a file whose own path it cannot take
// as it stands (both native paths).
struct SendLink {
    int pack = 0;
    std::string path;
    std::string target;
};

// A file that cannot be offered at all, not even through a link.
struct UnofferedFile {
    int pack = 0;
    std::string path;
    std::string why; // in words, to follow the path: "is not a full path"
};

// How every file of the offer reaches the client.
struct SendPlan {
    // Per pack, the file list of its SEND rules: the name the client opens for each used slot in slot order, each
    // followed by one blank (a name of blanks only stays empty).
    Numbered<std::string, kPackCount> fileLists;
    std::vector<SendLink> links;
    std::vector<UnofferedFile> unoffered;
};

// The folder that holds the packs' link folders: `programDir` + "send/".
std::string LinkRoot(const std::string& programDir);
// The folder of pack n's links: `programDir` + "send/" + n + "/".
std::string LinkFolder(const std::string& programDir, int pack);
// Whether nothing at all is named "send" in the program folder, so that no link can be there: one look instead of
// one for each pack's folder.
bool NoLinkRoot(const std::string& programDir);

// Plans the files of the offered packs; a pack that is not offered gets no file list and no links. A file whose path
// the client can name as it is (ClientPath) is named so. Any other is offered through a link in its pack's link
// folder, named after the file with each character the client cannot take, and a dot or blank that ends the name,
// replaced by "_", cut before its extension where the link's path would be too long for the client, and with a
// number put before the extension where two names of one pack would meet. A relative path, a DOS path on a drive
// the Wine prefix does not map, a path with a NUL, a path ending in "." or ".." (a folder's), or one whose link
// cannot fit, cannot be linked and is left out. Reads nothing but the drive mapping and, for a native path that ends
// in a blank, whether that is its file's own name.
SendPlan PlanSends(const OfferList& list, const Environment& env);

} // namespace pkw
