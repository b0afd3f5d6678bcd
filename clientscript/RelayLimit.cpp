/*
 * Computes how long a line becomes once the server has put the sender's prefix before it, and
 * where its text is cut. MeasureRelay builds the real prefix with RelayPrefix and takes its
 * length, so names of any size count exactly.
 */
#include "clientscript/RelayLimit.h"

namespace pkw {
namespace {

constexpr std::size_t kLineEnd = 2; // CR LF

// `word`, then digits 1, 2, ... 9, 0, 1, ... up to `bytes`; cut to `bytes` when it is longer.
std::string SampleName(std::string_view word, std::size_t bytes) {
    // "Receiver" at 10 bytes gives "Receiver12", at 4 bytes "Rece".
    std::string name(word.substr(0, bytes));
    for (std::size_t digit = 1; name.size() < bytes; ++digit) {
        name += static_cast<char>('0' + digit % 10);
    }
    return name;
}

} // namespace

Audience SampleAudience(std::size_t receiverBytes, std::size_t channelBytes, std::size_t userBytes,
                        std::size_t hostBytes) {
    return {SampleName("Receiver", receiverBytes), SampleName("#channel", channelBytes), SampleName("~user", userBytes),
            SampleName("host.example.", hostBytes)};
}

std::string RelayPrefix(std::string_view senderNick, const Audience& audience, Delivery delivery) {
    const bool notice = delivery == Delivery::Notice;
    std::string prefix = ":";
    prefix.append(senderNick);
    // MeasureRelay counts the part before the command word by itself, so a change to this layout
    // has to be made there too.
    prefix += "!" + audience.user + "@" + audience.host + (notice ? " NOTICE " : " PRIVMSG ") +
              (notice ? audience.receiver : audience.channel) + " :";
    return prefix;
}

std::size_t TextRoom(std::size_t prefixBytes) {
    const std::size_t room = kIrcLineBytes - kLineEnd;
    // The comparison keeps the unsigned subtraction from wrapping when the names alone fill the
    // line.
    return prefixBytes < room ? room - prefixBytes : 0;
}

RelayMeasure MeasureRelay(std::string_view senderNick, const Audience& audience, Delivery delivery,
                          std::size_t textBytes) {
    RelayMeasure measure;
    measure.prefixBytes = RelayPrefix(senderNick, audience, delivery).size();
    measure.relayedBytes = measure.prefixBytes + textBytes + kLineEnd;
    // The client's own line has no prefix of its own: "NOTICE target :text", the prefix without ":nick!user@host ".
    const std::size_t sender = 1 + senderNick.size() + 1 + audience.user.size() + 1 + audience.host.size() + 1;
    measure.sentBytes = measure.prefixBytes - sender + textBytes + kLineEnd;
    // With a 146-byte prefix, 364 bytes of text make exactly 512 and arrive whole; 400 make 548
    // and are cut at 364.
    if (measure.relayedBytes > kIrcLineBytes) {
        measure.cutAt = TextRoom(measure.prefixBytes);
    }
    return measure;
}

} // namespace pkw
