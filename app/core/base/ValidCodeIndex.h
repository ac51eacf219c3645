// Keeps a selection in a list of code entries pointing at an entry in use: channels and the
// emergency alert refer to 2Tone and 5Tone entries by index, and the user may have emptied
// the entry since.
#pragma once

namespace zr {

// The selection when its entry is in use; otherwise the lowest index in use; 0 when no entry
// is. A selection outside 0..count-1 counts as an entry not in use.
template <class IsVacant>
int ValidCodeIndex(int selection, IsVacant&& isVacant, int count) {
    if (selection >= 0 && selection < count && !isVacant(selection)) return selection;
    for (int index = 0; index < count; ++index) {
        if (!isVacant(index)) return index;
    }
    return 0;
}

}  // namespace zr
