/*
 * Holds the helpers that need no template: setting unknown fields, the shared serializer and the
 * comparison of two records. The comparison checks the types first, then uses the type table's own
 * routine.
 */
#include "protocol/vectors/RecordVectors.h"

#include <typeinfo>

#include "protocol/PropertyCases.h"
#include "protocol/TovarinProtoSerializer.h"

namespace protocoltest {

// Appends to what is already kept, whereas SetUnknown replaces it.
void Retain(Message& record, const char* hex) {
    auto* unknown = record.GetExtensionObject(true);
    for (uint8_t byte : FromHex(hex)) unknown->push_back(byte);
}

void SetUnknown(Message& record, const char* hex) { *record.GetExtensionObject(true) = FromHex(hex); }

const tvrprotocol::TovarinProtoSerializer& Serializer() {
    static const tvrprotocol::TovarinProtoSerializer serializer;
    return serializer;
}

std::shared_ptr<Message> RecordOf(const tvrprotocol::ProtoObject& value) {
    const auto* record = std::get_if<std::shared_ptr<Message>>(&value);
    return record == nullptr ? nullptr : *record;
}

std::string RecordDifference(const Message& expected, const Message& actual) {
    // Has to come first, because the routine below is looked up by the key of the expected record
    // alone.
    if (typeid(expected) != typeid(actual)) {
        return std::string("a ") + std::string(actual.WireName()) + " where a " + std::string(expected.WireName()) +
               " was expected";
    }
    const RecordOps* ops = RecordOpsOf(expected.Key());
    if (ops == nullptr) return "a record outside the type table: " + std::string(expected.WireName());
    std::string where;
    if (ops->same(expected, actual, where)) return "";
    // Empty text means equal to callers, so a difference without a path still needs a word.
    return where.empty() ? "differs" : where;
}

}  // namespace protocoltest
