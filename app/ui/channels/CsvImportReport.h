// The report of a CSV channel import, shown before anything changes: one line per row of the
// list with what becomes of it (imported, adjusted, refused, skipped) and why. OK stores the
// imported and adjusted channels; Cancel leaves the working set as it was.
#pragma once

#include <QDialog>

#include "app/core/channels/ChannelCsv.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace zr {

struct AppContext;

class CsvImportReport : public QDialog {
    Q_OBJECT
  public:
    // `titleKey`: the language text of the window's title, the command that made the plan.
    CsvImportReport(const AppContext& app, const CsvImportPlan& plan, QWidget* parent = nullptr,
                    int titleKey = 8303);

    QTableWidget& Rows() { return *rows_; }
    QLabel& Summary() { return *summary_; }
    QPushButton& OkButton() { return *ok_; }

  private:
    QTableWidget* rows_;
    QLabel* summary_;
    QPushButton* ok_;
};

}  // namespace zr
