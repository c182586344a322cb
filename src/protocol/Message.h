#pragma once
// The common base of every protocol record: a plain struct of public members named as the
// schema names its fields, a compile-time field list (FieldList.h), and this small base with
// the unknown-field slot and the queries the network layer needs for a record of any type.

#include <cstdint>
#include <cstddef>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <type_traits>

#include "protocol/FieldList.h"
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
    bool HasExtensionObject() const { return mExtensionObject.has_value(); }

protected:
    Message() = default;
    Message(const Message&) = default;
    Message(Message&&) = default;
    Message& operator=(const Message&) = default;
    Message& operator=(Message&&) = default;

private:
    std::optional<ExtensionData> mExtensionObject;
};

namespace detail {

// Room in front of a record for its shared count, which so comes with the record in one
// allocation, as with std::make_shared, while every record type shares one kind of count.
inline constexpr size_t RECORD_COUNT_ROOM = 32;

// Memory for a record of size bytes and its count.
void* AllocateRecord(size_t size);
void FreeRecord(void* memory) noexcept;
// Takes ownership of a record constructed RECORD_COUNT_ROOM bytes into memory.
std::shared_ptr<Message> AdoptRecord(Message* record, void* memory) noexcept;

}  // namespace detail

// A new record of any type, default-initialised, record and count in one allocation.
template <class T>
std::shared_ptr<T> MakeRecord() {
    static_assert(std::is_base_of_v<Message, T>);
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__ &&
                  detail::RECORD_COUNT_ROOM % __STDCPP_DEFAULT_NEW_ALIGNMENT__ == 0);
    void* memory = detail::AllocateRecord(sizeof(T));
    T* record = nullptr;
    try {
        record = ::new (static_cast<char*>(memory) + detail::RECORD_COUNT_ROOM) T();
    } catch (...) {
        detail::FreeRecord(memory);
        throw;
    }
    return std::static_pointer_cast<T>(detail::AdoptRecord(record, memory));
}

}  // namespace tvrprotocol
