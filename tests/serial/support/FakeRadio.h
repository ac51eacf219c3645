// A radio in memory that answers every command the way the cable and the radio do (echo
// first, then the reply), and a loop that drives a LinkMachine against it. The loop models
// the event loop: actions are carried out, a reply is delivered as one chunk, and a missing
// or ignored reply lets the reply timer expire.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/serial/LinkMachine.h"

namespace zr::testing {

struct FakeRadio {
    std::array<std::uint8_t, 12960> Image{};
    std::array<std::uint8_t, 256> Embedded{};
    IdentReply Ident = IdentReply::FromTexts("R5920-P", 0, "V100");
    std::vector<Bytes> Commands;

    void SetPassword(const std::string& password) {
        for (std::size_t i = 0; i < 4; ++i) {
            Embedded[0x18 + i] =
                i < password.size() ? static_cast<std::uint8_t>(password[i]) : 0xFF;
        }
    }

    // Echo and reply; just the echo for a command the radio does not know.
    Bytes Answer(const Bytes& command) {
        Commands.push_back(command);
        Bytes chunk = command;
        auto append = [&](const Bytes& reply) {
            chunk.insert(chunk.end(), reply.begin(), reply.end());
        };
        if (command == HandshakeCommand()) {
            append(HandshakeReply());
        } else if (command == IdentRequest()) {
            append(Ident.Encode());
        } else if (auto read = ReadBlockCommand::Parse(command)) {
            BlockFrame block;
            block.Address = read->Address;
            for (std::size_t i = 0; i < BlockLength; ++i) block.Data[i] = Byte(read->Address + i);
            append(block.Encode());
        } else if (auto write = BlockFrame::Parse(command)) {
            for (std::size_t i = 0; i < BlockLength; ++i) {
                if (write->Address + i < Image.size()) Image[write->Address + i] = write->Data[i];
            }
            append({AckByte});
        } else if (command == EndCommand()) {
            append({AckByte});
        }
        return chunk;
    }

    std::uint8_t Byte(std::size_t address) const {
        if (address < Image.size()) return Image[address];
        if (address >= 0x3B00 && address < 0x3C00) return Embedded[address - 0x3B00];
        return 0xFF;
    }

    // Addresses of the block commands received, in order (reads and writes alike).
    std::vector<int> BlockAddresses() const {
        std::vector<int> addresses;
        for (const auto& c : Commands) {
            if (auto r = ReadBlockCommand::Parse(c)) addresses.push_back(r->Address);
            if (auto w = BlockFrame::Parse(c)) addresses.push_back(w->Address);
        }
        return addresses;
    }
};

// Marks channels 1..200 in use in an image's bitmap.
inline void MarkChannels(std::array<std::uint8_t, 12960>& image, const std::vector<int>& channels) {
    for (int n : channels)
        image[0x1940 + (n - 1) / 8] |= static_cast<std::uint8_t>(1u << ((n - 1) % 8));
}

struct LinkRun {
    // Given the command and the chunk the radio would answer, the chunk actually delivered
    // (nullopt: nothing arrives). `sendIndex` counts every transmission from 0.
    using Fault =
        std::function<std::optional<Bytes>(const Bytes& command, Bytes chunk, int sendIndex)>;

    LinkRun(LinkMachine& machine, FakeRadio& radio) : Machine(machine), Radio(radio) {}

    LinkMachine& Machine;
    FakeRadio& Radio;
    Fault Faults;
    // Bytes that arrive while the machine waits with its timer and nothing sent (nullopt:
    // none); asked once per such wait, before the timer expires.
    std::function<std::optional<Bytes>()> WhileWaiting;
    std::vector<bool> RetryAnswers;                     // used in order; Cancel when exhausted
    std::vector<std::optional<std::string>> Passwords;  // used in order; Cancel when exhausted

    std::vector<Bytes> Sent;
    std::vector<std::size_t> Thresholds;
    std::vector<int> Percents;
    int Asks = 0;
    int PasswordAsks = 0;
    int Timeouts = 0;
    int Opens = 0, Closes = 0;
    std::optional<action::Finished> Result;

    void Run(LinkActions actions, int limit = 100000) {
        for (int step = 0; step < limit && !Result; ++step) {
            std::optional<Bytes> chunk;
            bool timer = false;
            std::optional<bool> retry;
            std::optional<std::optional<std::string>> password;
            for (auto& a : actions) {
                if (auto* send = std::get_if<action::Send>(&a)) {
                    Sent.push_back(send->Data);
                    Thresholds.push_back(send->Threshold);
                    auto answer = Radio.Answer(send->Data);
                    chunk = Faults ? Faults(send->Data, answer, static_cast<int>(Sent.size()) - 1)
                                   : std::optional<Bytes>(answer);
                } else if (std::holds_alternative<action::StartTimer>(a)) {
                    timer = true;
                } else if (std::holds_alternative<action::StopTimer>(a)) {
                    timer = false;
                } else if (std::holds_alternative<action::OpenPort>(a)) {
                    ++Opens;
                } else if (std::holds_alternative<action::ClosePort>(a)) {
                    ++Closes;
                } else if (std::holds_alternative<action::AskRetry>(a)) {
                    retry = Asks < static_cast<int>(RetryAnswers.size()) && RetryAnswers[Asks];
                    ++Asks;
                } else if (auto* p = std::get_if<action::Progress>(&a)) {
                    Percents.push_back(p->Percent);
                } else if (std::holds_alternative<action::NeedPassword>(a)) {
                    password = PasswordAsks < static_cast<int>(Passwords.size())
                                   ? Passwords[PasswordAsks]
                                   : std::nullopt;
                    ++PasswordAsks;
                } else if (auto* f = std::get_if<action::Finished>(&a)) {
                    Result = *f;
                }
            }
            if (Result) break;
            if (retry) {
                actions = Machine.OnRetryAnswer(*retry);
            } else if (password) {
                actions = Machine.OnPasswordAnswer(*password);
            } else if (chunk) {
                actions = Machine.OnChunk(*chunk);
                if (actions.empty() && timer) {
                    ++Timeouts;
                    actions = Machine.OnTimeout();
                }
            } else if (timer) {
                if (auto stray = WhileWaiting ? WhileWaiting() : std::nullopt) {
                    actions = Machine.OnChunk(*stray);
                    if (!actions.empty()) continue;
                }
                ++Timeouts;
                actions = Machine.OnTimeout();
            } else {
                break;
            }
        }
    }
};

}  // namespace zr::testing
