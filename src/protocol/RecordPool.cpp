#include "protocol/RecordPool.h"

#include <algorithm>

namespace tvrprotocol {

namespace {

// Chunks grow from a small first one, so that a short message keeps little memory, up to a size
// at which a record kept alone holds back little, and the part of its last chunk that a decode
// leaves unused is small beside what it read (a table file's rows: a few bytes a row).
constexpr size_t SMALLEST_CHUNK = 256;
constexpr size_t DEFAULT_FIRST_CHUNK = 1024;
constexpr size_t LARGEST_CHUNK = 32 * 1024;

// Chunks whose records all died, kept by the thread that freed them for its next decodes: a
// message read and dropped again, the usual life of a record, then takes its chunks from here
// instead of the heap. A few, of at most the largest regular size.
constexpr size_t SPARE_CHUNKS = 8;

struct SpareChunks {
    void* chunks[SPARE_CHUNKS];
    size_t count;
    bool closed;  // the thread is ending: chunks go straight back to the heap
};

// Trivially destructible, so that it stays usable while the thread's other objects end.
thread_local SpareChunks tSpare{};

// The chunk a pool of this thread left open when it ended, with the room it had left: the next
// pool of the thread goes on in it, and starts it afresh once every record made in it has died
// (a message read and dropped again). Trivially destructible too.
struct OpenChunk {
    RecordPool::Chunk* chunk;
    char* cursor;
    char* end;
    int64_t allocated;
};
thread_local OpenChunk tOpen{};

struct SpareChunksDrain {
    bool armed = false;
    ~SpareChunksDrain() {
        RecordPool::RetireOpenChunk();
        while (tSpare.count > 0) ::operator delete(tSpare.chunks[--tSpare.count]);
        tSpare.closed = true;
    }
};
thread_local SpareChunksDrain tSpareDrain;

// A spare chunk of at least size bytes and not much more, or null.
RecordPool::Chunk* TakeSpare(size_t size) {
    for (size_t i = tSpare.count; i-- > 0;) {
        auto* chunk = static_cast<RecordPool::Chunk*>(tSpare.chunks[i]);
        if (chunk->size >= size && chunk->size <= 2 * size) {
            tSpare.chunks[i] = tSpare.chunks[--tSpare.count];
            return chunk;
        }
    }
    return nullptr;
}

bool KeepSpare(RecordPool::Chunk* chunk) {
    if (chunk->size > LARGEST_CHUNK || tSpare.closed || tSpare.count == SPARE_CHUNKS) return false;
    tSpareDrain.armed = true;  // the first kept chunk sets up the drain at the thread's end
    tSpare.chunks[tSpare.count++] = chunk;
    return true;
}

constexpr size_t CHUNK_HEADER = (sizeof(RecordPool::Chunk) + RecordPool::ALIGNMENT - 1) & ~(RecordPool::ALIGNMENT - 1);

}  // namespace

void RecordPool::NewChunk(size_t need) {
    if (mChunk == nullptr && tOpen.chunk != nullptr) {
        // The thread's open chunk: afresh when all its records died, else on from where it stood.
        mChunk = tOpen.chunk;
        mCursor = tOpen.cursor;
        mEnd = tOpen.end;
        mAllocated = tOpen.allocated;
        tOpen.chunk = nullptr;
        if (AllDied(mChunk, mAllocated)) {
            mChunk->count.store(BIAS, std::memory_order_relaxed);
            mCursor = reinterpret_cast<char*>(mChunk) + CHUNK_HEADER;
            mAllocated = 0;
        }
        if (static_cast<size_t>(mEnd - mCursor) >= need) return;
    }
    if (mChunk != nullptr && Drop(mChunk, BIAS - mAllocated)) FreeChunk(mChunk);
    mChunk = nullptr;
    mAllocated = 0;
    size_t size = mNextChunk;
    if (size == 0) size = mFirstChunk != 0 ? std::clamp(mFirstChunk, SMALLEST_CHUNK, LARGEST_CHUNK) : DEFAULT_FIRST_CHUNK;
    mNextChunk = std::min(size * 2, LARGEST_CHUNK);
    const size_t header = CHUNK_HEADER;
    size = std::max(size, header + need);
    char* memory = nullptr;
    if (Chunk* spare = TakeSpare(size)) {
        size = spare->size;
        spare->~Chunk();
        memory = reinterpret_cast<char*>(spare);
    } else {
        memory = static_cast<char*>(::operator new(size));
    }
    mChunk = ::new (memory) Chunk{BIAS, size};
    mCursor = memory + header;
    mEnd = memory + size;
    mAllocated = 0;
}

bool RecordPool::AllDied(Chunk* chunk, int64_t allocated) noexcept {
    // The count is the bias less the records that died. With none alive nothing else touches it.
    const int64_t count = chunk->count.load(SingleThreaded() ? std::memory_order_relaxed : std::memory_order_acquire);
    return count == BIAS - allocated;
}

void RecordPool::Retire() noexcept {
    if (mChunk == nullptr) return;
    if (tOpen.chunk == nullptr && !tSpare.closed && mChunk->size <= LARGEST_CHUNK) {
        // Left open for the thread's next pool, the bias kept.
        tSpareDrain.armed = true;  // the drain at the thread's end retires it
        tOpen = {mChunk, mCursor, mEnd, mAllocated};
    } else if (Drop(mChunk, BIAS - mAllocated)) {
        // The records allocated take the bias's place; a chunk whose records died already goes now.
        FreeChunk(mChunk);
    }
    mChunk = nullptr;
    mCursor = mEnd = nullptr;
    mAllocated = 0;
}

void RecordPool::RetireOpenChunk() noexcept {
    OpenChunk open = tOpen;
    tOpen.chunk = nullptr;
    if (open.chunk != nullptr && Drop(open.chunk, BIAS - open.allocated)) FreeChunk(open.chunk);
}

void RecordPool::FreeChunk(Chunk* chunk) noexcept {
    if (KeepSpare(chunk)) return;
    chunk->~Chunk();
    ::operator delete(static_cast<void*>(chunk));
}

}  // namespace tvrprotocol
