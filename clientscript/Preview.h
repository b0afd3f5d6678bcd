#pragma once

#include "clientscript/CommandText.h"
#include "clientscript/RelayLimit.h"
#include "clientscript/SendFiles.h"
#include "model/Model.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pkw {

// One line another user would receive, with its length as the server relays it.
struct PreviewLine {
    std::string text; // as the rule or the display file sends it: the list's bytes, in the client's code page
    std::string rule; // the trigger of the rule that sends it ("XDCC LIST1"); empty for a line /play sends
    std::string next; // the rule its chain link goes on with, after its last notice; else empty
    std::vector<TextSpan> commandText; // text of a notice that the client would run or evaluate, shown as written
    RelayMeasure measure;

    bool Cut() const { return measure.cutAt.has_value(); }
    std::string_view Received() const { return std::string_view(text).substr(0, measure.cutAt.value_or(text.size())); }
    std::string_view Lost() const { return std::string_view(text).substr(Received().size()); }
};

// The lines of one answer or of one played file, in the order in which they arrive.
struct PreviewPart {
    enum class Kind {
        ListAnswer,        // XDCC LIST, asked by CTCP (and by message too, when that answer is the same)
        MessageListAnswer, // XDCC LIST asked by private message, when its answer differs: one line unless packed
        VersionAnswer,
        OfferDisplay,   // what /pkw plays: offer.dis
        SummaryDisplay, // what /pkfiles plays: numofile.dis
    };
    Kind kind;
    std::string title; // "Answer to XDCC LIST", "/pkw plays offer.dis", ...
    Delivery delivery;
    std::vector<PreviewLine> lines;
};

struct Preview {
    std::vector<PreviewPart> parts; // those above that send anything, in that order
    std::size_t lineCount = 0;
    std::size_t cutCount = 0;
    std::string summary; // how many lines would be cut and, when the answer to XDCC LIST does not arrive whole on
                         // every server kind, the line mode in which it would
    std::optional<std::string> fittingMode; // that mode, of the list as Save writes it
};

// What other users would receive from the list in memory, read back from the rule lines of the offer blocks (the
// XDCC LIST answer in the list's line mode, following each rule's chain link to the next rule) and from the lines of
// the display files, measured for `audience` with the list's nickname as the sender. A notice goes to
// `audience.receiver` wherever the rule names whoever asked ("*1:$nick"); every other "$" or "%" is left as written
// and listed in commandText. `sends` only feeds the blocks: no file name reaches a notice. The texts are those Save
// gives the client, without NUL characters (WithoutNulCharacters).
Preview PreviewOf(const OfferList& list, const SendPlan& sends, const Audience& audience);

// The answer to XDCC LIST by CTCP as the list would send it in line mode `mode`, measured as in PreviewOf.
std::vector<PreviewLine> ListAnswerInMode(const OfferList& list, const SendPlan& sends, const Audience& audience,
                                          std::string_view mode);

} // namespace pkw
