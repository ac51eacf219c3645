// Message wordings kept by language key beside their English, which zr5920 and the tests
// use, and the filling of their numbered placeholders (%1, %2, ...).
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zr {

template <class Kind>
struct KeyedWording {
    Kind Which;
    int Key;
    std::string_view English;
};

// The table's entry of a kind; the first entry for a kind the table lacks.
template <class Kind, std::size_t N>
const KeyedWording<Kind>& FindWording(const std::array<KeyedWording<Kind>, N>& table, Kind kind) {
    for (const auto& wording : table) {
        if (wording.Which == kind) return wording;
    }
    return table.front();
}

// %1..%9 replaced by the values in order; a placeholder without a value stays as written.
std::string FillPlaceholders(std::string_view wording,
                             std::initializer_list<std::string_view> values);

}  // namespace zr
