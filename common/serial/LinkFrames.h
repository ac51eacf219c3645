// The byte frames both programs exchange with the radio over the programming cable, and the
// checksum they carry. Addresses travel big-endian; every block frame carries 16 data bytes.
//
//   handshake        "PROGRAM"                              reply "KM" 06
//   identification   02                                     reply IdentReply (16 bytes)
//   read block       'R' addrHi addrLo 10                   reply BlockFrame (22 bytes)
//   write block      BlockFrame (22 bytes)                  reply 06
//   end              "END"                                  reply 06
//
//   BlockFrame       'W' addrHi addrLo 10 data[16] checksum 06
//   IdentReply       'I' model[7] band version[4] spare[2] 06
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zr {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline constexpr std::uint8_t AckByte = 0x06;
// The dealer tool's radios may answer 0x0A instead of 0x06 to ask for the step again.
inline constexpr std::uint8_t RepeatByte = 0x0A;
inline constexpr std::uint8_t IdentRequestByte = 0x02;
inline constexpr std::uint8_t IdentLetter = 'I';
inline constexpr std::uint8_t ReadLetter = 'R';
inline constexpr std::uint8_t BlockLetter = 'W';
inline constexpr std::size_t BlockLength = 16;

// Sum modulo 256 of the address, length and data bytes of a block frame.
std::uint8_t Checksum(ByteView bytes);

Bytes ToBytes(std::string_view text);

Bytes HandshakeCommand();  // "PROGRAM"
Bytes HandshakeReply();    // "KM" 06
// What the receive stream holds once the handshake is answered: the echo, then the reply.
Bytes HandshakeSequence();
Bytes IdentRequest();  // 02
Bytes EndCommand();    // "END"

struct ReadBlockCommand {
    static constexpr std::size_t Size = 4;
    std::uint16_t Address = 0;

    Bytes Encode() const;
    // Exactly one read command: letter, address, length 16.
    static std::optional<ReadBlockCommand> Parse(ByteView frame);
    bool operator==(const ReadBlockCommand&) const = default;
};

// Both the write command and the radio's answer to a read.
struct BlockFrame {
    static constexpr std::size_t Size = 22;
    std::uint16_t Address = 0;
    std::array<std::uint8_t, BlockLength> Data{};

    Bytes Encode() const;
    // Exactly one frame; checks letter, length byte, checksum and the closing 06. The address
    // is whatever the frame carries: whether it is the one asked for is the caller's question.
    static std::optional<BlockFrame> Parse(ByteView frame);
    bool operator==(const BlockFrame&) const = default;
};

struct IdentReply {
    static constexpr std::size_t Size = 16;
    std::array<std::uint8_t, 7> ModelBytes{};
    std::uint8_t BandByte = 0;
    std::array<std::uint8_t, 4> VersionBytes{};
    std::array<std::uint8_t, 2> Spare{};

    Bytes Encode() const;
    // Exactly 16 bytes starting with 'I' and ending with 06.
    static std::optional<IdentReply> Parse(ByteView reply);

    // The model text ends at the first 00 or FF; the version text leaves out every 00 and FF.
    std::string Model() const;
    std::string Version() const;
    // Fills the fields from texts the way a radio stores them: unused bytes are FF.
    static IdentReply FromTexts(const std::string& model, int band, const std::string& version);
};

}  // namespace zr
