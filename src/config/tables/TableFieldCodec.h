#pragma once
// Writing and reading one column of a fixed kind, and the few wire operations that table files
// need beyond the shared runtime. The codec template (TableCodecImpl.h) calls these with each
// field's number and rule built in; they are compiled once, here, instead of once per table.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "config/tables/FieldList.h"
#include "protocol/wire/WireReader.h"
#include "protocol/wire/WireWriter.h"

namespace tvrtemplate::fieldcodec {

using tvrprotocol::WireReader;
using tvrprotocol::WireWriter;
using tvrprotocol::ExtensionData;

// Numbers: always, or only when not 0 (a float compares with 0.0, so -0.0 is left out and a
// NaN is written).
void WriteUInt32(WireWriter& w, uint32_t number, uint32_t value, bool always);
void WriteFloat(WireWriter& w, uint32_t number, float value, bool always);
// A string that starts empty is written when not empty; one that starts with no value
// whenever it has one.
void WriteString(WireWriter& w, uint32_t number, const std::string& value);
void WriteString(WireWriter& w, uint32_t number, const NullableString& value);
// Lists: one field per element, 0 and "" included, never packed.
void WriteList(WireWriter& w, uint32_t number, const std::vector<uint32_t>& values);
void WriteList(WireWriter& w, uint32_t number, const std::vector<float>& values);
void WriteList(WireWriter& w, uint32_t number, const std::vector<std::string>& values);

// Values of the current field; the member changes only on success. A uint32 takes a varint
// of at most five bytes, or a fixed 32-bit or 64-bit value that fits.
bool ReadUInt32Slow(WireReader& r, uint32_t& out);
// The common value, a varint of up to three bytes, read in line.
inline bool ReadUInt32(WireReader& r, uint32_t& out) { return r.ReadShortUInt32(out) || ReadUInt32Slow(r, out); }
bool ReadFloat(WireReader& r, float& out);
bool ReadString(WireReader& r, std::string& out);
bool ReadString(WireReader& r, NullableString& out);
// Lists: the current element and every further one under the same number, appended to what
// the list holds; numbers in either form (one field per element, or packed blocks), strings
// one field per element.
void ReadList(WireReader& r, uint32_t number, std::vector<uint32_t>& out);
void ReadList(WireReader& r, uint32_t number, std::vector<float>& out);
void ReadList(WireReader& r, uint32_t number, std::vector<std::string>& out);

// Stores the current field, header and value, at the end of out in the standard form of its
// wire type: shortest varints, the same fixed bytes, length and bytes, a group with its inner
// fields stored the same way. For well-formed input these are the bytes read.
bool KeepUnknownField(WireReader& r, ExtensionData& out);

// A container's row given as a group (the current field 1): read up to its end marker on a
// reader of its own by readRow, which keeps it. False after a failure, which r then holds.
bool ReadRowGroup(WireReader& r, void* table, void (*readRow)(void* table, WireReader& r));
// Each row as field 1 with its length in front; writeRow writes row i and fails the writer on a
// missing row.
void WriteRowEntries(WireWriter& w, size_t count, const void* table,
                     void (*writeRow)(const void* table, size_t i, WireWriter& w));

}  // namespace tvrtemplate::fieldcodec
