// What the DTMF dialog and its special-call composer decide, apart from the widgets: the
// corrections made when the dialog opens, the list positions of every parameter, the code
// texts shown and stored, the own-ID and separator rewrites of ANI-style codes and the values
// OK stores. Plain C++ over DtmfRecord, so the tests drive every rule without a window.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/base/TextBoxRule.h"
#include "app/core/dtmf/DtmfRecord.h"

namespace zr {

// Code boxes by index: M1..M16, then begin, end, kill and stun (`CurDTMFEditID`).
inline constexpr int DtmfCodeBoxCount = 20;
inline constexpr int DtmfBeginBox = 16, DtmfEndBox = 17, DtmfKillBox = 18, DtmfStunBox = 19;
// The boxes whose ANI-style codes follow the own ID and the separator (not kill and stun).
inline constexpr int DtmfOwnIdCodeBoxes = 18;
inline constexpr int DtmfMemoryCodeChars = 16, DtmfRemoteCodeChars = 14, DtmfOwnIdMaxChars = 5;

// "E" shows as "*" and "F" as "#"; `DtmfStoreText` turns them back.
std::string DtmfDisplayText(std::string_view code);
std::string DtmfStoreText(std::string_view text);

// A character a code box takes after "a".."d" were raised: 0-9, A-D, "*" and "#".
bool IsDtmfCodeChar(char c);
int DtmfCodeBoxChars(int box);
// What the code boxes ("a".."d" become capitals), the own ID box and the special call's
// called-party box hold, whatever way the text arrives.
TextBoxRule DtmfCodeBoxRule(int box);
TextBoxRule DtmfOwnIdBoxRule();
inline constexpr std::size_t CalledPartyChars = 3;
TextBoxRule CalledPartyBoxRule();

// List items, in list order.
std::vector<std::string> DtmfSeparatorItems();                      // "A".."D", "*", "#"
std::vector<std::string> DtmfSendTimeItems(std::string_view ms);    // "50ms" ...
std::vector<std::string> DtmfFirstDigitDelayItems();                // "0".."2500"
std::vector<std::string> DtmfSendDelayItems();                      // "10".."2500"
std::vector<std::string> DtmfResetTimeItems();                      // "0.0".."25.0"
std::vector<std::string> DtmfPauseTimeItems(std::string_view off);  // off, "5".."75"

// What the dialog's controls hold: list positions, box texts and the check box.
struct DtmfControlState {
    int Ani = 1;
    int SendTime = 0;
    int PttIdMode = 0;  // the hidden PTT-ID list
    std::string OwnId;
    int Separator = 0;
    int GroupCode = 0;
    int DecodeResponse = 0;
    int FirstDigitDelay = 0;
    int PreSendDelay = 0;
    int ResetTime = 0;
    int PostSendDelay = 0;
    int PauseTime = 0;
    bool Sidetone = false;
    std::array<std::string, DtmfCodeBoxCount> Codes;  // as shown, "*" and "#"

    bool operator==(const DtmfControlState&) const = default;
};

// Opening the dialog: corrects out-of-range members in the record itself (they stay even
// when the dialog is cancelled) and returns what the controls show.
DtmfControlState OpenDtmfRecord(DtmfRecord& record);

// OK after its checks: the controls into the record.
void StoreDtmfRecord(const DtmfControlState& state, DtmfRecord& record);

// The own ID as left in its box: 3..5 digits, a shorter text padded with "0" to 3.
std::string PadOwnId(std::string_view typed);

// Leaving the own ID box: ANI-style codes ("123*456" or "*456") whose separator matches the
// separator list take the new own ID.
void FollowOwnId(std::array<std::string, DtmfCodeBoxCount>& codes, std::string_view separator,
                 std::string_view ownId);

// A new separator replaces the old one in ANI-style codes that end in the own ID.
void FollowSeparator(std::array<std::string, DtmfCodeBoxCount>& codes, std::string_view separator,
                     std::string_view ownId);

// OK is refused while the kill code is set and equals the stun code.
bool KillCodeClashesWithStun(std::string_view kill, std::string_view stun);

// The special-call composer: the called party padded with "0" to 3 digits, the separator
// and the own ID; opened only for the boxes M1..M16, begin and end.
std::string PadCalledParty(std::string_view typed);
std::string ComposeSpecialCall(std::string_view calledParty, std::string_view separator,
                               std::string_view ownId);
bool SpecialCallFor(int codeBox);

}  // namespace zr
