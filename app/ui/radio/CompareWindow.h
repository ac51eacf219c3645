// The differences between the working set and the radio after "Compare with radio": a table
// of where, field, the value in the window and the radio's, read-only, with a Close button.
#pragma once

#include <QDialog>
#include <vector>

#include "app/core/compare/DataSetDiff.h"
#include "app/ui/shell/AppContext.h"

class QLabel;
class QTableWidget;

namespace zr {

class CompareWindow : public QDialog {
    Q_OBJECT
  public:
    CompareWindow(AppContext& app, const std::vector<Difference>& differences,
                  QWidget* parent = nullptr);

    QTableWidget& Table() { return *table_; }
    QLabel& Summary() { return *summary_; }

  private:
    QTableWidget* table_ = nullptr;
    QLabel* summary_ = nullptr;
};

}  // namespace zr
