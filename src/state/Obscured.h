#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "engine/BitCast.h"
#include "state/ObscureMask.h"

namespace fry {

// A value kept in memory under a mask, so that a memory scanner looking for the shown
// gold or crystal count does not find it. Every write stores the value under a fresh
// mask; every read gives the plain value. Use it like the plain value:
//   save.gold += 5; double g = save.gold; save.shopName = "Crispy";
template <class T>
class Obscured;

template <class T>
requires std::is_arithmetic_v<T>
class Obscured<T> {
  public:
    Obscured() { Set(T{}); }
    Obscured(T value) { Set(value); }  // NOLINT: implicit by design, like the plain value
    Obscured(const Obscured& other) { Set(other.Get()); }
    Obscured& operator=(const Obscured& other) {
        Set(other.Get());
        return *this;
    }
    Obscured& operator=(T value) {
        Set(value);
        return *this;
    }

    operator T() const { return Get(); }  // NOLINT: implicit by design
    T Get() const {
        const Bits bits = stored_ ^ static_cast<Bits>(mask_);
        return BitCast<T>(bits);
    }
    void Set(T value) {
        mask_ = ObscureMask::Next();
        stored_ = BitCast<Bits>(value) ^ static_cast<Bits>(mask_);
    }

    template <class U>
    Obscured& operator+=(U v) {
        Set(static_cast<T>(Get() + v));
        return *this;
    }
    template <class U>
    Obscured& operator-=(U v) {
        Set(static_cast<T>(Get() - v));
        return *this;
    }
    template <class U>
    Obscured& operator*=(U v) {
        Set(static_cast<T>(Get() * v));
        return *this;
    }
    template <class U>
    Obscured& operator/=(U v) {
        Set(static_cast<T>(Get() / v));
        return *this;
    }
    Obscured& operator++() requires(!std::same_as<T, bool>) {
        Set(static_cast<T>(Get() + 1));
        return *this;
    }
    T operator++(int) requires(!std::same_as<T, bool>) {
        const T old = Get();
        Set(static_cast<T>(old + 1));
        return old;
    }
    Obscured& operator--() requires(!std::same_as<T, bool>) {
        Set(static_cast<T>(Get() - 1));
        return *this;
    }
    T operator--(int) requires(!std::same_as<T, bool>) {
        const T old = Get();
        Set(static_cast<T>(old - 1));
        return old;
    }

  private:
    using Bits = std::conditional_t<
        sizeof(T) == 1, std::uint8_t,
        std::conditional_t<sizeof(T) == 2, std::uint16_t,
                           std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;
    static_assert(sizeof(Bits) == sizeof(T));

    Bits stored_{};
    std::uint64_t mask_ = 0;
};

// bool has no bit pattern of its own to flip safely (only 0 and 1 are values), so it is
// kept as a masked byte.
template <>
class Obscured<bool> {
  public:
    Obscured() { Set(false); }
    Obscured(bool value) { Set(value); }  // NOLINT: implicit by design
    Obscured(const Obscured& other) { Set(other.Get()); }
    Obscured& operator=(const Obscured& other) {
        Set(other.Get());
        return *this;
    }
    Obscured& operator=(bool value) {
        Set(value);
        return *this;
    }
    operator bool() const { return Get(); }  // NOLINT: implicit by design
    bool Get() const { return ((stored_ ^ static_cast<std::uint8_t>(mask_)) & 1u) != 0; }
    void Set(bool value) {
        mask_ = ObscureMask::Next();
        stored_ = static_cast<std::uint8_t>((value ? 1u : 0u) ^ static_cast<std::uint8_t>(mask_));
    }

  private:
    std::uint8_t stored_ = 0;
    std::uint64_t mask_ = 0;
};

template <>
class Obscured<std::string> {
  public:
    Obscured() { Set(std::string()); }
    Obscured(std::string value) { Set(value); }  // NOLINT: implicit by design
    Obscured(const char* value) { Set(value); }  // NOLINT: implicit by design
    Obscured(const Obscured& other) { Set(other.Get()); }
    Obscured& operator=(const Obscured& other) {
        Set(other.Get());
        return *this;
    }
    Obscured& operator=(const std::string& value) {
        Set(value);
        return *this;
    }
    Obscured& operator=(const char* value) {
        Set(value);
        return *this;
    }

    operator std::string() const { return Get(); }  // NOLINT: implicit by design
    std::string Get() const {
        std::string plain = stored_;
        Apply(plain, mask_);
        return plain;
    }
    void Set(const std::string& value) {
        mask_ = ObscureMask::Next();
        stored_ = value;
        Apply(stored_, mask_);
    }
    bool empty() const { return stored_.empty(); }
    std::size_t size() const { return stored_.size(); }

    friend bool operator==(const Obscured& a, const Obscured& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Obscured& a, const std::string& b) { return a.Get() == b; }
    friend bool operator==(const Obscured& a, const char* b) { return a.Get() == b; }

  private:
    static void Apply(std::string& text, std::uint64_t mask) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            text[i] =
                static_cast<char>(static_cast<unsigned char>(text[i]) ^ ((mask >> ((i % 8) * 8)) & 0xFF));
        }
    }

    std::string stored_;
    std::uint64_t mask_ = 0;
};

}  // namespace fry
