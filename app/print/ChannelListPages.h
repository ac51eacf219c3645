// The channel list laid out on pages: the heading lines at the top of every page, then the
// table with its header row repeated on every page, and "Page n of m" at the foot. The
// same painting serves a PDF file and a printer (or its preview).
#pragma once

#include <QByteArray>
#include <QPageLayout>

#include "app/core/channels/ChannelListTable.h"
#include "common/widgets/RecordText.h"

class QPagedPaintDevice;

namespace zr {

// A4 upright with 15 mm margins: what the PDF has and what printing starts from.
QPageLayout ChannelListPageLayout();

// Paints on the device's pages as laid out. Channel names are shown in `names`' code page, and with
// the Chinese code page the texts are drawn in a font that has the Chinese characters.
void PaintChannelList(const ChannelListTable& table, TextCodePage names, QPagedPaintDevice& device);

// The whole list as the bytes of a PDF file (A4).
QByteArray ChannelListPdf(const ChannelListTable& table, TextCodePage names);

}  // namespace zr
