// The 16-byte blocks an encoder marked for the production export, as a set to compare.
#pragma once

#include <initializer_list>
#include <set>

#include "app/core/export/ExportState.h"

namespace zr {

inline std::set<int> MarkedBlocks(const ExportState& state) {
    std::set<int> marked;
    for (int b = 0; b < ExportState::BlockCount; ++b) {
        if (state.BlockMask[b]) marked.insert(b);
    }
    return marked;
}

inline std::set<int> Blocks(int first, int last) {
    std::set<int> s;
    for (int b = first; b <= last; ++b) s.insert(b);
    return s;
}

// The union of several block sets.
inline std::set<int> Blocks(std::initializer_list<std::set<int>> parts) {
    std::set<int> s;
    for (const auto& p : parts) s.insert(p.begin(), p.end());
    return s;
}

}  // namespace zr
