/*
 * Builds a table file in the protobuf wire format, in two layers. A row appends each field to its
 * own buffer as a key (field number and wire type) and a value; the encoder later frames that
 * buffer as one entry of the file. Rows and raw blocks sit in separate vectors, and a list of
 * parts keeps the order they were added in. Framing waits until Bytes() is called, so a row can be
 * filled after it was added.
 */
#include "support/TableEncoder.h"

#include <bit>
#include <fstream>
#include <stdexcept>

namespace testsupport {

namespace {

void Append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }

// Lowest byte first, whatever the machine's own byte order: 1.5f has the bits 3FC00000 and goes
// out as 00 00 C0 3F.
void AppendFixed32(Bytes& out, uint32_t bits) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

}  // namespace

TableRowBytes& TableRowBytes::UInt32(uint32_t field, uint32_t value) {
    Append(mBytes, Key(field, 0));
    Append(mBytes, Varint(value));
    return *this;
}

TableRowBytes& TableRowBytes::Float(uint32_t field, float value) {
    Append(mBytes, Key(field, 5));
    AppendFixed32(mBytes, std::bit_cast<uint32_t>(value));
    return *this;
}

TableRowBytes& TableRowBytes::String(uint32_t field, std::string_view value) {
    Append(mBytes, Key(field, 2));
    Append(mBytes, Varint(value.size()));
    mBytes.insert(mBytes.end(), value.begin(), value.end());
    return *this;
}

// An empty list adds no bytes at all; {5, 6} for field 15 gives 78 05 78 06.
TableRowBytes& TableRowBytes::UInt32List(uint32_t field, const UInt32s& values) {
    for (uint32_t v : values) UInt32(field, v);
    return *this;
}

TableRowBytes& TableRowBytes::FloatList(uint32_t field, const Floats& values) {
    for (float v : values) Float(field, v);
    return *this;
}

TableRowBytes& TableRowBytes::StringList(uint32_t field, const Strings& values) {
    for (const auto& v : values) String(field, v);
    return *this;
}

// The body is built first because its length in bytes, not its element count, goes before it: {5,
// 300} for field 15 gives 7A 03 05 AC 02. An empty list still writes the key and a zero length.
TableRowBytes& TableRowBytes::PackedUInt32(uint32_t field, const UInt32s& values) {
    testsupport::Bytes body;
    for (uint32_t v : values) Append(body, Varint(v));
    Append(mBytes, Key(field, 2));
    Append(mBytes, Varint(body.size()));
    Append(mBytes, body);
    return *this;
}

TableRowBytes& TableRowBytes::PackedFloat(uint32_t field, const Floats& values) {
    testsupport::Bytes body;
    for (float v : values) AppendFixed32(body, std::bit_cast<uint32_t>(v));
    Append(mBytes, Key(field, 2));
    Append(mBytes, Varint(body.size()));
    Append(mBytes, body);
    return *this;
}

TableRowBytes& TableRowBytes::Add(const FieldValue& field) {
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, uint32_t>) {
                UInt32(field.number, v);
            } else if constexpr (std::is_same_v<V, float>) {
                Float(field.number, v);
            } else if constexpr (std::is_same_v<V, std::string>) {
                String(field.number, v);
            } else if constexpr (std::is_same_v<V, UInt32s>) {
                UInt32List(field.number, v);
            } else if constexpr (std::is_same_v<V, Floats>) {
                FloatList(field.number, v);
            } else {
                StringList(field.number, v);
            }
        },
        field.value);
    return *this;
}

TableRowBytes& TableRowBytes::Raw(const testsupport::Bytes& bytes) {
    Append(mBytes, bytes);
    return *this;
}

// The index is taken before emplace_back, so it is the new row's place in mRows. The returned
// reference points into that vector, and the next AddRow may move the rows, so fill one row before
// adding another.
TableRowBytes& TableEncoder::AddRow() {
    mParts.push_back({true, mRows.size()});
    return mRows.emplace_back();
}

TableRowBytes& TableEncoder::AddRow(std::initializer_list<FieldValue> fields) {
    TableRowBytes& row = AddRow();
    for (const auto& f : fields) row.Add(f);
    return row;
}

TableEncoder& TableEncoder::Raw(const testsupport::Bytes& bytes) {
    mParts.push_back({false, mRaw.size()});
    mRaw.push_back(bytes);
    return *this;
}

testsupport::Bytes TableEncoder::Bytes() const {
    testsupport::Bytes out;
    for (const Part& part : mParts) {
        if (!part.isRow) {
            Append(out, mRaw[part.index]);
            continue;
        }
        const auto& row = mRows[part.index].Bytes();
        // A row made with UInt32(2, 7) holds 10 07 and becomes 0A 02 10 07.
        Append(out, Key(1, 2));
        Append(out, Varint(row.size()));
        Append(out, row);
    }
    return out;
}

void TableEncoder::Save(const std::filesystem::path& path) const {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    const auto bytes = Bytes();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A stream that could not be opened is caught here too.
    if (!out) throw std::runtime_error("cannot write table file " + path.string());
}

}  // namespace testsupport
