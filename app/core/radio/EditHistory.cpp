// Undo and redo of the working set.
#include "app/core/radio/EditHistory.h"

#include <algorithm>

namespace zr {

EditState CaptureEditState(const Workspace& ws) {
    // The file part bundles path, untitled flag, book file name and saved copy.
    return {ws.Working, ws.Band, {ws.CurrentPath, ws.Untitled, ws.CommuBookFileName, ws.Saved}};
}

void RestoreEditState(Workspace& ws, const EditState& state) {
    ws.Working = state.Set;
    ws.Band = state.Band;
    ws.CurrentPath = state.File.Path;
    ws.Untitled = state.File.Untitled;
    ws.CommuBookFileName = state.File.CommuBookFileName;
    ws.Saved = state.File.Saved;
}

// A depth of 0 behaves as 1, so there is always room for one undo.
EditHistory::EditHistory(std::size_t depth) : depth_(std::max<std::size_t>(depth, 1)) {}

void EditHistory::Reset(const EditState& current) {
    steps_.clear();
    files_.clear();
    position_ = 0;
    // Each reset starts a new file id; ids are never reused.
    Push(current, nextFile_++);
}

void EditHistory::Push(const EditState& state, int file) {
    if (!steps_.empty()) {
        // Drops the redo steps after the current position; skipped when empty, where begin() + 1
        // would be out of range.
        steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_) + 1, steps_.end());
    }
    Step step{state, file};
    // The step stores no file state; files_ holds it once per id, so an update reaches every step
    // of that file.
    step.State.File = {};
    steps_.push_back(std::move(step));
    files_[file] = state.File;
    // depth_ undo steps need depth_ + 1 states.
    while (steps_.size() > depth_ + 1) steps_.pop_front();
    position_ = steps_.size() - 1;
    // File states no step refers to any more, after trimming, are removed.
    std::erase_if(files_, [this](const auto& entry) {
        return std::none_of(steps_.begin(), steps_.end(),
                            [&entry](const Step& s) { return s.File == entry.first; });
    });
}

EditState EditHistory::StateAt(std::size_t position) const {
    EditState state = steps_[position].State;
    state.File = files_.at(steps_[position].File);
    return state;
}

bool EditHistory::Commit(const EditState& current) {
    if (steps_.empty()) {
        Reset(current);
        return false;
    }
    const int file = steps_[position_].File;
    // The file state is updated before the data comparison, so a save is recorded even when no
    // step is pushed.
    files_[file] = current.File;
    if (steps_[position_].State == current) return false;
    Push(current, file);
    return true;
}

bool EditHistory::CommitNewFile(const EditState& current) {
    if (steps_.empty()) {
        Reset(current);
        return false;
    }
    DataFileState& file = files_.at(steps_[position_].File);
    // Same data under the same path and untitled flag means nothing was replaced, so the current
    // file id is kept.
    if (steps_[position_].State == current && file.Path == current.File.Path &&
        file.Untitled == current.File.Untitled) {
        file = current.File;  // nothing was replaced
        return false;
    }
    Push(current, nextFile_++);
    return true;
}

std::optional<EditState> EditHistory::Undo(const EditState& current) {
    // An uncommitted change becomes a step first: at position 2 of 3 steps, an edit is pushed as
    // step 4 (position 3), then undo returns step 3 (position 2).
    Commit(current);
    if (!CanUndo()) return std::nullopt;
    --position_;
    return StateAt(position_);
}

std::optional<EditState> EditHistory::Redo(const EditState& current) {
    // An uncommitted change drops the redo steps here, so CanRedo is false and nothing is
    // returned.
    Commit(current);
    if (!CanRedo()) return std::nullopt;
    ++position_;
    return StateAt(position_);
}

}  // namespace zr
