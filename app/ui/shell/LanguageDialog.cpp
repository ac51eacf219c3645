// The language selection dialog.
#include "app/ui/shell/LanguageDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/startup/StartupSequence.h"
#include "app/ui/parts/DialogParts.h"
#include "app/ui/parts/RecordText.h"

namespace zr {

// The dialog is modal, and its title and label show the same text.
LanguageDialog::LanguageDialog(AppContext& app, QWidget* parent)
    : QDialog(parent), app_(app), list_(new QComboBox(this)) {
    setObjectName(QStringLiteral("FrmLanguage"));
    setModal(true);
    const QString caption = Utf8(app_.Text(1503));
    setWindowTitle(caption);
    auto* label = new QLabel(caption, this);
    list_->setObjectName(QStringLiteral("Combo1"));
    // There are two entries. The second is preselected when the current language index equals
    // ChineseLanguage; otherwise the first is.
    list_->addItem(Utf8(app_.Text(1501)));
    list_->addItem(Utf8(app_.Text(1502)));
    list_->setCurrentIndex(app_.LanguageIndex() == ChineseLanguage ? 1 : 0);

    const OkCancelButtons buttons = AddOkCancelButtons(this, app_.Texts);
    connect(buttons.Ok, &QPushButton::clicked, this, &LanguageDialog::CommandOK_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(LabelledRow(label, list_));
    layout->addSpacing(8);
    layout->addLayout(buttons.Row);
    setMinimumWidth(320);
}

void LanguageDialog::CommandOK_Click() {
    // The combo position plus one is passed, so the first entry gives 1 and the second 2. accept()
    // then makes exec() return Accepted, and MainWindow::OpenLanguageDialog reloads every text.
    SelectLanguage(app_.Settings, static_cast<std::int16_t>(list_->currentIndex() + 1));
    accept();
}

}  // namespace zr
