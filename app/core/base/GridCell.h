// A cell of one of the dialogs' grids, numbered as the dialogs number them: row 0 is the
// header, row r shows list entry r - 1; column 0 is the entry number.
#pragma once

namespace zr {

struct GridCell {
    int Row = 0;
    int Column = 0;
    bool operator==(const GridCell&) const = default;
};

}  // namespace zr
