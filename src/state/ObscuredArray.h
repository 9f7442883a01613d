#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "state/Obscured.h"

namespace fry {

// An array of obscured elements that may also be absent (a record read from storage can
// lack it until its check repairs it). Indexing is checked: a slot outside the array
// throws std::out_of_range instead of touching foreign memory.
//   save.questProgress[QuestIndexEnum::TotalRevenue] += 1.5;
template <class T>
class ObscuredArray {
  public:
    ObscuredArray() = default;  // absent
    ObscuredArray(std::initializer_list<T> values) : present_(true) { Assign(values.begin(), values.end()); }
    explicit ObscuredArray(const std::vector<T>& values) : present_(true) {
        Assign(values.begin(), values.end());
    }

    static ObscuredArray Absent() { return {}; }

    bool present() const { return present_; }
    // An absent array has no elements.
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

    Obscured<T>& operator[](std::size_t index) { return At(index); }
    const Obscured<T>& operator[](std::size_t index) const { return At(index); }
    template <class E>
    requires std::is_enum_v<E> Obscured<T>
    &operator[](E index) { return At(static_cast<std::size_t>(index)); }
    template <class E>
    requires std::is_enum_v<E>
    const Obscured<T>& operator[](E index) const { return At(static_cast<std::size_t>(index)); }

    // The plain values; empty when absent.
    std::vector<T> Values() const {
        std::vector<T> out;
        out.reserve(items_.size());
        for (const auto& item : items_) {
            out.push_back(item.Get());
        }
        return out;
    }
    // The plain values, or nullopt when absent.
    std::optional<std::vector<T>> ValuesOrNull() const {
        if (!present_) {
            return std::nullopt;
        }
        return Values();
    }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

  private:
    template <class It>
    void Assign(It first, It last) {
        items_.clear();
        for (; first != last; ++first) {
            items_.emplace_back(*first);
        }
    }
    // Read on every sale and batch: the check is inline, the error's text made out of line.
    Obscured<T>& At(std::size_t index) {
        if (index >= items_.size()) [[unlikely]] {
            OutOfRange(index, items_.size());
        }
        return items_[index];
    }
    [[noreturn, gnu::noinline]] static void OutOfRange(std::size_t index, std::size_t size) {
        throw std::out_of_range("array slot " + std::to_string(index) + " of " + std::to_string(size));
    }
    const Obscured<T>& At(std::size_t index) const { return const_cast<ObscuredArray*>(this)->At(index); }

    bool present_ = false;
    std::vector<Obscured<T>> items_;
};

}  // namespace fry
