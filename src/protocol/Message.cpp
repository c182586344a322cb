#include "protocol/Message.h"

#include <new>
#include <typeinfo>

#include "protocol/TovarinProtoSerializer.h"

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

namespace detail {

namespace {

// Ends the record's life; its memory goes when the count does (RecordMemory::deallocate).
struct DestroyRecord {
    void operator()(Message* record) const noexcept { record->~Message(); }
};

// Gives the shared count the room in front of the record, and frees the whole block with it.
template <class U>
struct RecordMemory {
    using value_type = U;

    explicit RecordMemory(void* memory) noexcept : block(memory) {}
    template <class V>
    RecordMemory(const RecordMemory<V>& other) noexcept : block(other.block) {}

    U* allocate(size_t n) {
        static_assert(sizeof(U) <= RECORD_COUNT_ROOM && alignof(U) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__,
                      "the shared count does not fit in front of the record");
        if (n != 1 || block == nullptr) throw std::bad_alloc();
        return static_cast<U*>(block);
    }
    void deallocate(U* p, size_t) noexcept { ::operator delete(static_cast<void*>(p)); }

    template <class V>
    bool operator==(const RecordMemory<V>& other) const noexcept {
        return block == other.block;
    }

    void* block;
};

}  // namespace

void* AllocateRecord(size_t size) { return ::operator new(RECORD_COUNT_ROOM + size); }

void FreeRecord(void* memory) noexcept { ::operator delete(memory); }

std::shared_ptr<Message> AdoptRecord(Message* record, void* memory) noexcept {
    // Allocating the count cannot fail: it takes the room reserved for it.
    return std::shared_ptr<Message>(record, DestroyRecord{}, RecordMemory<Message>(memory));
}

}  // namespace detail

}  // namespace tvrprotocol
