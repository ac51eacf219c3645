// Placeholder until the channel texts of the export land.
#include "app/core/ExportState.h"

namespace zr {

void AddChannelItems(ExportState& state, const ChannelRecord&, int, int) { ++state.ChannelCount; }

}  // namespace zr
