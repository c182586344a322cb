#include "protocol/RecordPool.h"

#include <algorithm>

namespace tvrprotocol {

namespace {

// Chunks grow from a small first one, so that a short message keeps little memory, up to a size
// at which a record kept alone holds back little, and the part of its last chunk that a decode
// leaves unused is small beside what it read (a table file's rows: a few bytes a row).
constexpr size_t SMALLEST_CHUNK = 256;
constexpr size_t DEFAULT_FIRST_CHUNK = 1024;
constexpr size_t LARGEST_CHUNK = RecordPool::LARGEST_CHUNK;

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

struct SpareChunksDrain {
    bool armed = false;
    ~SpareChunksDrain() {
        RecordPool::RetireOpenChunk();
        while (tSpare.count > 0) ::operator delete(tSpare.chunks[--tSpare.count]);
        tSpare.closed = true;
        tOpenChunk.closed = true;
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

void RecordPool::MakeRoom(size_t need) {
    if (mChunk == nullptr && TakeOpenChunk() && static_cast<size_t>(mEnd - mCursor) >= need) return;
    NewChunk(need);
}

bool RecordPool::TakeOpenChunk() noexcept {
    OpenChunk& open = Open();
    if (open.chunk == nullptr) return false;
    mChunk = open.chunk;
    mCursor = open.cursor;
    mEnd = open.end;
    mAllocated = open.allocated;
    open.chunk = nullptr;
    // The count is the bias less the records that died; with none alive nothing else touches it.
    const int64_t count = mChunk->count.load(SingleThreaded() ? std::memory_order_relaxed : std::memory_order_acquire);
    if (count == BIAS - mAllocated) {
        mChunk->count.store(BIAS, std::memory_order_relaxed);
        mCursor = reinterpret_cast<char*>(mChunk) + CHUNK_HEADER;
        mAllocated = 0;
    }
    return true;
}

void RecordPool::NewChunk(size_t need) {
    // A chunk made here is given up by the drain at the thread's end should it be the one left
    // open then.
    tSpareDrain.armed = true;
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

void RecordPool::Retire() noexcept {
    if (mChunk == nullptr) return;
    // The records allocated take the bias's place; a chunk whose records died already goes now.
    if (Drop(mChunk, BIAS - mAllocated)) FreeChunk(mChunk);
    mChunk = nullptr;
    mCursor = mEnd = nullptr;
    mAllocated = 0;
}

void RecordPool::RetireOpenChunk() noexcept {
    OpenChunk& open = Open();
    Chunk* chunk = open.chunk;
    open.chunk = nullptr;
    if (chunk != nullptr && Drop(chunk, BIAS - open.allocated)) FreeChunk(chunk);
}

void RecordPool::FreeChunk(Chunk* chunk) noexcept {
    if (KeepSpare(chunk)) return;
    chunk->~Chunk();
    ::operator delete(static_cast<void*>(chunk));
}

}  // namespace tvrprotocol
