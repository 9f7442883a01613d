#pragma once

// The C++20 coroutine library under one name. Every toolchain we build with has
// <coroutine>, except the browser build's libc++, which still keeps it in
// <experimental/coroutine>; the compiler finds the traits in either namespace.
#if __has_include(<coroutine>)
#include <coroutine>
namespace fry::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace fry::coro
#else
#include <experimental/coroutine>
namespace fry::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace fry::coro
#endif
