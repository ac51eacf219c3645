#include "app/link/SeriesDriver.h"

#include <algorithm>

#include "app/core/radio/ImageCodec.h"
#include "app/link/LinkSessions.h"

namespace zr {

// A session stopped from one of its own events still carries out the actions queued behind
// that event; once the series has taken the line back they go nowhere.
class SeriesDriver::SessionPort : public LinkPort {
  public:
    SessionPort(LinkPort& real, const bool& live) : real_(real), live_(live) {}
    PortStatus Open(const std::string& port) override {
        return live_ ? real_.Open(port) : PortStatus{};
    }
    void Close() override {
        if (live_) real_.Close();
    }
    bool IsOpen() const override { return real_.IsOpen(); }
    bool Send(ByteView bytes, std::size_t threshold) override {
        if (!live_) return false;
        static const Bytes handshake = HandshakeCommand();
        lastWasHandshake_ =
            std::equal(bytes.begin(), bytes.end(), handshake.begin(), handshake.end());
        return real_.Send(bytes, threshold);
    }
    // A session that gave up on its handshake heard nobody on the cable.
    bool LastWasHandshake() const { return lastWasHandshake_; }

  private:
    LinkPort& real_;
    const bool& live_;
    bool lastWasHandshake_ = false;
};

class SeriesDriver::SessionTimer : public ReplyTimer {
  public:
    SessionTimer(ReplyTimer& real, const bool& live) : real_(real), live_(live) {}
    void Start(int milliseconds) override {
        if (live_) real_.Start(milliseconds);
    }
    void Stop() override {
        if (live_) real_.Stop();
    }

