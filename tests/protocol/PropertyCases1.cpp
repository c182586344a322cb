// The property rows of slice 1 of the type list.

#include "PropertyWalk.h"

namespace protocoltest {

template <>
std::span<const TypeCase> CasesOfSlice<1>() {
    static constexpr auto cases = SliceOf<1>();
    return cases;
}

}  // namespace protocoltest
