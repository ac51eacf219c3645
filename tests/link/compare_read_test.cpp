// The read behind "Compare with radio": the radio's data go to the caller, decoded onto a new
// data set of the radio's band, with the usual backup; the working set, its saved copy and
// the file state never change, and a failed compare leaves no trace on the next read.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/core/base/ScriptedPrompter.h"
#include "app/core/channels/ChannelTableOps.h"
#include "app/core/radio/DataFile.h"
#include "app/core/radio/Defaults.h"
#include "app/core/radio/ImageCodec.h"
#include "app/link/LinkSessions.h"
#include "support/SessionFakes.h"

namespace zr {
namespace {

// Checks LinkSessions::ReadForCompare, which reads a fake radio through a fake port and timer and
// hands the decoded set to a callback instead of the workspace. The rig loads the radio with an
// encoded band-2 set holding channel 7, while the workspace is a band-0 set with a file path. Any
// leak of the read into the workspace therefore shows as changed channels, band or path. Compare
// starts the session and pumps port and timer to its end. The second test then runs an ordinary
// Read to show the failed compare left nothing behind.
struct CompareRig {
    testing::FakeRadio radio;
    testing::FakePort port{radio};
    testing::FakeTimer timer;
    testing::FakeHost host;
    ScriptedPrompter prompter;
    Workspace ws;
    RadioImage image;
    EmbeddedArea embedded;
    QTemporaryDir backupDir;
    // Needs backupDir already built, which its place after it in the member list ensures.
    ReadBackups backups{backupDir.path().toStdString()};
    // Declared after every member it refers to, since members are built in declaration order.
    LinkSessions sessions{ws, image, embedded, prompter, host, Texts(), port, timer};
    std::vector<RadioDataSet> received;

    static SessionTexts Texts() {
        SessionTexts texts;
        // Every message becomes "T" plus its key, so tests expect texts such as "T2006" without
        // real wording.
        texts.Other = [](int key) { return "T" + std::to_string(key); };
        texts.Msg = [](std::string_view key) { return std::string(key); };
        return texts;
    }

    // The radio holds a new data set of band 2 with channel 7 added; the file is band 0.
    CompareRig() {
        Workspace radioSet;
        radioSet.Band.Select(2);
        NewDataSet(radioSet, {});
        AppendChannel(radioSet.Working, NewChannelRecord(7, "435.125"));
        RadioImage encoded;
        EXPECT_TRUE(EncodeAll(radioSet.Working, encoded, nullptr).Ok);
        std::copy(encoded.bytes.begin(), encoded.bytes.end(), radio.Image.begin());
        radio.Ident = IdentReply::FromTexts("R5920-P", 2, "V100");
        // An empty password lets the read go through without asking; the second test sets one to
        // make the compare fail.
        radio.SetPassword("");

        NewDataSet(ws, {});
        ws.CurrentPath = "mine.dat";
        ws.Untitled = false;
        sessions.SetBackups(&backups);
    }
    bool Compare() {
        const bool started = sessions.ReadForCompare(
            "COM3", [this](const RadioDataSet& set) { received.push_back(set); });
        testing::Pump(sessions, port, timer);
        return started;
    }
};

TEST(CompareRead, HandsTheRadioOverAndLeavesTheFileAlone) {
    CompareRig rig;
    // An unsaved edit that a read into the working set would wipe, so its survival shows the data
    // went elsewhere.
    rig.ws.Working.Channels[0].Name = FixedText<6>::FromString("EDITED");  // unsaved
    const Workspace before = rig.ws;

    ASSERT_TRUE(rig.Compare());

    ASSERT_EQ(rig.received.size(), 1u);
    const RadioDataSet& radio = rig.received[0];
    EXPECT_EQ(radio.Data.BandIndex, 2);
    EXPECT_EQ(radio.Data.ModelText.Trimmed(), "R5920-P");
    EXPECT_TRUE(FindChannel(radio, 7));
    EXPECT_TRUE(rig.ws.Working == before.Working);
    EXPECT_TRUE(rig.ws.Saved == before.Saved);
    EXPECT_EQ(rig.ws.Band.Index, before.Band.Index);
    EXPECT_EQ(rig.ws.CurrentPath, "mine.dat");
    EXPECT_FALSE(rig.ws.Untitled);
    EXPECT_TRUE(rig.prompter.Log.empty()) << "no question before, no read-done text after";
    EXPECT_EQ(rig.host.Redisplays, 0);
    // The compare shows the same progress caption as a read and closes that window once.
    EXPECT_EQ(rig.host.ProgressCaption, "Read data from radio");
    EXPECT_EQ(rig.host.ProgressCloses, 1);
    EXPECT_FALSE(rig.port.IsOpen());

    ASSERT_FALSE(rig.sessions.LastBackup().empty());
    const auto stem = rig.backupDir.filePath(QString::fromStdString(rig.sessions.LastBackup()));
    std::vector<std::uint8_t> img, dat;
    // The backup is still made: the .img holds the bytes received and the .dat the serialized
    // radio set, not the workspace.
    ASSERT_TRUE(ReadWholeFile((stem + ".img").toStdString(), img));
    ASSERT_TRUE(ReadWholeFile((stem + ".dat").toStdString(), dat));
    const auto& read = rig.sessions.LastReadImage();
    EXPECT_TRUE(std::equal(img.begin(), img.end(), read.bytes.begin(), read.bytes.end()));
    EXPECT_EQ(dat, SerializeDataSet(radio));
}

TEST(CompareRead, AFailedCompareIsAFailedReadAndTheNextReadIsAnOrdinaryOne) {
    CompareRig rig;
    rig.radio.SetPassword("4321");
    // Starting still succeeds; the failure comes during the session.
    ASSERT_TRUE(rig.Compare());
    EXPECT_TRUE(rig.received.empty());
    ASSERT_EQ(rig.prompter.Log.size(), 1u);
    EXPECT_EQ(rig.prompter.Log[0].Text, "T2006\nT8754");  // and why: no password entered

    rig.radio.SetPassword("");
    rig.prompter.Answers = {PromptAnswer::Ok};
    ASSERT_TRUE(rig.sessions.Read("COM3", false));
    testing::Pump(rig.sessions, rig.port, rig.timer);
    // The failed compare's callback is not reused: this read fills the working set and nothing
    // more reaches `received`.
    EXPECT_TRUE(rig.received.empty());
    EXPECT_TRUE(FindChannel(rig.ws.Working, 7)) << "the read went into the working set";
    EXPECT_EQ(rig.ws.Band.Index, 2);
    EXPECT_EQ(rig.prompter.Log.back().Text, "T2004");
}

}  // namespace
}  // namespace zr
