// The read, write and embedded-information sessions end to end against a radio in memory:
// what the user is asked and told, what happens to the working set, and what never may.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/core/base/ScriptedPrompter.h"
#include "app/core/radio/DataFile.h"
#include "app/core/radio/Defaults.h"
#include "app/core/radio/ImageCodec.h"
#include "app/link/LinkSessions.h"
#include "support/SessionFakes.h"

namespace zr {
namespace {

using testing::FakeHost;
using testing::FakePort;
using testing::FakeRadio;
using testing::FakeTimer;
using testing::Pump;

// Drives the LinkSessions read, write and embedded sessions against FakeRadio through FakePort and
// FakeTimer, running each to its end with Pump. Each test then checks the prompts ScriptedPrompter
// logged, the FakeHost counters, the port state, the workspace and the backup folder. Texts turn
// each message into its key ("T" plus a number, "M" plus a name) and reads the language through a
// pointer, so tests can switch it between sessions. Rig pairs a new band-0 working set with a
// band-1 radio, so a write fails on band until a test selects band 1. Fault tests script the port
// to drop or change replies.
std::string T(int key) { return "T" + std::to_string(key); }

// Texts in whatever language `language` holds when they are shown.
SessionTexts Texts(const std::int16_t* language) {
    SessionTexts texts;
    texts.Other = [](int key) { return T(key); };
    texts.Msg = [](std::string_view key) { return "M" + std::string(key); };
    // Captures the pointer, not the value, so a change to the pointed-to language shows in the
    // next text asked for; it must outlive the sessions.
    texts.LanguageIndex = [language] { return *language; };
    return texts;
}

// A radio holding what a data set of band `band` encodes to.
void LoadRadio(FakeRadio& radio, int band) {
    Workspace source;
    source.Band.Select(band);
    NewDataSet(source, {});
    RadioImage image;
    ClearImage(image, nullptr);
    ASSERT_TRUE(EncodeAll(source.Working, image, nullptr).Ok);
    std::copy(image.bytes.begin(), image.bytes.end(), radio.Image.begin());
    // Bytes no codec writes still come back exactly as the radio holds them.
    std::fill(radio.Image.begin() + 0x30F0, radio.Image.begin() + 0x3200, 0xAB);
    radio.Ident = IdentReply::FromTexts("R5920-P", band, "V100");
    for (std::size_t i = 0; i < radio.Embedded.size(); ++i) {
        // Bytes 0x20 to 0x79 repeating every 90 (index 95 gives 0x20 + 5 = 0x25), so each embedded
        // byte is predictable.
        radio.Embedded[i] = static_cast<std::uint8_t>(0x20 + i % 90);
    }
    radio.SetPassword("");
}

struct Rig {
    FakeRadio radio;
    FakePort port{radio};
    FakeTimer timer;
    FakeHost host;
    ScriptedPrompter prompter;
    Workspace ws;
    RadioImage image;
    EmbeddedArea embedded;
    QTemporaryDir backupDir;
    ReadBackups backups{backupDir.path().toStdString()};
    std::int16_t language = 1;
    // Placed after language and every other member it refers to, so all are built before the
    // sessions.
    LinkSessions sessions{ws, image, embedded, prompter, host, Texts(&language), port, timer};
    int ended = 0;
    bool endedOk = false;

    Rig() {
        NewDataSet(ws, {});
        // Marks the fresh set as saved, so a session asks the save question only when a test edits
        // something.
        TakeSnapshot(ws);
        LoadRadio(radio, 1);
        sessions.SetBackups(&backups);
        // A fixed clock, so anything the sessions stamp with the time is the same on each run.
        sessions.Clock = [] { return std::time_t{1700000000}; };
        // Counts ends and keeps the last outcome; tests use `ended` to see each session ends
        // exactly once.
        sessions.OnEnded = [this](SessionKind, bool ok) {
            ++ended;
            endedOk = ok;
        };
    }
    void Run() { Pump(sessions, port, timer); }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& s : prompter.Log) texts.push_back(s.Text);
        return texts;
    }
};

