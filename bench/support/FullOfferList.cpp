/*
 * Builds an offer list with every pack and file slot filled, purely from the pack number, slot
 * number and variant, so equal arguments give equal lists. Nothing on disk is read: the paths and
 * sizes are made up.
 */
#include "bench/support/FullOfferList.h"

#include "model/PackFigures.h"

namespace pkw::bench {

OfferList FullOfferList(const std::string& clientIniPath, int variant) {
    OfferList list;
    list.Settings = DefaultSettings(clientIniPath, "0");
    list.Settings.NickName = "BenchNick";
    for (int p = 1; p <= kPackCount; ++p) {
        Pack& pack = list.Packs[p];
        const std::string series = "series-" + std::to_string(variant);
        pack.Description = "Collected recordings of concert " + series + ", volume " + std::to_string(p) +
                           ", remastered, with liner notes, artwork and cue sheets";
        // Slots count from 1, as packs do. Slots 1 to 11 fall on disc 1 and 12 to 22 on disc 2.
        for (int k = 1; k <= kSlotCount; ++k) {
            // About 200 characters: deep folders as a years-old collection has them.
            pack.Files[k].FileName = "/home/benchuser/offer/music/concert-recordings/" + series + "-" +
                                     std::to_string(2000 + p) + "/volume-" + std::to_string(p) +
                                     "-remastered-edition/disc-" + std::to_string((k - 1) / 11 + 1) + "/track-" +
                                     std::to_string(k) + "-the-long-title-of-this-recording-live.flac";
            // Pack 1, slot 1 gives 32010010; the size differs from slot to slot.
            pack.Files[k].FileSize = std::to_string(31'000'000 + 1'000'003 * p + 10'007 * k);
        }
        // Summed only once the slots are filled, so that the pack's total agrees with its files.
        pack.SizeBytes = SumOfFileSizes(pack);
    }
    return list;
}

} // namespace pkw::bench
