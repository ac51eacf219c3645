// The language selection dialog.
#include "app/ui/LanguageDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/startup/StartupSequence.h"
#include "app/ui/FormTexts.h"
#include "app/ui/RecordText.h"

namespace zr {

LanguageDialog::LanguageDialog(AppContext& app, QWidget* parent)
    : QDialog(parent), app_(app), list_(new QComboBox(this)) {
    setObjectName(QStringLiteral("FrmLanguage"));
    setModal(true);
    // One text, key 1503, serves as both the window title and the label beside the list.
    const QString caption = Utf8(app_.Text(1503));
    setWindowTitle(caption);
    auto* label = new QLabel(caption, this);
    list_->setObjectName(QStringLiteral("Combo1"));
    list_->addItem(Utf8(app_.Text(1501)));
    list_->addItem(Utf8(app_.Text(1502)));
    // The list holds two entries, position 0 from text 1501 and position 1 from text 1502; the
    // current language selects position 1 only when it is ChineseLanguage, so any other index
    // opens on position 0.
    list_->setCurrentIndex(app_.LanguageIndex() == ChineseLanguage ? 1 : 0);
    label->setBuddy(list_);

    auto* ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("CommandOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("CommandCancel"));
    SetOkCancelTexts(this, app_.Texts);
    connect(ok, &QPushButton::clicked, this, &LanguageDialog::CommandOK_Click);
    // Cancel closes through reject and leaves the settings untouched.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setMinimumWidth(320);
}

void LanguageDialog::CommandOK_Click() {
    // Positions map to language indexes by adding one, so position 0 gives index 1 and position 1
    // gives index 2; SelectLanguage sets the index and its language file together in the settings
    // held by the context.
    SelectLanguage(app_.Settings, static_cast<std::int16_t>(list_->currentIndex() + 1));
    accept();
}

}  // namespace zr
