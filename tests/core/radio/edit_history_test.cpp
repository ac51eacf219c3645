// Undo and redo of the working set: every kind of change comes back exactly, and the history
// keeps its order, its depth and uncommitted changes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/core/channels/ChannelRowOps.h"
#include "app/core/channels/ChannelTableOps.h"
#include "app/core/radio/DataFile.h"
#include "app/core/radio/Defaults.h"
#include "app/core/radio/EditHistory.h"

namespace zr {
namespace {

// Channels 3, 4 and 9 are added on top of the defaults, so that the delete, copy and sort steps
// have known channels to work on.
Workspace StartWorkspace() {
    Workspace ws;
    NewDataSet(ws, {});
    AppendChannel(ws.Working, NewChannelRecord(3, "145.5"));
    AppendChannel(ws.Working, NewChannelRecord(4, "144.1"));
    AppendChannel(ws.Working, NewChannelRecord(9, "146"));
    return ws;
}

// A named change, so that a failing case reports which kind of change broke.
struct Change {
    const char* Name;
    std::function<void(Workspace&)> Apply;
};

// One of each kind of change a command makes to the working set.
const std::vector<Change>& Changes() {
    // Built once and shared by the tests. The first test asserts that every change alters the
    // captured state, so a case that changes nothing fails rather than passing as a no-op.
    static const std::vector<Change> changes = {
        {"channel edited", [](Workspace& ws) { ws.Working.Channels[0].Name.Assign("HOME"); }},
        {"channel deleted", [](Workspace& ws) { DeleteChannel(ws.Working, 4); }},
        {"function setting", [](Workspace& ws) { ++ws.Working.Data.Settings.Option.VoxLevel; }},
        {"power-on password",
         [](Workspace& ws) { ws.Working.Data.Settings.Option.PowerOnPassword.Assign("123456"); }},
        {"key assignment",
         [](Workspace& ws) { ws.Working.Data.Settings.Option.KeyFunction[3] = 5; }},
        {"DTMF code",
         [](Workspace& ws) { ws.Working.Data.Settings.Dtmf.MemoryCode[2].Code.Assign("123"); }},
        {"5Tone code list",
         [](Workspace& ws) { ws.Working.Data.Settings.FiveTone.CodeList[7].Vacant = 0; }},
        {"2Tone entry",
         [](Workspace& ws) {
             // An XOR with 0x5A always flips some bits, so the byte differs from before whatever
             // it held.
             ws.Working.Data.Settings.TwoTone.Entries[1].Tone1Frequency[1] ^= 0x5A;
         }},
        {"contact book", [](Workspace& ws) { ws.Working.Data.Book[5].Name.Assign("OFFICE"); }},
        {"rows pasted",
         [](Workspace& ws) {
             // Copies the rows of channels 3, 4 and 9 and pastes them from position 100 on.
             PasteRows(ws.Working, 100, CopyRows(ws.Working, {3, 4, 5}));
         }},
        {"rows inserted", [](Workspace& ws) { InsertRows(ws.Working, 1, 2); }},
        {"channels sorted",
         [](Workspace& ws) {
             SortRows(ws.Working, {4, 9, 3}, ChannelSortKey::Frequency);
         }},
        {"initialised", [](Workspace& ws) { NewDataSet(ws, {}); }},
        {"band changed",
         [](Workspace& ws) {
             ws.Band.Select(1);
             NewDataSet(ws, {});
         }},
    };
    return changes;
}

// Reset sets the base, and Commit records the changed state. Undo is handed the current state and
// returns the earlier one to restore, and Redo returns the later one. After one step each way
// nothing is left to undo or redo.
TEST(EditHistory, EveryKindOfChangeIsUndoneAndRedoneExactly) {
    for (const Change& change : Changes()) {
        SCOPED_TRACE(change.Name);
        Workspace ws = StartWorkspace();
        EditHistory history;
        history.Reset(CaptureEditState(ws));
        const EditState before = CaptureEditState(ws);
        change.Apply(ws);
        const EditState after = CaptureEditState(ws);
        ASSERT_FALSE(after == before);
        EXPECT_TRUE(history.Commit(after));

        // Undo and Redo both take the current state, which lets the history see changes that were
        // never committed (see the third test).
        const auto undone = history.Undo(CaptureEditState(ws));
        ASSERT_TRUE(undone);
        RestoreEditState(ws, *undone);
        EXPECT_EQ(ws.Working, before.Set);
        EXPECT_EQ(ws.Band.Index, before.Band.Index);
        EXPECT_EQ(ws.Band.Text, before.Band.Text);
        EXPECT_EQ(ws.Band.Limits, before.Band.Limits);
        EXPECT_FALSE(history.CanUndo());

        const auto redone = history.Redo(CaptureEditState(ws));
        ASSERT_TRUE(redone);
        RestoreEditState(ws, *redone);
        EXPECT_EQ(ws.Working, after.Set);
        EXPECT_EQ(ws.Band.Limits, after.Band.Limits);
        EXPECT_FALSE(history.CanRedo());
    }
}

// Commit returns false when the state equals the last one. Three commits are then undone back
// through states[2], states[1] and states[0], and one redo gives states[1]. A new commit at that
// point drops the redo steps, so the next undo returns states[1] again.
TEST(EditHistory, StepsInOrderAndANewStepDropsTheRedoSteps) {
    Workspace ws = StartWorkspace();
    EditHistory history;
    history.Reset(CaptureEditState(ws));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.Commit(CaptureEditState(ws)));  // nothing changed: no step

