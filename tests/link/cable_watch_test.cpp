// Telling a swapped radio from the one just written: a table of what the polls meet (answer
// or silence) and the poll at which a new radio is taken to be on the cable.
#include <gtest/gtest.h>

#include "app/link/CableWatch.h"
#include "support/SessionFakes.h"

namespace zr {
namespace {

// Answers the handshake, or stays silent (the echo only), as the script says for each poll.
class ScriptedCable : public testing::PendingPort {
  public:
    std::string Script;  // 'a' answered, '-' nobody there
    int Polls = 0;
    bool Send(ByteView bytes, std::size_t) override {
        Bytes chunk(bytes.begin(), bytes.end());
        const bool answered = Polls < static_cast<int>(Script.size()) && Script[Polls] == 'a';
        ++Polls;
        if (answered) {
            const auto reply = HandshakeReply();
            chunk.insert(chunk.end(), reply.begin(), reply.end());
        }
        pending_ = chunk;
        return true;
    }
};

TEST(CableWatch, ANewRadioIsOneThatAnswersAfterTheCableWasHeardEmpty) {
    const struct {
        std::string Script;
        bool SeenEmpty;
        int NewAtPoll;  // 0: never within the script
    } cases[] = {
        // The written radio left on the cable.
        {"aaaaaa", false, 0},
        // Taken off, and the next one answers, however long the cable stays empty.
        {"--a", false, 3},
        {"a--a", false, 4},
        {"---------a", false, 10},
        // One lost answer now and then is no swap.
        {"a-a-a-a", false, 0},
        // A session already heard the cable empty.
        {"a", true, 1},
    };
    for (const auto& c : cases) {
        ScriptedCable cable;
        cable.Script = c.Script;
        cable.Open("COM3");
        testing::FakeTimer timer;
        CableWatch watch(cable, timer);
        cable.OnChunk = [&](const Bytes& chunk) { watch.OnChunk(chunk); };
        timer.OnExpired = [&] { watch.OnTimeout(); };
        int newAt = 0;
        watch.NewRadio = [&] { newAt = cable.Polls; };
        watch.Begin(c.SeenEmpty);
        while (newAt == 0 && cable.Polls <= static_cast<int>(c.Script.size())) {
            if (cable.HasPending()) {
                cable.Deliver();
            } else if (timer.Running()) {
                timer.Fire();
            } else {
                break;
            }
        }
        EXPECT_EQ(newAt, c.NewAtPoll) << c.Script;
        if (newAt) EXPECT_FALSE(watch.Watching()) << c.Script;
    }
}

}  // namespace
}  // namespace zr
