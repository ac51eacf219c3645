// Painting the channel list onto pages.
#include "app/print/ChannelListPages.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace zr {
namespace {

// Point sizes; MakeLayout turns them into device units through font metrics bound to the target
// device.
constexpr double BodyPoints = 9;
constexpr double TitlePoints = 14;
const QColor HeaderBackground(230, 230, 238);
const QColor HeaderText(0, 0, 155);  // the grid's header blue
const QColor EvenRowBackground(250, 250, 240);
const QColor RuleColour(150, 150, 150);

// Families known to hold the Chinese characters, best first; otherwise whatever the font
// database lists for Simplified Chinese. A family without them would print empty boxes.
QString ChineseFamily() {
    const QStringList available = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    for (const char* preferred : {"Noto Sans CJK SC", "Noto Sans SC", "WenQuanYi Micro Hei",
                                  "WenQuanYi Zen Hei", "Droid Sans Fallback", "AR PL UMing CN"}) {
        if (available.contains(QLatin1String(preferred))) return QLatin1String(preferred);
    }
    // value(0) gives an empty string when no family is listed, and ListFont then falls back to
    // DejaVu Sans.
    return available.value(0);
}

// The Chinese family is used only with the Chinese code page, and only when one is found.
// Otherwise the font is DejaVu Sans with a sans-serif style hint.
QFont ListFont(TextCodePage names, double points, bool bold = false) {
    QFont font;
    const QString chinese = names == TextCodePage::Chinese ? ChineseFamily() : QString();
    if (!chinese.isEmpty()) {
        font.setFamily(chinese);
    } else {
        font.setStyleHint(QFont::SansSerif);
        font.setFamily(QStringLiteral("DejaVu Sans"));
    }
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Only the name column holds record bytes in the given code page; the other cells are read as
// UTF-8. The row and the column must be within the table.
QString CellString(const ChannelListTable& table, std::size_t row, int column, TextCodePage names) {
    const std::string& cell = table.Rows[row][column];
    if (column == static_cast<int>(ListColumn::Name)) return RecordBytesToQString(cell, names);
    return QString::fromStdString(cell);
}

// Where everything goes on a page, in device units.
struct Layout {
    QFont Title, Body, Bold;
    double Line = 0;  // body line height
    double Pad = 0;   // inner cell padding
    double HeadingHeight = 0;
    double HeaderHeight = 0;
    double RowHeight = 0;
    double FooterHeight = 0;
    std::vector<double> Widths;
    int RowsPerPage = 1;
    int Pages = 1;
};

// Measures with metrics bound to the device, so all sizes are in the device's units and match what
// the painter draws. The table must have a header, and every row must have a cell for each of the
// ListColumnCount columns.
Layout MakeLayout(const ChannelListTable& table, TextCodePage names, QPaintDevice& device) {
    Layout l;
    l.Title = ListFont(names, TitlePoints, true);
    l.Body = ListFont(names, BodyPoints);
    l.Bold = ListFont(names, BodyPoints, true);
    const QFontMetricsF title(l.Title, &device), body(l.Body, &device), bold(l.Bold, &device);
    l.Line = body.lineSpacing();
    l.Pad = l.Line * 0.3;
    const double headingLines = std::max<double>(static_cast<double>(table.Heading.size()) - 1, 0);
    // The heading takes the title line, one body line for each further heading line, and one blank
    // body line beneath. Three heading lines give title + 2 lines + 1 line.
    l.HeadingHeight = title.lineSpacing() + headingLines * l.Line + l.Line;
    int headerLines = 1;
    for (const std::string& header : table.Headers) {
        // The header row is as tall as the header with the most line breaks; a header with one
        // line break counts 2 lines.
        headerLines = std::max<int>(headerLines, QString::fromStdString(header).count('\n') + 1);
    }
    l.HeaderHeight = headerLines * bold.lineSpacing() + 2 * l.Pad;
    l.RowHeight = l.Line + 2 * l.Pad;
    l.FooterHeight = 2 * l.Line;

    // Each column as wide as its widest text; what is left of the page is shared out evenly,
    // and a table wider than the page is narrowed in proportion.
    l.Widths.assign(ListColumnCount, 0);
    for (int c = 0; c < ListColumnCount; ++c) {
        for (const QString& line : QString::fromStdString(table.Headers[c]).split('\n')) {
            l.Widths[c] = std::max(l.Widths[c], bold.horizontalAdvance(line));
        }
        for (std::size_t r = 0; r < table.Rows.size(); ++r) {
            l.Widths[c] =
                std::max(l.Widths[c], body.horizontalAdvance(CellString(table, r, c, names)));
        }
        l.Widths[c] += 2 * l.Pad;
    }
    double total = 0;
    for (double w : l.Widths) total += w;
    const double page = device.width();
    for (double& w : l.Widths) {
        // Example: with a page 1000 wide, 10 columns totalling 800 each grow by 20. Columns
        // totalling 1250 are each scaled by 1000 / 1250, that is 0.8.
        w = total > page ? w * page / total : w + (page - total) / ListColumnCount;
    }

    const double room = device.height() - l.HeadingHeight - l.HeaderHeight - l.FooterHeight;
    // At least one row per page, even when the heading, header and footer leave no room, so the
    // page count below never divides by zero.
    l.RowsPerPage = std::max(1, static_cast<int>(std::floor(room / l.RowHeight)));
    const int rows = static_cast<int>(table.Rows.size());
    // Rounds up: 45 rows at 20 per page give 3 pages. An empty table still gets one page with its
    // heading and header.
    l.Pages = std::max(1, (rows + l.RowsPerPage - 1) / l.RowsPerPage);
    return l;
}

void PaintHeading(QPainter& p, const ChannelListTable& table, const Layout& l, double width) {
    p.setPen(Qt::black);
    p.setFont(l.Title);
    // Measured on the painter's device, so it matches the title line height that MakeLayout used.
    const double titleLine = QFontMetricsF(l.Title, p.device()).lineSpacing();
    if (!table.Heading.empty()) {
        p.drawText(QRectF(0, 0, width, titleLine), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(table.Heading.front()));
    }
    p.setFont(l.Body);
    double y = titleLine;
    // Heading lines after the first are drawn in the body font below the title, one body line
    // each.
    for (std::size_t i = 1; i < table.Heading.size(); ++i, y += l.Line) {
        p.drawText(QRectF(0, y, width, l.Line), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(table.Heading[i]));
    }
}

// Draws one row of cells from left to right. The text pen and the rule pen alternate, so both are
// set for every cell. A missing entry in texts gives an empty cell.
void PaintCells(QPainter& p, const Layout& l, double y, double height, const QStringList& texts,
                const QColor& colour) {
    double x = 0;
    for (int c = 0; c < ListColumnCount; ++c) {
        const QRectF cell(x, y, l.Widths[c], height);
        p.setPen(colour);
        p.drawText(cell.adjusted(l.Pad, l.Pad, -l.Pad, -l.Pad), Qt::AlignCenter, texts.value(c));
        p.setPen(RuleColour);
        p.drawRect(cell);
        x += l.Widths[c];
    }
}

void PaintPage(QPainter& p, const ChannelListTable& table, TextCodePage names, const Layout& l,
               int page) {
    const double width = p.device()->width();
    PaintHeading(p, table, l, width);

    double y = l.HeadingHeight;
    p.fillRect(QRectF(0, y, width, l.HeaderHeight), HeaderBackground);
    QStringList headers;
    for (const std::string& header : table.Headers) headers << QString::fromStdString(header);
    p.setFont(l.Bold);
    PaintCells(p, l, y, l.HeaderHeight, headers, HeaderText);
    y += l.HeaderHeight;

    p.setFont(l.Body);
    // The rows of this page: page 2 at 20 rows per page covers rows 40 up to 59, or fewer on the
    // last page.
    const std::size_t first = static_cast<std::size_t>(page) * l.RowsPerPage;
    const std::size_t last = std::min(table.Rows.size(), first + l.RowsPerPage);
    for (std::size_t r = first; r < last; ++r, y += l.RowHeight) {
        // Shading counts from the page's first row, so every page begins with an unshaded row.
        if ((r - first) % 2 == 1) p.fillRect(QRectF(0, y, width, l.RowHeight), EvenRowBackground);
        QStringList cells;
        for (int c = 0; c < ListColumnCount; ++c) cells << CellString(table, r, c, names);
        PaintCells(p, l, y, l.RowHeight, cells, Qt::black);
    }

    p.setPen(Qt::black);
    // PageText's %1 and %2 take the page number, counted from 1, and the page count.
    const QString footer = QString::fromStdString(table.PageText).arg(page + 1).arg(l.Pages);
    // The footer sits on the last body line of the page.
    p.drawText(QRectF(0, p.device()->height() - l.Line, width, l.Line), Qt::AlignCenter, footer);
}

}  // namespace

QPageLayout ChannelListPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

void PaintChannelList(const ChannelListTable& table, TextCodePage names,
                      QPagedPaintDevice& device) {
    const Layout layout = MakeLayout(table, names, device);
    QPainter painter(&device);
    for (int page = 0; page < layout.Pages; ++page) {
        // The device starts on its first page, so a new page is begun only before the second and
        // later ones.
        if (page > 0) device.newPage();
        PaintPage(painter, table, names, layout, page);
    }
}

QByteArray ChannelListPdf(const ChannelListTable& table, TextCodePage names) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(
            QString::fromStdString(table.Heading.empty() ? std::string() : table.Heading.front()));
        writer.setCreator(QStringLiteral("ZR_R5920"));
        writer.setPageLayout(ChannelListPageLayout());
        PaintChannelList(table, names, writer);
    }
    return bytes;
}

}  // namespace zr
