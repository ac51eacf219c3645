// Recognising the radio's replies in what the port delivers. The cable echoes every byte sent,
// so a chunk holds the command just sent followed by the reply; the echo length is the length
// of that command. The handshake reply is searched for at any position and across chunks
// because the line may carry noise before the radio wakes up.
#pragma once

#include <cstddef>
#include <optional>

#include "common/serial/LinkFrames.h"

namespace zr {

// The bytes after the echo; empty when the chunk does not even hold the echo.
ByteView ReplyAfterEcho(ByteView chunk, std::size_t echoLength);

// Exactly the echo and 06.
bool IsAcknowledgement(ByteView chunk, std::size_t echoLength);
// Exactly the echo and 0A (the dealer tool's "do that step again").
bool IsRepeatRequest(ByteView chunk, std::size_t echoLength);

std::optional<IdentReply> ParseIdentReply(ByteView chunk, std::size_t echoLength);

// How a block reply may be framed after the echo. Exact: exactly one 22-byte frame.
// AtLeast: 22 bytes or more, the checksum (second-to-last byte) covering everything from the
// address up to the byte before it and the last byte 06; the data are the 16 bytes after the
// length byte.
enum class ReplyFit { Exact, AtLeast };
std::optional<BlockFrame> ParseBlockReply(ByteView chunk, std::size_t echoLength, ReplyFit fit);

// Accumulates the receive stream while the handshake is pending and reports when the echo of
// "PROGRAM" followed by "KM" 06 stands in it. When a chunk would overflow the buffer, the
// newest bytes are kept, so a sequence is found even when it straddles that point.
class HandshakeSearch {
  public:
    static constexpr std::size_t ProgrammingCapacity = 129;
    static constexpr std::size_t DealerCapacity = 101;

    explicit HandshakeSearch(std::size_t capacity = ProgrammingCapacity);

    void Clear() { buffer_.clear(); }
    // True when the sequence is in the buffer after appending `chunk`.
    bool Append(ByteView chunk);
    std::size_t Count() const { return buffer_.size(); }

  private:
    std::size_t capacity_;
    Bytes buffer_;
};

}  // namespace zr
