// Placeholder until this block's codec lands: writes and reads nothing.
#include "app/core/ImageCodec.h"

namespace zr {

EncodeResult EncodeDtmf(RadioDataSet&, RadioImage&, ExportState*) { return EncodeResult::Success(); }
void DecodeDtmf(RadioImage&, RadioDataSet&) {}

}  // namespace zr
