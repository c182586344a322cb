#include "protocol/Message.h"

#include <typeinfo>

#include "protocol/TovarinProtoSerializer.h"

namespace tvrprotocol {

Message::~Message() = default;

int32_t Message::Key() const { return TovarinProtoSerializer::GetKeyImpl(typeid(*this)); }

Message::Message(const Message& other)
    : mExtensionObject(other.mExtensionObject ? std::make_unique<ExtensionData>(*other.mExtensionObject) : nullptr) {}

Message& Message::operator=(const Message& other) {
    if (this != &other) {
        mExtensionObject =
            other.mExtensionObject ? std::make_unique<ExtensionData>(*other.mExtensionObject) : nullptr;
    }
    return *this;
}

ExtensionData* Message::GetExtensionObject(bool createIfMissing) {
    if (!mExtensionObject && createIfMissing) mExtensionObject = std::make_unique<ExtensionData>();
    return mExtensionObject.get();
}

const ExtensionData* Message::GetExtensionObject() const { return mExtensionObject.get(); }

}  // namespace tvrprotocol
