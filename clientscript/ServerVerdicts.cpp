/*
 * Predicts what each entry of kServerKinds does with preview lines sent in one burst, and puts the
 * result into words. VerdictOf reduces the lines to byte lengths and asks BurstCloses first, since
 * a closed connection leaves nothing else to count. Only then does it settle how many lines
 * arrive, which are cut, when the last one comes and how many requests fit. DescribeVerdict reads
 * the fields according to the outcome, and the mode search at the end runs the same verdicts on
 * answers composed for other line modes.
 */
#include "clientscript/ServerVerdicts.h"

#include "model/TextFlags.h"
#include "platform/Ascii.h"

#include <algorithm>
#include <cmath>

namespace pkw {
namespace {

using ascii::Decimal;

std::string Count(std::size_t n, std::string_view one, std::string_view many) {
    return Decimal(static_cast<long long>(n)) + " " + std::string(n == 1 ? one : many);
}

std::vector<std::size_t> SentBytes(const std::vector<PreviewLine>& lines) {
    std::vector<std::size_t> sizes;
    for (const PreviewLine& line : lines) {
        sizes.push_back(line.measure.sentBytes);
    }
    return sizes;
}

// The burst of `requests` requests: the part once and `extra` once per request, or the part once per request.
std::vector<std::size_t> Burst(const std::vector<PreviewLine>& part, const std::vector<PreviewLine>* extra,
                               std::size_t requests) {
    // With `extra`, zero requests still yield the part itself; without it, zero requests yield an
    // empty burst.
    std::vector<std::size_t> burst = extra != nullptr ? SentBytes(part) : std::vector<std::size_t>{};
    const std::vector<std::size_t> each = SentBytes(extra != nullptr ? *extra : part);
    for (std::size_t n = 0; n < requests; ++n) {
        burst.insert(burst.end(), each.begin(), each.end());
    }
    return burst;
}

// Rounds up, so the time shown is never below the computed one: 2.33 becomes "3".
std::string Seconds(double seconds) {
    return Decimal(std::llround(std::ceil(seconds)));
}

} // namespace

bool BurstCloses(const ServerKind& kind, const std::vector<std::size_t>& sentBytes) {
    if (kind.closesOnLongLine &&
        std::any_of(sentBytes.begin(), sentBytes.end(), [](std::size_t bytes) { return bytes > kIrcLineBytes; })) {
        return true;
    }
    if (kind.receiveQueueBytes == 0) {
        return false;
    }
    std::size_t queued = 0;
    // The first unqueuedLines lines are left out of the sum, and a shorter burst sums to 0. For
    // ircd-hybrid, 5 lines and then 10 of 256 bytes queue exactly 2560 and stay connected; one
    // byte more closes.
    for (std::size_t i = kind.unqueuedLines; i < sentBytes.size(); ++i) {
        queued += sentBytes[i];
    }
    return queued > kind.receiveQueueBytes;
}

Verdict VerdictOf(const ServerKind& kind, const std::vector<PreviewLine>& part, Delivery delivery,
                  const std::vector<PreviewLine>* answers) {
    using Outcome = Verdict::Outcome;
    static const std::vector<PreviewLine> kNoAnswer;
    const bool played = delivery == Delivery::ChannelMessage;
    // A non-null `extra` marks a played part from here on, so a missing answer becomes an empty
    // list rather than null. Such a burst does not grow with the requests, and the count below
    // runs to its cap.
    const std::vector<PreviewLine>* extra = played ? (answers != nullptr ? answers : &kNoAnswer) : nullptr;
    Verdict verdict;
    // Both request counts give the part exactly once: 0 answers on top of a played part, or 1
    // request for an answer.
    if (BurstCloses(kind, Burst(part, extra, extra != nullptr ? 0 : 1))) {
        verdict.outcome = Outcome::Closed;
        const auto tooLong = std::find_if(part.begin(), part.end(), [&kind](const PreviewLine& line) {
            return kind.closesOnLongLine && line.measure.TooLongToSend();
        });
        verdict.line = tooLong == part.end() ? 0 : static_cast<std::size_t>(tooLong - part.begin()) + 1;
        return verdict;
    }
    verdict.arriving = part.size();
    if (kind.receiverLinesAtOnce != 0 && part.size() > kind.receiverLinesAtOnce) {
        verdict.outcome = Outcome::Dropped;
        verdict.arriving = kind.receiverLinesAtOnce;
        // The count wears off while the server reads the sender's lines at its pace: some later lines get through.
        verdict.atLeast = true;
    }
    // Looks only at lines that arrive, so a cut beyond the dropping point is not counted.
    for (std::size_t i = 0; i < verdict.arriving; ++i) {
        if (part[i].Cut()) {
            if (verdict.cutLines++ == 0) {
                verdict.line = i + 1;
                verdict.cutAt = *part[i].measure.cutAt;
            }
        }
    }
    // Dropped outranks Cut: a part with both keeps Dropped, though its cut fields are filled.
    if (verdict.outcome == Outcome::Whole && verdict.cutLines > 0) {
        verdict.outcome = Outcome::Cut;
    }
    double cost = 0;
    for (std::size_t i = 0; i < verdict.arriving; ++i) {
        // A line waits for the cost of the lines before it, so its own cost is added afterwards.
        // For ngircd the first three lines go at 0 s and the tenth at 9/3 - 2/3, about 2.33 s.
        verdict.seconds = std::max(0.0, cost - kind.allowanceSeconds);
        cost += kind.secondsPerLine + kind.secondsPerByte * static_cast<double>(part[i].measure.sentBytes);
    }
    // The burst checked above is already known to survive, so counting starts there and each step
    // tries one request more. An answer of 3000 bytes in all on inspircd (limit 8192) passes with
    // 2 requests, 6000 bytes, and closes with 3, so `survives` is 2.
    const std::size_t first = extra != nullptr ? 0 : 1;
    for (verdict.survives = first;
         verdict.survives < kMostRequestsCounted && !BurstCloses(kind, Burst(part, extra, verdict.survives + 1));) {
        ++verdict.survives;
    }
    return verdict;
}

std::string DescribeVerdict(const Verdict& verdict, bool answer) {
    using Outcome = Verdict::Outcome;
    if (verdict.outcome == Outcome::Closed) {
        return verdict.line != 0 ? "closes mIRC's connection: line " + Decimal(static_cast<long long>(verdict.line)) +
                                       " is over " + Decimal(kIrcLineBytes) + " bytes as mIRC sends it"
                                 : std::string("closes mIRC's connection: too many bytes at once");
    }
    // Brings its own leading blank or comma, so it follows "arrives" directly.
    const std::string timing =
        verdict.seconds < 0.5 ? " at once" : ", the last line after about " + Seconds(verdict.seconds) + " s";
    std::string text;
    if (verdict.outcome == Outcome::Dropped) {
        text = verdict.atLeast ? "the first " + Count(verdict.arriving, "line arrives", "lines arrive") + timing +
                                     "; later ones may vanish unseen"
                               : "only the first " + Count(verdict.arriving, "line arrives", "lines arrive") + timing +
                                     "; the rest vanish unseen";
    } else if (verdict.outcome == Outcome::Cut) {
        const std::string first = "line " + Decimal(static_cast<long long>(verdict.line)) + " cut after byte " +
                                  Decimal(static_cast<long long>(verdict.cutAt));
        text = "arrives" + timing + " with " +
               (verdict.cutLines == 1 ? first : Count(verdict.cutLines, "line", "lines") + " cut, first " + first);
    } else {
        text = "arrives whole" + timing;
    }
    // The count stops at the cap, so reaching it means "at least".
    const std::string most = verdict.survives == kMostRequestsCounted ? " or more" : "";
    if (answer) {
        text += "; survives " + Count(verdict.survives, "request", "requests") + most + " at once";
    } else if (verdict.survives == 0) {
        // Only a played part can get here with 0, since an answer that is not Closed has survived
        // one request. `answer` must therefore match the delivery the verdict was made for.
        text += "; survives no answer to XDCC LIST while it plays";
    } else {
        text += "; survives " + Count(verdict.survives, "answer", "answers") + most + " to XDCC LIST while it plays";
    }
    return text;
}

std::vector<std::string> DescribeServerKinds() {
    std::vector<std::string> lines;
    for (const ServerKind& kind : kServerKinds) {
        std::string line = std::string(kind.name) + "-like servers " +
                           (kind.closesOnLongLine ? "close the connection of a client that sends a line over "
                                                  : "cut a client's line over ") +
                           Decimal(kIrcLineBytes) + " bytes; ";
        // The pace and the receiver limit appear only through this text, so a change to those
        // numbers in kServerKinds needs its words changed too.
        line += kind.pace;
        if (kind.receiveQueueBytes != 0) {
            line += "; close the connection when more than " + Decimal(static_cast<long long>(kind.receiveQueueBytes)) +
                    " bytes wait" +
                    (kind.unqueuedLines != 0 ? " after the first " + Count(kind.unqueuedLines, "line", "lines") : "") +
                    ".";
        } else {
            line += ".";
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string_view ModeName(std::string_view mode) {
    switch (LineModeOf(mode)) {
    case LineMode::MultiLine:
        return "multi-line";
    case LineMode::Packed:
        return "packed";
    case LineMode::OneLine:
        break;
    }
    return "one-line";
}

std::string ArrivesWholeInMode(std::string_view mode) {
    return "In " + std::string(ModeName(mode)) + " mode the answer to XDCC LIST" +
           (LineModeOf(mode) == LineMode::Packed ? "" : " by CTCP") + " would arrive whole on every server kind";
}

// Judges a single request and ignores how long delivery takes; an empty answer counts as whole.
bool ArrivesWholeEverywhere(const std::vector<PreviewLine>& answer) {
    return std::all_of(kServerKinds.begin(), kServerKinds.end(), [&answer](const ServerKind& kind) {
        return VerdictOf(kind, answer).outcome == Verdict::Outcome::Whole;
    });
}

std::optional<std::string> OtherModeThatFits(const OfferList& list, const SendPlan& sends, const Audience& audience) {
    // The order is the preference, as the first mode that fits is returned.
    for (const LineMode mode : {LineMode::Packed, LineMode::MultiLine, LineMode::OneLine}) {
        const char* stored = StoredLineMode(mode);
        // The list's own mode is skipped before its answer is composed.
        if (stored != list.Settings.PackLinesMode &&
            ArrivesWholeEverywhere(ListAnswerInMode(list, sends, audience, stored))) {
            return stored;
        }
    }
    return std::nullopt;
}

} // namespace pkw
