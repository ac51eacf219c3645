// Shared pieces of the small dialogs.
#include "app/ui/parts/DialogParts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/startup/LanguageTexts.h"
#include "app/ui/parts/FormTexts.h"

namespace zr {

// Both buttons are parented to the dialog, but Row is returned without a parent, so the caller
// must put it into a layout of its own, which then owns it. Only Cancel is connected here; the
// caller connects OK to whatever it should do.
OkCancelButtons AddOkCancelButtons(QDialog* dialog, const LanguageTexts& texts) {
    auto* ok = new QPushButton(dialog);
    ok->setObjectName(QStringLiteral("CommandOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(dialog);
    cancel->setObjectName(QStringLiteral("CommandCancel"));
    // SetOkCancelTexts finds the buttons under the dialog by object name, so it has to run after
    // both names are set.
    SetOkCancelTexts(dialog, texts);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    // The stretch takes all the spare width, which pushes both buttons to the right edge.
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    return {ok, cancel, row};
}

OkCancelButtons AddToneOkCancelButtons(QDialog* dialog, const LanguageTexts& texts) {
    OkCancelButtons buttons = AddOkCancelButtons(dialog, texts);
    buttons.Ok->setText(QString::fromStdString(texts.OptionText(60024)));
    buttons.Cancel->setText(QString::fromStdString(texts.OptionText(60025)));
    // Clearing autoDefault as well matters, because in a dialog an auto-default push button
    // becomes the default button while it has focus and would then take Enter.
    buttons.Ok->setDefault(false);
    buttons.Ok->setAutoDefault(false);
    buttons.Cancel->setAutoDefault(false);
    return buttons;
}

// The buddy lets the label's accelerator move the keyboard to the field, and the stretch factor 1
// gives the field all the extra width.
QHBoxLayout* LabelledRow(QLabel* label, QWidget* field) {
    label->setBuddy(field);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(field, 1);
    return row;
}

}  // namespace zr