TEST(LinkSessions, ReadReplacesTheWorkingSetAndAdoptsTheRadioBand) {
    Rig rig;
    rig.ws.Working.Channels[0].Name = FixedText<6>::FromString("EDITED");  // unsaved
    rig.ws.CurrentPath = "mine.dat";
    rig.ws.Untitled = false;
    auto before = rig.ws.Working;
    // No to the save question the unsaved edit raises, then Ok to the read confirmation; M9001 in
    // the messages is that save question.
    rig.prompter.Answers = {PromptAnswer::No, PromptAnswer::Ok};

    ASSERT_TRUE(rig.sessions.Read("COM3"));
    rig.Run();

    ASSERT_EQ(rig.ended, 1);
    EXPECT_TRUE(rig.endedOk);
    EXPECT_EQ(rig.Messages(),
              (std::vector<std::string>{
                  "M9001", std::string(BuiltInText(BuiltIn::ReadConfirmation, 1)), T(2004)}));
    EXPECT_EQ(rig.host.Saves, 0);
    EXPECT_EQ(rig.host.ProgressCaption, "Read data from radio");
    EXPECT_EQ(rig.host.ProgressCloses, 1);
    // No save was made because the answer was No, and the display is redrawn once for the new
    // data.
    EXPECT_EQ(rig.host.Redisplays, 1);
    EXPECT_FALSE(rig.port.IsOpen());

    // Every block the radio holds in a used area came across unchanged.
    for (std::size_t a = 0x1900; a < RadioImage::Size; ++a) {
        if (a >= 0x30F0 && a < 0x3200) {
            ASSERT_EQ(rig.image[a], 0) << "never transferred";
        } else {
            ASSERT_EQ(rig.image[a], rig.radio.Image[a]) << a;
        }
    }
    // The expected set is the one from before the read, decoded from what was received, plus the
    // model, version and band the ident reply carries.
    auto expected = before;
    auto received = rig.sessions.LastReadImage();
    DecodeAll(received, expected);
    expected.Data.ModelText = FixedText<8>::FromString("R5920-P");
    expected.Data.VersionText = FixedText<4>::FromString("V100");
    expected.Data.BandIndex = 1;
    EXPECT_TRUE(rig.ws.Working == expected);
    EXPECT_EQ(rig.ws.Band.Index, 1);
    EXPECT_EQ(rig.ws.Band.Text, BandText(1));
    // After a read the workspace is untitled "new.dat" and unmodified, though it had a path and an
    // unsaved edit.
    EXPECT_EQ(rig.ws.CurrentPath, "new.dat");
    EXPECT_TRUE(rig.ws.Untitled);
    EXPECT_FALSE(IsModified(rig.ws));
}

// The window's read: the working set holds its channels in the order New gives them (VFO1, VFO2,
// TRF, 1, 2) while the radio lists them by number; each keeps its own step.
TEST(LinkSessions, ReadKeepsEachChannelsStepByItsNumber) {
    Rig rig;
    // All five channels get different steps, so any mix-up between positions changes some step.
    const std::pair<int, std::int16_t> steps[] = {{201, 0}, {202, 2}, {203, 8}, {1, 6}, {2, 3}};
    auto& channels = rig.ws.Working.Channels;
    for (const auto& [number, step] : steps) {
        for (int i = 0; i < rig.ws.Working.Data.ChannelCount; ++i) {
            if (channels[i].Number == number) channels[i].Step = step;
        }
    }
    // Records the edited steps as saved, so no save question comes first and a single Ok is
    // enough.
    TakeSnapshot(rig.ws);
    rig.prompter.Answers = {PromptAnswer::Ok};
    ASSERT_TRUE(rig.sessions.Read("COM3"));
    rig.Run();
    ASSERT_TRUE(rig.endedOk);
    ASSERT_EQ(rig.ws.Working.Data.ChannelCount, 5);
    for (const auto& [number, step] : steps) {
        const auto it =
            std::find_if(channels.begin(), channels.begin() + 5,
                         [n = number](const ChannelRecord& r) { return r.Number == n; });
        ASSERT_NE(it, channels.begin() + 5) << number;
        EXPECT_EQ(it->Step, step) << "channel " << number;
    }
}

