#pragma once

#include <type_traits>

namespace fry {

// std::bit_cast, which the browser build's libc++ does not have yet; the compiler's
// builtin does the same in every toolchain we build with.
template <class To, class From>
constexpr To BitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                  std::is_trivially_copyable_v<From>);
    return __builtin_bit_cast(To, from);
}

}  // namespace fry
