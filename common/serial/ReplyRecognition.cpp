/*
 * Picks the radio's reply out of a chunk that starts with the echo of the command, and scans the
 * handshake stream for the expected sequence. Each parser first skips echoLength bytes and gives
 * nothing when the chunk is shorter than that.
 */
#include "common/serial/ReplyRecognition.h"

#include <algorithm>

namespace zr {

ByteView ReplyAfterEcho(ByteView chunk, std::size_t echoLength) {
    if (chunk.size() < echoLength) return {};
    return chunk.subspan(echoLength);
}

bool IsAcknowledgement(ByteView chunk, std::size_t echoLength) {
    // For a 4-byte echo, only a 5-byte chunk ending in 06 counts; any extra byte means it is not
    // an acknowledgement.
    return chunk.size() == echoLength + 1 && chunk[echoLength] == AckByte;
}

bool IsRepeatRequest(ByteView chunk, std::size_t echoLength) {
    return chunk.size() == echoLength + 1 && chunk[echoLength] == RepeatByte;
}

std::optional<IdentReply> ParseIdentReply(ByteView chunk, std::size_t echoLength) {
    if (chunk.size() < echoLength) return std::nullopt;
    return IdentReply::Parse(chunk.subspan(echoLength));
}

std::optional<BlockFrame> ParseBlockReply(ByteView chunk, std::size_t echoLength, ReplyFit fit) {
    if (chunk.size() < echoLength) return std::nullopt;
    auto reply = chunk.subspan(echoLength);
    if (fit == ReplyFit::Exact || reply.size() == BlockFrame::Size) {
        return BlockFrame::Parse(reply);
    }
    if (reply.size() < BlockFrame::Size || reply[0] != BlockLetter || reply[3] != BlockLength ||
        reply.back() != AckByte) {
        return std::nullopt;
    }
    auto n = reply.size();
    // For a 24-byte reply the checksum covers reply[1..21] and is compared with reply[22]; the
    // address is big-endian from bytes 1 and 2.
    if (Checksum(reply.subspan(1, n - 3)) != reply[n - 2]) return std::nullopt;
    BlockFrame block;
    block.Address = static_cast<std::uint16_t>((reply[1] << 8) | reply[2]);
    std::copy_n(reply.begin() + 4, BlockLength, block.Data.begin());
    return block;
}

HandshakeSearch::HandshakeSearch(std::size_t capacity) : capacity_(capacity) {
    buffer_.reserve(capacity_);
}

bool HandshakeSearch::Append(ByteView chunk) {
    // With capacity 129, a buffer of 120 and a chunk of 20, the 11 oldest bytes are dropped,
    // leaving the newest 129.
    if (chunk.size() >= capacity_) {
        buffer_.assign(chunk.end() - static_cast<std::ptrdiff_t>(capacity_), chunk.end());
    } else {
        auto overflow = buffer_.size() + chunk.size();
        if (overflow > capacity_) {
            buffer_.erase(buffer_.begin(),
                          buffer_.begin() + static_cast<std::ptrdiff_t>(overflow - capacity_));
        }
        buffer_.insert(buffer_.end(), chunk.begin(), chunk.end());
    }
    static const Bytes sequence = HandshakeSequence();
    return std::search(buffer_.begin(), buffer_.end(), sequence.begin(), sequence.end()) !=
           buffer_.end();
}

}  // namespace zr
