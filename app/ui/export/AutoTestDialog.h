// `Frm_AutoTest`: the production frequency export. The user chooses the data groups, names
// the file, and the export runs the encode chain with the export listening and writes the
// factory file. The export state is active exactly while this dialog exists.
#pragma once

#include <QDialog>
#include <array>

#include "app/core/export/ExportFile.h"
#include "app/ui/shell/AppContext.h"

class QCheckBox;

namespace zr {

// The dialog's fixed Chinese texts: the factory tooling's own words, never translated.
inline constexpr const char* AutoTestCaption = "电调生产频设置";
inline constexpr const char* AutoTestFilter = "电调生产频 (*.EPM)";
inline constexpr const char* AutoTestExtension = ".EPM";

// The chosen file name, with ".EPM" added when the name has no extension of its own.
std::string ExportPathWithExtension(const std::string& chosen);

class AutoTestDialog : public QDialog {
    Q_OBJECT
  public:
    // Check boxes Check1(0), (4), (6), (8), (10): channels, functions, DTMF, 5Tone, contacts.
    static constexpr std::array<int, 5> CheckIndexes = {0, 4, 6, 8, 10};

    AutoTestDialog(AppContext& app, QWidget* parent = nullptr);
    ~AutoTestDialog() override;

    QCheckBox& Check(int index);
    ExportChoice Choice() const;

    void Command1_Click();
    void done(int result) override;

  private:
    AppContext& app_;
    std::array<QCheckBox*, 5> checks_{};
};

// Opens Frm_AutoTest modally over `parent`.
void OpenAutoTestDialog(AppContext& app, QWidget* parent);

}  // namespace zr