TEST(LinkSessions, ReadKeepsWhatWasReceivedInTheBackupFolder) {
    Rig rig;
    // Bytes no decoder would leave as they are: the backup must hold them as received.
    std::uint32_t seed = 7;
    // A fixed-seed linear congruential generator gives the same pseudo-random bytes on each run;
    // each byte takes bits 16 to 23 of the state.
    for (auto& b : rig.radio.Image) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(seed >> 16);
    }
    std::fill(rig.radio.Image.begin() + 0x1940, rig.radio.Image.begin() + 0x1959, 0xFF);
    rig.prompter.Answers = {PromptAnswer::Ok};
    ASSERT_TRUE(rig.sessions.Read("COM3"));
    rig.Run();
    ASSERT_TRUE(rig.endedOk);

    const auto& received = rig.sessions.LastReadImage();
    for (std::size_t a = 0; a < RadioImage::Size; ++a) {
        bool never = a >= 0x30F0 && a < 0x3200;
        // Received equals the radio everywhere except the never-transferred range, which stays
        // zero.
        ASSERT_EQ(received[a], never ? 0 : rig.radio.Image[a]) << std::hex << a;
    }
    ASSERT_FALSE(rig.sessions.LastBackup().empty());
    auto stem = rig.backupDir.filePath(QString::fromStdString(rig.sessions.LastBackup()));
    std::vector<std::uint8_t> img, dat;
    ASSERT_TRUE(ReadWholeFile((stem + ".img").toStdString(), img));
    ASSERT_TRUE(ReadWholeFile((stem + ".dat").toStdString(), dat));
    EXPECT_TRUE(std::equal(img.begin(), img.end(), received.bytes.begin(), received.bytes.end()));
    // The .dat holds the set as decoded and the .img the raw bytes, so the backup keeps bytes the
    // decoder would not reproduce.
    EXPECT_EQ(dat, SerializeDataSet(rig.ws.Working));
}

TEST(LinkSessions, SaveQuestionYesSavesFirstAndCancelAtConfirmationClosesThePort) {
    Rig rig;
    rig.ws.Working.Channels[0].Name = FixedText<6>::FromString("EDITED");
    // Yes saves first (Saves becomes 1), then Cancel at the read confirmation. The port was opened
    // once and closed with nothing sent, Read returns false and no end is reported.
    rig.prompter.Answers = {PromptAnswer::Yes, PromptAnswer::Cancel};
    // A copy that shows the cancelled read left the image untouched.
    auto image = rig.image;
    EXPECT_FALSE(rig.sessions.Read("COM3"));
    EXPECT_EQ(rig.host.Saves, 1);
    EXPECT_EQ(rig.port.Opens, 1);
    EXPECT_FALSE(rig.port.IsOpen());
    EXPECT_EQ(rig.port.Sends, 0);
    EXPECT_FALSE(rig.sessions.Running());
    EXPECT_TRUE(rig.image == image);
    EXPECT_EQ(rig.ended, 0);
}

