/*
 * Encodes values at mPos, the write position. A write does nothing once an error is held;
 * otherwise it asks Room for the most bytes it can need, stores them through a raw pointer and
 * then moves mPos. Room may reallocate the buffer through Grow, so positions are kept as offsets
 * and pointers are taken afresh after each call.
 */
#include "protocol/wire/WireWriter.h"

#include <bit>
#include <cstring>

namespace tvrprotocol {

namespace {

// Seven bits go in each byte, so 127 takes one byte and 300 takes two; zero still takes one.
int VarintSize(uint64_t value) {
    int n = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++n;
    }
    return n;
}

}  // namespace

void WireWriter::Grow(size_t count) {
    // The first growth covers most records whole.
    constexpr size_t FIRST_SIZE = 256;
    size_t size = mBuffer.size() < FIRST_SIZE ? FIRST_SIZE : mBuffer.size() * 2;
    // Doubling alone can fall short: with 256 bytes, mPos at 250 and count 1000, it gives 512
    // where 1250 are needed.
    if (size < mPos + count) size = mPos + count;
    mBuffer.resize(size);
}

void WireWriter::WriteFixed32(uint32_t value) {
    if (!Ok()) return;
    uint8_t* p = Room(4);
    // Shifting puts the low byte first on any host: 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
    mPos += 4;
}

void WireWriter::WriteFixed64(uint64_t value) {
    if (!Ok()) return;
    uint8_t* p = Room(8);
    for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
    mPos += 8;
}

void WireWriter::WriteFloat(float value) { WriteFixed32(std::bit_cast<uint32_t>(value)); }

void WireWriter::WriteDouble(double value) { WriteFixed64(std::bit_cast<uint64_t>(value)); }

void WireWriter::WriteString(std::string_view text) {
    WriteBytes({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

void WireWriter::WriteBytes(std::span<const uint8_t> bytes) {
    if (!Ok()) return;
    // Room is asked for the longest length prefix; what the prefix leaves unused stays as room,
    // since mPos is set from p.
    uint8_t* p = PutVarint(Room(MAX_VARINT_BYTES + bytes.size()), bytes.size());
    if (!bytes.empty()) std::memcpy(p, bytes.data(), bytes.size());
    mPos = static_cast<size_t>(p + bytes.size() - mBuffer.data());
}

void WireWriter::WriteBytesField(uint32_t fieldNumber, const void* data, size_t size) {
    if (!Ok()) return;
    uint8_t* p = Room(2 * MAX_VARINT_BYTES + size);
    p = PutVarint(p, MakeFieldKey(fieldNumber, WireType::LengthDelimited));
    p = PutVarint(p, size);
    if (size != 0) std::memcpy(p, data, size);
    mPos = static_cast<size_t>(p + size - mBuffer.data());
}

void WireWriter::EndSubItemSlow(const SubItemToken& token) {
    if (!Ok()) return;
    // Only the innermost open item matches mDepth. A real token has bodyStart of at least 1,
    // because its placeholder byte comes before the body.
    if (token.depth != mDepth || token.bodyStart == 0 || token.bodyStart > mPos) {
        Fail({WireErrorCode::InvalidField, "Sub-item closed out of order"});
        return;
    }
    --mDepth;
    const uint64_t length = mPos - token.bodyStart;
    const int size = VarintSize(length);
    const size_t at = token.bodyStart - 1;
    if (size > 1) {
        const auto extra = static_cast<size_t>(size - 1);
        // Room may move the buffer, so the body is found from its result, which is the write
        // position, length bytes past the body's start. The old and new ranges can overlap, hence
        // memmove.
        uint8_t* body = Room(extra) - length;
        std::memmove(body + extra, body, length);
        mPos += extra;
    }
    uint64_t v = length;
    for (int i = 0; i < size; ++i) {
        // A length of 300 has size 2: the body has moved up by one byte, and AC 02 fills the
        // placeholder and the byte gained.
        mBuffer[at + static_cast<size_t>(i)] = static_cast<uint8_t>((v & 0x7f) | (i + 1 < size ? 0x80 : 0));
        v >>= 7;
    }
}

void WireWriter::AppendExtensionData(const ExtensionData* data) {
    if (data != nullptr) AppendRaw(*data);
}

void WireWriter::AppendRaw(std::span<const uint8_t> bytes) {
    if (!Ok() || bytes.empty()) return;
    std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
    mPos += bytes.size();
}

namespace detail {

ThreadWriter& TheThreadWriter() {
    thread_local ThreadWriter writer;
    return writer;
}

}  // namespace detail

void WireWriter::Fail(WireError error) {
    if (Ok()) mError = std::move(error);
}

}  // namespace tvrprotocol
