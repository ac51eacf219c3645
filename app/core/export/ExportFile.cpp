// The production export's text file and the Export run over the encode chain.
#include "app/core/export/ExportFile.h"

#include <algorithm>
#include <cstdint>

#include "app/core/base/Gbk.h"
#include "app/core/base/WholeFile.h"
#include "app/core/radio/ImageCodec.h"

namespace zr {
namespace {

constexpr const char* LineEnd = "\r\n";

}  // namespace

bool WriteExportFile(const std::filesystem::path& path, const ExportState& state,
                     const RadioImage& image) {
    // The count comes from the encoders, but never lets the item list be read past its end.
    const int channels = std::clamp<int>(state.ChannelCount, 0,
                                         ExportState::ItemCapacity / ExportState::ItemsPerChannel);

    std::string text;
    text.reserve(64 * 1024);
    text += std::to_string(channels) + "," + std::to_string(ExportState::ItemsPerChannel) + LineEnd;
    for (int i = 0; i < channels * ExportState::ItemsPerChannel; ++i) {
        text += '"';
        if (!AppendGbkFromUtf8(state.Items[i], text)) return false;
        text += '"';
        text += LineEnd;
    }
    for (std::uint8_t entry : state.BlockMask) text += std::to_string(entry) + LineEnd;
    for (std::uint8_t byte : image.bytes) text += std::to_string(byte) + LineEnd;

    return WriteFileAtomically(
               path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()))
        .Ok();
}

ExportOutcome RunExport(Workspace& ws, RadioImage& image, ExportState& state,
                        const ExportChoice& choice, const std::filesystem::path& path) {
    state.ExportChannels = 1;
    state.ExportFunctions = choice.Functions ? 1 : 0;
    state.ExportDtmf = choice.Dtmf ? 1 : 0;
    state.ExportFiveTone = choice.FiveTone ? 1 : 0;
    state.ExportContactBook = choice.ContactBook ? 1 : 0;

    // The dialog keeps the export active while it is open; a caller without one gets the
    // same run rather than a file with an empty mask.
    const bool wasActive = state.Active;
    state.Active = true;
    ClearImage(image, &state);
    ws.EncodeOk = true;
    const EncodeResult encoded = EncodeAll(ws.Working, image, &state);
    ws.EncodeOk = encoded.Ok;

    ExportOutcome outcome;
    if (!encoded.Ok) outcome.EncoderFailure = encoded.FailureText;
    if (!WriteExportFile(path, state, image)) outcome.FileError = ExportFileErrorText;
    state.Active = wasActive;
    return outcome;
}

}  // namespace zr
