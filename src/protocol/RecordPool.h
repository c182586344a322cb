#pragma once
// Memory for the records that one decode creates: one allocation per record, taken from a few
// large chunks instead of the heap, each record with its shared count in front of it.
//
// Callers still hold every record through its own std::shared_ptr: a record dies when its last
// pointer goes, as with std::make_shared, and may outlive the pool and the decode that made it
// (models keep records and change them in place). A chunk is freed when the last record in it
// dies. The control block is of one kind for all records of a base (Message, TableRecord), so
// that no record type instantiates one of its own.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#if __has_include(<sys/single_threaded.h>)
#include <sys/single_threaded.h>
#endif

namespace tvrprotocol {

// Whether the process runs one thread only (the C library says so; false where it cannot).
inline bool SingleThreaded() noexcept {
#if __has_include(<sys/single_threaded.h>)
    return ::__libc_single_threaded != 0;
#else
    return false;
#endif
}

// How a new record gets its initial values: Cleared sets every byte to zero first, then runs the
// declaration's initialisers (value-initialisation); Declared only runs them, for records whose
// every member has one, which spares clearing a large record byte by byte.
enum class RecordInit { Cleared, Declared };

class RecordPool {
public:
    // A record's block: the chunk that owns it (none for a record on the heap), then the room
    // for its shared count, then the record.
    static constexpr size_t OWNER_ROOM = sizeof(void*);
    static constexpr size_t COUNT_ROOM = 24;
    static constexpr size_t HEADER = OWNER_ROOM + COUNT_ROOM;
    static constexpr size_t ALIGNMENT = alignof(void*);
    // Chunks are at most this large but for a record that needs more.
    static constexpr size_t LARGEST_CHUNK = 32 * 1024;

    struct Chunk {
        // Live records, plus a bias while the pool still allocates from the chunk.
        std::atomic<int64_t> count;
        size_t size;  // bytes, header included
    };

    // The chunk a pool of this thread left open when it ended, with the room it had left: the
    // next pool of the thread goes on in it, from its start again once every record made in it
    // has died (a message read and dropped again). In line, as a small decode's only chunk work.
    struct OpenChunk {
        Chunk* chunk;
        char* cursor;
        char* end;
        int64_t allocated;
        bool closed;  // the thread is ending: chunks are given up
    };

    // firstChunk: the size of the first chunk, for a decode that can tell how much it reads.
    explicit RecordPool(size_t firstChunk = 0) noexcept : mFirstChunk(firstChunk) {}
    ~RecordPool();
    RecordPool(const RecordPool&) = delete;
    RecordPool& operator=(const RecordPool&) = delete;

    // Room for a record of size bytes behind its header; gives the start of the block.
    void* AllocateBlock(size_t size) {
        const size_t need = (HEADER + size + ALIGNMENT - 1) & ~(ALIGNMENT - 1);
        if (static_cast<size_t>(mEnd - mCursor) < need) MakeRoom(need);
        char* block = mCursor;
        mCursor += need;
        ++mAllocated;
        *reinterpret_cast<Chunk**>(block) = mChunk;
        return block;
    }

    // The same for a record outside any pool.
    static void* AllocateHeapBlock(size_t size) {
        void* block = ::operator new(HEADER + size);
        *static_cast<Chunk**>(block) = nullptr;
        return block;
    }

    // A record's block is done: its chunk loses a record, a heap block is freed.
    static void FreeBlock(void* block) noexcept {
        Chunk* owner = *static_cast<Chunk**>(block);
        if (owner == nullptr) {
            ::operator delete(block);
        } else if (Drop(owner, 1)) {
            FreeChunk(owner);
        }
    }

    // The chunk that this thread's pools keep open between them is given up (the thread ends).
    static void RetireOpenChunk() noexcept;

private:
    // Takes n off the chunk's count: true when that left none. While the process has one thread,
    // nothing else can touch the count, and the step goes without the lock of an atomic one
    // (which costs several nanoseconds, more than the rest of a small record's release), as the
    // standard library's shared counts and the heap decide too.
    static bool Drop(Chunk* chunk, int64_t n) noexcept {
        if (SingleThreaded()) {
            const int64_t left = chunk->count.load(std::memory_order_relaxed) - n;
            chunk->count.store(left, std::memory_order_relaxed);
            return left == 0;
        }
        return chunk->count.fetch_sub(n, std::memory_order_acq_rel) == n;
    }

