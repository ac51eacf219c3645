// Edit > Edit selected channels: the channel dialog's settings, apart from the frequencies
// and the name, each behind a tick box that unlocks it. OK writes the ticked settings into
// every selected channel in use through the core's bulk edit (app/core/channels/
// ChannelBulkEdit.h) and names the channels that could not take a value; this class only
// moves values between its controls and the edit.
#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

#include "app/core/channels/ChannelBulkEdit.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace zr {

struct AppContext;
class TextBoxGuard;

// Opens the dialog for the grid rows `rows`; on OK stores the edit in the working set and
// shows the report of refused channels. True when a channel changed.
bool EditSelectedChannels(AppContext& app, const std::vector<int>& rows, QWidget* parent);

class ChannelBulkEditDialog : public QDialog {
    Q_OBJECT
  public:
    ChannelBulkEditDialog(AppContext& app, int selectedCount, QWidget* parent = nullptr);

    // The ticked settings as controls hold them.
    ChannelBulkEdit Edit() const;
    QPushButton& OkButton() { return *ok_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Row {
        QCheckBox* Tick;
        std::vector<QWidget*> Controls;
    };
    struct ToneControls {
        QComboBox* Type;
        QComboBox* Ctcss;
        QComboBox* Dcs;
        QCheckBox* Inverted;
    };

    QComboBox* AddList(const char* name, const QStringList& entries);
    void ShowToneValue(const ToneControls& tone);
    void ShowSignalCode();
    BulkTone ToneOf(const ToneControls& tone) const;

    AppContext& app_;
    TextBoxGuard* guard_;
    std::vector<Row> rows_;
    QComboBox* bandwidth_ = nullptr;
    QComboBox* power_ = nullptr;
    QComboBox* scan_ = nullptr;
    ToneControls rxTone_{}, txTone_{};
    QLineEdit* customCtcss_ = nullptr;
    QComboBox* signal_ = nullptr;
    QComboBox* dtmfCode_ = nullptr;
    QComboBox* fiveToneCode_ = nullptr;
    QComboBox* dtmfPttId_ = nullptr;
    QComboBox* fiveTonePttId_ = nullptr;
    QComboBox* squelch_ = nullptr;
    QComboBox* busyLock_ = nullptr;
    QComboBox* switch1114_ = nullptr;
    QComboBox* switch1213_ = nullptr;
    QComboBox* txProhibit_ = nullptr;
    QComboBox* reverse_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace zr
