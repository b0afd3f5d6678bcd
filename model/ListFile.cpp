#include "model/ListFile.h"

#include "model/ListFields.h"
#include "platform/AtomicWriter.h"
#include "platform/Files.h"

namespace pkw {
namespace {

void WriteHeader(AtomicWriter& out, const ListSettings& settings) {
    // The version is the writer's, not whatever an old file once said.
    out.WriteLine(JoinFields({kFormatVersion}));
    for (std::string ListSettings::*field : kStoredSettings) {
        out.WriteLine(JoinFields({settings.*field}));
    }
}

void WritePack(AtomicWriter& out, const Pack& pack) {
    out.WriteLine(JoinFields({pack.CommentFlag.empty() ? std::string_view("0") : pack.CommentFlag}));
    out.WriteLine(JoinFields({pack.Description}));
    out.WriteLine(JoinFields({pack.SizeBytes}));
    // Only used slots are stored, so the k-th file line read back belongs to slot k.
    for (const PackFile& file : pack.Files) {
        if (!file.FileName.empty()) {
            out.WriteLine(JoinFields({file.FileName, file.FileSize}));
        }
    }
    out.WriteLine(JoinFields({kPackEndField, kPackEndField}));
}

} // namespace

std::string ListFilePath(const std::string& programDir, int n) {
    return ResolveCase(programDir + "PKW" + std::to_string(n) + ".INI");
}

FileStatus WriteOfferList(const std::string& path, const OfferList& list) {
    AtomicWriter out(path);
    WriteOfferList(out, list);
    return out.Commit();
}

void WriteOfferList(AtomicWriter& out, const OfferList& list) {
    WriteHeader(out, list.Settings);
    for (const Pack& pack : list.Packs) {
        WritePack(out, pack);
    }
}

FileStatus WriteNewOfferList(const std::string& path, const ListSettings& header) {
    OfferList empty;
    empty.Settings = header;
    return WriteOfferList(path, empty);
}

} // namespace pkw