  private:
    ReplyTimer& real_;
    const bool& live_;
};

SeriesDriver::SeriesDriver(LinkPort& port, ReplyTimer& timer, SeriesListener& listener)
    : port_(port),
      timer_(timer),
      listener_(listener),
      sessionPort_(std::make_unique<SessionPort>(port, inSession_)),
      sessionTimer_(std::make_unique<SessionTimer>(timer, inSession_)),
      machine_(image_.bytes, embedded_.bytes),
      driver_(machine_, *sessionPort_, *sessionTimer_, *this),
      watch_(port, timer) {
    port_.OnChunk = [this](const Bytes& chunk) { OnChunk(chunk); };
    timer_.OnExpired = [this] { OnTimeout(); };
    watch_.NewRadio = [this] { BeginRadio(); };
}

SeriesDriver::~SeriesDriver() {
    port_.OnChunk = nullptr;
    timer_.OnExpired = nullptr;
    timer_.Stop();
}

SeriesStart SeriesDriver::Start(SeriesSetup setup) {
    SeriesStart start;
    if (running_) {
        start.Refusal = SeriesRefusal::Running;
        return start;
    }
    start.Dtmf = CheckNumbering(setup.Dtmf, setup.Count);
    start.FiveTone = CheckNumbering(setup.FiveTone, setup.Count);
    if (start.Dtmf != NumberingProblem::None || start.FiveTone != NumberingProblem::None) {
        start.Refusal = SeriesRefusal::Numbering;
        return start;
    }
    // Every radio gets the same data but its IDs, which are digits; the first radio's
    // encoding therefore tells whether any can be written.
    auto first = WithSeriesIds(setup.File, IdsForRadio(setup.Dtmf, setup.FiveTone, 0));
    ClearImage(image_, nullptr);
    if (auto encoded = EncodeAll(first, image_, nullptr); !encoded.Ok) {
        start.Refusal = SeriesRefusal::Encoding;
        start.EncodeFailure = encoded.FailureText;
        return start;
    }
    inSession_ = true;  // the session's port opens it
    auto status = driver_.OpenPort(setup.Port);
    inSession_ = false;
    if (!status.Ok()) {
        listener_.PortFailed(status);
        start.Refusal = SeriesRefusal::Port;
        return start;
    }
    setup_ = std::move(setup);
    skipList_ = SkipListForUnusedChannels(ChannelsInDataSet(setup_.File));
    entered_ = setup_.EnteredPassword;
    rows_.clear();
    written_ = 0;
    number_ = 0;
    running_ = true;
    BeginRadio();
    return start;
}

void SeriesDriver::Stop() {
    if (!running_) return;
    // A radio read again before it is written once more is partly written already.
    const bool writing = inSession_ && (phase_ != SeriesPhase::ReadingSerial || rechecking_);
    running_ = false;
    inSession_ = false;
    if (writing) {
        current_.Result = RadioResult::Stopped;
        Done(current_);
    }
    EndSeries();
}

bool SeriesDriver::AllWritten() const {
    if (written_ < setup_.Count) return false;
    // A radio put back by mistake was written all the same.
    return std::all_of(rows_.begin(), rows_.end(), [](const SeriesRow& row) {
        return row.Ok() || row.Result == RadioResult::AlreadyWritten;
    });
}

void SeriesDriver::OnChunk(const Bytes& chunk) {
    if (!running_) return;
    if (inSession_) {
        if (sessionPort_->OnChunk) sessionPort_->OnChunk(chunk);
    } else {
        watch_.OnChunk(chunk);
    }
}

void SeriesDriver::OnTimeout() {
    if (!running_) return;
    if (inSession_) {
        if (sessionTimer_->OnExpired) sessionTimer_->OnExpired();
    } else {
        watch_.OnTimeout();
    }
}

SeriesRow SeriesDriver::NewRow() const {
    SeriesRow row;
    row.Number = number_;
    row.Time = Clock();
    return row;
}

void SeriesDriver::BeginRadio() {
    ++number_;
    current_ = NewRow();
    retriesLeft_ = setup_.Retries;
    rechecking_ = false;
    ReadSerial();
}

void SeriesDriver::ReadSerial() {
    phase_ = SeriesPhase::ReadingSerial;
    listener_.RadioStarted(number_);
    StartSession({SessionKind::ReadEmbedded, {}, {}, {}});
}

void SeriesDriver::StartSession(const LinkSetup& setup) {
    inSession_ = true;
    LinkSetup withPassword = setup;
    withPassword.EnteredPassword = entered_;
    driver_.Start(withPassword);
}

void SeriesDriver::Finished(const action::Finished& result) {
    inSession_ = false;
    entered_ = machine_.EnteredPassword();
    if (!running_) return;
    if (phase_ == SeriesPhase::ReadingSerial) {
        SerialRead(result);
    } else {
        Written(result);
    }
}

namespace {

SeriesFault FaultOf(const action::Finished& result) {
    switch (result.Reason) {
        case FinishReason::IdentityRefused:
            return result.Verdict.WrongModel     ? SeriesFault::WrongModel
                   : result.Verdict.WrongVersion ? SeriesFault::WrongVersion
                                                 : SeriesFault::WrongBand;
        case FinishReason::PasswordRefused:
            return SeriesFault::PasswordRefused;
        case FinishReason::VerifyMismatch:
            return SeriesFault::VerifyMismatch;
        default:
            return SeriesFault::NoAnswer;
    }
}

}  // namespace

void SeriesDriver::SerialRead(const action::Finished& result) {
    if (const auto& identity = machine_.Identity()) {
        current_.Model = identity->Model();
        current_.Band = identity->BandByte;
    }
    if (!result.Ok) {
        rechecking_ = false;
        current_.Fault = FaultOf(result);
        Done(current_);
        return;
    }
    const auto serial = DecodeEmbeddedArea(embedded_).SerialNumber;
    if (rechecking_) {
        rechecking_ = false;
        if (serial == current_.SerialNumber) {
            WriteRadio();
            return;
        }
        // The radio being written was taken off and another put on: the first stays failed,
        // and the one on the cable is the next radio.
        current_.Fault = SeriesFault::NoAnswer;
        Log(current_);
        if (!running_) return;
        ++number_;
        const auto model = current_.Model;
        const auto band = current_.Band;
        current_ = NewRow();
        current_.Model = model;
        current_.Band = band;
        retriesLeft_ = setup_.Retries;
        listener_.RadioStarted(number_);
    }
    current_.SerialNumber = serial;
    if (AlreadyWrittenInSeries(rows_, current_.SerialNumber)) {
        current_.Result = RadioResult::AlreadyWritten;
        Done(current_);
        return;
    }
    WriteRadio();
}

void SeriesDriver::WriteRadio() {
    const auto ids = IdsForRadio(setup_.Dtmf, setup_.FiveTone, written_);
    current_.DtmfId = ids.Dtmf.value_or("");
    current_.FiveToneId = ids.FiveTone.value_or("");
    auto set = WithSeriesIds(setup_.File, ids);
    ClearImage(image_, nullptr);
    EncodeAll(set, image_, nullptr);  // cannot fail where the first radio's did not

    LinkSetup write;
    write.Kind = SessionKind::Write;
    write.Identity.Band = setup_.Band;
    write.WriteSkipList = skipList_;
    write.Verify = setup_.Verify;
    phase_ = SeriesPhase::Writing;
    current_.Time = Clock();
    StartSession(write);
}

void SeriesDriver::Written(const action::Finished& result) {
    current_.Time = Clock();
    if (result.Ok) {
        current_.Result = RadioResult::Written;
        current_.Verified = setup_.Verify;
        ++written_;
    } else {
        current_.Fault = FaultOf(result);
        // Only a radio that went quiet is tried again, and only once it is known to be the
        // same radio: a restart in place could carry on writing into the next one.
        if (current_.Fault == SeriesFault::NoAnswer && retriesLeft_ > 0) {
            --retriesLeft_;
            rechecking_ = true;
            listener_.RadioRetried(number_, setup_.Retries - retriesLeft_, setup_.Retries);
            ReadSerial();
            return;
        }
    }
    Done(current_);
}

void SeriesDriver::Log(const SeriesRow& row) {
    rows_.push_back(row);
    listener_.RadioDone(rows_.back());
}

void SeriesDriver::Done(const SeriesRow& row) {
    Log(row);
    if (!running_) return;  // Stop ends the series itself
    if (written_ >= setup_.Count) {
        EndSeries();
        return;
    }
    listener_.Waiting(number_ + 1);
    // A session may have closed the port (a radio that stopped answering); the polls reopen it.
    if (!port_.IsOpen()) {
        auto status = port_.Open(setup_.Port);
        if (!status.Ok()) {
            listener_.PortFailed(status);
            EndSeries();
            return;
        }
    }
    watch_.Begin(sessionPort_->LastWasHandshake());
}

void SeriesDriver::EndSeries() {
    running_ = false;
    inSession_ = false;
    watch_.End();
    timer_.Stop();
    port_.Close();
    listener_.SeriesEnded();
}

void SeriesDriver::PortFailed(const PortStatus& status) { listener_.PortFailed(status); }

// After a silence the radio on the cable may be another one; carrying on with the blocks
// left would write the rest of one radio into the next. The radio is given up instead.
bool SeriesDriver::AskRetry() { return false; }

std::optional<std::string> SeriesDriver::AskPassword(const std::string& entered) {
    return listener_.AskPassword(entered);
}

void SeriesDriver::Progress(int percent) {
    if (phase_ != SeriesPhase::ReadingSerial) listener_.RadioProgress(number_, phase_, percent);
}

void SeriesDriver::VerifyStarted() {
    phase_ = SeriesPhase::Verifying;
    listener_.RadioProgress(number_, phase_, 0);
}

}  // namespace zr
