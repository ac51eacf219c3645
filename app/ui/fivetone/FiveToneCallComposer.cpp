// The special-call composer of the 5Tone dialog.
#include "app/ui/fivetone/FiveToneCallComposer.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ui/parts/DialogParts.h"
#include "app/ui/fivetone/FiveToneCodeGrid.h"
#include "app/ui/parts/RecordText.h"
#include "app/ui/parts/TextBoxGuard.h"
#include "common/widgets/TextBoxRules.h"

namespace zr {

namespace {

// Entry count of the 5Tone code list. The list holds the numbers 0..99, and grid row r (1..100) is
// shown as index r - 1.
constexpr int ListCodes = 100;

}  // namespace

// All widgets are children of the dialog. The data ID and message sit inside dataFrame_, and the
// ANI ID and separator sit inside aniFrame_, so hiding a frame hides its fields.
SpecialCallDialog::SpecialCallDialog(AppContext& app, SpecialMode mode, FiveToneRecord& record,
                                     int currentCodeRow, std::string ownId, QWidget* parent)
    : QDialog(parent),
      app_(app),
      mode_(mode),
      record_(record),
      ownId_(std::move(ownId)),
      guard_(new TextBoxGuard(this)),
      listLabel_(new QLabel(this)),
      listCode_(new QComboBox(this)),
      kind_(new QComboBox(this)),
      dataFrame_(new QGroupBox(this)),
      dataId_(new QLineEdit(dataFrame_)),
      message_(new QLineEdit(dataFrame_)),
      aniFrame_(new QGroupBox(this)),
      aniId_(new QLineEdit(aniFrame_)),
      separator_(new QComboBox(aniFrame_)) {
    setObjectName(QStringLiteral("FrmSpecial"));
    setModal(true);
    setWindowTitle(Option(60062));
    listCode_->setObjectName(QStringLiteral("ComboListCode"));
    kind_->setObjectName(QStringLiteral("ComboKind"));
    dataId_->setObjectName(QStringLiteral("TextDataID"));
    message_->setObjectName(QStringLiteral("TextMessage"));
    aniId_->setObjectName(QStringLiteral("TextAniID"));
    separator_->setObjectName(QStringLiteral("ComboSeparator"));

    // PTT-ID begin and end label the top row with their own names; list code mode uses key 60063.
    const int labelKey = mode == SpecialMode::PttIdBegin ? 60302
                         : mode == SpecialMode::PttIdEnd ? 60303
                                                         : 60063;
    listLabel_->setText(Option(labelKey));
    listLabel_->setBuddy(listCode_);
    for (int n = 0; n < ListCodes; ++n) listCode_->addItem(QString::number(n));
    // A row outside 1..100, including 0 for none, selects entry 0. For example, row 5 selects
    // index 4, shown as "4".
    listCode_->setCurrentIndex(
        currentCodeRow >= 1 && currentCodeRow <= ListCodes ? currentCodeRow - 1 : 0);
    // The list shows only in list code mode. In the PTT-ID modes just its label remains, naming
    // the field being composed.
    listCode_->setVisible(mode == SpecialMode::ListCode);
    kind_->addItem(Option(60073));
    kind_->addItem(QLatin1String(AniKindText.data(), static_cast<qsizetype>(AniKindText.size())));
    for (char digit : HexDigits) separator_->addItem(QString(QLatin1Char(digit)));
    dataFrame_->setTitle(Option(60073));
    for (QLineEdit* id : {dataId_, aniId_}) ApplyTextBoxRule(id, SpecialIdBoxRule());
    ApplyTextBoxRule(message_, DataMessageBoxRule());

    auto* dataForm = new QFormLayout(dataFrame_);
    dataForm->addRow(Option(60076), dataId_);
    dataForm->addRow(Option(60077), message_);
    auto* aniForm = new QFormLayout(aniFrame_);
    aniForm->addRow(Option(60076), aniId_);
    aniForm->addRow(Option(60313), separator_);

    const OkCancelButtons buttons = AddToneOkCancelButtons(this, app_.Texts);
    ok_ = buttons.Ok;
    cancel_ = buttons.Cancel;
    connect(ok_, &QPushButton::clicked, this, &SpecialCallDialog::CommandOK_Click);

    auto* top = new QFormLayout;
    top->addRow(listLabel_, listCode_);
    auto* kindLabel = new QLabel(Option(60064), this);
    top->addRow(kindLabel, kind_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(dataFrame_);
    layout->addWidget(aniFrame_);
    layout->addStretch(1);
    layout->addLayout(buttons.Row);
    setMinimumWidth(300);

    for (QLineEdit* box : {dataId_, message_, aniId_}) guard_->Install(box);
    for (QWidget* field : {static_cast<QWidget*>(listCode_), static_cast<QWidget*>(kind_),
                           static_cast<QWidget*>(dataId_), static_cast<QWidget*>(message_),
                           static_cast<QWidget*>(aniId_), static_cast<QWidget*>(separator_)}) {
        field->installEventFilter(this);
    }
    connect(kind_, &QComboBox::currentIndexChanged, this, &SpecialCallDialog::KindChanged);
    // The list already stands at 0 after its items are added, so setCurrentIndex(0) emits nothing.
    // KindChanged is called directly to show the right frame.
    kind_->setCurrentIndex(0);
    KindChanged(0);
}

QString SpecialCallDialog::Option(int key) const { return Utf8(app_.Texts.OptionText(key)); }

int SpecialCallDialog::ListIndex() const { return listCode_->currentIndex(); }

// Both frames are hidden, then one is shown. The separator is reloaded from the record on every
// switch, clamped to 0..15 (for example, 20 shows index 15), so a separator picked before
// switching kind is dropped.
void SpecialCallDialog::KindChanged(int index) {
    dataFrame_->hide();
    aniFrame_->hide();
    separator_->setCurrentIndex(std::clamp<int>(record_.AniSeparator, 0, 15));
    if (index == static_cast<int>(SpecialKind::Ani)) {
        aniFrame_->setTitle(kind_->itemText(index));
        aniFrame_->show();
    } else {
        dataFrame_->show();
    }
}

// Only a warning is shown; the ID is kept and the focus is not moved back.
void SpecialCallDialog::IdLeft(const QLineEdit& field) {
    if (field.text().size() < SpecialIdLength) {
        app_.Ask.Show(app_.Texts.MsgText("900C"), PromptIcon::Warning, ProgramTitle);
    }
}

// Kind index 1 is ANI and any other index is a data code. A short ID warns and keeps the dialog
// open. The message is passed in both kinds, and the ID and message go through toLatin1.
void SpecialCallDialog::CommandOK_Click() {
    SpecialCallInput input;
    input.Mode = mode_;
    input.Kind = kind_->currentIndex() == 1 ? SpecialKind::Ani : SpecialKind::DataCode;
    const QLineEdit* id = input.Kind == SpecialKind::Ani ? aniId_ : dataId_;
    if (id->text().size() < SpecialIdLength) {
        app_.Ask.Show(app_.Texts.MsgText("900C"), PromptIcon::Warning, ProgramTitle);
        return;
    }
    input.Id = id->text().toLatin1().toStdString();
    input.Message = message_->text().toLatin1().toStdString();
    input.Separator = separator_->currentIndex();
    input.OwnId = ownId_;
    result_ =
        ComposeSpecialCall(input, {app_.Texts.OptionText(60073), app_.Texts.OptionText(60084)});
    // Only list code mode writes the code list: the chosen entry gets the code, its length capped
    // at the entry's capacity, and is marked occupied. In the PTT-ID modes the result stays in
    // result_ for the caller.
    if (mode_ == SpecialMode::ListCode) {
        auto& entry = record_.CodeList[static_cast<std::size_t>(ListIndex())];
        entry.Code.Assign(result_.Code);
        entry.Length = static_cast<std::uint8_t>(std::min(result_.Code.size(), entry.Code.Size));
        entry.Vacant = 0;
    }
    // The separator index is stored in every mode, even when a data code was composed.
    record_.AniSeparator = static_cast<std::int16_t>(separator_->currentIndex());
    accept();
}

// Enter or Return moves the focus and is consumed. Line edits select all on focus-in, queued
// behind the focus event. Leaving an ID field may trigger the short-ID warning.
bool SpecialCallDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
        if (event->type() == QEvent::FocusIn) QTimer::singleShot(0, edit, &QLineEdit::selectAll);
        // OK checks the ID itself and Cancel drops it: neither counts as leaving the field.
        if ((edit == dataId_ || edit == aniId_) && event->type() == QEvent::FocusOut &&
            isVisible()) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            const QWidget* next = QApplication::focusWidget();
            // A window switch, a popup or a move to OK or Cancel does not count as leaving.
            // isVisible keeps focus-out events after the dialog has closed from warning.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                next != ok_ && next != cancel_) {
                IdLeft(*edit);
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zr
