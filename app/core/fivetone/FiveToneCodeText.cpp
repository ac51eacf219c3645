// The code-text rules of 5Tone codes: repeat tones, own-ID ANI codes and their display form.
#include "app/core/fivetone/FiveToneCodeText.h"

namespace zr {
namespace {

// Past this 1-based position a data code carries its message, sent as it stands.
constexpr std::size_t DataCodeHeaderLength = 8;
// 1-based positions of the separator and the first own-ID digit of an ANI code.
constexpr std::size_t AniSeparatorPosition = 6;
constexpr std::size_t AniOwnIdStart = 7;
constexpr std::size_t AniCodeLength = 11;

std::string RepeatTones(std::string_view code, bool exemptDataPayload, bool exemptAniFields) {
    std::string out;
    if (code.empty()) return out;
    const bool isData = exemptDataPayload && code.starts_with("E1");
    out += code[0];
    for (std::size_t i = 2; i <= code.size(); ++i) {
        const char c = code[i - 1];
        const bool keep = (isData && i > DataCodeHeaderLength) ||
                          (exemptAniFields && (i == AniSeparatorPosition || i == AniOwnIdStart));
        // Compared with what has been produced so far, so a run of three equal tones
        // alternates: 111 -> 1E1.
        out += (!keep && c == out.back()) ? 'E' : c;
    }
    return out;
}

}  // namespace

std::string ApplyRepeatTones(std::string_view code) { return RepeatTones(code, true, false); }

std::string ApplyAniRepeatTones(std::string_view code) { return RepeatTones(code, false, true); }

bool IsOwnIdAniCode(std::string_view code, std::string_view ownId) {
    if (ownId != OwnIdPlaceholder && ownId.size() != 5) return false;
    if (code.size() == AniCodeLength + 1 && code.ends_with(OwnIdPlaceholder)) return true;
    if (code.size() != AniCodeLength) return false;
    const auto tail = code.substr(AniCodeLength - 5);
    return tail == ownId || tail == ApplyRepeatTones(ownId);
}

std::string NormaliseCode(std::string_view code, std::string_view ownId) {
    return IsOwnIdAniCode(code, ownId) ? ApplyAniRepeatTones(code) : ApplyRepeatTones(code);
}

std::string Mid5ToneNoE(std::string_view text, int start, int count) {
    std::string out;
    const long first = std::max(start, 1);
    const long end =
        std::min<long>(static_cast<long>(start) + count, static_cast<long>(text.size()) + 1);
    for (long pos = first; pos < end; ++pos) {
        const char c = text[pos - 1];
        out += (c == 'E' && pos > 1) ? text[pos - 2] : c;
    }
    return out;
}

}  // namespace zr
