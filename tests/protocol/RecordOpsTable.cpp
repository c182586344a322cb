// The slices' record operations by key, for the checks that take a record of any type.

#include <array>

#include "PropertyCases.h"
#include "protocol/TovarinProtoSerializer.h"

namespace protocoltest {

// Gives null both for a key outside 0 to TYPE_COUNT - 1 and for a key that no slice's case filled,
// so callers test the result before use.
const RecordOps* RecordOpsOf(int32_t key) {
    using tvrprotocol::TovarinProtoSerializer;
    // Built once, on the first call, and kept for the rest of the run; the operations that
    // record() refers to must live as long, since only their addresses are stored.
    static const std::array<const RecordOps*, TovarinProtoSerializer::TYPE_COUNT> table = [] {
        std::array<const RecordOps*, TovarinProtoSerializer::TYPE_COUNT> byKey{};
        for (const auto& slice : {CasesOfSlice<0>(), CasesOfSlice<1>(), CasesOfSlice<2>(), CasesOfSlice<3>()}) {
            for (const TypeCase& c : slice) {
                if (c.wireName.empty() || c.record == nullptr) continue;
                const int32_t k = TovarinProtoSerializer::GetKeyImpl(*c.type);
                // Should two cases share a key, the later one in slice order wins.
                if (k >= 0 && k < TovarinProtoSerializer::TYPE_COUNT) byKey[static_cast<size_t>(k)] = &c.record();
            }
        }
        return byKey;
    }();
    if (key < 0 || key >= TovarinProtoSerializer::TYPE_COUNT) return nullptr;
    return table[static_cast<size_t>(key)];
}

}  // namespace protocoltest
