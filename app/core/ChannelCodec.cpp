// Placeholder until the channel codec lands.
#include "app/core/ImageCodec.h"

namespace zr {

EncodeResult EncodeChannels(RadioDataSet&, RadioImage&, ExportState*) { return EncodeResult::Success(); }
void DecodeChannels(RadioImage&, RadioDataSet&) {}

}  // namespace zr