    static constexpr int64_t BIAS = int64_t{1} << 62;

    static OpenChunk& Open() noexcept;
    // Room for need bytes: in the thread's open chunk for a pool's first record, else a new chunk.
    void MakeRoom(size_t need);
    // Takes up the thread's open chunk, afresh when all its records died: false when there is none.
    bool TakeOpenChunk() noexcept;
    void NewChunk(size_t need);
    // Gives up the pool's chunk: it goes when its records have died.
    void Retire() noexcept;
    static void FreeChunk(Chunk* chunk) noexcept;

    Chunk* mChunk = nullptr;
    char* mCursor = nullptr;
    char* mEnd = nullptr;
    int64_t mAllocated = 0;
    size_t mFirstChunk = 0;
    size_t mNextChunk = 0;
};

inline thread_local RecordPool::OpenChunk tOpenChunk{};

inline RecordPool::OpenChunk& RecordPool::Open() noexcept { return tOpenChunk; }

// The chunk stays open for the thread's next pool, the bias kept, unless one is open already.
inline RecordPool::~RecordPool() {
    if (mChunk == nullptr) return;
    OpenChunk& open = Open();
    if (open.chunk == nullptr && !open.closed && mChunk->size <= LARGEST_CHUNK) {
        open.chunk = mChunk;
        open.cursor = mCursor;
        open.end = mEnd;
        open.allocated = mAllocated;
        return;
    }
    Retire();
}

namespace detail {

// Ends the record's life through its base; the block goes when the count does.
template <class Base>
struct DestroyRecord {
    void operator()(Base* record) const noexcept { record->~Base(); }
};

// The block whose room the next shared count takes: set just before the count is made, so that
// the allocator below holds nothing and the count takes no room for it (24 bytes, not 32).
inline thread_local void* tNextCountBlock = nullptr;

// Gives the shared count the room in front of the record, and frees the block with it.
template <class U>
struct RecordMemory {
    using value_type = U;

    RecordMemory() noexcept = default;
    template <class V>
    RecordMemory(const RecordMemory<V>&) noexcept {}

    U* allocate(size_t n) {
        static_assert(sizeof(U) <= RecordPool::COUNT_ROOM && alignof(U) <= RecordPool::ALIGNMENT,
                      "the shared count does not fit in front of the record");
        void* const block = tNextCountBlock;
        tNextCountBlock = nullptr;
        if (n != 1 || block == nullptr) throw std::bad_alloc();
        return reinterpret_cast<U*>(static_cast<char*>(block) + RecordPool::OWNER_ROOM);
    }
    void deallocate(U* p, size_t) noexcept {
        RecordPool::FreeBlock(reinterpret_cast<char*>(p) - RecordPool::OWNER_ROOM);
    }

    template <class V>
    bool operator==(const RecordMemory<V>&) const noexcept {
        return true;
    }
};

// A record of type T, constructed in block and owned through its base.
template <class Base, class T, RecordInit INIT>
std::shared_ptr<T> AdoptInBlock(void* block) {
    static_assert(std::is_base_of_v<Base, T> && std::has_virtual_destructor_v<Base>);
    static_assert(alignof(T) <= RecordPool::ALIGNMENT, "records align as pointers do");
    T* record = nullptr;
    try {
        void* at = static_cast<char*>(block) + RecordPool::HEADER;
        if constexpr (INIT == RecordInit::Declared) {
            record = ::new (at) T;
        } else {
            record = ::new (at) T();
        }
    } catch (...) {
        RecordPool::FreeBlock(block);
        throw;
    }
    // Allocating the count cannot fail: it takes the room reserved for it.
    tNextCountBlock = block;
    std::shared_ptr<Base> owner(static_cast<Base*>(record), DestroyRecord<Base>{}, RecordMemory<Base>());
    return std::static_pointer_cast<T>(std::move(owner));
}

}  // namespace detail

// A new record of type T, default-initialised, owned through its base Base: from the pool when
// one is given, else from the heap; record and count in one allocation either way.
template <class Base, class T, RecordInit INIT = RecordInit::Cleared>
std::shared_ptr<T> MakePooledRecord(RecordPool* pool) {
    void* block = pool != nullptr ? pool->AllocateBlock(sizeof(T)) : RecordPool::AllocateHeapBlock(sizeof(T));
    return detail::AdoptInBlock<Base, T, INIT>(block);
}

}  // namespace tvrprotocol
