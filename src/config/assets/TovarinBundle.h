#pragma once
// The serializer of the bundle definition file: the two record types it knows, by key
// (0 BundleDef, 1 BundleDefList), and the dispatch by key that writes and reads either, in the
// standard protocol-buffer encoding on the protocol's wire runtime.
//
//     auto list = bundle_def::TovarinBundle{}.Deserialize<BundleDefList>(bytes);  // none on a failure
#include <cstdint>
#include <memory>
#include <span>
#include <typeindex>

#include "config/assets/BundleDef.h"
#include "config/assets/BundleDefList.h"
#include "protocol/Codec.h"

namespace bundle_def {

class TovarinBundle {
public:
    static constexpr int32_t TYPE_COUNT = 2;

    TovarinBundle() = default;

    // The key of exactly that type (its place in the table of known types), or -1 for any other
    // type, a derived one included.
    static int32_t GetKeyImpl(std::type_index type);

    // Writes value as a record of the key's type. Another key writes nothing and is no error. A
    // missing value fails; a value of another class than the key's fails with the invalid-cast
    // error before anything is written; one derived from it reaches the writer, which refuses
    // it as an unexpected sub-type.
    void Serialize(int32_t key, const BundleRecord* value, tvrprotocol::WireWriter& writer) const;
    // Reads a record of the key's type up to the end of the current block, into value when one
    // is given (a value of another class fails), else into a new record, and returns it. Another
    // key reads nothing and gives none; a failure stays in the reader.
    std::shared_ptr<BundleRecord> Deserialize(int32_t key, std::shared_ptr<BundleRecord> value,
                                              tvrprotocol::WireReader& reader) const;

    // A whole stream: the record through its key, and bytes to a new record of the key's type
    // (none and the error when the bytes are not such a record).
    tvrprotocol::EncodeResult Encode(const BundleRecord& record) const;
    tvrprotocol::DecodeResult<BundleRecord> Decode(int32_t key, std::span<const uint8_t> bytes) const;
    template <class T>
    tvrprotocol::DecodeResult<T> Deserialize(std::span<const uint8_t> bytes) const {
        auto result = Decode(GetKeyImpl(typeid(T)), bytes);
        return {std::static_pointer_cast<T>(std::move(result.value)), std::move(result.error)};
    }
};

}  // namespace bundle_def
