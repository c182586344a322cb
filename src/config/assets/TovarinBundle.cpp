/*
 * Turns the two kinds of bundle definition record into bytes and back, choosing the codec by an
 * integer key. Encode finds the key from the record's runtime type and goes through Serialize;
 * Decode takes the key from the caller and goes through Deserialize. A failure is left in the
 * writer or reader, so both whole-stream methods look there before they hand out a result. The
 * class itself holds no data.
 */
#include "config/assets/TovarinBundle.h"

#include "protocol/CodecImpl.h"

namespace tvrprotocol {
// Member by member: these records are not protocol messages, and clang 14 would also
// instantiate the members constrained to messages if the whole class were named.
template void Codec<bundle_def::BundleDef>::Write(const bundle_def::BundleDef&, WireWriter&);
template void Codec<bundle_def::BundleDef>::ReadInto(bundle_def::BundleDef&, WireReader&);
template void Codec<bundle_def::BundleDefList>::Write(const bundle_def::BundleDefList&, WireWriter&);
template void Codec<bundle_def::BundleDefList>::ReadInto(bundle_def::BundleDefList&, WireReader&);
}  // namespace tvrprotocol

namespace bundle_def {

namespace {

constexpr int32_t kBundleDef = 0;
constexpr int32_t kBundleDefList = 1;

template <class T>
bool Is(const BundleRecord& record) {
    // True for a class derived from T as well, unlike the exact comparison in GetKeyImpl. Encode
    // therefore refuses a derived record with key -1 before this test is reached.
    return dynamic_cast<const T*>(&record) != nullptr;
}

}  // namespace

int32_t TovarinBundle::GetKeyImpl(std::type_index type) {
    if (type == typeid(BundleDef)) return kBundleDef;
    if (type == typeid(BundleDefList)) return kBundleDefList;
    return -1;
}

void TovarinBundle::Serialize(int32_t key, const BundleRecord* value, tvrprotocol::WireWriter& writer) const {
    // Tested before the null check, so an unknown key with a null value is still no error.
    if (key != kBundleDef && key != kBundleDefList) return;
    if (!value) {
        writer.Fail(tvrprotocol::WireError::NullReference("value"));
        return;
    }
    if (key == kBundleDefList) {
        // The static_cast below checks nothing itself, so a record of the other class has to be
        // stopped here.
        if (!Is<BundleDefList>(*value)) return writer.Fail(tvrprotocol::WireError::InvalidCast("bundle_def.BundleDefList"));
        tvrprotocol::Codec<BundleDefList>::Write(static_cast<const BundleDefList&>(*value), writer);
    } else {
        if (!Is<BundleDef>(*value)) return writer.Fail(tvrprotocol::WireError::InvalidCast("bundle_def.BundleDef"));
        tvrprotocol::Codec<BundleDef>::Write(static_cast<const BundleDef&>(*value), writer);
    }
}

std::shared_ptr<BundleRecord> TovarinBundle::Deserialize(int32_t key, std::shared_ptr<BundleRecord> value,
                                                         tvrprotocol::WireReader& reader) const {
    if (key == kBundleDefList) {
        // A null value skips the test and stays null through the pointer cast.
        if (value && !Is<BundleDefList>(*value)) {
            reader.Fail(tvrprotocol::WireError::InvalidCast("bundle_def.BundleDefList"));
            return nullptr;
        }
        return tvrprotocol::Codec<BundleDefList>::Read(std::static_pointer_cast<BundleDefList>(std::move(value)), reader);
    }
    if (key == kBundleDef) {
        if (value && !Is<BundleDef>(*value)) {
            reader.Fail(tvrprotocol::WireError::InvalidCast("bundle_def.BundleDef"));
            return nullptr;
        }
        return tvrprotocol::Codec<BundleDef>::Read(std::static_pointer_cast<BundleDef>(std::move(value)), reader);
    }
    return nullptr;
}

tvrprotocol::EncodeResult TovarinBundle::Encode(const BundleRecord& record) const {
    const int32_t key = GetKeyImpl(typeid(record));
    if (key < 0) return {{}, tvrprotocol::WireError::UnknownType(tvrprotocol::FullTypeName(typeid(record)))};
    tvrprotocol::WireWriter writer;
    Serialize(key, &record, writer);
    // Checked before the buffer is taken, so bytes written ahead of a failure are not handed out.
    if (!writer.Ok()) return {{}, writer.Error()};
    return {writer.TakeBuffer(), {}};
}

tvrprotocol::DecodeResult<BundleRecord> TovarinBundle::Decode(int32_t key, std::span<const uint8_t> bytes) const {
    // Deserialize would return null for such a key with the reader still in order, which would
    // look like success without a record.
    if (key != kBundleDef && key != kBundleDefList)
        return {nullptr, tvrprotocol::WireError::UnknownType("key " + std::to_string(key))};
    tvrprotocol::WireReader reader(bytes);
    std::shared_ptr<BundleRecord> record = Deserialize(key, nullptr, reader);
    if (!reader.Ok()) return {nullptr, reader.Error()};
    return {std::move(record), {}};
}

}  // namespace bundle_def
