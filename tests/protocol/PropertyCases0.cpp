// The property rows of slice 0 of the type list.

#include "PropertyWalk.h"

namespace protocoltest {

template <>
std::span<const TypeCase> CasesOfSlice<0>() {
    static constexpr auto cases = SliceOf<0>();
    return cases;
}

}  // namespace protocoltest
