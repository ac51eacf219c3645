// Member-by-member serialisation of records: each record lists its members in declaration
// order through a static ForEachMember(self, visitor); this file turns that list into bytes
// and back. 16-bit integers are little-endian, bytes are bytes, texts are their raw
// characters, nested records and arrays are written element by element, without padding.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "app/core/base/FixedText.h"

namespace zr {

template <class T>
concept RecordWithMembers = requires(T& r) { T::ForEachMember(r, [](auto&) {}); };

template <class T>
struct IsFixedText : std::false_type {};
template <std::size_t N>
struct IsFixedText<FixedText<N>> : std::true_type {};

template <class T>
struct IsStdArray : std::false_type {};
template <class E, std::size_t N>
struct IsStdArray<std::array<E, N>> : std::true_type {};

class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::uint16_t>) {
            auto v = static_cast<std::uint16_t>(value);
            out_.push_back(static_cast<std::uint8_t>(v & 0xFF));
            out_.push_back(static_cast<std::uint8_t>(v >> 8));
        } else if constexpr (std::is_same_v<T, std::uint8_t>) {
            out_.push_back(value);
        } else if constexpr (IsFixedText<T>::value) {
            for (char c : value.bytes) out_.push_back(static_cast<std::uint8_t>(c));
        } else if constexpr (IsStdArray<T>::value) {
            for (const auto& e : value) Write(e);
        } else {
            static_assert(RecordWithMembers<T>, "record lacks ForEachMember");
            T::ForEachMember(value, [this](const auto& m) { Write(m); });
        }
    }

private:
    std::vector<std::uint8_t>& out_;
};

// Reads members in the same order; running past the end leaves Ok() false and the
// remaining members untouched, so a short buffer can never overrun anything.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> in) : in_(in) {}

    template <class T>
    void Read(T& value) {
        if constexpr (std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::uint16_t>) {
            if (!Need(2)) return;
            auto v = static_cast<std::uint16_t>(in_[pos_] | (in_[pos_ + 1] << 8));
            value = static_cast<T>(v);
            pos_ += 2;
        } else if constexpr (std::is_same_v<T, std::uint8_t>) {
            if (!Need(1)) return;
            value = in_[pos_++];
        } else if constexpr (IsFixedText<T>::value) {
            if (!Need(T::Size)) return;
            for (auto& c : value.bytes) c = static_cast<char>(in_[pos_++]);
        } else if constexpr (IsStdArray<T>::value) {
            for (auto& e : value) Read(e);
        } else {
            static_assert(RecordWithMembers<T>, "record lacks ForEachMember");
            T::ForEachMember(value, [this](auto& m) { Read(m); });
        }
    }

    bool Ok() const { return ok_; }
    std::size_t Position() const { return pos_; }

private:
    bool Need(std::size_t n) {
        if (!ok_ || pos_ + n > in_.size()) {
            ok_ = false;
            return false;
        }
        return true;
    }

    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

template <class T>
std::vector<std::uint8_t> SerializeRecord(const T& value) {
    std::vector<std::uint8_t> out;
    ByteWriter(out).Write(value);
    return out;
}

// Size of a record in a data file, from its member list.
template <class T>
std::size_t SerializedSize() {
    return SerializeRecord(T{}).size();
}

}  // namespace zr
