// Undo and redo of the working set.
#include "app/core/radio/EditHistory.h"

#include <algorithm>

namespace zr {

EditState CaptureEditState(const Workspace& ws) { return {ws.Working, ws.Band}; }

void RestoreEditState(Workspace& ws, const EditState& state) {
    ws.Working = state.Set;
    ws.Band = state.Band;
}

EditHistory::EditHistory(std::size_t depth) : depth_(std::max<std::size_t>(depth, 1)) {}

void EditHistory::Reset(const EditState& current) {
    steps_.clear();
    steps_.push_back(current);
    position_ = 0;
}

bool EditHistory::Commit(const EditState& current) {
    if (steps_.empty()) {
        Reset(current);
        return false;
    }
    if (steps_[position_] == current) return false;
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_) + 1, steps_.end());
    steps_.push_back(current);
    // depth_ undo steps need depth_ + 1 states.
    while (steps_.size() > depth_ + 1) steps_.pop_front();
    position_ = steps_.size() - 1;
    return true;
}

std::optional<EditState> EditHistory::Undo(const EditState& current) {
    Commit(current);
    if (!CanUndo()) return std::nullopt;
    --position_;
    return steps_[position_];
}

std::optional<EditState> EditHistory::Redo(const EditState& current) {
    Commit(current);
    if (!CanRedo()) return std::nullopt;
    ++position_;
    return steps_[position_];
}

}  // namespace zr