TEST(LinkSessions, FailedReadLeavesTheWorkingSetUntouched) {
    struct Case {
        const char* what;
        std::function<void(Rig&)> arrange;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"radio goes silent and the user cancels",
         [](Rig& r) {
             int blocks = 0;
             // The counter lives in the lambda's own copy (mutable): the 41st block read and every
             // one after it get no reply, so the radio falls silent in mid-read.
             r.port.Faults = [blocks](const Bytes& command,
                                      Bytes chunk) mutable -> std::optional<Bytes> {
                 if (ReadBlockCommand::Parse(command) && ++blocks > 40) return std::nullopt;
                 return chunk;
             };
             // Ok to the confirmation, then Cancel to the prompt the silence brings, whose text is
             // T(2003).
             r.prompter.Answers = {PromptAnswer::Ok, PromptAnswer::Cancel};
         },
         {T(2003), T(2006)}},
        {"wrong model",
         [](Rig& r) {
             r.radio.Ident = IdentReply::FromTexts("R5921-P", 1, "V100");
             r.prompter.Answers = {PromptAnswer::Ok};
         },
         {"Model type is wrong. Overwrite?", T(2006)}},
        {"wrong version",
         [](Rig& r) {
             r.radio.Ident = IdentReply::FromTexts("R5920-P", 1, "V200");
             r.prompter.Answers = {PromptAnswer::Ok};
         },
         {"Version is wrong.", T(2006)}},
        {"password cancelled",
         [](Rig& r) {
             r.radio.SetPassword("4321");
             r.prompter.Answers = {PromptAnswer::Ok};
         },
         {T(2006) + "\n" + T(8754)}},
    };
    for (const auto& c : cases) {
        Rig rig;
        c.arrange(rig);
        auto before = rig.ws.Working;
        auto band = rig.ws.Band.Index;
        ASSERT_TRUE(rig.sessions.Read("COM3", true)) << c.what;
        rig.Run();
        ASSERT_EQ(rig.ended, 1) << c.what;
        EXPECT_FALSE(rig.endedOk) << c.what;
        auto messages = rig.Messages();
        messages.erase(messages.begin());  // the read confirmation
        EXPECT_EQ(messages, c.messages) << c.what;
        EXPECT_TRUE(rig.ws.Working == before) << c.what;
        EXPECT_EQ(rig.ws.Band.Index, band) << c.what;
        EXPECT_EQ(rig.host.Redisplays, 0) << c.what;
        EXPECT_EQ(rig.host.ProgressCloses, 1) << c.what;
        EXPECT_FALSE(rig.port.IsOpen()) << c.what;
        // A failed read writes no backup, so the folder stays empty.
        EXPECT_TRUE(QDir(rig.backupDir.path()).isEmpty()) << c.what;
    }
}

TEST(LinkSessions, WriteSendsTheEncodedImage) {
    Rig rig;
    rig.ws.Band.Select(1);
    // 0xEE marks every byte the write must leave alone.
    rig.radio.Image.fill(0xEE);
    rig.prompter.Answers = {PromptAnswer::Ok};
    ASSERT_TRUE(rig.sessions.Write("COM3"));
    rig.Run();
    ASSERT_TRUE(rig.endedOk);
    EXPECT_EQ(rig.Messages().back(), T(2005));
    EXPECT_EQ(rig.host.ProgressCaption, "Write data to radio");
    EXPECT_EQ(rig.host.Progress.back(), 99);

    RadioImage encoded;
    ClearImage(encoded, nullptr);
    auto set = rig.ws.Working;
    ASSERT_TRUE(EncodeAll(set, encoded, nullptr).Ok);
    auto inUse = ChannelsInDataSet(rig.ws.Working);
    for (int a = 0; a < static_cast<int>(RadioImage::Size); a += 16) {
        // Below 0x1900 each channel has 32 bytes, so the 16-byte block at `a` belongs to slot a /
        // 32: 0x40 and 0x50 both map to slot 2. Blocks of channels not in use, and the never-sent
        // range, keep 0xEE.
        bool unusedChannel = a < 0x1900 && !inUse.test(static_cast<std::size_t>(a / 32));
        bool skipped = unusedChannel || (a >= 0x30F0 && a < 0x3200);
        for (int i = a; i < a + 16; ++i) {
            ASSERT_EQ(rig.radio.Image[i], skipped ? 0xEE : encoded[i]) << std::hex << i;
        }
    }
}

