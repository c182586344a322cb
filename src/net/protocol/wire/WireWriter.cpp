/*
 * Builds a byte buffer of varints, little-endian fixed-width numbers and length-prefixed bytes,
 * and stops growing at the first error. The Write methods append at the end and do nothing once
 * Ok() is false. A nested item is written between StartSubItem and EndSubItem, paired innermost
 * first, because its length goes in front of a body whose size is not yet known.
 */
#include "net/protocol/wire/WireWriter.h"

#include <bit>
#include <cstring>

namespace tvrprotocol {

namespace {

// Counts the seven-bit groups; zero still takes one byte.
int VarintSize(uint64_t value) {
    int n = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++n;
    }
    return n;
}

}  // namespace

void WireWriter::WriteFieldHeader(uint32_t fieldNumber, WireType type) {
    WriteVarint(MakeFieldKey(fieldNumber, type));
}

void WireWriter::WriteVarint(uint64_t value) {
    if (!Ok()) return;
    while (value >= 0x80) {
        mBuffer.push_back(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    mBuffer.push_back(static_cast<uint8_t>(value));
}

void WireWriter::WriteFixed32(uint32_t value) {
    if (!Ok()) return;
    for (int i = 0; i < 4; ++i) mBuffer.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void WireWriter::WriteFixed64(uint64_t value) {
    if (!Ok()) return;
    for (int i = 0; i < 8; ++i) mBuffer.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void WireWriter::WriteFloat(float value) { WriteFixed32(std::bit_cast<uint32_t>(value)); }

void WireWriter::WriteDouble(double value) { WriteFixed64(std::bit_cast<uint64_t>(value)); }

void WireWriter::WriteString(std::string_view text) {
    WriteBytes({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

void WireWriter::WriteBytes(std::span<const uint8_t> bytes) {
    WriteVarint(bytes.size());
    AppendRaw(bytes);
}

WireWriter::SubItemToken WireWriter::StartSubItem() {
    if (!Ok()) return {};
    // One placeholder byte covers bodies below 128 bytes, the common case; EndSubItem widens it.
    mBuffer.push_back(0);
    return {mBuffer.size(), ++mDepth};
}

void WireWriter::EndSubItem(const SubItemToken& token) {
    if (!Ok()) return;
    // A real token starts at 1 or later, since the placeholder precedes the body. Closing an outer
    // item before its inner one fails on the depth.
    if (token.depth != mDepth || token.bodyStart == 0 || token.bodyStart > mBuffer.size()) {
        Fail({WireErrorCode::InvalidField, "Sub-item closed out of order"});
        return;
    }
    --mDepth;
    const uint64_t length = mBuffer.size() - token.bodyStart;
    const int size = VarintSize(length);
    const size_t at = token.bodyStart - 1;
    // A 300-byte body needs two length bytes, so it moves right by one and the prefix becomes AC
    // 02. Outer items start earlier and keep their positions.
    if (size > 1) mBuffer.insert(mBuffer.begin() + static_cast<std::ptrdiff_t>(token.bodyStart), size - 1, 0);
    uint64_t v = length;
    for (int i = 0; i < size; ++i) {
        mBuffer[at + i] = static_cast<uint8_t>((v & 0x7f) | (i + 1 < size ? 0x80 : 0));
        v >>= 7;
    }
}

void WireWriter::AppendExtensionData(const ExtensionData* data) {
    if (data != nullptr) AppendRaw(*data);
}

void WireWriter::AppendRaw(std::span<const uint8_t> bytes) {
    if (!Ok() || bytes.empty()) return;
    mBuffer.insert(mBuffer.end(), bytes.begin(), bytes.end());
}

void WireWriter::Fail(WireError error) {
    // A later error does not replace the first.
    if (Ok()) mError = std::move(error);
}

}  // namespace tvrprotocol
