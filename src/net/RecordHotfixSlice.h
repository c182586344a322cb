#pragma once
// Internal to RecordHotfixTypes*.cpp: one slice of the protocol's type list.
#include <algorithm>

#include "net/RecordHotfixImpl.h"
#include "protocol/ProtocolTypes.h"

namespace tvrprotocol::scripting {

template <size_t K>
void ExposeProtocolSlice() {
    constexpr size_t kBegin = std::min(K * kSliceSize, CountOf(ProtocolTypes{}));
    constexpr size_t kEnd = std::min(kBegin + kSliceSize, CountOf(ProtocolTypes{}));
    static constexpr auto kEntries = EntriesOf<kBegin, kEnd>(ProtocolTypes{});
    Expose(kEntries.data(), kEntries.size());
}

}  // namespace tvrprotocol::scripting
