// The read behind "Compare with radio": a read session whose result goes to the caller.
#include <utility>

#include "app/core/compare/RadioSide.h"
#include "app/core/radio/ImageCodec.h"
#include "app/link/LinkSessions.h"

namespace zr {

bool LinkSessions::ReadForCompare(const std::string& port, ReadReceiver received) {
    if (!Prepare(SessionKind::Read, port)) return false;
    compareReceiver_ = std::move(received);
    ClearImage(image_, nullptr);
    host_.ShowProgress(texts_.BuiltIn(BuiltIn::ProgressReadTitle),
                       texts_.BuiltIn(BuiltIn::ProgressLabel));
    progressShown_ = true;
    StartLink({SessionKind::Read, {}, {}, {}});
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
