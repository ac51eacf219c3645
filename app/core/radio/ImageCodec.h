// Whole-set conversions between the record set and the radio image, and the block codecs
// they visit in a fixed order: channels, function settings, 5Tone, DTMF, contact book.
#pragma once

#include <string>

#include "app/core/export/ExportState.h"
#include "app/core/radio/RadioDataSet.h"
#include "app/core/radio/RadioImage.h"

namespace zr {

// An encoder that fails names itself with a fixed text (for example
// "SetCommDataByFrequencyError"); the caller shows it.
struct EncodeResult {
    bool Ok = true;
    std::string FailureText;

    static EncodeResult Success() { return {}; }
    static EncodeResult Failure(std::string text) { return {false, std::move(text)}; }
};

// Encoders may normalise a few members of the set they write (the DTMF own ID, for one).
// `exportState` is null unless the production export is running.
EncodeResult EncodeChannels(RadioDataSet& set, RadioImage& image, ExportState* exportState);
EncodeResult EncodeOptions(RadioDataSet& set, RadioImage& image, ExportState* exportState);
EncodeResult EncodeFiveTone(RadioDataSet& set, RadioImage& image, ExportState* exportState);
EncodeResult EncodeDtmf(RadioDataSet& set, RadioImage& image, ExportState* exportState);
EncodeResult EncodeCommuBook(RadioDataSet& set, RadioImage& image, ExportState* exportState);

// Decoders never fail; a few correct out-of-range image bytes in place.
// Channels take what the image does not hold (the step) from the set's channel of the same
// number, or from a new channel's defaults when the set has none.
void DecodeChannels(RadioImage& image, RadioDataSet& set);
void DecodeOptions(RadioImage& image, RadioDataSet& set);
void DecodeFiveTone(RadioImage& image, RadioDataSet& set);
void DecodeDtmf(RadioImage& image, RadioDataSet& set);
void DecodeCommuBook(RadioImage& image, RadioDataSet& set);

// Zeroes the image; with the export running also its block mask and channel list.
void ClearImage(RadioImage& image, ExportState* exportState);

// Stops at the first encoder that fails; what earlier encoders wrote stays in the image.
// The image must have been cleared first: bitmaps are OR-ed in.
EncodeResult EncodeAll(RadioDataSet& set, RadioImage& image, ExportState* exportState);
void DecodeAll(RadioImage& image, RadioDataSet& set);

}  // namespace zr
