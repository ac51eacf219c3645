// Undo and redo of the working set: a bounded list of whole snapshots (records and band),
// one per step the user made. Whole snapshots keep every command simple: a command changes
// the working set as it always did and then records the result; an undo can never leave a
// half-reverted set behind.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "app/core/radio/Band.h"
#include "app/core/radio/RadioDataSet.h"
#include "app/core/radio/Workspace.h"

namespace zr {

struct EditState {
    RadioDataSet Set;
    BandState Band;

    bool operator==(const EditState& other) const {
        return Band.Index == other.Band.Index && Set == other.Set;
    }
};

// The working set and band of a workspace, and putting one back.
EditState CaptureEditState(const Workspace& ws);
void RestoreEditState(Workspace& ws, const EditState& state);

class EditHistory {
  public:
    static constexpr std::size_t DefaultDepth = 100;

    explicit EditHistory(std::size_t depth = DefaultDepth);

    // Forgets every step: `current` is where the history starts (open, read, new).
    void Reset(const EditState& current);
    // Records `current` as a new step when it differs from the last one recorded; redo steps
    // are dropped then. The oldest steps fall off beyond the depth. True when recorded.
    bool Commit(const EditState& current);

    bool CanUndo() const { return position_ > 0; }
    bool CanRedo() const { return position_ + 1 < steps_.size(); }
    // The state to restore, or nothing when there is no step. `current` is recorded first,
    // so a change that was not committed is not lost: after an undo a redo brings it back,
    // and before a redo it counts as a new step that drops the redo steps.
    std::optional<EditState> Undo(const EditState& current);
    std::optional<EditState> Redo(const EditState& current);

    std::size_t Depth() const { return depth_; }

  private:
    std::size_t depth_;
    std::deque<EditState> steps_;  // steps_[position_] is the state shown now
    std::size_t position_ = 0;
};

}  // namespace zr
