// The read behind "Compare with radio": a read session whose result goes to the caller.
#include <utility>

#include "app/core/compare/RadioSide.h"
#include "app/link/LinkSessions.h"

namespace zr {

bool LinkSessions::ReadForCompare(const std::string& port, ReadReceiver received) {
    // An ordinary read without the questions; only its end differs. The link answers in later
    // events, so the receiver is in place before the read can end.
    if (!Read(port, false)) return false;
    compareReceiver_ = std::move(received);
    return true;
}

void LinkSessions::CompareReadSucceeded() {
    const auto received = std::exchange(compareReceiver_, nullptr);
    lastRead_ = image_;
    const auto& identity = machine_.Identity();
    const RadioDataSet radio =
        DataSetFromImage(lastRead_, identity ? identity->BandByte : ws_.Band.Index);
    lastBackup_ = backups_ ? backups_->Keep(lastRead_, radio, Clock()) : std::string();
    received(radio);
}

}  // namespace zr
