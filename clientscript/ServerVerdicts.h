#pragma once

#include "clientscript/Preview.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the IRC servers measured on loopback do with the lines that a client sends at once, each with its packaged
// limits for ordinary users, nobody exempted. Four kinds, named after the server they were measured on.
namespace pkw {

struct ServerKind {
    std::string_view name;         // "ngircd"
    bool closesOnLongLine = false; // a client line over 512 bytes closes the client's connection; else it is cut
    // The pace: a line costs secondsPerLine plus secondsPerByte for each byte the client sends of it, and waits
    // until the cost of the lines before it is no more than allowanceSeconds ahead of the clock.
    double allowanceSeconds = 0;
    double secondsPerLine = 0;
    double secondsPerByte = 0;
    std::string_view pace; // the same in words
    std::size_t
        receiverLinesAtOnce;       // lines one receiver takes at once: the rest vanish, the sender is not told (0: all)
    std::size_t unqueuedLines = 0; // lines of a burst that the server reads before its receive queue counts
    std::size_t receiveQueueBytes; // a burst queued past this many bytes closes the sender's connection (0: none)
};

inline constexpr std::array<ServerKind, 4> kServerKinds = {{
    {"ngircd", true, 2.0 / 3, 1.0 / 3, 0, "pass on 3 lines at once, then about 3 a second", 0, 0, 0},
    {"inspircd", false, 9, 1, 0, "pass on 10 lines at once, then 1 a second", 0, 0, 8192},
    // Once a connection has sent a message it reads 5 lines a second (40 at once before): a user who has spoken
    // anywhere, a few seconds ago (one line less within the second after a line of its own).
    {"ircd-hybrid", false, 0.8, 0.2, 0,
     "read 5 lines of a client at once, then 5 a second, and pass on 10 lines to one receiver or channel at once, "
     "dropping some of those that follow unseen",
     10, 5, 2560},
    {"ircd-irc2", false, 7, 1.2, 1.0 / 90,
     "pass on 4 short lines at once, then one every 2 seconds, a longer line more slowly (6 seconds for 400 bytes)", 0,
     0, 8000},
}};

// The most requests at once that a verdict counts: more were not measured.
inline constexpr std::size_t kMostRequestsCounted = 10;

// What one server kind does with one part of the preview, sent as a burst.
struct Verdict {
    enum class Outcome { Whole, Cut, Dropped, Closed };
    Outcome outcome = Outcome::Whole;
    std::size_t line = 0;     // Cut: the first line cut (from 1); Closed by a long line: that line; else 0
    std::size_t cutLines = 0; // Cut: how many lines are cut
    std::size_t cutAt = 0;    // Cut: the bytes of that line's text that arrive
    std::size_t arriving = 0; // lines that arrive, whole or cut (Dropped: the first ones; Closed: none counted)
    double seconds = 0;       // when the last of them arrives, at the kind's pace
    // How many such bursts at once the sender's connection survives (up to kMostRequestsCounted): for an answer,
    // requests from that many users at once; for /pkw, answers to XDCC LIST sent while it plays. 0: not even one.
    std::size_t survives = 0;
    bool atLeast = false; // Dropped: that many surely arrive, and some later ones may too
};

// The verdict of `kind` on `part`. An answer (notices) is repeated by each request; lines played into a channel are
// played once, and each request adds the answer to XDCC LIST, `answers` (none when the list is not answered).
Verdict VerdictOf(const ServerKind& kind, const std::vector<PreviewLine>& part, Delivery delivery = Delivery::Notice,
                  const std::vector<PreviewLine>* answers = nullptr);

// Whether a burst of client lines of these byte lengths (CR LF included) closes the sender's connection on `kind`.
bool BurstCloses(const ServerKind& kind, const std::vector<std::size_t>& sentBytes);

// One verdict in words: "arrives whole after about 7 s; survives 10 requests at once".
std::string DescribeVerdict(const Verdict& verdict, bool answer);

// The limits used, in words, one line per server kind.
std::vector<std::string> DescribeServerKinds();

// "packed", "multi-line" or "one-line" for a PackLinesMode.
std::string_view ModeName(std::string_view mode);

// "In packed mode the answer to XDCC LIST would arrive whole on every server kind", without a full stop. Only packed
// mode packs the answer to a private message too; in the others the words speak of the answer by CTCP.
std::string ArrivesWholeInMode(std::string_view mode);

// Whether every server kind passes on these lines whole for one request.
bool ArrivesWholeEverywhere(const std::vector<PreviewLine>& answer);

// For a list whose own mode's answer to XDCC LIST by CTCP is known not to arrive whole on every server kind (the
// preview measures it): the other line mode whose answer does, packed first, then multi-line, then one line; nothing
// when none does.
std::optional<std::string> OtherModeThatFits(const OfferList& list, const SendPlan& sends, const Audience& audience);

} // namespace pkw
