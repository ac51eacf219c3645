// The DTMF special-call composer.
#include "app/ui/dtmf/DtmfCallComposer.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/ui/parts/DialogParts.h"
#include "app/ui/dtmf/DtmfDialog.h"
#include "app/core/dtmf/DtmfRules.h"
#include "app/ui/parts/RecordText.h"
#include "app/ui/parts/TextBoxGuard.h"

namespace zr {

DtmfSpecialDialog::DtmfSpecialDialog(AppContext& app, DtmfDialog& owner)
    : QDialog(&owner),
      owner_(owner),
      callTypeList_(new QComboBox(this)),
      calledPartyBox_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("FrmDTMFSpecial"));
    setModal(true);
    setWindowTitle(QStringLiteral("DTMF Special Call"));

    callTypeList_->setObjectName(QStringLiteral("ComboCallType"));
    callTypeList_->addItem(QStringLiteral("ANI"));
    // ANI is the only call type offered, so it is also the selection.
    callTypeList_->setCurrentIndex(0);
    auto* typeLabel = new QLabel(Utf8(app.Texts.OptionText(60064)), this);
    typeLabel->setBuddy(callTypeList_);

    calledPartyBox_->setObjectName(QStringLiteral("TextCallID"));
    // The called party starts as 000.
    calledPartyBox_->setText(QStringLiteral("000"));
    auto* guard = new TextBoxGuard(this);
    guard->Install(calledPartyBox_, CalledPartyBoxRule());
    // Both boxes are filtered by this dialog, so Enter in either moves the focus instead of
    // reaching a button.
    calledPartyBox_->installEventFilter(this);
    callTypeList_->installEventFilter(this);

    auto* frame = new QGroupBox(this);
    auto* frameGrid = new QGridLayout(frame);
    auto* idLabel = new QLabel(Utf8(app.Texts.OptionText(60076)), frame);
    idLabel->setBuddy(calledPartyBox_);
    frameGrid->addWidget(idLabel, 0, 0, Qt::AlignRight);
    frameGrid->addWidget(calledPartyBox_, 0, 1);
    frameGrid->setHorizontalSpacing(7);  // 100 twips between label and box
    frameGrid->setColumnStretch(1, 1);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(7);
    grid->addWidget(typeLabel, 0, 0, Qt::AlignRight);
    grid->addWidget(callTypeList_, 0, 1);
    grid->setColumnStretch(1, 1);

    const OkCancelButtons buttons = AddOkCancelButtons(this, app.Texts);
    connect(buttons.Ok, &QPushButton::clicked, this, &DtmfSpecialDialog::CommandOK_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(frame);
    layout->addLayout(buttons.Row);
    setMinimumWidth(280);
}

// Leaving the box pads what was typed with PadCalledParty and shows the result in place.
void DtmfSpecialDialog::TextCallID_LostFocus() {
    calledPartyBox_->setText(
        QString::fromStdString(PadCalledParty(calledPartyBox_->text().toStdString())));
}

void DtmfSpecialDialog::CommandOK_Click() {
    // The code is built from the called party with the owner's separator and own-ID texts.
    const std::string code =
        ComposeSpecialCall(calledPartyBox_->text().toStdString(),
                           owner_.SeparatorText().toStdString(), owner_.OwnIdText().toStdString());
    // The result goes into whichever of the owner's code boxes CurDTMFEditID names.
    owner_.SetCodeBoxText(owner_.CurDTMFEditID, QString::fromStdString(code));
    accept();
}

bool DtmfSpecialDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and Enter in the two filtered widgets move the focus to the next control and are
        // swallowed, so they never press OK.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    } else if (watched == calledPartyBox_ && event->type() == QEvent::FocusIn) {
        // The select-all waits for the event loop, after the focus event has been fully handled.
        QTimer::singleShot(0, calledPartyBox_, &QLineEdit::selectAll);
    } else if (watched == calledPartyBox_ && event->type() == QEvent::FocusOut) {
        // Padding runs on every focus loss of the box, so the box holds the padded form before any
        // other control takes the focus.
        TextCallID_LostFocus();
    }
    // Events that are not swallowed go on to the base filter, so the boxes still receive them.
    return QDialog::eventFilter(watched, event);
}

}  // namespace zr
