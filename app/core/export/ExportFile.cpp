// The production export's text file and the Export run over the encode chain.
#include "app/core/export/ExportFile.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <vector>

#include "app/core/radio/DataFile.h"
#include "app/core/radio/ImageCodec.h"

namespace zr {
namespace {

constexpr const char* LineEnd = "\r\n";

// One conversion descriptor per file; strict: an unconvertible character is a failure,
// never silently replaced.
class GbkConverter {
  public:
    GbkConverter() : cd_(::iconv_open("GBK", "UTF-8")) {}
    ~GbkConverter() {
        if (Ready()) ::iconv_close(cd_);
    }
    GbkConverter(const GbkConverter&) = delete;
    GbkConverter& operator=(const GbkConverter&) = delete;

    bool Ready() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    bool Append(const std::string& utf8, std::string& out) {
        ::iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // fresh state for every text
        std::vector<char> in(utf8.begin(), utf8.end());
        // GBK never needs more than two bytes for what takes at least one in UTF-8.
        std::vector<char> buffer(2 * in.size() + 8);
        char* inPtr = in.data();
        std::size_t inLeft = in.size();
        char* outPtr = buffer.data();
        std::size_t outLeft = buffer.size();
        if (::iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
            return false;
        }
        if (::iconv(cd_, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
            return false;
        }
        out.append(buffer.data(), outPtr);
        return true;
    }

  private:
    iconv_t cd_;
};

}  // namespace

bool WriteExportFile(const std::string& path, const ExportState& state, const RadioImage& image) {
    GbkConverter gbk;
    if (!gbk.Ready()) return false;
    // The count comes from the encoders, but never lets the item list be read past its end.
    const int channels = std::clamp<int>(state.ChannelCount, 0,
                                         ExportState::ItemCapacity / ExportState::ItemsPerChannel);

    std::string text;
    text.reserve(64 * 1024);
    text += std::to_string(channels) + "," + std::to_string(ExportState::ItemsPerChannel) + LineEnd;
    for (int i = 0; i < channels * ExportState::ItemsPerChannel; ++i) {
        text += '"';
        if (!gbk.Append(state.Items[i], text)) return false;
        text += '"';
        text += LineEnd;
    }
    for (std::uint8_t entry : state.BlockMask) text += std::to_string(entry) + LineEnd;
    for (std::uint8_t byte : image.bytes) text += std::to_string(byte) + LineEnd;

    return WriteFileAtomically(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

ExportOutcome RunExport(Workspace& ws, RadioImage& image, ExportState& state,
                        const ExportChoice& choice, const std::string& path) {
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
