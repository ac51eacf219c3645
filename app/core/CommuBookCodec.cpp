// Placeholder until this block's codec lands: writes and reads nothing.
#include "app/core/ImageCodec.h"

namespace zr {

EncodeResult EncodeCommuBook(RadioDataSet&, RadioImage&, ExportState*) { return EncodeResult::Success(); }
void DecodeCommuBook(RadioImage&, RadioDataSet&) {}

}  // namespace zr
