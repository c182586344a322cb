#pragma once
// The common base of every protocol record: a plain struct of public members named as the
// schema names its fields, a compile-time field list (FieldList.h), and this small base with
// the unknown-field slot and the queries the network layer needs for a record of any type.

#include <cstdint>
#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>

#include "protocol/FieldList.h"
#include "protocol/RecordPool.h"
#include "protocol/wire/WireFormat.h"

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
    bool HasExtensionObject() const { return mExtensionObject != nullptr; }

protected:
    Message() = default;
    // A copy has its own copy of the unknown fields.
    Message(const Message& other);
    Message(Message&&) noexcept = default;
    Message& operator=(const Message& other);
    Message& operator=(Message&&) noexcept = default;

private:
    // Held apart: few records have unknown fields, and every record pays for this slot.
    std::unique_ptr<ExtensionData> mExtensionObject;
};

// A new record of any type, default-initialised, record and count in one allocation: from the
// pool when one is given (a decode's records), else from the heap. Every member of a protocol
// record is declared with its initial value (the declaration tests hold them to it), so the
// initialisers alone set it up.
template <class T>
std::shared_ptr<T> MakeRecord(RecordPool* pool = nullptr) {
    return MakePooledRecord<Message, T, RecordInit::Declared>(pool);
}

}  // namespace tvrprotocol
