/*
 * Edits the packs of the list in memory, leaving the file and the stored copy alone. Operations on
 * files work on the current pack and its selected slot, and bring the pack's SizeBytes into line
 * with the slots after changing them. Deleting, inserting and swapping work on whole packs by
 * number, counted from 1 to kPackCount. Swapping by clicks also needs a SwapState that the caller
 * keeps between the two clicks.
 */
#include "editor/PackOperations.h"

#include "editor/PutFiles.h"
#include "editor/Reports.h"
#include "model/PackFigures.h"
#include "model/StorableText.h"
#include "model/TextFlags.h"
#include "platform/Ascii.h"

#include <utility>

namespace pkw {
namespace {

Pack& CurrentPackOf(Model& model) {
    return model.List.Packs[model.CurrentPack];
}

void EmptySlots(Pack& pack) {
    for (PackFile& slot : pack.Files) {
        slot = PackFile{};
    }
}

} // namespace

void StoreDescription(Model& model, int n, std::string_view typed) {
    model.List.Packs[n].Description = StorableText(typed);
}

bool SetCommentFlag(Model& model, bool checked, Messages& messages) {
    Pack& pack = CurrentPackOf(model);
    if (!checked) {
        SetComment(pack, false);
        return false;
    }
    // A pack without files has nothing to lose and is marked without a question.
    if (const int files = UsedSlots(pack); files > 0) {
        const std::string packName = "pack " + ascii::Decimal(model.CurrentPack);
        const bool one = files == 1;
        const std::string text = "Marking " + packName + " as a comment removes the " + ascii::Decimal(files) +
                                 (one ? " file" : " files") + " it holds; unmarking it does not bring " +
                                 (one ? "it" : "them") + " back.\rMark " + packName + " as a comment?";
        if (messages.Show(text, "Comment", MessageIcon::Exclamation, MessageButtons::YesNo, MessageAnswer::No) !=
            MessageAnswer::Yes) {
            return true;
        }
    }
    // Flag, size and slots change together: a pack marked here holds no files, and picking or
    // removing a file refuses a comment pack.
    SetComment(pack, true);
    pack.SizeBytes = "0";
    EmptySlots(pack);
    return true;
}

std::optional<std::string> PickRefusal(std::string_view path) {
    const std::optional<std::string> why = PathRefusalReason(path);
    if (!why) {
        return std::nullopt;
    }
    // The reason is set into the middle of a sentence, so PathRefusalReason has to give words that
    // can follow "Its path".
    return "Packwise cannot put the file " + ShownPath(path) + " into a pack\rIts path " + *why +
           ". Rename the file or its folder and pick it again.";
}

void PickFileIntoSelectedSlot(Model& model, const Environment& env, Messages& messages, FilePicker& picker) {
    // Tested before the picker opens, so that the user does not choose a file in vain.
    if (IsComment(CurrentPackOf(model))) {
        return;
    }
    const std::optional<std::string> picked = picker.Pick();
    if (!picked) {
        return;
    }
    const std::string& path = *picked;
    const FileForPack checked = CheckFileForPack(path, env);
    if (checked.verdict == FileForPack::Verdict::PathRefused) {
        messages.Show(PickRefusal(path).value_or(""), "Notice", MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    // Both refusals return before the slot is written, so the file it held and the pack's size
    // survive.
    if (checked.error) {
        ReportFileError(messages, *checked.error, "The file was not put into the pack.");
        return;
    }
    Pack& pack = CurrentPackOf(model);
    PackFile& slot = pack.Files[model.SelectedFile[model.CurrentPack]];
    slot.FileName = path;
    slot.FileSize = std::to_string(checked.length);
    // Summed after the slot is written: with files of 100 and 200 bytes, replacing the second by
    // one of 50 gives "150".
    pack.SizeBytes = SumOfFileSizes(pack);
}

bool RemoveSelectedFile(Model& model) {
    Pack& pack = CurrentPackOf(model);
    if (IsComment(pack)) {
        return false;
    }
    // The slot is emptied in place; later files keep their slot numbers.
    pack.Files[model.SelectedFile[model.CurrentPack]] = PackFile{};
    pack.SizeBytes = SumOfFileSizes(pack);
    return true;
}

void AskAndClearAllPacks(Model& model, Messages& messages) {
    const MessageAnswer answer = messages.Show("Are you sure you want to clear all entries?", "Clear All Entries",
                                               MessageIcon::Exclamation, MessageButtons::YesNo, MessageAnswer::No);
    if (answer == MessageAnswer::Yes) {
        ClearPacks(model.List);
    }
}

void DeletePack(OfferList& list, int k) {
    ClearPack(list.Packs[k]);
    // With k = 20 of 22, pack 21 moves to 20 and 22 to 21. Each source is cleared because a
    // moved-from pack has no dependable content, which also leaves the last one empty. For k = 22
    // the loop does not run and the clearing above does the work.
    for (int i = k; i < kPackCount; ++i) {
        list.Packs[i] = std::move(list.Packs[i + 1]);
        ClearPack(list.Packs[i + 1]);
    }
}

void InsertPack(OfferList& list, int k) {
    // Frees the top place first; the loop then runs downwards so that each pack moves into a place
    // already vacated. With k = 20 of 22, pack 21 goes to 22, then 20 to 21.
    ClearPack(list.Packs[kPackCount]);
    // Every pack moves, also one read from a hand-edited file with neither description nor size: left in place,
    // it would be overwritten by the pack below it and its files lost.
    for (int i = kPackCount - 1; i >= k; --i) {
        list.Packs[i + 1] = std::move(list.Packs[i]);
        ClearPack(list.Packs[i]);
    }
    ClearPack(list.Packs[k]);
}

void SwapPacks(OfferList& list, int a, int b) {
    // Both clicks may fall on the same pack; there is nothing to exchange then.
    if (a != b) {
        std::swap(list.Packs[a], list.Packs[b]);
    }
}

bool SwapClicked(Model& model, SwapState& swap, Messages& messages) {
    if (!swap.pending) {
        messages.Show("Pick the destination entry and then click on [Swap Two XDCC Packs] again", "Notice",
                      MessageIcon::None, MessageButtons::Ok);
        swap = {true, model.CurrentPack};
        return false;
    }
    SwapPacks(model.List, swap.source, model.CurrentPack);
    // Ends the pair, so that the next click counts as a first one again.
    swap = {};
    return true;
}

} // namespace pkw
