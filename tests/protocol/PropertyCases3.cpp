// The property rows of slice 3 of the type list.

#include "PropertyWalk.h"

namespace protocoltest {

template <>
std::span<const TypeCase> CasesOfSlice<3>() {
    static constexpr auto cases = SliceOf<3>();
    return cases;
}

}  // namespace protocoltest
