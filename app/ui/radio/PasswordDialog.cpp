// The programming-password dialog.
#include "app/ui/radio/PasswordDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/core/base/FixedText.h"
#include "app/core/radio/EmbeddedArea.h"
#include "app/ui/parts/DialogParts.h"
#include "app/ui/parts/RecordText.h"
#include "common/widgets/TextBoxRules.h"

namespace zr {

// Both the box's maximum length and the conversion of its text use this limit, so what can be
// typed and what is stored agree.
inline constexpr int PasswordLength = 4;

std::string PasswordFromBox(const QString& text, int languageIndex) {
    // The conversion is cut to PasswordLength before the fixed-width trimming is applied.
    return TrimFixedText(QStringToRecordText(text, languageIndex, PasswordLength));
}

PasswordDialog::PasswordDialog(AppContext& app, const QString& caption, const QString& label,
                               const std::string& entered, QWidget* parent)
    : QDialog(parent), app_(app), box_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("FrmPassWord"));
    setModal(true);
    setWindowTitle(caption);
    auto* text = new QLabel(label, this);
    text->setObjectName(QStringLiteral("Label1"));
    box_->setObjectName(QStringLiteral("TextPassword"));
    box_->setEchoMode(QLineEdit::Password);
    box_->setMaxLength(PasswordLength);
    ApplyTextBoxRule(box_, ProgrammingPasswordRule());
    // The password entered earlier is shown and preselected, so typing replaces it.
    box_->setText(RecordTextToQString(entered, app_.LanguageIndex()));
    box_->selectAll();

    const OkCancelButtons buttons = AddOkCancelButtons(this, app_.Texts);
    connect(buttons.Ok, &QPushButton::clicked, this, &PasswordDialog::CommandOK_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(LabelledRow(text, box_));
    layout->addLayout(buttons.Row);
    setMinimumWidth(300);
}

void PasswordDialog::CommandOK_Click() {
    // Only OK sets answer_; Cancel or closing leaves it empty, which Answer reports.
    answer_ = PasswordFromBox(box_->text(), app_.LanguageIndex());
    accept();
}

}  // namespace zr
