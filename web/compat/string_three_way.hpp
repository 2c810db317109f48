// Emscripten 3.1.6's C++ library orders strings with < but has no <=> for them yet, which
// the game's defaulted comparisons of structs holding strings need. This gives it, for the
// web build only (force-included by web/CMakeLists.txt), in the shape later libraries have.
#pragma once

#include <compare>
#include <string>
#include <string_view>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 16000
namespace std {
template <class C, class T, class A>
strong_ordering operator<=>(const basic_string<C, T, A>& a, const basic_string<C, T, A>& b) {
    return a.compare(b) <=> 0;
}
} // namespace std
#endif
