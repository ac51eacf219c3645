// The bulk edit of selected channels, judged with the channel edit dialog's rules.
#include "app/core/channels/ChannelBulkEdit.h"

#include <algorithm>
#include <array>

#include "app/core/channels/ChannelEditRules.h"
#include "app/core/channels/ChannelTableOps.h"
#include "app/core/channels/Conversions.h"

namespace zr {
namespace {

using SlotIndex = std::array<int, SpecialChannelNumber + 1>;  // number -> slot, -1 none

// The first used slot of every number, as the dialog finds a channel.
SlotIndex IndexSlots(const RadioDataSet& set) {
    // Only slots below UsedChannelSlots are looked at, and numbers outside 1..SpecialChannelNumber
    // are ignored. The first slot wins, so a later slot holding the same number is never planned
    // or edited.
    SlotIndex slots;
    slots.fill(-1);
    const int used = UsedChannelSlots(set);
    for (int i = 0; i < used; ++i) {
        const int number = set.Channels[i].Number;
        if (number >= 1 && number <= SpecialChannelNumber && slots[number] < 0) slots[number] = i;
    }
    return slots;
}

// Type 1 stores a CTCSS index; CustomCtcssIndex in that index means the direction uses the
// channel's single user-defined tone.
bool UsesUserTone(int type, int ctcss) { return type == 1 && ctcss == CustomCtcssIndex; }

// Only the member of the new type is written: moving to type 2 keeps the old CTCSS index, and type
// 0 writes only the type.
void SetTone(const BulkTone& tone, std::int16_t& type, std::int16_t& ctcss, std::int16_t& dcs) {
    type = static_cast<std::int16_t>(tone.Type);
    if (tone.Type == 1) ctcss = static_cast<std::int16_t>(tone.Value);
    if (tone.Type == 2) dcs = static_cast<std::int16_t>(tone.Value);
}

// The user-defined tone the edit stores, from its own field or a tone off the table.
std::optional<int> EditUserTenths(const ChannelBulkEdit& edit) {
    // The custom field takes precedence over Rx, and Rx over Tx. Once BulkEditClash has passed the
    // edit, all values present are equal, so the order only picks among equal values.
    if (edit.CustomCtcss) return edit.CustomCtcss;
    if (edit.RxTone && edit.RxTone->UserTenths) return edit.RxTone->UserTenths;
    if (edit.TxTone && edit.TxTone->UserTenths) return edit.TxTone->UserTenths;
    return std::nullopt;
}

struct Refusal {
    BulkReasonKind Kind;
    std::string Value;
};

// The signalling list position that decides the squelch modes: "none" unless the record's
// signalling is one the list offers.
int SignallingPosition(int optSignal, const BulkEditRules& rules) {
    // Signalling 1..3 gives position 1 and anything else gives 0, except 2Tone when the rules do
    // not offer it.
    if (optSignal == 2 && !rules.TwoToneOffered) return 0;
    return optSignal >= 1 && optSignal <= 3 ? 1 : 0;
}

bool Offered(const std::vector<int>& modes, int mode) {
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

std::optional<Refusal> StoreSignal(ChannelRecord& r, const BulkSignal& signal,
                                   const RadioDataSet& set, const BulkEditRules& rules) {
    // DTMF takes the given code or 0. For 5Tone with no code given, the first code in use is
    // taken: with {3, 7} in use it takes 3, while code 5 is refused with the value "5". With
    // nothing in use it tries 0, which is refused.
    switch (signal.OptSignal) {
        case 1:
            r.DtmfCode = static_cast<std::int16_t>(signal.Code.value_or(0));
            break;
        case 2: {
            if (!rules.TwoToneOffered) return Refusal{BulkReasonKind::TwoToneNotOffered, {}};
            // No control chooses the 2Tone entry: it stays while in use, as in the dialog.
            const auto inUse = TwoToneCodeNumbers(set.Data.Settings.TwoTone);
            if (!Offered(inUse, r.TwoToneCode)) r.TwoToneCode = 0;
            break;
        }
        case 3: {
            const auto inUse = FiveToneCodeNumbers(set.Data.Settings.FiveTone);
            const int code = signal.Code.value_or(inUse.empty() ? 0 : inUse.front());
            if (!Offered(inUse, code)) {
                return Refusal{BulkReasonKind::FiveToneCodeNotInUse, std::to_string(code)};
            }
            r.FiveToneCode = static_cast<std::int16_t>(code);
            break;
        }
        default:
            break;
    }
    r.OptSignal = static_cast<std::int16_t>(signal.OptSignal);
    return std::nullopt;
}

std::optional<Refusal> EditRecord(ChannelRecord& r, const ChannelBulkEdit& e,
                                  const RadioDataSet& set, const BulkEditRules& rules) {
    const auto set16 = [](const std::optional<int>& value, std::int16_t& member) {
        if (value) member = static_cast<std::int16_t>(*value);
    };
    // These checks come before any write. A refusal later on leaves the record half edited, and
    // PlanBulkEdit then restores it from the set.
    if (e.ScanAdd && !ScanBoxEnabled(r.Number)) return Refusal{BulkReasonKind::NoScanSetting, {}};
    if (e.Switch1114 && !Switch1114Enabled(r.Number, r.TxMode)) {
        return Refusal{BulkReasonKind::Option1NotOffered, {}};
    }
    set16(e.ScanAdd, r.ScanAdd);
    set16(e.Switch1114, r.Switch1114);
    set16(e.Bandwidth, r.Bandwidth);
    set16(e.TxPower, r.TxPower);

    // A channel has one user-defined tone. A tone off the table that this edit brings must not
    // change a direction the edit leaves alone; ticking the user-defined tone itself means
    // exactly that change.
    const std::optional<int> userTenths = EditUserTenths(e);
    // Example: the record's user tone is 670 and its Rx uses it, and the edit brings a TxTone off
    // the table at 710 without touching Rx. Storing 710 would change Rx too, so the channel is
    // refused with 670 as the value.
    if (userTenths && !e.CustomCtcss && *userTenths != r.CustomCtcss) {
        const bool rxKeepsUserTone = !e.RxTone && UsesUserTone(r.RxToneType, r.RxCtcss);
        const bool txKeepsUserTone = !e.TxTone && UsesUserTone(r.TxToneType, r.TxCtcss);
        if (rxKeepsUserTone || txKeepsUserTone) {
            return Refusal{BulkReasonKind::UserToneInUse, CustomCtcssBoxText(r.CustomCtcss)};
        }
    }
    if (e.RxTone) SetTone(*e.RxTone, r.RxToneType, r.RxCtcss, r.RxDcs);
    if (e.TxTone) SetTone(*e.TxTone, r.TxToneType, r.TxCtcss, r.TxDcs);
    // The user tone is written after both directions, so SetTone's CTCSS index and the tenths it
    // points at are stored together.
    set16(userTenths, r.CustomCtcss);

    if (e.Signal) {
        if (auto refused = StoreSignal(r, *e.Signal, set, rules)) return refused;
    }
    if (e.DtmfPttId) {
        r.DtmfPttId = static_cast<std::int16_t>(*e.DtmfPttId);
        // When only one PTT-ID is edited, the other is recomputed through OtherPttIdAfter from its
        // current value. When both are given, each is stored as given.
        if (!e.FiveTonePttId) {
            r.FiveTonePttId =
                static_cast<std::int16_t>(OtherPttIdAfter(*e.DtmfPttId, r.FiveTonePttId));
        }
    }
    if (e.FiveTonePttId) {
        r.FiveTonePttId = static_cast<std::int16_t>(*e.FiveTonePttId);
        if (!e.DtmfPttId) {
            r.DtmfPttId = static_cast<std::int16_t>(OtherPttIdAfter(*e.FiveTonePttId, r.DtmfPttId));
        }
    }
    set16(e.BusyLock, r.BusyLock);
    set16(e.Switch1213, r.Switch1213);
    set16(e.TxProhibit, r.TxProhibit);
    set16(e.Reverse, r.Reverse);

    // The offered modes come from the record after all the edits above, so the check sees the new
    // tones, signalling and reverse setting.
    const std::vector<int> offered =
        OfferedSquelchModes(SquelchToneType(r.RxToneType, r.TxToneType, r.Reverse != 0),
                            SignallingPosition(r.OptSignal, rules));
    // An explicit mode that is not offered refuses the whole channel. Without one, the old mode is
    // kept unless a tone, the signalling or reverse changed and it dropped out of the list.
    if (e.SquelchMode) {
        if (!Offered(offered, *e.SquelchMode))
            return Refusal{BulkReasonKind::SquelchNotOffered, {}};
        r.SquelchMode = static_cast<std::int16_t>(*e.SquelchMode);
    } else if ((e.RxTone || e.TxTone || e.Signal || e.Reverse) &&
               !Offered(offered, r.SquelchMode)) {
        // The dialog's squelch list falls back to its first entry once a mode is no longer offered.
        r.SquelchMode = static_cast<std::int16_t>(offered.front());
    }
    return std::nullopt;
}

}  // namespace

std::string BulkEditClash(const ChannelBulkEdit& edit) {
    // A missing PTT-ID counts as 0, and only values above 0 count as on. An empty string means the
    // edit has no clash.
    if (edit.DtmfPttId.value_or(0) > 0 && edit.FiveTonePttId.value_or(0) > 0) {
        return "DTMF PTT-ID and 5Tone PTT-ID cannot both be on";
    }
    std::optional<int> tenths;
    // The user tone may come from three places. Equal values pass, while 670 in one and 710 in
    // another clash.
    for (const std::optional<int>& one :
         {edit.CustomCtcss, edit.RxTone ? edit.RxTone->UserTenths : std::nullopt,
          edit.TxTone ? edit.TxTone->UserTenths : std::nullopt}) {
        if (!one) continue;
        if (tenths && *tenths != *one) return "a channel holds only one user-defined CTCSS tone";
        tenths = one;
    }
    return {};
}

int BulkEditPlan::Count(BulkOutcome outcome) const {
    return static_cast<int>(
        std::count_if(Channels.begin(), Channels.end(),
                      [outcome](const auto& c) { return c.Outcome == outcome; }));
}

BulkEditPlan PlanBulkEdit(const RadioDataSet& set, const std::vector<int>& numbers,
                          const ChannelBulkEdit& edit, const BulkEditRules& rules) {
    const SlotIndex slots = IndexSlots(set);
    std::array<bool, SpecialChannelNumber + 1> seen{};
    BulkEditPlan plan;
    plan.Channels.reserve(numbers.size());
    // A repeated valid number is planned once, at its first position. Out-of-range numbers are
    // never marked seen, so each repeat adds another Skipped entry.
    for (int number : numbers) {
        const bool known = number >= 1 && number <= SpecialChannelNumber;
        if (known && seen[number]) continue;
        if (known) seen[number] = true;
        BulkChannelResult result;
        result.Number = number;
        const int slot = known ? slots[number] : -1;
        // A number with no slot, or whose first slot is not marked valid with 1, is skipped
        // without being edited.
        if (slot < 0 || set.Channels[slot].Valid != 1) {
            result.Outcome = BulkOutcome::Skipped;
        } else {
            result.Record = set.Channels[slot];
            if (auto refused = EditRecord(result.Record, edit, set, rules)) {
                result.Outcome = BulkOutcome::Refused;
                result.Reason = refused->Kind;
                result.Value = std::move(refused->Value);
                // The refused record is reset to the stored one, so a plan never carries a partly
                // edited channel.
                result.Record = set.Channels[slot];
            } else {
                // An edit that sets every value to what the channel already holds comes out
                // Unchanged, and applying skips it.
                result.Outcome = result.Record == set.Channels[slot] ? BulkOutcome::Unchanged
                                                                     : BulkOutcome::Changed;
            }
        }
        plan.Channels.push_back(std::move(result));
    }
    return plan;
}

void ApplyBulkEdit(RadioDataSet& set, const BulkEditPlan& plan) {
    // Slots are found again from the set as it is now, so each record lands in the first slot
    // holding its number. Only Changed results, which always have a number in range, are written.
    const SlotIndex slots = IndexSlots(set);
    for (const BulkChannelResult& result : plan.Channels) {
        if (result.Outcome != BulkOutcome::Changed) continue;
        if (const int slot = slots[result.Number]; slot >= 0) set.Channels[slot] = result.Record;
    }
}

}  // namespace zr
