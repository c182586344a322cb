#pragma once
// Writes configuration table files byte by byte, from rows given as field number and value,
// without the table codec: fixtures written with it check the codec's reader against an
// independent writer, and table-manager tests use it to put table files on disk.
//
//     testsupport::TableEncoder file;
//     file.AddRow().UInt32(2, 7).String(3, "ui_lobby").UInt32List(15, {5, 6});
//     file.AddRow({{2, 8u}, {4, 1.5f}, {9, testsupport::UInt32s{3, 0}}});
//     file.AddRow();                          // an empty row: 0A 00
//     file.Save(dir / "uiconfig.bytes");
//
// A file is the sequence of its row entries (field 1, each row's bytes behind its length),
// with any container-level bytes added by Raw() in between, in the order they were added.
// Each row writes its fields in the order they were given, exactly as asked: no defaults are
// left out, so "written when not zero" is the caller's business.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "support/ByteVectors.h"

namespace testsupport {

using UInt32s = std::vector<uint32_t>;
using Floats = std::vector<float>;
using Strings = std::vector<std::string>;

// One field of a row: a single value, or a list written one field per element.
struct FieldValue {
    uint32_t number;
    std::variant<uint32_t, float, std::string, UInt32s, Floats, Strings> value;
};

class TableRowBytes {
public:
    TableRowBytes& UInt32(uint32_t field, uint32_t value);
    TableRowBytes& Float(uint32_t field, float value);
    TableRowBytes& String(uint32_t field, std::string_view value);
    // One field per element.
    TableRowBytes& UInt32List(uint32_t field, const UInt32s& values);
    TableRowBytes& FloatList(uint32_t field, const Floats& values);
    TableRowBytes& StringList(uint32_t field, const Strings& values);
    // The elements as one packed block (wire type 2).
    TableRowBytes& PackedUInt32(uint32_t field, const UInt32s& values);
    TableRowBytes& PackedFloat(uint32_t field, const Floats& values);
    TableRowBytes& Add(const FieldValue& field);
    // Bytes as they stand: unknown fields, odd encodings, broken data.
    TableRowBytes& Raw(const testsupport::Bytes& bytes);

    const testsupport::Bytes& Bytes() const { return mBytes; }

private:
    testsupport::Bytes mBytes;
};

class TableEncoder {
public:
    // Appends a row entry and gives its fields to fill in.
    TableRowBytes& AddRow();
    TableRowBytes& AddRow(std::initializer_list<FieldValue> fields);
    // Container-level bytes at this point of the file (an unknown field of the container).
    TableEncoder& Raw(const testsupport::Bytes& bytes);

    size_t RowCount() const { return mRows.size(); }
    // The whole file.
    testsupport::Bytes Bytes() const;
    void Save(const std::filesystem::path& path) const;

private:
    struct Part {
        bool isRow;
        size_t index;
    };
    std::vector<TableRowBytes> mRows;
    std::vector<testsupport::Bytes> mRaw;
    std::vector<Part> mParts;
};

}  // namespace testsupport