TEST(LinkSessions, WriteThatCannotEncodeSendsNothing) {
    Rig rig;
    rig.ws.Band.Select(1);
    // A channel number the encoder refuses, so Write fails before the port opens: nothing sent, no
    // progress window, EncodeOk false.
    rig.ws.Working.Channels[0].Number = 250;
    rig.prompter.Answers = {PromptAnswer::Ok};
    EXPECT_FALSE(rig.sessions.Write("COM3"));
    EXPECT_EQ(rig.port.Sends, 0);
    EXPECT_FALSE(rig.port.IsOpen());
    EXPECT_FALSE(rig.ws.EncodeOk);
    EXPECT_EQ(rig.Messages().back(), "SetCommDataByFrequencyError");
    EXPECT_FALSE(rig.sessions.Running());
    EXPECT_EQ(rig.host.ProgressCloses, 0);
    EXPECT_FALSE(rig.host.ProgressOpen);
}

TEST(LinkSessions, WriteToARadioOfAnotherBandIsRefusedBeforeAnyBlock) {
    Rig rig;  // the radio is band 1, the data set band 0
    rig.prompter.Answers = {PromptAnswer::Ok};
    ASSERT_TRUE(rig.sessions.Write("COM3"));
    rig.Run();
    EXPECT_FALSE(rig.endedOk);
    auto messages = rig.Messages();
    // Skips the confirmation; the band error and T(2007) follow it.
    EXPECT_EQ(std::vector<std::string>(messages.begin() + 1, messages.end()),
              (std::vector<std::string>{"Band Error!", T(2007)}));
    // No block address reached the radio, so the band is checked from the ident before any block.
    EXPECT_TRUE(rig.radio.BlockAddresses().empty());

    // The same radio reads fine and switches the data to its band.
    rig.prompter.Answers = {PromptAnswer::Ok};
    ASSERT_TRUE(rig.sessions.Read("COM3"));
    rig.Run();
    EXPECT_TRUE(rig.endedOk);
    EXPECT_EQ(rig.ws.Band.Index, 1);
}

