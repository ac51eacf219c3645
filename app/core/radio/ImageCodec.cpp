/*
 * Drives the five block codecs over one image. ClearImage resets the bytes, and the export
 * bookkeeping only while an export is active. EncodeAll walks a table of encoder pointers and
 * hands back the first failure untouched. DecodeAll calls every decoder in turn.
 */
#include "app/core/radio/ImageCodec.h"

namespace zr {

void ClearImage(RadioImage& image, ExportState* exportState) {
    image.bytes.fill(0);
    if (exportState && exportState->Active) {
        exportState->BlockMask.fill(0);
        exportState->ChannelCount = 0;
    }
}

EncodeResult EncodeAll(RadioDataSet& set, RadioImage& image, ExportState* exportState) {
    using Encoder = EncodeResult (*)(RadioDataSet&, RadioImage&, ExportState*);
    for (Encoder encode :
         {&EncodeChannels, &EncodeOptions, &EncodeFiveTone, &EncodeDtmf, &EncodeCommuBook}) {
        auto result = encode(set, image, exportState);
        if (!result.Ok) return result;
    }
    return EncodeResult::Success();
}

void DecodeAll(RadioImage& image, RadioDataSet& set) {
    DecodeChannels(image, set);
    DecodeOptions(image, set);
    DecodeFiveTone(image, set);
    DecodeDtmf(image, set);
    DecodeCommuBook(image, set);
}

}  // namespace zr
