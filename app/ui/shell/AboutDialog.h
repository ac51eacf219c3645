// `frmAbout`: program title, version, two language texts and a button that starts the
// system information tool.
#pragma once

#include <QDialog>

#include "app/ui/shell/AppContext.h"

class QLabel;

namespace zr {

inline constexpr int VersionMajor = 3;
inline constexpr int VersionMinor = 0;
inline constexpr int VersionRevision = 1;

// Text 2200, a space and the version: "Version 3.0.1".
QString VersionLabelText(const std::string& versionText);

// The system information tool of this computer, or empty when there is none.
QString SystemInfoToolPath();

class AboutDialog : public QDialog {
    Q_OBJECT
  public:
    AboutDialog(AppContext& app, QWidget* parent = nullptr);

    void cmdSysInfo_Click();

  private:
    AppContext& app_;
};

}  // namespace zr
