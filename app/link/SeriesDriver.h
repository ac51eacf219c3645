// Writing one data set into a series of radios, one after the other, each with its own own
// IDs: for every radio its serial number is read from the embedded information, a radio
// already written in this series is left alone, and the others get the data set with their
// IDs (read back when asked). Between two radios CableWatch waits for the swap. Shared by the
// window and zr5920; it runs in port and timer events after Start returns, and never touches
// the data set it was given.
#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/fleet/SeriesIds.h"
#include "app/core/fleet/SeriesLog.h"
#include "app/core/radio/EmbeddedArea.h"
#include "app/core/radio/RadioImage.h"
#include "app/link/CableWatch.h"
#include "common/serial/LinkDriver.h"

namespace zr {

struct SeriesSetup {
    std::string Port;
    RadioDataSet File;
    int Band = 0;   // the data set's band; a radio of another band is refused
    int Count = 1;  // radios to write
    IdNumbering Dtmf;
    IdNumbering FiveTone;
    bool Verify = false;
    std::string EnteredPassword;
    // A radio that stops answering is written again from the start this many times, each
    // time only once its serial number shows it is still the same radio.
    int Retries = 0;
};

enum class SeriesPhase { ReadingSerial, Writing, Verifying };

class SeriesListener {
  public:
    virtual ~SeriesListener() = default;
    // A radio answered; its serial number is read first.
    virtual void RadioStarted(int number) = 0;
    virtual void RadioProgress(int number, SeriesPhase phase, int percent) = 0;
    // The radio's row, once it is final.
    virtual void RadioDone(const SeriesRow& row) = 0;
    // The radio stopped answering; try `attempt` of `retries` begins with its serial number.
    virtual void RadioRetried(int /*number*/, int /*attempt*/, int /*retries*/) {}
    // The next radio is awaited on the cable.
    virtual void Waiting(int nextNumber) = 0;
    // The series is over: all written, or stopped, or the port failed. The port is closed.
    virtual void SeriesEnded() = 0;
    // The radio holds a password other than `entered`; empty to give up.
    virtual std::optional<std::string> AskPassword(const std::string& entered) = 0;
    virtual void PortFailed(const PortStatus& status) = 0;
};

enum class SeriesRefusal { None, Running, Numbering, Encoding, Port };

struct SeriesStart {
    SeriesRefusal Refusal = SeriesRefusal::None;
    NumberingProblem Dtmf = NumberingProblem::None;
    NumberingProblem FiveTone = NumberingProblem::None;
    std::string EncodeFailure;
    bool Ok() const { return Refusal == SeriesRefusal::None; }
};

class SeriesDriver : private LinkListener {
  public:
    SeriesDriver(LinkPort& port, ReplyTimer& timer, SeriesListener& listener);
    ~SeriesDriver() override;
    SeriesDriver(const SeriesDriver&) = delete;
    SeriesDriver& operator=(const SeriesDriver&) = delete;

    // Checks the plan and the data set, opens the port and starts on the radio on the cable.
    SeriesStart Start(SeriesSetup setup);
    // Ends the series at once; a radio being written is left as it is and logged as stopped.
    void Stop();

    bool Running() const { return running_; }
    const std::vector<SeriesRow>& Rows() const { return rows_; }
    int WrittenCount() const { return written_; }
    // Every radio the series met was written (and verified when asked), once, and the count
    // was reached.
    bool AllWritten() const;
    const std::string& EnteredPassword() const { return entered_; }
    // The running or last session's blocks, for a progress display.
    const LinkMachine& Machine() const { return machine_; }

    std::function<std::time_t()> Clock = [] { return std::time(nullptr); };

  private:
    // The link session sees the port and the timer through these, so that the series can
    // take the events for itself between two sessions without swapping their hooks.
    class SessionPort;
    class SessionTimer;

    void OnChunk(const Bytes& chunk);
    void OnTimeout();
    void BeginRadio();
    void ReadSerial();
    void StartSession(const LinkSetup& setup);
    void SerialRead(const action::Finished& result);
    void WriteRadio();
    void Written(const action::Finished& result);
    void Log(const SeriesRow& row);
    void Done(const SeriesRow& row);
    void EndSeries();
    SeriesRow NewRow() const;

    // LinkListener.
    void PortFailed(const PortStatus& status) override;
    bool AskRetry() override;
    std::optional<std::string> AskPassword(const std::string& entered) override;
    void Progress(int percent) override;
    void VerifyStarted() override;
    void Finished(const action::Finished& result) override;

    LinkPort& port_;
    ReplyTimer& timer_;
    SeriesListener& listener_;
    // The link session has the line; otherwise the series polls it.
    bool inSession_ = false;
    std::unique_ptr<SessionPort> sessionPort_;
    std::unique_ptr<SessionTimer> sessionTimer_;
    RadioImage image_{};
    EmbeddedArea embedded_{};
    LinkMachine machine_;
    LinkDriver driver_;
    CableWatch watch_;

    SeriesSetup setup_;
    RangeList skipList_;
    std::string entered_;
    bool running_ = false;
    SeriesPhase phase_ = SeriesPhase::ReadingSerial;
    int number_ = 0;   // the radio on the cable
    int written_ = 0;  // radios written so far: the next one gets IDs of this index
    SeriesRow current_;
    int retriesLeft_ = 0;
    bool rechecking_ = false;  // the serial number read tells whether to write again
    std::vector<SeriesRow> rows_;
};

}  // namespace zr
