// Text rules of 5Tone codes, shared by the 5Tone, code-list and special-call dialogs.
//
// A stored code sends "E" instead of a tone equal to the one just before it, because the
// decoder on the air cannot tell two equal tones in a row apart. Data codes ("E1" + ID + "E"
// + message bytes) keep their message part as it is, and an ANI code (ID, separator, own ID)
// keeps its separator and the first own-ID digit as they are, since those start new fields.
#pragma once

#include <string>
#include <string_view>

namespace zr {

// Stands for the radio's own ID in an ANI code until the 5Tone dialog stores its data.
inline constexpr std::string_view OwnIdPlaceholder = "SelfID";

// "111" -> "1E1", "1111" -> "1E1E"; past position 8 of an "E1" data code nothing changes.
std::string ApplyRepeatTones(std::string_view code);
// As ApplyRepeatTones for an ANI code: positions 6 and 7 are taken as they are.
std::string ApplyAniRepeatTones(std::string_view code);
// True when `code` is an ANI code that ends in the placeholder or in `ownId` (plain or with
// its repeat tones applied); `ownId` must be the placeholder or exactly 5 characters.
bool IsOwnIdAniCode(std::string_view code, std::string_view ownId);
// The form a code is stored in: ANI rules for an own-ID ANI code, plain rules otherwise.
std::string NormaliseCode(std::string_view code, std::string_view ownId);

// For display: `count` characters from the 1-based `start`, each "E" replaced by the
// character just before it in `text`. Positions outside the text yield nothing; an "E" in
// the first position has nothing to repeat and stays.
std::string Mid5ToneNoE(std::string_view text, int start, int count);

}  // namespace zr
