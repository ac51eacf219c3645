// Undo and redo of the working set: a bounded list of whole snapshots (records and band),
// one per step the user made. Whole snapshots keep every command simple: a command changes
// the working set as it always did and then records the result; an undo can never leave a
// half-reverted set behind.
//
// Each step also knows the data file it belongs to. Initialise and a band change replace the
// file's data by a new, untitled set; undoing them must bring back the file as well, or Save
// would ask for a new name (or write the old data elsewhere). A file's path, untitled flag and
// saved copy are kept once per file, as they are now: a save or Save As after the step counts
// for every step of that file.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "app/core/radio/Band.h"
#include "app/core/radio/RadioDataSet.h"
#include "app/core/radio/Workspace.h"

namespace zr {

// What makes a data set the content of one data file rather than another.
struct DataFileState {
    std::string Path;
    bool Untitled = true;
    std::string CommuBookFileName;
    RadioDataSet Saved;  // the file's content as last opened or saved
};

struct EditState {
    RadioDataSet Set;
    BandState Band;
    DataFileState File;

    // A step is a change of the data: the file they belong to is not compared.
    bool operator==(const EditState& other) const {
        return Band.Index == other.Band.Index && Set == other.Set;
    }
};

// The working set, band and file of a workspace, and putting them back.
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
    // `current`'s file is taken as the file's state now (after a save, say) for all its steps.
    bool Commit(const EditState& current);
    // Records `current`, whose data replaced the file's (initialise, band change), as the first
    // step of a new file: undoing it brings back the replaced file with its data.
    bool CommitNewFile(const EditState& current);

    bool CanUndo() const { return position_ > 0; }
    bool CanRedo() const { return position_ + 1 < steps_.size(); }
    // The state to restore, or nothing when there is no step. `current` is recorded first,
    // so a change that was not committed is not lost: after an undo a redo brings it back,
    // and before a redo it counts as a new step that drops the redo steps.
    std::optional<EditState> Undo(const EditState& current);
    std::optional<EditState> Redo(const EditState& current);

    std::size_t Depth() const { return depth_; }

  private:
    struct Step {
        EditState State;  // without its file: that is in files_
        int File = 0;
    };

    void Push(const EditState& state, int file);
    EditState StateAt(std::size_t position) const;

    std::size_t depth_;
    std::deque<Step> steps_;  // steps_[position_] is the state shown now
    std::size_t position_ = 0;
    std::map<int, DataFileState> files_;
    int nextFile_ = 0;
};

}  // namespace zr
