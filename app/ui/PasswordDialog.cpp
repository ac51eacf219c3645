// The programming-password dialog.
#include "app/ui/PasswordDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/core/FixedText.h"
#include "app/ui/FormTexts.h"
#include "app/ui/RecordText.h"

namespace zr {

// One count for both limits: the box takes at most 4 characters and the stored password at most 4
// bytes.
inline constexpr int PasswordLength = 4;

// Encodes the box text in the current language's code page, stops before a character that would
// pass 4 bytes, then trims the result with TrimFixedText. In GBK, 'ab' followed by two two-byte
// characters keeps 'ab' and the first of them, 4 bytes in all.
std::string PasswordFromBox(const QString& text, int languageIndex) {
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
    text->setBuddy(box_);
    box_->setObjectName(QStringLiteral("TextPassword"));
    box_->setEchoMode(QLineEdit::Password);
    // The limit counts characters, so four two-byte characters fit the box and still lose the last
    // two in PasswordFromBox.
    box_->setMaxLength(PasswordLength);
    box_->setText(RecordTextToQString(entered, app_.LanguageIndex()));
    // The given password starts selected, so typing replaces it.
    box_->selectAll();

    auto* ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("CommandOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("CommandCancel"));
    SetOkCancelTexts(this, app_.Texts);
    connect(ok, &QPushButton::clicked, this, &PasswordDialog::CommandOK_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(text);
    row->addWidget(box_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    setMinimumWidth(300);
}

void PasswordDialog::CommandOK_Click() {
    // Only OK sets answer_; Cancel goes through reject and leaves it as it was.
    answer_ = PasswordFromBox(box_->text(), app_.LanguageIndex());
    accept();
}

}  // namespace zr
