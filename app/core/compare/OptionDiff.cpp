// Function settings under the labels and list texts of their dialog, and the programmable
// keys under their key names.
#include "app/core/compare/CompareTexts.h"
#include "app/core/compare/FieldDiffer.h"
#include "app/core/compare/RecordDiffs.h"
#include "app/core/settings/OptionRules.h"

namespace zr {
namespace {

// What the dialog's list shows for the value; the bare number where no item shows it, so that
// two values out of the list's range still tell apart.
std::string ListValueText(const OptionList& list, int value, const TextLookup& texts) {
    // The text a cell of the dialog's list shows for a stored value. Each kind of list turns the
    // value into text in its own way.
    switch (list.Kind) {
        case OptionListKind::ChannelNumber:
            // Channel lists count from 1 on screen, so a stored 0 shows as "1" and a stored 15
            // shows as "16".
            return std::to_string(value + 1);
        case OptionListKind::Number:
            return std::to_string(value);
        case OptionListKind::Index: {
            // The item texts of this list's number, looked up in the current language.
            const auto items = OptionListItems(list.Number, texts, {});
            // A value that falls outside the items, or that lands on an empty item, shows as its
            // bare number. For example, 7 in a five-item list gives "7".
            if (value >= 0 && value < static_cast<int>(items.size()) && !items[value].empty()) {
                return items[static_cast<std::size_t>(value)];
            }
            return std::to_string(value);
        }
    }
    // Reached only by a kind that none of the cases above handles.
    return std::to_string(value);
}

void CompareFunctionSettings(const OptionRecord& a, const OptionRecord& b, const TextLookup& texts,
                             std::vector<Difference>& out) {
    FieldDiffer d(out, CompareText(texts, comparetext::FunctionSettings));
    // Each option list names the record member it shows. The values are read through that member
    // pointer, so adding a list adds its comparison here as well.
    for (const auto& list : OptionLists()) {
        const int va = a.*list.Member;
        const int vb = b.*list.Member;
        // Equal stored values produce no entry, even when their texts would match.
        if (va == vb) continue;
        auto ta = ListValueText(list, va, texts);
        auto tb = ListValueText(list, vb, texts);
        // Two different values can show the same text, for example two list items that read alike.
        // Both sides then fall back to their numbers so the difference stays readable.
        if (ta == tb) ta = std::to_string(va), tb = std::to_string(vb);
        d.Text(CompareText(texts, OptionListLabelKey(list.Number)), ta, tb);
    }
    // The two check boxes are compared as numbers, under the labels of their dialog.
    d.Number(CompareText(texts, VoxCheckKey), a.VoxOn, b.VoxOn);
    d.Number(CompareText(texts, PasswordCheckKey), a.PowerOnPasswordOn, b.PowerOnPasswordOn);
    ZR_DIFF_TEXT(d, a, b, PowerOnPassword);
    d.Record(CompareText(texts, PowerOnTextLabelKey), a.PowerOnText, b.PowerOnText);
}

void CompareKeys(const OptionRecord& a, const OptionRecord& b, const TextLookup& texts,
                 std::vector<Difference>& out) {
    FieldDiffer d(out, CompareText(texts, comparetext::Keys));
    const auto mode = CompareText(texts, KeyModeGroupKey);
    // Six keys per mode group: k = 7 gives group 7 / 6 + 1 = 2 and key 7 % 6 + 1 = 2, that is
    // "<mode> 2 P2". The loop runs over a's array only, so both records must have the same number
    // of keys.
    for (std::size_t k = 0; k < a.KeyFunction.size(); ++k) {
        const auto field =
            mode + " " + std::to_string(k / 6 + 1) + " P" + std::to_string(k % 6 + 1);
        d.Text(field, KeyFunctionName(a.KeyFunction[k]), KeyFunctionName(b.KeyFunction[k]));
    }
    const auto shortcut = CompareText(texts, ShortcutGroupKey);
    for (std::size_t k = 0; k < a.ShortcutKey.size(); ++k) {
        // Shortcut keys are lettered from A: k = 0 gives "PA" and k = 2 gives "PC".
        const auto field = shortcut + " P" + std::string(1, static_cast<char>('A' + k));
        d.Text(field, KeyFunctionName(a.ShortcutKey[k]), KeyFunctionName(b.ShortcutKey[k]));
    }
}

}  // namespace

void CompareOptionsAndKeys(const OptionRecord& a, const OptionRecord& b, const TextLookup& texts,
                           std::vector<Difference>& out) {
    // Function settings are appended before the keys, and entries reach `out` in that order.
    CompareFunctionSettings(a, b, texts, out);
    CompareKeys(a, b, texts, out);
}

}  // namespace zr
