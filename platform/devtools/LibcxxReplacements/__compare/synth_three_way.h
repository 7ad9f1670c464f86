// Our replacement for the C++ library's synth-three-way helper (the exposition-only function of the standard that
// compares with <=> where the types have it and with < otherwise), which pair, tuple and the containers compare with.
// The library defines it as a lambda held in an inline variable. The C++ library is included textually (its module
// map is left out), so with C++ modules each framework module that includes a C header of the library (math.h,
// stdlib.h) holds its own copy of that variable, and the compiler cannot merge two copies of a lambda: building the
// second module fails with "redeclaration of '__synth_three_way' with a different type". A function object of a
// class type merges like any other class.

#ifndef _LIBCPP___COMPARE_SYNTH_THREE_WAY_H
#define _LIBCPP___COMPARE_SYNTH_THREE_WAY_H

#include <__compare/ordering.h>
#include <__compare/three_way_comparable.h>
#include <__concepts/boolean_testable.h>
#include <__config>
#include <__utility/declval.h>

#if !defined(_LIBCPP_HAS_NO_PRAGMA_SYSTEM_HEADER)
#  pragma GCC system_header
#endif

_LIBCPP_BEGIN_NAMESPACE_STD

#if _LIBCPP_STD_VER >= 20

struct __synth_three_way_function {
  template <class _Tp, class _Up>
    requires requires(const _Tp& __t, const _Up& __u) {
      { __t < __u } -> __boolean_testable;
      { __u < __t } -> __boolean_testable;
    }
  _LIBCPP_HIDE_FROM_ABI constexpr auto operator()(const _Tp& __t, const _Up& __u) const {
    if constexpr (three_way_comparable_with<_Tp, _Up>) {
      return __t <=> __u;
    } else {
      if (__t < __u)
        return weak_ordering::less;
      if (__u < __t)
        return weak_ordering::greater;
      return weak_ordering::equivalent;
    }
  }
};

_LIBCPP_HIDE_FROM_ABI inline constexpr __synth_three_way_function __synth_three_way{};

template <class _Tp, class _Up = _Tp>
using __synth_three_way_result = decltype(std::__synth_three_way(std::declval<_Tp&>(), std::declval<_Up&>()));

#endif // _LIBCPP_STD_VER >= 20

_LIBCPP_END_NAMESPACE_STD

#endif // _LIBCPP___COMPARE_SYNTH_THREE_WAY_H
