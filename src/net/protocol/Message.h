#pragma once
// The common base of every protocol record: a plain struct of public members named as the
// schema names its fields, a compile-time field list (FieldList.h), and this small base with
// the unknown-field slot and the queries the network layer needs for a record of any type.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "net/protocol/FieldList.h"
#include "net/protocol/wire/WireFormat.h"

namespace tvrprotocol {

class Message {
public:
    virtual ~Message();

    // The type's name on the wire: the class name, or "Parent+Child" for a nested record.
    virtual std::string_view WireName() const = 0;
    // The type's key in the type table; -1 for a type outside it (a type derived from a record).
    int32_t Key() const;

    // Fields read for which the schema has no number, kept to be written back. With
    // createIfMissing set, an empty slot is created first; otherwise nothing is created.
    ExtensionData* GetExtensionObject(bool createIfMissing);
    const ExtensionData* GetExtensionObject() const;

protected:
    Message() = default;
    Message(const Message&) = default;
    Message(Message&&) = default;
    Message& operator=(const Message&) = default;
    Message& operator=(Message&&) = default;

private:
    std::optional<ExtensionData> mExtensionObject;
};

// Takes ownership of a new record of any type.
std::shared_ptr<Message> OwnRecord(Message* record);

}  // namespace tvrprotocol
