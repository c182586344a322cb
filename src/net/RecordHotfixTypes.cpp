// The records of the type table as script types: the tween records and the first slice of the
// protocol's list here, the other slices in RecordHotfixTypes1.cpp to RecordHotfixTypes7.cpp.
#include "net/RecordHotfixSlice.h"

namespace tvrprotocol::scripting {

static_assert(kSliceCount * kSliceSize >= CountOf(ProtocolTypes{}), "the slices leave records of the list out");

extern template void ExposeProtocolSlice<1>();
extern template void ExposeProtocolSlice<2>();
extern template void ExposeProtocolSlice<3>();
extern template void ExposeProtocolSlice<4>();
extern template void ExposeProtocolSlice<5>();
extern template void ExposeProtocolSlice<6>();
extern template void ExposeProtocolSlice<7>();

void ExposeRecordTypes() {
    static constexpr auto kTween = EntriesOf<0, CountOf(TweenTypes{})>(TweenTypes{});
    Expose(kTween.data(), kTween.size());
    ExposeProtocolSlice<0>();
    ExposeProtocolSlice<1>();
    ExposeProtocolSlice<2>();
    ExposeProtocolSlice<3>();
    ExposeProtocolSlice<4>();
    ExposeProtocolSlice<5>();
    ExposeProtocolSlice<6>();
    ExposeProtocolSlice<7>();
}

}  // namespace tvrprotocol::scripting
