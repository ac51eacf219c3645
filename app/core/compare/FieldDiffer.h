// Collects the differences of one block (one "where"), member by member, with the members'
// own names as the field names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/core/base/FixedText.h"
#include "app/core/compare/DataSetDiff.h"

namespace zr {

class FieldDiffer {
  public:
    FieldDiffer(std::vector<Difference>& out, std::string where)
        : out_(out), where_(std::move(where)) {}

    void Text(const std::string& field, std::string a, std::string b, bool recordText = false,
              bool recordField = false) {
        if (a != b) {
            out_.push_back({where_, field, std::move(a), std::move(b), recordText, recordField});
        }
    }
    void Number(const std::string& field, int a, int b) {
        if (a != b) Text(field, std::to_string(a), std::to_string(b));
    }
    template <std::size_t N>
    void Record(const std::string& field, const FixedText<N>& a, const FixedText<N>& b) {
        Text(field, a.Trimmed(), b.Trimmed(), true);
    }
    // Entries numbered from 1, as the dialogs number them.
    template <class T, std::size_t N>
    void Numbers(const std::string& field, const std::array<T, N>& a, const std::array<T, N>& b) {
        for (std::size_t i = 0; i < N; ++i) Number(Indexed(field, i), a[i], b[i]);
    }

    static std::string Indexed(const std::string& field, std::size_t index) {
        return field + " " + std::to_string(index + 1);
    }

  private:
    std::vector<Difference>& out_;
    std::string where_;
};

// The member's own name as the field: ZR_DIFF_NUMBER(d, a, b, KeyBeep).
#define ZR_DIFF_NUMBER(d, a, b, member) (d).Number(#member, (a).member, (b).member)
#define ZR_DIFF_TEXT(d, a, b, member) (d).Record(#member, (a).member, (b).member)

}  // namespace zr