    std::vector<EditState> states = {CaptureEditState(ws)};
    for (int level : {1, 2, 3}) {
        ws.Working.Data.Settings.Option.VoxLevel = static_cast<std::int16_t>(100 + level);
        ASSERT_TRUE(history.Commit(CaptureEditState(ws)));
        states.push_back(CaptureEditState(ws));
    }
    for (int i = 2; i >= 0; --i) {
        const auto state = history.Undo(CaptureEditState(ws));
        ASSERT_TRUE(state);
        EXPECT_EQ(*state, states[i]);
        RestoreEditState(ws, *state);
    }
    EXPECT_FALSE(history.Undo(CaptureEditState(ws)));
    const auto redone = history.Redo(CaptureEditState(ws));
    ASSERT_TRUE(redone);
    EXPECT_EQ(*redone, states[1]);
    RestoreEditState(ws, *redone);

    ws.Working.Data.Settings.Option.VoxLevel = 109;
    EXPECT_TRUE(history.Commit(CaptureEditState(ws)));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(*history.Undo(CaptureEditState(ws)), states[1]);
}

// Undo with an uncommitted change returns the start state and keeps that change as a redo step.
// Once at the start, a further uncommitted change counts as new, so Redo returns nothing while
// Undo stays available.
TEST(EditHistory, AnUncommittedChangeIsKeptByUndoAndDropsTheRedoSteps) {
    Workspace ws = StartWorkspace();
    EditHistory history;
    history.Reset(CaptureEditState(ws));
    const EditState start = CaptureEditState(ws);
    ws.Working.Data.Settings.Option.VoxLevel = 104;
    const EditState forgotten = CaptureEditState(ws);  // no Commit

    EXPECT_EQ(*history.Undo(CaptureEditState(ws)), start);
    RestoreEditState(ws, start);
    EXPECT_EQ(*history.Redo(CaptureEditState(ws)), forgotten);

    // After an undo, a change made without Commit is a new step: no redo over it.
    history.Undo(CaptureEditState(ws));
    RestoreEditState(ws, start);
    ws.Working.Data.Settings.Option.VoxLevel = 105;
    EXPECT_FALSE(history.Redo(CaptureEditState(ws)));
    EXPECT_TRUE(history.CanUndo());
}

// As Save or Save As leave the workspace.
void SavedAs(Workspace& ws, const std::string& path) {
    ws.CurrentPath = path;
    ws.Untitled = false;
    TakeSnapshot(ws);
}

// Initialise and a band change put an untitled data set in place of the file's; undoing them
// brings the file back (Save writes there again, and nothing counts as unsaved that the file
// holds). A save counts for every step of its file, before and after it.
TEST(EditHistory, UndoingAReplacementBringsBackTheFile) {
    Workspace ws = StartWorkspace();
    SavedAs(ws, "a.dat");  // as after opening a.dat
    EditHistory history;
    history.Reset(CaptureEditState(ws));
    ws.Working.Data.Settings.Option.VoxLevel = 101;
    ASSERT_TRUE(history.Commit(CaptureEditState(ws)));
    SavedAs(ws, "a2.dat");
    // A save alone is not a new step: the data are the same, so Commit returns false.
    EXPECT_FALSE(history.Commit(CaptureEditState(ws)));
    const RadioDataSet edited = ws.Working;

    ws.Band.Select(1);
    NewDataSet(ws, {});
    // CommitNewFile records a replacement step, one that undo must take back to the file's path
    // and saved state.
    ASSERT_TRUE(history.CommitNewFile(CaptureEditState(ws)));

    // Undoing the replacement gives back the edited data, band 0 and path a2.dat, unmodified
    // because the save to a2.dat holds exactly these data.
    RestoreEditState(ws, *history.Undo(CaptureEditState(ws)));
    EXPECT_EQ(ws.Working, edited);
    EXPECT_EQ(ws.Band.Index, 0);
    EXPECT_EQ(ws.CurrentPath, "a2.dat");
    EXPECT_FALSE(ws.Untitled);
    EXPECT_FALSE(IsModified(ws));

    RestoreEditState(ws, *history.Redo(CaptureEditState(ws)));
    EXPECT_EQ(ws.Band.Index, 1);
    EXPECT_EQ(ws.CurrentPath, "new.dat");
    EXPECT_TRUE(ws.Untitled);
    SavedAs(ws, "c.dat");
    EXPECT_FALSE(history.Commit(CaptureEditState(ws)));

    RestoreEditState(ws, *history.Undo(CaptureEditState(ws)));
    EXPECT_EQ(ws.CurrentPath, "a2.dat");
    // The step before the save belongs to the same file: the path stays, the data differ.
    RestoreEditState(ws, *history.Undo(CaptureEditState(ws)));
    // The data are back at the starting VOX level, while a2.dat holds level 101, so the set counts
    // as modified.
    EXPECT_EQ(ws.Working.Data.Settings.Option.VoxLevel,
              StartWorkspace().Working.Data.Settings.Option.VoxLevel);
    EXPECT_EQ(ws.CurrentPath, "a2.dat");
    EXPECT_TRUE(IsModified(ws));

    // Two redos return to the band 1 set saved as c.dat, which again counts as saved.
    RestoreEditState(ws, *history.Redo(CaptureEditState(ws)));
    RestoreEditState(ws, *history.Redo(CaptureEditState(ws)));
    EXPECT_EQ(ws.CurrentPath, "c.dat");
    EXPECT_FALSE(ws.Untitled);
    EXPECT_FALSE(IsModified(ws));
}

// With a depth of 3, five commits leave only three steps. The commits hold levels 101 to 105, and
// three undos from 105 stop at 102. Reset then clears both undo and redo.
TEST(EditHistory, ResetForgetsAndTheDepthDropsTheOldestSteps) {
    Workspace ws = StartWorkspace();
    EditHistory history(3);
    history.Reset(CaptureEditState(ws));
    for (int level = 1; level <= 5; ++level) {
        ws.Working.Data.Settings.Option.VoxLevel = static_cast<std::int16_t>(100 + level);
        history.Commit(CaptureEditState(ws));
    }
    int undone = 0;
    // Undo returns an empty result once no step is left, which ends the loop.
    while (const auto state = history.Undo(CaptureEditState(ws))) {
        RestoreEditState(ws, *state);
        ++undone;
    }
    EXPECT_EQ(undone, 3);
    EXPECT_EQ(ws.Working.Data.Settings.Option.VoxLevel, 102);

    history.Reset(CaptureEditState(ws));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
}

}  // namespace
}  // namespace zr
