// Five-tone selective calling: own ID, info codes, PTT-ID codes and the 100-entry code list.
// Data-file layout: 5607 bytes, members in declaration order.
#pragma once

#include <array>
#include <cstdint>

#include "app/core/base/FixedText.h"

namespace zr {

// Plain data for the five-tone settings: the record holds eight info-code entries, two PTT-ID code
// entries and a 100-entry code list. Each type lists its members through ForEachMember in
// declaration order, so one generic visitor can read or write every field. Because Self is
// deduced, that single list serves both const and non-const records. The defaulted == compares
// whole records member by member.
struct InfoCodeEntry {
    std::uint8_t Function = 0;  // 3 kill, 4 stun, 5 waken
    std::uint8_t Response = 0;
    // The rules read Code only up to this many characters, and never more than the field's 12.
    std::uint8_t Length = 0;
    FixedText<12> Code;
    FixedText<7> Name;

    template <class Self, class F>
    static void ForEachMember(Self& r, F&& f) {
        // The order of these calls must match the data-file layout; reordering them or the members
        // shifts every later field.
        f(r.Function), f(r.Response), f(r.Length), f(r.Code), f(r.Name);
    }
    bool operator==(const InfoCodeEntry&) const = default;
};

struct FiveToneCodeEntry {
    // Nonzero makes ShowCodeRow show a blank row; CommitListCode sets it to 1 for an empty code
    // and to 0 otherwise.
    std::int16_t Vacant = 0;
    std::uint8_t Spare = 0;
    // Index into the standard names; values above 15 are reset to 0 when the entry is shown.
    std::uint8_t Standard = 0;
    // Used by FitCodeToLength to cut or pad the shown code; above 40 it is reset to 0 when shown.
    std::uint8_t Length = 0;
    // Outside 30..120 it is replaced by 70 when shown or saved.
    std::uint8_t TonePeriod = 0;
    FixedText<40> Code;
    FixedText<7> Name;

    template <class Self, class F>
    static void ForEachMember(Self& r, F&& f) {
        f(r.Vacant), f(r.Spare), f(r.Standard), f(r.Length), f(r.TonePeriod), f(r.Code);
        f(r.Name);
    }
    bool operator==(const FiveToneCodeEntry&) const = default;
};

struct FiveToneRecord {
    std::uint8_t Spare = 0;
    std::uint8_t DecodeResponse = 0;
    std::uint8_t OwnIdStandard = 0;
    std::uint8_t OwnIdLength = 0;
    std::uint8_t OwnIdTonePeriod = 0;
    FixedText<6> OwnId;
    std::uint8_t Setting60307 = 0;
    std::uint8_t Setting60081 = 0;
    std::uint8_t Setting60308 = 0;
    std::uint8_t Setting60309 = 0;
    std::int16_t FirstDigitDelay = 0;
    std::int16_t PauseTime = 0;
    std::int16_t PauseCode = 0;
    std::int16_t Sidetone = 0;
    std::int16_t AniSeparator = 0;
    std::array<InfoCodeEntry, 8> InfoCodes{};
    FiveToneCodeEntry PttIdBeginCode;
    FiveToneCodeEntry PttIdEndCode;
    std::array<FiveToneCodeEntry, 100> CodeList{};

    template <class Self, class F>
    static void ForEachMember(Self& r, F&& f) {
        f(r.Spare), f(r.DecodeResponse), f(r.OwnIdStandard), f(r.OwnIdLength);
        f(r.OwnIdTonePeriod), f(r.OwnId), f(r.Setting60307), f(r.Setting60081);
        f(r.Setting60308), f(r.Setting60309), f(r.FirstDigitDelay), f(r.PauseTime);
        f(r.PauseCode), f(r.Sidetone), f(r.AniSeparator), f(r.InfoCodes), f(r.PttIdBeginCode);
        f(r.PttIdEndCode), f(r.CodeList);
    }
    bool operator==(const FiveToneRecord&) const = default;
};

}  // namespace zr
