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

}  // namespace

void RecordPool::NewChunk(size_t need) {
    Retire();
    size_t size = mNextChunk;
    if (size == 0) size = mFirstChunk != 0 ? std::clamp(mFirstChunk, SMALLEST_CHUNK, LARGEST_CHUNK) : DEFAULT_FIRST_CHUNK;
    mNextChunk = std::min(size * 2, LARGEST_CHUNK);
    const size_t header = (sizeof(Chunk) + ALIGNMENT - 1) & ~(ALIGNMENT - 1);
    size = std::max(size, header + need);
    char* memory = static_cast<char*>(::operator new(size));
    mChunk = ::new (memory) Chunk{BIAS};
    mCursor = memory + header;
    mEnd = memory + size;
    mAllocated = 0;
}

void RecordPool::Retire() noexcept {
    if (mChunk == nullptr) return;
    // The records allocated take the bias's place; a chunk whose records died already goes now.
    if (mChunk->count.fetch_sub(BIAS - mAllocated, std::memory_order_acq_rel) == BIAS - mAllocated) FreeChunk(mChunk);
    mChunk = nullptr;
    mCursor = mEnd = nullptr;
    mAllocated = 0;
}

void RecordPool::FreeChunk(Chunk* chunk) noexcept {
    chunk->~Chunk();
    ::operator delete(static_cast<void*>(chunk));
}

}  // namespace tvrprotocol
