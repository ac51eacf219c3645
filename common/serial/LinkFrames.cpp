/*
 * Builds and checks the byte frames of the programming link: each Encode writes a struct into a
 * fresh vector at fixed offsets, and each Parse accepts only a frame of exactly the right size and
 * fixed bytes, returning nullopt otherwise. The IdentReply helpers convert between its padded byte
 * fields and plain texts.
 */
#include "common/serial/LinkFrames.h"

#include <algorithm>

namespace zr {
namespace {

// Offsets inside a BlockFrame.
constexpr std::size_t kAddrHi = 1, kAddrLo = 2, kLength = 3, kData = 4, kChecksum = 20, kEnd = 21;
// Offsets inside an IdentReply.
constexpr std::size_t kModel = 1, kBand = 8, kVersion = 9, kSpare = 13, kIdentEnd = 15;

}  // namespace

// Empty input gives 0; the bytes 00 10 10 followed by sixteen zero data bytes sum to 0x20.
std::uint8_t Checksum(ByteView bytes) {
    unsigned sum = 0;
    for (auto b : bytes) sum += b;
    return static_cast<std::uint8_t>(sum & 0xFF);
}

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

Bytes HandshakeCommand() { return ToBytes("PROGRAM"); }
Bytes HandshakeReply() { return {'K', 'M', AckByte}; }
// Ten bytes: the seven-letter echo of the command, then 'K' 'M' 06.
Bytes HandshakeSequence() {
    auto bytes = HandshakeCommand();
    auto reply = HandshakeReply();
    bytes.insert(bytes.end(), reply.begin(), reply.end());
    return bytes;
}
Bytes IdentRequest() { return {IdentRequestByte}; }
Bytes EndCommand() { return ToBytes("END"); }

Bytes ReadBlockCommand::Encode() const {
    return {ReadLetter, static_cast<std::uint8_t>(Address >> 8),
            static_cast<std::uint8_t>(Address & 0xFF), static_cast<std::uint8_t>(BlockLength)};
}

std::optional<ReadBlockCommand> ReadBlockCommand::Parse(ByteView frame) {
    if (frame.size() != Size || frame[0] != ReadLetter || frame[3] != BlockLength) {
        return std::nullopt;
    }
    return ReadBlockCommand{static_cast<std::uint16_t>((frame[1] << 8) | frame[2])};
}

Bytes BlockFrame::Encode() const {
    Bytes frame(Size);
    frame[0] = BlockLetter;
    frame[kAddrHi] = static_cast<std::uint8_t>(Address >> 8);
    frame[kAddrLo] = static_cast<std::uint8_t>(Address & 0xFF);
    frame[kLength] = static_cast<std::uint8_t>(BlockLength);
    std::copy(Data.begin(), Data.end(), frame.begin() + kData);
    // subspan(1, 19) takes addrHi through the last data byte, leaving out the letter, the checksum
    // slot and the closing 06.
    frame[kChecksum] = Checksum(ByteView(frame).subspan(kAddrHi, kChecksum - kAddrHi));
    frame[kEnd] = AckByte;
    return frame;
}

std::optional<BlockFrame> BlockFrame::Parse(ByteView frame) {
    // Any one bad byte rejects the frame; the checksum is recomputed over the same 19 bytes that
    // Encode summed.
    if (frame.size() != Size || frame[0] != BlockLetter || frame[kLength] != BlockLength ||
        frame[kEnd] != AckByte ||
        Checksum(frame.subspan(kAddrHi, kChecksum - kAddrHi)) != frame[kChecksum]) {
        return std::nullopt;
    }
    BlockFrame block;
    block.Address = static_cast<std::uint16_t>((frame[kAddrHi] << 8) | frame[kAddrLo]);
    std::copy_n(frame.begin() + kData, BlockLength, block.Data.begin());
    return block;
}

Bytes IdentReply::Encode() const {
    Bytes reply(Size);
    reply[0] = IdentLetter;
    std::copy(ModelBytes.begin(), ModelBytes.end(), reply.begin() + kModel);
    reply[kBand] = BandByte;
    std::copy(VersionBytes.begin(), VersionBytes.end(), reply.begin() + kVersion);
    std::copy(Spare.begin(), Spare.end(), reply.begin() + kSpare);
    reply[kIdentEnd] = AckByte;
    return reply;
}

std::optional<IdentReply> IdentReply::Parse(ByteView reply) {
    // The model, band, version and spare bytes themselves are not checked here.
    if (reply.size() != Size || reply[0] != IdentLetter || reply[kIdentEnd] != AckByte) {
        return std::nullopt;
    }
    IdentReply ident;
    std::copy_n(reply.begin() + kModel, ident.ModelBytes.size(), ident.ModelBytes.begin());
    ident.BandByte = reply[kBand];
    std::copy_n(reply.begin() + kVersion, ident.VersionBytes.size(), ident.VersionBytes.begin());
    std::copy_n(reply.begin() + kSpare, ident.Spare.size(), ident.Spare.begin());
    return ident;
}

std::string IdentReply::Model() const {
    std::string text;
    for (auto b : ModelBytes) {
        // Bytes after the first padding byte are never read: 'R', '5', FF, 'X' gives "R5".
        if (b == 0x00 || b == 0xFF) break;
        text.push_back(static_cast<char>(b));
    }
    return text;
}

std::string IdentReply::Version() const {
    std::string text;
    for (auto b : VersionBytes) {
        // Unlike Model, later bytes still count: 'V', '1', FF, '0' gives "V10".
        if (b != 0x00 && b != 0xFF) text.push_back(static_cast<char>(b));
    }
    return text;
}

IdentReply IdentReply::FromTexts(const std::string& model, int band, const std::string& version) {
    IdentReply ident;
    // Padding first, then the texts on top: a model longer than seven bytes or a version longer
    // than four is cut, and a shorter one is followed by FF.
    ident.ModelBytes.fill(0xFF);
    ident.VersionBytes.fill(0xFF);
    ident.Spare.fill(0xFF);
    std::copy_n(model.begin(), std::min(model.size(), ident.ModelBytes.size()),
                ident.ModelBytes.begin());
    std::copy_n(version.begin(), std::min(version.size(), ident.VersionBytes.size()),
                ident.VersionBytes.begin());
    // Only the low eight bits of band are kept, so 260 becomes 4.
    ident.BandByte = static_cast<std::uint8_t>(band);
    return ident;
}

}  // namespace zr
