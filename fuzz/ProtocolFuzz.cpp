// Hostile bytes through the dispatch by key. The first two bytes choose the key (keys just
// outside the table included), the rest is decoded as a value of that type. Whatever decodes
// must write, read back and write the same bytes again.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "protocol/TovarinProtoSerializer.h"

using namespace tvrprotocol;

namespace {

std::vector<uint8_t> Write(const TovarinProtoSerializer& model, int32_t key, const ProtoObject& value, bool& ok) {
    WireWriter writer;
    model.Serialize(key, value, writer);
    ok = writer.Ok();
    return writer.TakeBuffer();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const auto choice = static_cast<uint32_t>(data[0] | (data[1] << 8));
    const int32_t key = static_cast<int32_t>(choice % (TovarinProtoSerializer::TYPE_COUNT + 2)) - 1;
    const std::span<const uint8_t> bytes(data + 2, size - 2);

    const TovarinProtoSerializer model;
    WireReader reader(bytes);
    const ProtoObject value = model.Deserialize(key, {}, reader);
    if (!reader.Ok()) return 0;
    if (key < 0 || key >= TovarinProtoSerializer::TYPE_COUNT) {
        if (reader.Position() != 0) __builtin_trap();
        return 0;
    }

    // Reading the same bytes into the record just read merges them in.
    WireReader again(bytes);
    model.Deserialize(key, value, again);

    if (TovarinProtoSerializer::IsEnumeration(key)) return 0;
    bool ok = false;
    const auto first = Write(model, key, value, ok);
    // A required enumeration that the input left at a number of no member cannot be written.
    if (!ok) return 0;
    WireReader back(first);
    const ProtoObject reread = model.Deserialize(key, {}, back);
    if (!back.Ok()) __builtin_trap();
    const auto second = Write(model, key, reread, ok);
    if (!ok || second != first) __builtin_trap();
    return 0;
}