// Once a block of a write went out, the failure says what state the radio is in and where
// what it held is kept: the last read's backup when this run made one, else the folder.
TEST(LinkSessions, WriteStoppedAfterItsFirstBlockSaysThePartlyWrittenRadio) {
    struct Case {
        const char* name;
        bool readFirst;
        bool earlierBackup;  // the backups folder already holds a read
        bool verify;
        int silentAfterWrites;  // -1: never
        int silentAfterReadBacks;
        int forgetBlock;  // a read-back of it answers other data; -1: none
    };
    const Case cases[] = {
        {"silent, no read ever", false, false, false, 5, -1, -1},
        {"silent, an earlier read kept", false, true, false, 5, -1, -1},
        {"silent, after a read", true, false, false, 5, -1, -1},
        {"verify finds a block not kept", false, false, true, -1, -1, 0x2000},
        {"silent while verifying", false, true, true, -1, 5, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.ws.Band.Select(1);
        if (c.earlierBackup) {
            // An empty file with a backup-style name is enough for the failure text to point at
            // the folder (T(8504)).
            QFile kept(rig.backupDir.filePath("20240102-030405.dat"));
            ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        }
        if (c.readFirst) {
            rig.prompter.Answers = {PromptAnswer::Ok};
            ASSERT_TRUE(rig.sessions.Read("COM3", false));
            rig.Run();
            ASSERT_TRUE(rig.endedOk);
        }
        int writes = 0, readBacks = 0;
        // Counts block writes and, once writing has begun, read-backs of any address but 0x3B10.
        // Each case then falls silent after a set count or answers forgetBlock with stale data.
        rig.port.Faults = [&](const Bytes& command, Bytes chunk) -> std::optional<Bytes> {
            if (BlockFrame::Parse(command)) ++writes;
            // With silentAfterWrites 5, the sixth write and every command after it get no reply.
            if (c.silentAfterWrites >= 0 && writes > c.silentAfterWrites) return std::nullopt;
            auto read = ReadBlockCommand::Parse(command);
            if (read && writes > 0 && read->Address != 0x3B10) ++readBacks;
            if (c.silentAfterReadBacks >= 0 && readBacks > c.silentAfterReadBacks) {
                return std::nullopt;
            }
            if (read && read->Address == c.forgetBlock) {
                // A well-formed frame of 0xEE after the echoed command, so verify meets data that
                // differ from what was written.
                BlockFrame stale{read->Address, {}};
                stale.Data.fill(0xEE);
                Bytes out = command;
                auto reply = stale.Encode();
                out.insert(out.end(), reply.begin(), reply.end());
                return out;
            }
            return chunk;
        };
        rig.sessions.SetVerifyAfterWrite(c.verify);
        // Clears the read's messages so that back() is the write's failure text.
        rig.prompter.Log.clear();
        rig.prompter.Answers = {PromptAnswer::Ok, PromptAnswer::Cancel};
        ASSERT_TRUE(rig.sessions.Write("COM3"));
        rig.Run();
        EXPECT_FALSE(rig.endedOk);
        std::string want = T(2007);
        // The address is printed in hex without a prefix: block 0x2000 adds " 2000".
        if (c.forgetBlock >= 0) want += "\n" + T(8502) + " 2000";
        // The backups folder is named only when it holds a read to write back.
        want += "\n" + T(8501) + "\n" +
                (c.readFirst       ? T(8503)
                 : c.earlierBackup ? T(8504)
                                   : T(8752));
        EXPECT_EQ(rig.Messages().back(), want);
        if (c.verify) {
            // Only runs that verify show T(8500) as the caption.
            EXPECT_EQ(rig.host.ProgressCaption, T(8500));
        }
    }
}

TEST(LinkSessions, PasswordIsAskedOnceAndRememberedForTheRun) {
    Rig rig;
    rig.ws.Band.Select(1);
    rig.radio.SetPassword("1234");
    rig.host.PasswordAnswers = {"1234"};
    rig.prompter.Answers = {PromptAnswer::Ok};
    ASSERT_TRUE(rig.sessions.Read("COM3"));
    rig.Run();
    ASSERT_TRUE(rig.endedOk);
    EXPECT_EQ(rig.host.PasswordAsks, 1);
    EXPECT_EQ(rig.host.PasswordCaption, T(3100));
    // The password is kept for the run, so the write that follows asks none and PasswordAsks stays
    // 1.
    EXPECT_EQ(rig.sessions.EnteredPassword(), "1234");

    rig.prompter.Answers = {PromptAnswer::Ok};
    ASSERT_TRUE(rig.sessions.Write("COM3"));
    rig.Run();
    EXPECT_TRUE(rig.endedOk);
    EXPECT_EQ(rig.host.PasswordAsks, 1);
}

// A password that does not open the radio ends the session with the failure text and why.
TEST(LinkSessions, APasswordThatDoesNotOpenTheRadioSaysWhy) {
    struct Case {
        const char* name;
        const char* command;
        std::optional<std::string> typed;  // none: the dialog cancelled
        std::string want;
    };
    // Empty and cancelled give the same reason, T(8754), and a wrong password gives T(8753); a
    // write starts with T(2007) where a read has T(2006).
    const Case cases[] = {
        {"wrong", "read", "9999", T(2006) + "\n" + T(8753)},
        {"empty", "read", "", T(2006) + "\n" + T(8754)},
        {"cancelled", "read", std::nullopt, T(2006) + "\n" + T(8754)},
        {"wrong, write", "write", "9999", T(2007) + "\n" + T(8753)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.ws.Band.Select(1);
        rig.radio.SetPassword("1234");
        rig.host.PasswordAnswers = {c.typed};
        rig.prompter.Answers = {PromptAnswer::Ok};
        ASSERT_TRUE(std::string(c.command) == "read" ? rig.sessions.Read("COM3")
                                                     : rig.sessions.Write("COM3"));
        rig.Run();
        EXPECT_FALSE(rig.endedOk);
        EXPECT_EQ(rig.Messages().back(), c.want);
    }
}

TEST(LinkSessions, PortThatCannotBeOpenedSaysWhy) {
    Rig rig;
    rig.port.OpenFailure = PortFailure::Busy;
    EXPECT_FALSE(rig.sessions.Read("COM3", false));
    EXPECT_FALSE(rig.sessions.Running());
    ASSERT_EQ(rig.prompter.Log.size(), 1u);
    // The message names both the port and the device path the fake port reports.
    EXPECT_EQ(rig.prompter.Log[0].Text,
              T(2002) +
                  "\nAnother program holds COM3 (/dev/fake). Close that program and try "
                  "again.");
    EXPECT_EQ(rig.host.ProgressCloses, 0);
}

TEST(LinkSessions, RetryAfterACommunicationErrorReopensAndCompletes) {
    Rig rig;
    int drops = 0;
    rig.port.Faults = [&](const Bytes& command, Bytes chunk) -> std::optional<Bytes> {
        auto read = ReadBlockCommand::Parse(command);
        // The first three reads of 0x1900 get no reply; Retry at the error prompt reopens the port
        // (Opens 2) and the read completes.
        if (read && read->Address == 0x1900 && drops < 3) {
            ++drops;
            return std::nullopt;
        }
        return chunk;
    };
    rig.prompter.Answers = {PromptAnswer::Ok, PromptAnswer::Retry};
    ASSERT_TRUE(rig.sessions.Read("COM3"));
    rig.Run();
    EXPECT_TRUE(rig.endedOk);
    EXPECT_EQ(rig.port.Opens, 2);
    EXPECT_EQ(rig.timer.lastMs, 300);
    EXPECT_TRUE(std::equal(rig.image.bytes.begin() + 0x1900, rig.image.bytes.begin() + 0x1910,
                           rig.radio.Image.begin() + 0x1900));
}

TEST(LinkSessions, EmbeddedReadShowsTheDecodedArea) {
    Rig rig;
    // While one session runs, no other can start, whether embedded or ordinary.
    ASSERT_TRUE(rig.sessions.ReadEmbedded("COM3"));
    // Only one session at a time.
    EXPECT_FALSE(rig.sessions.ReadEmbedded("COM3"));
    EXPECT_FALSE(rig.sessions.Read("COM3", false));
    rig.Run();
    ASSERT_TRUE(rig.endedOk);
    ASSERT_TRUE(rig.host.Shown);
    EmbeddedArea area;
    std::copy(rig.radio.Embedded.begin(), rig.radio.Embedded.end(), area.bytes.begin());
    EXPECT_EQ(*rig.host.Shown, DecodeEmbeddedArea(area));
    EXPECT_TRUE(rig.host.Progress.empty());
    // No progress window, but a caller without one (zr5920) can follow every block once.
    std::vector<std::string> blocks;
    // One progress text per block, "1/16" through "16/16".
    for (int n = 1; n <= 16; ++n) blocks.push_back(std::to_string(n) + "/16");
    EXPECT_EQ(rig.host.EmbeddedBlocks, blocks);
    EXPECT_TRUE(rig.prompter.Log.empty());
    EXPECT_EQ(rig.port.Opens, 1);
}

enum class Step { Read, Write, Embedded, English, Chinese };

// Sessions and language switches in any order: every session runs to its end, speaks the
// language of the moment and lets the port go.
TEST(LinkSessions, SessionsAndLanguageSwitchesInAnyOrder) {
    const std::vector<std::vector<Step>> orders = {
        {Step::Read, Step::Chinese, Step::Read, Step::English, Step::Read},
        {Step::Write, Step::Chinese, Step::Read, Step::Embedded, Step::English, Step::Write},
        {Step::Embedded, Step::Chinese, Step::Embedded, Step::Write, Step::English, Step::Read},
        {Step::Chinese, Step::Chinese, Step::Write, Step::English, Step::English, Step::Embedded},
    };
    for (std::size_t o = 0; o < orders.size(); ++o) {
        Rig rig;
        rig.ws.Band.Select(1);
        // Fallback answers every prompt Ok, whatever a step asks.
        rig.prompter.Fallback = PromptAnswer::Ok;
        int sessions = 0;
        for (std::size_t i = 0; i < orders[o].size(); ++i) {
            SCOPED_TRACE("order " + std::to_string(o) + " step " + std::to_string(i));
            const Step step = orders[o][i];
            if (step == Step::English || step == Step::Chinese) {
                // 1 stands for English and 2 for Chinese here; the next session must speak the
                // language set last.
                rig.language = step == Step::English ? 1 : 2;
                continue;
            }
            // Cleared for each session, so front() and the caption belong to this one.
            rig.prompter.Log.clear();
            rig.host.ProgressCaption.clear();
            const bool started = step == Step::Read    ? rig.sessions.Read("COM3")
                                 : step == Step::Write ? rig.sessions.Write("COM3")
                                                       : rig.sessions.ReadEmbedded("COM3");
            ASSERT_TRUE(started);
            rig.Run();
            ASSERT_EQ(rig.ended, ++sessions);
            EXPECT_TRUE(rig.endedOk);
            EXPECT_FALSE(rig.sessions.Running());
            EXPECT_FALSE(rig.port.IsOpen());
            // An embedded read asks nothing and opens no progress window, so there is nothing
            // language-bound to check.
            if (step == Step::Embedded) continue;
            const BuiltIn question =
                step == Step::Read ? BuiltIn::ReadConfirmation : BuiltIn::WriteConfirmation;
            const BuiltIn caption =
                step == Step::Read ? BuiltIn::ProgressReadTitle : BuiltIn::ProgressWriteTitle;
            ASSERT_FALSE(rig.prompter.Log.empty());
            EXPECT_EQ(rig.prompter.Log.front().Text, BuiltInText(question, rig.language));
            EXPECT_EQ(rig.host.ProgressCaption, BuiltInText(caption, rig.language));
        }
    }
}

// A session object built over the port and timer of one that still exists takes them over;
// the old one's end must not take them from the new one.
TEST(LinkSessions, ReplacedSessionObjectLeavesPortAndTimerToItsSuccessor) {
    Rig rig;
    // A separate language variable that both session objects read.
    std::int16_t language = 2;
    const auto build = [&] {
        return std::make_unique<LinkSessions>(rig.ws, rig.image, rig.embedded, rig.prompter,
                                              rig.host, Texts(&language), rig.port, rig.timer);
    };
    auto first = build();
    auto second = build();
    // The second object took over the port and timer callbacks; destroying the first must leave
    // them set, as the asserts check.
    first.reset();
    ASSERT_TRUE(rig.port.OnChunk);
    ASSERT_TRUE(rig.timer.OnExpired);

    bool ended = false;
    second->OnEnded = [&](SessionKind, bool ok) { ended = ok; };
    ASSERT_TRUE(second->Read("COM3", false));
    Pump(*second, rig.port, rig.timer);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(rig.port.IsOpen());

    // Gone for good: nothing is left that would call into it.
    second.reset();
    EXPECT_FALSE(rig.port.OnChunk);
    EXPECT_FALSE(rig.timer.OnExpired);
}

}  // namespace
}  // namespace zr
