// DTMF signalling settings: 16 memory codes, PTT-ID begin/end, kill and stun codes, own ID
// and timings. Data-file layout: 531 bytes, members in declaration order.
#pragma once

#include <array>
#include <cstdint>

#include "app/core/base/FixedText.h"

namespace zr {

// Code characters are hex digits, "E" standing for "*" and "F" for "#".
template <std::size_t N>
struct DtmfCodeEntry {
    FixedText<N> Code;
    std::int16_t Length = 0;

    template <class Self, class F>
    static void ForEachMember(Self& r, F&& f) {
        f(r.Code), f(r.Length);
    }
    bool operator==(const DtmfCodeEntry&) const = default;
};

struct DtmfRecord {
    std::array<DtmfCodeEntry<24>, 16> MemoryCode{};
    DtmfCodeEntry<24> BeginCode;
    DtmfCodeEntry<24> EndCode;
    DtmfCodeEntry<14> KillCode;
    DtmfCodeEntry<14> StunCode;
    std::int16_t Ani = 0;
    std::int16_t SendTime = 0;
    std::int16_t PttIdMode = 0;
    std::int16_t OwnIdLength = 0;
    FixedText<5> OwnId;
    std::int16_t Separator = 0;
    std::int16_t GroupCode = 0;
    std::int16_t DecodeResponse = 0;
    std::int16_t FirstDigitDelay = 0;
    std::int16_t PreSendDelay = 0;
    std::int16_t ResetTime = 0;
    std::int16_t PostSendDelay = 0;
    std::int16_t PauseTime = 0;
    std::int16_t Sidetone = 0;

    template <class Self, class F>
    static void ForEachMember(Self& r, F&& f) {
        f(r.MemoryCode), f(r.BeginCode), f(r.EndCode), f(r.KillCode), f(r.StunCode);
        f(r.Ani), f(r.SendTime), f(r.PttIdMode), f(r.OwnIdLength), f(r.OwnId);
        f(r.Separator), f(r.GroupCode), f(r.DecodeResponse), f(r.FirstDigitDelay);
        f(r.PreSendDelay), f(r.ResetTime), f(r.PostSendDelay), f(r.PauseTime), f(r.Sidetone);
    }
    bool operator==(const DtmfRecord&) const = default;
};

}  // namespace zr
