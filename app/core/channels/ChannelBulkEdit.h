// One change written into many channels at once: the settings the channel edit dialog offers,
// apart from the frequencies and the name, each either left alone or set to one value. Every
// selected channel in use is judged by the dialog's own rules; a channel that cannot take a
// value keeps all its settings and says why, the others are stored together.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/core/channels/ChannelRecord.h"
#include "app/core/radio/RadioDataSet.h"

namespace zr {

// A tone direction: type 0 none, 1 CTCSS, 2 DCS. Value is the CTCSS index 0..51 (51 the
// channel's user-defined tone) or the stored DCS value; a type of none keeps both values, as
// the dialog keeps its hidden lists' positions.
struct BulkTone {
    int Type = 0;
    int Value = 0;
    // A tone off the standard table, in tenths of Hz, that becomes the user-defined tone.
    std::optional<int> UserTenths;
    bool operator==(const BulkTone&) const = default;
};

// Signalling: OptSignal 0 none, 1 DTMF, 2 2Tone, 3 5Tone. Code: the DTMF memory 0..15 or the
// 5Tone code number; none takes the list's first entry, as choosing the signalling does.
struct BulkSignal {
    int OptSignal = 0;
    std::optional<int> Code;
    bool operator==(const BulkSignal&) const = default;
};

// The fields ticked for the edit; a field left empty is not touched.
struct ChannelBulkEdit {
    std::optional<int> Bandwidth;  // 0..2
    std::optional<int> TxPower;    // 0..2
    std::optional<int> ScanAdd;    // 0, 1
    std::optional<BulkTone> RxTone, TxTone;
    std::optional<int> CustomCtcss;  // tenths of Hz, 500..2600
    std::optional<BulkSignal> Signal;
    std::optional<int> DtmfPttId, FiveTonePttId;  // 0..3
    std::optional<int> SquelchMode;               // 0..4
    std::optional<int> BusyLock;                  // 0..2
    std::optional<int> Switch1114, Switch1213;    // 0, 1
    std::optional<int> TxProhibit, Reverse;       // 0, 1

    bool Empty() const { return *this == ChannelBulkEdit{}; }
    bool operator==(const ChannelBulkEdit&) const = default;
};

// What the edit may offer beyond the record set.
struct BulkEditRules {
    bool TwoToneOffered = true;  // the signalling list holds "2Tone"
};

// Why the edit as a whole makes no sense, whatever the channels; empty when it is sound.
std::string BulkEditClash(const ChannelBulkEdit& edit);

enum class BulkOutcome { Changed, Unchanged, Refused, Skipped };

enum class BulkReasonKind {
    NoScanSetting,      // a VFO or the special channel: not in the scan list
    Option1NotOffered,  // Switch1114 on the special channel or with a separate transmit frequency
    SquelchNotOffered,  // Value: the mode; not offered for the channel's tones and signalling
    TwoToneNotOffered,  // signalling 2Tone is not offered
    FiveToneCodeNotInUse,  // Value: the code number
    UserToneInUse,         // Value: the other direction's user-defined tone (Hz)
};

struct BulkChannelResult {
    int Number = 0;
    BulkOutcome Outcome = BulkOutcome::Unchanged;
    std::optional<BulkReasonKind> Reason;  // refused
    std::string Value;                     // of the reason
    ChannelRecord Record;                  // what a changed channel becomes
};

struct BulkEditPlan {
    std::vector<BulkChannelResult> Channels;  // in the order asked for
    int Count(BulkOutcome outcome) const;
};

// Judges the edit for every listed channel number (1..203) without changing anything. A
// number without a channel in use is skipped; a number listed twice counts once.
BulkEditPlan PlanBulkEdit(const RadioDataSet& set, const std::vector<int>& numbers,
                          const ChannelBulkEdit& edit, const BulkEditRules& rules = {});

// Stores the changed channels of a plan made for this set.
void ApplyBulkEdit(RadioDataSet& set, const BulkEditPlan& plan);

}  // namespace zr
