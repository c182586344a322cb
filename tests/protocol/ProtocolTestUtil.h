#pragma once
// Encoding and decoding through the type model, for the codec tests, on the byte-vector
// harness of tests/support.

#include <memory>
#include <string>

#include "protocol/TovarinProtoSerializer.h"
#include "support/ByteVectors.h"

namespace protocoltest {

using testsupport::CaseName;
using testsupport::FromHex;
using testsupport::NormalHex;
using testsupport::ToHex;

inline std::string EncodeHex(const tvrprotocol::Message& record) {
    const auto result = tvrprotocol::TovarinProtoSerializer().Encode(record);
    return result.Ok() ? ToHex(result.bytes) : "error: " + result.error.Message();
}

// Decodes bytes as the type of key; null on failure.
template <class T>
std::shared_ptr<T> DecodeHex(const char* hex, tvrprotocol::WireError* error = nullptr) {
    const auto bytes = FromHex(hex);
    auto result = tvrprotocol::TovarinProtoSerializer().Decode(tvrprotocol::GetKey<T>(), bytes);
    if (error != nullptr) *error = result.error;
    return std::static_pointer_cast<T>(result.value);
}

inline size_t ExtensionSize(const tvrprotocol::Message& record) {
    const auto* data = record.GetExtensionObject();
    return data == nullptr ? 0 : data->size();
}

template <class T, class F>
std::shared_ptr<tvrprotocol::Message> Make(F fill) {
    auto record = std::make_shared<T>();
    fill(*record);
    return record;
}

}  // namespace protocoltest
