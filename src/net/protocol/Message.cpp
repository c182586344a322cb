#include "net/protocol/Message.h"

#include <typeinfo>

#include "net/protocol/TovarinProtoSerializer.h"

namespace tvrprotocol {

Message::~Message() = default;

int32_t Message::Key() const { return TovarinProtoSerializer::GetKeyImpl(typeid(*this)); }

ExtensionData* Message::GetExtensionObject(bool createIfMissing) {
    if (!mExtensionObject && createIfMissing) mExtensionObject.emplace();
    return mExtensionObject ? &*mExtensionObject : nullptr;
}

const ExtensionData* Message::GetExtensionObject() const {
    return mExtensionObject ? &*mExtensionObject : nullptr;
}

std::shared_ptr<Message> OwnRecord(Message* record) { return std::shared_ptr<Message>(record); }

}  // namespace tvrprotocol
