#pragma once
// Writing and reading one field of a fixed kind. The codec template (CodecImpl.h) calls these
// with each field's number and mark built in, so that no record's codec instantiates code of
// its own for numbers, strings or lists of them; they are compiled once, in FieldCodec.cpp.
// The writes of 32-bit numbers, the most common fields, are the exception: they go inline into
// each record's writer, where each field's own code predicts the length of its values. That
// writes records of numbers about a quarter faster, for some 170 KB of code over all records.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/FieldList.h"
#include "protocol/wire/NumberList.h"
#include "protocol/wire/WireReader.h"
#include "protocol/wire/WireWriter.h"

namespace tvrprotocol::fieldcodec {

using numberlist::ReserveMore;

// When a singular number is written: always, or when it differs from its initial value.
enum class When : uint8_t { Changed, Always };

[[gnu::always_inline]] inline void WriteUInt32(WireWriter& w, uint32_t number, uint32_t value, When when,
                                               uint32_t initial) {
    if (when == When::Changed && value == initial) return;
    w.WriteVarintField(number, value);
}
// Negative values are sign-extended to 64 bits, so they take ten bytes.
[[gnu::always_inline]] inline void WriteInt32(WireWriter& w, uint32_t number, int32_t value, When when,
                                              int32_t initial) {
    if (when == When::Changed && value == initial) return;
    w.WriteVarintField(number, static_cast<uint64_t>(static_cast<int64_t>(value)));
}
void WriteUInt64(WireWriter& w, uint32_t number, uint64_t value, When when, uint64_t initial);
void WriteBool(WireWriter& w, uint32_t number, bool value, When when, bool initial);
void WriteFloat(WireWriter& w, uint32_t number, float value, When when);
void WriteDouble(WireWriter& w, uint32_t number, double value, When when);
// A required string is written whenever present; any other when present and not empty.
void WriteString(WireWriter& w, uint32_t number, const NullableString& value, bool required);
void WriteBytes(WireWriter& w, uint32_t number, const NullableBytes& value);
// An enumeration's number that names no member: its key goes out, then the write fails;
// gives false.
bool FailEnumWrite(WireWriter& w, uint32_t number, int32_t value, std::string_view fullName);

// Lists: one field per element, never packed.
void WriteList(WireWriter& w, uint32_t number, const std::vector<uint32_t>& values);
void WriteList(WireWriter& w, uint32_t number, const std::vector<int32_t>& values);
void WriteList(WireWriter& w, uint32_t number, const std::vector<uint64_t>& values);
void WriteList(WireWriter& w, uint32_t number, const std::vector<bool>& values);
void WriteList(WireWriter& w, uint32_t number, const std::vector<float>& values);
void WriteList(WireWriter& w, uint32_t number, const std::vector<double>& values);
void WriteList(WireWriter& w, uint32_t number, const std::vector<std::string>& values);

// A string read sets the field; bytes read append to what the field holds.
bool ReadString(WireReader& r, NullableString& out);
// The direct read of a string's common form, a short well-formed text at p within end (see
// protocol/wire/ShortText.h): sets the field and gives the position after the text, or null,
// leaving the field alone, for any other form.
const uint8_t* ReadShortString(const uint8_t* p, const uint8_t* end, NullableString& out);
bool ReadBytes(WireReader& r, NullableBytes& out);
// The same for bytes of a one-byte length at p within end, appended to what the field holds.
const uint8_t* ReadShortBytes(const uint8_t* p, const uint8_t* end, NullableBytes& out);
// A number read for an enumeration that names no member fails the read.
void FailEnumRead(WireReader& r, int32_t value, std::string_view fullName);

// Lists: the current element and every further one under the same number, in either form
// for numbers (one field per element, or packed blocks); appended to what the list holds.
void ReadList(WireReader& r, uint32_t number, std::vector<uint32_t>& out);
void ReadList(WireReader& r, uint32_t number, std::vector<int32_t>& out);
void ReadList(WireReader& r, uint32_t number, std::vector<uint64_t>& out);
void ReadList(WireReader& r, uint32_t number, std::vector<bool>& out);
void ReadList(WireReader& r, uint32_t number, std::vector<float>& out);
void ReadList(WireReader& r, uint32_t number, std::vector<double>& out);
void ReadList(WireReader& r, uint32_t number, std::vector<std::string>& out);

// The direct read of a list of numbers or texts, for the records' direct loop: the element whose
// key is at key and value at value (within end; bytes up to input may be looked at), and every
// element after it under the same key, while each is a varint of a 32-bit value or a short
// well-formed text, as writers put them; the rest of the list (other forms, packed blocks) by
// ReadList from there on. The key's wire type is one a key may have. Gives the position after
// the list, or null after a failed read.
const uint8_t* ReadListAt(WireReader& r, uint32_t number, const uint8_t* key, const uint8_t* value, WireType type,
                          const uint8_t* end, const uint8_t* input, std::vector<uint32_t>& out);
const uint8_t* ReadListAt(WireReader& r, uint32_t number, const uint8_t* key, const uint8_t* value, WireType type,
                          const uint8_t* end, const uint8_t* input, std::vector<int32_t>& out);
const uint8_t* ReadListAt(WireReader& r, uint32_t number, const uint8_t* key, const uint8_t* value, WireType type,
                          const uint8_t* end, const uint8_t* input, std::vector<uint64_t>& out);
const uint8_t* ReadListAt(WireReader& r, uint32_t number, const uint8_t* key, const uint8_t* value, WireType type,
                          const uint8_t* end, const uint8_t* input, std::vector<std::string>& out);

// Appends a retained unknown field to a record's unknown-field data.
void Append(ExtensionData& data, std::span<const uint8_t> raw);

}  // namespace tvrprotocol::fieldcodec
