// Placeholder until this block's codec lands: writes and reads nothing.
#include "app/core/ImageCodec.h"

namespace zr {

EncodeResult EncodeOptions(RadioDataSet&, RadioImage&, ExportState*) { return EncodeResult::Success(); }
void DecodeOptions(RadioImage&, RadioDataSet&) {}

}  // namespace zr
