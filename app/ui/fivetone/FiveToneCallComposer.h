// `FrmSpecial`: composes a special 5Tone code (a data code from an ID and a short message, or
// an ANI code from an ID and a separator) for a list code or a PTT-ID field of the 5Tone
// dialog. It writes only the 5Tone dialog's working record; the dialog shows the result.
#pragma once

#include <QDialog>
#include <string>

#include "app/core/fivetone/FiveToneRecord.h"
#include "app/ui/shell/AppContext.h"
#include "app/core/fivetone/FiveToneRules.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zr {

class TextBoxGuard;

class SpecialCallDialog : public QDialog {
    Q_OBJECT
  public:
    // `currentCodeRow`: the 5Tone grid's current row (1..100), 0 when none.
    SpecialCallDialog(AppContext& app, SpecialMode mode, FiveToneRecord& record, int currentCodeRow,
                      std::string ownId, QWidget* parent = nullptr);

    void KindChanged(int index);
    // An ID field was left: a short ID is reported; the focus stays where the user put it.
    void IdLeft(const QLineEdit& field);
    void CommandOK_Click();

    // After OK: what was written, and for a list code which entry.
    const SpecialCallResult& Result() const { return result_; }
    int ListIndex() const;

    QLabel& ListLabel() { return *listLabel_; }
    QComboBox& ListCode() { return *listCode_; }
    QComboBox& Kind() { return *kind_; }
    QGroupBox& DataFrame() { return *dataFrame_; }
    QLineEdit& DataId() { return *dataId_; }
    QLineEdit& Message() { return *message_; }
    QGroupBox& AniFrame() { return *aniFrame_; }
    QLineEdit& AniId() { return *aniId_; }
    QComboBox& Separator() { return *separator_; }
    QPushButton& OkButton() { return *ok_; }
    QPushButton& CancelButton() { return *cancel_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QString Option(int key) const;

    AppContext& app_;
    SpecialMode mode_;
    FiveToneRecord& record_;
    std::string ownId_;
    TextBoxGuard* guard_;
    QLabel* listLabel_;
    QComboBox* listCode_;
    QComboBox* kind_;
    QGroupBox* dataFrame_;
    QLineEdit* dataId_;
    QLineEdit* message_;
    QGroupBox* aniFrame_;
    QLineEdit* aniId_;
    QComboBox* separator_;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    SpecialCallResult result_;
};

}  // namespace zr
