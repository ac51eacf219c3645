#include "app/core/compare/RadioSide.h"

#include "app/core/radio/DataFile.h"
#include "app/core/radio/Defaults.h"
#include "app/core/radio/ImageCodec.h"

namespace zr {

RadioDataSet DataSetFromImage(const RadioImage& image, int band) {
    Workspace ws;
    ws.Band.Select(band);
    NewDataSet(ws, {});
    // Decoders correct a few bytes in place; the caller's image stays as received.
    RadioImage copy = image;
    DecodeAll(copy, ws.Working);
    TakeSnapshot(ws);
    return ws.Working;
}

}  // namespace zr
