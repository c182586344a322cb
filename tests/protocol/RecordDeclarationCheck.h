#pragma once
// Checks of one record declaration against an expected schema row, evaluated at compile time
// and reported at run time.

#include <gtest/gtest.h>

#include <type_traits>

#include "protocol/FieldList.h"

namespace protocoltest {

template <size_t I, class List>
struct NthField;
template <size_t I, class F, class... Rest>
struct NthField<I, tvrprotocol::FieldList<F, Rest...>> : NthField<I - 1, tvrprotocol::FieldList<Rest...>> {};
template <class F, class... Rest>
struct NthField<0, tvrprotocol::FieldList<F, Rest...>> {
    using Type = F;
};

// The field at position Index of T's list has the number, the member, the member type and
// the mark given.
template <class T, size_t Index, uint32_t Number, auto Member, class Type, class Mark>
consteval bool FieldIs() {
    if constexpr (Index < T::Fields::kCount) {
        using F = typename NthField<Index, typename T::Fields>::Type;
        if constexpr (std::is_same_v<std::remove_cv_t<decltype(F::kMember)>, decltype(Member)>) {
            return F::kNumber == Number && F::kMember == Member && std::is_same_v<typename F::Type, Type> &&
                   std::is_same_v<typename F::MarkType, Mark>;
        } else {
            return false;
        }
    } else {
        return false;
    }
}

inline void ExpectDeclared(bool ok, const char* what, const char* aspect) {
    EXPECT_TRUE(ok) << what << ": " << aspect;
}

}  // namespace protocoltest
