// The property rows of slice 2 of the type list.

#include "PropertyWalk.h"

namespace protocoltest {

template <>
std::span<const TypeCase> CasesOfSlice<2>() {
    static constexpr auto cases = SliceOf<2>();
    return cases;
}

}  // namespace protocoltest
