// The look the dialogs' grids share: column titles in a real header (so that they stay in view
// while the rows scroll) drawn dark blue and taller than the rows, entry numbers in blue.
#pragma once

#include <QStringList>

class QTableWidget;

namespace zr {

// Sets the titles and the row height; every cell gets a centred item, column 0 the entry
// numbers from 0.
void SetUpGridLook(QTableWidget& grid, const QStringList& titles);

}  // namespace zr
