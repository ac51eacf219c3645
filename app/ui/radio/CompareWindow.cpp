/*
 * Shows a list of differences as a read-only four-column table (where, field, the value in the
 * window, the value from the radio), under a summary line and above a Close button. The
 * constructor builds everything in one pass, labelling from language keys and converting record
 * texts with the code page of the current language index. With no differences, only the summary
 * and button show, and the window is made shorter.
 */
#include "app/ui/radio/CompareWindow.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/core/compare/CompareTexts.h"
#include "app/ui/parts/FormTexts.h"
#include "app/ui/parts/RecordText.h"

namespace zr {

CompareWindow::CompareWindow(AppContext& app, const std::vector<Difference>& differences,
                             QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FrmCompare"));
    // The key is stored, not the text; ApplyFormTexts at the end turns it into the caption.
    SetLangKey(this, comparetext::WindowCaption);
    const int language = app.LanguageIndex();

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("lblSummary"));
    // For example, three differences give the count text, a space and "3"; an empty list gives
    // only the no-differences text.
    summary_->setText(differences.empty()
                          ? Utf8(app.Text(comparetext::NoDifferences))
                          : Utf8(app.Text(comparetext::DifferenceCount)) + QLatin1Char(' ') +
                                QString::number(differences.size()));

    table_ = new QTableWidget(static_cast<int>(differences.size()), 4, this);
    table_->setObjectName(QStringLiteral("grdDifferences"));
    table_->setHorizontalHeaderLabels(
        {Utf8(app.Text(comparetext::ColumnWhere)), Utf8(app.Text(comparetext::ColumnField)),
         Utf8(app.Text(comparetext::ColumnInWindow)), Utf8(app.Text(comparetext::ColumnRadio))});
    // Cells are display-only, and a click selects the whole row.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    // Where and field as wide as their texts; the two values share the rest alike.
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(2, QHeaderView::Stretch);
    header->setSectionResizeMode(3, QHeaderView::Stretch);
    for (int row = 0; row < static_cast<int>(differences.size()); ++row) {
        const auto& d = differences[static_cast<std::size_t>(row)];
        // The flag RecordText decides how both values are decoded, and RecordField does the same
        // for the field name. Where is always UTF-8.
        const auto value = [&](const std::string& text) {
            return d.RecordText ? RecordTextToQString(text, language) : Utf8(text);
        };
        const QString cells[] = {
            Utf8(d.Where),
            d.RecordField ? RecordTextToQString(d.Field, language) : Utf8(d.Field),
            value(d.A),
            value(d.B),
        };
        for (int column = 0; column < 4; ++column) {
            table_->setItem(row, column, new QTableWidgetItem(cells[column]));
        }
    }
    // With no rows, the table is hidden, leaving the summary alone.
    table_->setVisible(!differences.empty());

    auto* buttons = new QDialogButtonBox(this);
    // The button starts without text; SetCloseHelpTexts later finds it by the object name
    // "CommandClose". The reject role makes a click emit rejected.
    QPushButton* close = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("CommandClose"));
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);

    // ApplyFormTexts sets the caption and the language's font; the Close button carries no key, so
    // SetCloseHelpTexts captions it afterwards.
    ApplyFormTexts(this, app.Texts);
    SetCloseHelpTexts(this, app.Texts);
    // The window is 760 wide, and 120 high when there is nothing to list, otherwise 480.
    resize(760, differences.empty() ? 120 : 480);
}

}  // namespace zr
