// `Frm2Tone`: the two-tone header (sequence, tones A..D, timings) and the 32-entry tone list
// of the working set. The dialog works on a copy of the whole SettingsRecord that OK copies
// back, after which channels that select a vacant 2Tone entry are repaired and the main
// window's grid refilled. Entry point: `OpenTwoToneDialog`.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "app/core/radio/RadioDataSet.h"
#include "app/ui/shell/AppContext.h"
#include "app/core/twotone/TwoToneRules.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace zr {

class MainWindow;
class TextBoxGuard;
class TwoToneGrid;

// Runs Frm2Tone modally; after OK the main window's grid shows the repaired channels.
void OpenTwoToneDialog(MainWindow& main);

class TwoToneDialog : public QDialog {
    Q_OBJECT
  public:
    // `refillGrid` runs after OK has stored and repaired the working set.
    TwoToneDialog(AppContext& app, std::function<void()> refillGrid, QWidget* parent = nullptr);

    QTabWidget& Pages() { return *pages_; }
    QComboBox& SequenceList() { return *sequenceList_; }
    QComboBox& ResponseList() { return *responseList_; }
    QComboBox& FirstDurationList() { return *firstDurationList_; }
    QComboBox& SecondDurationList() { return *secondDurationList_; }
    QComboBox& LongDurationList() { return *longDurationList_; }
    QComboBox& GapList() { return *gapList_; }
    QComboBox& ResetList() { return *resetList_; }
    QCheckBox& SidetoneBox() { return *sidetoneBox_; }
    QLineEdit& ToneField(int tone) { return *toneFields_[tone]; }
    TwoToneGrid& Grid() { return *grid_; }
    QLineEdit& ToneEditor();
    QLineEdit& NameEditor();
    const SettingsRecord& WorkingCopy() const { return work_; }

    TwoToneControlState ControlState() const;
    QString CellText(int row, int column) const;

    // The grid as the user drives it (rows numbered from 1 for entry 0): entering a cell
    // (click or cursor), Enter in the open editor, scrolling.
    void EnterCell(int row, int column);
    void EditorEnter();
    void GridScrolled();
    QPushButton& OkButton() { return *ok_; }

    void CommandOK_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QComboBox* NewList(const char* name, const std::vector<std::string>& items);
    void ShowRecord();
    void SequenceChanged(int sequence);
    void ToneFieldLeft(int tone);

    AppContext& app_;
    std::function<void()> refillGrid_;
    SettingsRecord work_;
    TextBoxGuard* guard_;
    QTabWidget* pages_;
    QComboBox* sequenceList_;
    QComboBox* responseList_;
    QComboBox* firstDurationList_;
    QComboBox* secondDurationList_;
    QComboBox* longDurationList_;
    QComboBox* gapList_;
    QComboBox* resetList_;
    QCheckBox* sidetoneBox_;
    std::array<QLineEdit*, 4> toneFields_{};
    TwoToneGrid* grid_;
    QPushButton* ok_ = nullptr;
};

}  // namespace zr
