// The decisions of the channel edit dialog, apart from its widgets: which record it starts
// from, how the two typed frequencies become a transmit mode and offset, which squelch modes
// are offered, what the name boxes and the signalling list store, and what OK does to the
// channel table. The dialog only moves values between its controls and these functions.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/base/TextBoxRule.h"
#include "app/core/radio/Band.h"
#include "app/core/channels/ChannelRecord.h"
#include "app/core/channels/Conversions.h"
#include "app/core/radio/RadioDataSet.h"

namespace zr {

// Shown with an OK button only, exactly as they stand.
inline constexpr std::string_view VfoCannotBeNullText = "VFO can't be null!";
inline constexpr std::string_view KeepOneChannelText = "Leave at least one normal channel!";
inline constexpr std::string_view NoFindDataText = "No Find Data!";

inline constexpr int NameBoxCount = 6;

// ---- loading -------------------------------------------------------------------------------

// The record the dialog starts from: the first used slot with that number, or the default
// record of the number when the channel is not in use.
ChannelRecord LoadEditRecord(const RadioDataSet& set, int number);

// Whether a record opens with its settings enabled: it holds a receive frequency.
bool OpensEnabled(const ChannelRecord& record);

// Controls that the enabled state still leaves disabled: the scan box belongs to memory
// channels only, and the first switch means nothing on the special channel or with a
// separate transmit frequency.
bool ScanBoxEnabled(int number);
bool Switch1114Enabled(int number, int txMode);

// ---- frequencies ---------------------------------------------------------------------------

// What the transmit box shows for a receive text, transmit mode and offset text: the receive
// text (mode 0), receive plus or minus the offset (1, 2), the offset text's value, which then
// is the transmit frequency (3); empty for any other mode or when a needed text is no number.
std::string TxDisplayText(std::string_view rxText, int txMode, std::string_view offsetText);

struct TxEntry {
    std::string RxText;      // the receive box after normalising
    std::string TxText;      // the transmit box after normalising
    int TxMode = 0;          // the transmit mode selection
    std::string OffsetText;  // the offset, or the transmit frequency for mode 3
};

// Leaving the transmit box: both boxes are normalised against the bands (falling back on
// the stored digits), then a transmit frequency in the receive frequency's band becomes a
// simplex, "+" or "-" offset, any other a separate transmit frequency. An empty transmit box
// means simplex: the channel transmits on its receive frequency.
TxEntry TxEntryFromBoxes(std::string_view rxBox, std::string_view txBox, std::string_view storedRx,
                         std::string_view storedTx, const BandSlots& bands,
                         ConversionNotices* notices);

struct SavedFrequencies {
    std::string RxText;      // written back into the receive box
    std::string OffsetText;  // the dialog's offset text afterwards
    int TxMode = 0;          // the transmit mode selection afterwards
};

// The frequency part of storing the controls: sets RxFreq, TxMode and TxFreq of `record`.
// A separate transmit frequency is checked against the receive ranges; an offset is kept
// within the band and below 80 MHz, which may turn its direction.
SavedFrequencies SaveFrequencies(ChannelRecord& record, std::string_view rxBox,
                                 std::string_view offsetText, int txMode, const BandSlots& bands,
                                 ConversionNotices* notices);

// The user-defined CTCSS box's value as stored, in tenths of Hz, after the box's check.
std::int16_t CustomCtcssTenths(std::string_view boxText);
// The box's text for a stored value.
std::string CustomCtcssBoxText(int tenths);

// A DCS list position and its inverted-code box as stored; no selection (-1) stores 0.
std::int16_t DcsStoredValue(int position, bool inverted);

// ---- name ----------------------------------------------------------------------------------

// What a typed character becomes in a name box: digits, capitals and "-" as they are, small
// letters as capitals; nothing for any other character.
std::optional<char> NameBoxCharacter(char32_t typed);
// Whether the receive, offset and user-defined CTCSS boxes take a typed character.
bool NumberBoxAccepts(char32_t typed);
// Whether the transmit box takes a typed character: anything below 128 but the clipboard keys.
bool TxBoxAccepts(char32_t typed);

// What each box of the dialog holds, whatever way its text arrives.
inline constexpr std::size_t FrequencyBoxChars = 9, CustomCtcssBoxChars = 5;
TextBoxRule RxBoxRule();           // digits and ".", also the hidden offset box
TextBoxRule TxBoxRule();           // printable ASCII; leaving the box normalises it
TextBoxRule NameBoxRule();         // one digit, capital or "-"; small letters become capitals
TextBoxRule CustomCtcssBoxRule();  // digits and "."

// The six one-character boxes of a stored name, empty past its end.
std::array<std::string, NameBoxCount> NameBoxTexts(const FixedText<6>& name);
// The name the boxes store: an empty box gives a space.
FixedText<6> NameFromBoxes(const std::array<std::string, NameBoxCount>& boxes);

// ---- lists ---------------------------------------------------------------------------------

inline constexpr std::string_view DtmfSignalText = "DTMF";
inline constexpr std::string_view TwoToneSignalText = "2Tone";
inline constexpr std::string_view FiveToneSignalText = "5Tone";

// Entries of the signalling list after the "none" entry.
std::vector<std::string> SignallingListTail(bool twoToneEnabled);
// The entry text for a stored OptSignal; empty for "none" and any other value.
std::string_view SignalTextOf(int optSignal);
// OptSignal for the selected entry text; 0 for "none" and any unknown text.
std::int16_t OptSignalOf(std::string_view entryText);

// Numbers of the code-list entries in use (Vacant 0), ascending: the 5Tone and 2Tone lists.
std::vector<int> FiveToneCodeNumbers(const FiveToneRecord& record);
std::vector<int> TwoToneCodeNumbers(const TwoToneRecord& record);

inline constexpr int SquelchModeCount = 5;  // language texts 1784..1788

// Positions in the full squelch list (0..4) that the shown list offers, for the tone type
// position that decides (`toneType`) and the signalling list position (`signalling`).
std::vector<int> OfferedSquelchModes(int toneType, int signalling);
// The tone type that decides the squelch modes: the transmit side's when reversed.
int SquelchToneType(int rxToneType, int txToneType, bool reverse);

// Selecting a PTT-ID above 0 in one list turns the other back to 0; returns the other
// list's new position.
int OtherPttIdAfter(int chosen, int otherPosition);

// ---- OK ------------------------------------------------------------------------------------

enum class EmptyRxOutcome {
    VfoCannotBeNull,  // refuse, the dialog stays open
    KeepOneChannel,   // refuse, the dialog stays open
    Delete,           // the channel leaves the table
    NothingStored,    // the channel was not in use and stays so
};

// What OK does when the receive box holds no frequency.
EmptyRxOutcome DecideEmptyRx(const RadioDataSet& set, int number);

// How OK reads the receive box: only an empty box means "no frequency" (and may delete the
// channel); a text that is no number is refused with the not-a-number message, the dialog
// staying open, so that a stray character never deletes a channel.
enum class RxBoxContent { Empty, NotNumber, Number };
RxBoxContent ReadRxBox(std::string_view rxBox);

}  // namespace zr
