#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// How long a line of the offer is when the IRC server relays it to another user, and where the server cuts it. A
// server takes and relays lines of at most 512 bytes, CR LF included, and cuts what does not fit; the sender is not
// told (some servers write a mark such as "[CUT]" over the last bytes that arrive). The relayed line carries the
// sender's prefix: ":" nick "!" user "@" host " NOTICE " target " :" text CR LF (PRIVMSG for the lines that /play
// sends to a channel). Texts are the list's bytes, already in the client's code page, so a byte counts as one; blanks
// that end a text count too, though some servers drop them.
namespace pkw {

inline constexpr std::size_t kIrcLineBytes = 512;

// How a line reaches the other user: a notice to whoever asked, or a message to the channel /play plays into.
enum class Delivery { Notice, ChannelMessage };

// The names in a relayed line other than the sender's nickname (the list's own).
struct Audience {
    std::string receiver; // the nickname that asked, which a notice goes to
    std::string channel;  // the channel that /play sends to
    std::string user;     // the sender's user part as the server gives it ("~" before an unverified user name)
    std::string host;     // the sender's host part
};

// Sample names of these lengths in bytes. The defaults are generous lengths that servers allow: a nickname of 30, a
// channel name of 50, a user part of 10 and a host part of 63 bytes.
Audience SampleAudience(std::size_t receiverBytes = 30, std::size_t channelBytes = 50, std::size_t userBytes = 10,
                        std::size_t hostBytes = 63);

struct RelayMeasure {
    std::size_t prefixBytes = 0;      // ":" nick "!" user "@" host " NOTICE " target " :"
    std::size_t relayedBytes = 0;     // prefix, text and CR LF as the receiver's server sends them
    std::size_t sentBytes = 0;        // the client's own line: "NOTICE " target " :" text CR LF
    std::optional<std::size_t> cutAt; // the first byte of the text that does not arrive; nothing: all of it arrives

    // The client's own line is longer than a server takes: some servers close the client's connection for it.
    bool TooLongToSend() const { return sentBytes > kIrcLineBytes; }
};

// The relayed line before the text: ":" nick "!" user "@" host " NOTICE " target " :" (or " PRIVMSG " channel).
std::string RelayPrefix(std::string_view senderNick, const Audience& audience, Delivery delivery);

// The bytes of text that a relayed line has room for after a prefix of `prefixBytes`.
std::size_t TextRoom(std::size_t prefixBytes);

RelayMeasure MeasureRelay(std::string_view senderNick, const Audience& audience, Delivery delivery,
                          std::size_t textBytes);

} // namespace pkw
