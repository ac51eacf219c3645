// Placeholder until this block's codec lands: writes and reads nothing.
#include "app/core/ImageCodec.h"

namespace zr {

EncodeResult EncodeFiveTone(RadioDataSet&, RadioImage&, ExportState*) { return EncodeResult::Success(); }
void DecodeFiveTone(RadioImage&, RadioDataSet&) {}

}  // namespace zr
