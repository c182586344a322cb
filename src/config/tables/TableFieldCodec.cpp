/*
 * Writes and reads single columns, stores fields that have no column, and frames a container's
 * rows, all on a WireWriter or WireReader passed in by the caller. Failures are left in that
 * reader or writer, which is how the list reads and the row loop, returning nothing, report them.
 * Unknown fields and rows given as groups take a shared path: the reader hands out a field's raw
 * bytes, a Cursor walks them, and Standardize re-encodes them or, with its output dropped, just
 * finds where a field ends.
 */
#include "config/tables/TableFieldCodec.h"

#include <type_traits>

#include "protocol/wire/NumberList.h"
#include "protocol/wire/Varint.h"

namespace tvrtemplate::fieldcodec {

using tvrprotocol::WireError;
using tvrprotocol::WireType;
using tvrprotocol::numberlist::ReserveMore;

namespace {

// A uint32 varint never needs more than five bytes; longer ones are refused even when their
// value fits.
constexpr size_t MAX_UINT32_VARINT_BYTES = 5;

// Lets one list reader serve both element types; integers go through ReadUInt32 and so keep the
// five-byte limit on varints.
template <class V>
bool ReadNumber(WireReader& r, V& v) {
    if constexpr (std::is_same_v<V, float>) {
        return ReadFloat(r, v);
    } else {
        return ReadUInt32(r, v);
    }
}

template <class V>
void ReadNumbers(WireReader& r, uint32_t number, std::vector<V>& out) {
    tvrprotocol::numberlist::ReadNumbers(r, number, out, [](WireReader& reader, V& v) { return ReadNumber(reader, v); });
}

// A cursor over bytes that the reader has already checked field by field.
struct Cursor {
    const uint8_t* p;
    const uint8_t* end;

    bool Varint(uint64_t& value) {
        // A result of 0 means no varint could be read, and p then stays where it was.
        const size_t n = tvrprotocol::varint::UInt64Bounded(p, end, value);
        p += n;
        return n != 0;
    }

    bool Skip(uint64_t count) {
        // Compared with the bytes left before p moves, so a huge length from the input can neither
        // wrap the pointer nor pass the end.
        if (count > static_cast<uint64_t>(end - p)) return false;
        p += count;
        return true;
    }
};

// Seven bits per byte, lowest first, the top bit set on all but the last: 300 gives AC 02, and 0
// gives the single byte 00.
void AppendVarint(ExtensionData& out, uint64_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<uint8_t>(value));
}

constexpr int MAX_GROUP_DEPTH = static_cast<int>(WireReader::MAX_DEPTH) + 1;

// One field in standard form; a group with everything up to its own end marker.
bool Standardize(Cursor& c, ExtensionData& out, int depth) {
    // Bounds the recursion that nested groups cause. On false, part of the field may already be in
    // out, so the caller has to cut it off.
    if (depth > MAX_GROUP_DEPTH) return false;
    uint64_t key = 0;
    if (!c.Varint(key)) return false;
    AppendVarint(out, key);
    const uint8_t* from = c.p;
    switch (static_cast<WireType>(key & 7)) {
        case WireType::Varint: {
            uint64_t v = 0;
            if (!c.Varint(v)) return false;
            AppendVarint(out, v);
            return true;
        }
        case WireType::Fixed64:
            if (!c.Skip(8)) return false;
            out.insert(out.end(), from, c.p);
            return true;
        case WireType::Fixed32:
            if (!c.Skip(4)) return false;
            out.insert(out.end(), from, c.p);
            return true;
        case WireType::LengthDelimited: {
            uint64_t length = 0;
            if (!c.Varint(length)) return false;
            AppendVarint(out, length);
            // The length has just been written in its shortest form, so the copy starts after it;
            // otherwise its original bytes would be stored as well.
            from = c.p;
            if (!c.Skip(length)) return false;
            out.insert(out.end(), from, c.p);
            return true;
        }
        case WireType::StartGroup: {
            // The same field number with the end marker's wire type: a group opened by key 0B
            // (field 1) closes with 0C.
            const uint64_t endKey = (key & ~uint64_t{7}) | static_cast<uint64_t>(WireType::EndGroup);
            while (c.p < c.end) {
                // Looks at the next key on a copy, because a key that is no end marker must still
                // be there for the nested call to read.
                Cursor peek = c;
                uint64_t inner = 0;
                if (!peek.Varint(inner)) return false;
                if (inner == endKey) {
                    c = peek;
                    AppendVarint(out, endKey);
                    return true;
                }
                if (!Standardize(c, out, depth + 1)) return false;
            }
            return false;
        }
        // An end marker met here closes no open group, or one of another number, so the field is
        // refused.
        case WireType::EndGroup:
            break;
    }
    return false;
}

// Steps over one field; for a group, up to and including its end marker.
bool SkipOne(Cursor& c, int depth) {
    ExtensionData scratch;
    return Standardize(c, scratch, depth);
}

WireError Corrupt() { return {tvrprotocol::WireErrorCode::InvalidField, "Unreadable field kept as unknown"}; }

}  // namespace

void WriteUInt32(WireWriter& w, uint32_t number, uint32_t value, bool always) {
    if (!always && value == 0) return;
    w.WriteFieldHeader(number, WireType::Varint);
    w.WriteUInt32(value);
}

void WriteFloat(WireWriter& w, uint32_t number, float value, bool always) {
    if (!always && value == 0.0f) return;
    w.WriteFieldHeader(number, WireType::Fixed32);
    w.WriteFloat(value);
}

void WriteString(WireWriter& w, uint32_t number, const std::string& value) {
    if (value.empty()) return;
    w.WriteBytesField(number, value.data(), value.size());
}

void WriteString(WireWriter& w, uint32_t number, const NullableString& value) {
    if (!value) return;
    w.WriteBytesField(number, value->data(), value->size());
}

void WriteList(WireWriter& w, uint32_t number, const std::vector<uint32_t>& values) {
    // Zeros are written too, since leaving one out would shift the elements after it.
    for (uint32_t v : values) WriteUInt32(w, number, v, true);
}

void WriteList(WireWriter& w, uint32_t number, const std::vector<float>& values) {
    for (float v : values) WriteFloat(w, number, v, true);
}

void WriteList(WireWriter& w, uint32_t number, const std::vector<std::string>& values) {
    for (const auto& v : values) w.WriteBytesField(number, v.data(), v.size());
}

bool ReadUInt32Slow(WireReader& r, uint32_t& out) {
    const bool varint = r.CurrentWireType() == WireType::Varint;
    const size_t start = r.Position();
    uint32_t v = 0;
    if (!r.ReadUInt32(v)) return false;
    // How far the position moved is the varint's length: 1 padded to six bytes is refused here
    // even though its value was read. Only varints are measured, as a fixed 64-bit value takes
    // eight bytes and would break the limit.
    if (varint && r.Position() - start > MAX_UINT32_VARINT_BYTES) {
        r.Fail(WireError::Overflow("uint32"));
        return false;
    }
    out = v;
    return true;
}

bool ReadFloat(WireReader& r, float& out) { return r.ReadFloat(out); }

bool ReadString(WireReader& r, std::string& out) { return r.ReadString(out); }

bool ReadString(WireReader& r, NullableString& out) {
    // Read into a local first, so a failure leaves out as it was. An empty text still gives out a
    // value, distinct from having none.
    std::string text;
    if (!r.ReadString(text)) return false;
    out = std::move(text);
    return true;
}

void ReadList(WireReader& r, uint32_t number, std::vector<uint32_t>& out) { ReadNumbers(r, number, out); }

void ReadList(WireReader& r, uint32_t number, std::vector<float>& out) { ReadNumbers(r, number, out); }

void ReadList(WireReader& r, uint32_t number, std::vector<std::string>& out) {
    ReserveMore(out, r.CountRepeats(number));
    // The first element's header is already consumed, hence the test at the end. Elements read
    // before a failure stay in the list.
    do {
        std::string text;
        if (!r.ReadString(text)) return;
        out.push_back(std::move(text));
    } while (r.Ok() && r.TryReadFieldHeader(number));
}

bool KeepUnknownField(WireReader& r, ExtensionData& out) {
    std::span<const uint8_t> raw;
    if (!r.RetainField(raw)) return false;
    Cursor c{raw.data(), raw.data() + raw.size()};
    // Marks where this field begins, so that a failure removes its partial bytes and keeps the
    // fields stored earlier.
    const size_t at = out.size();
    if (!Standardize(c, out, 0) || c.p != c.end) {
        out.resize(at);
        r.Fail(Corrupt());
        return false;
    }
    return true;
}

namespace {

// The current field is a group: steps over it and gives the bytes between its start and its
// matching end marker.
bool ReadGroupBody(WireReader& r, std::span<const uint8_t>& body) {
    std::span<const uint8_t> raw;
    if (!r.RetainField(raw)) return false;
    Cursor c{raw.data(), raw.data() + raw.size()};
    uint64_t key = 0;
    if (!c.Varint(key)) {
        r.Fail(Corrupt());
        return false;
    }
    const uint64_t endKey = (key & ~uint64_t{7}) | static_cast<uint64_t>(WireType::EndGroup);
    const uint8_t* start = c.p;
    while (c.p < c.end) {
        Cursor peek = c;
        uint64_t inner = 0;
        if (!peek.Varint(inner)) break;
        if (inner == endKey) {
            // The body excludes both markers and points into the retained bytes; nothing is
            // copied.
            body = {start, static_cast<size_t>(c.p - start)};
            return true;
        }
        // Steps over a nested group whole, so its end marker is not taken for the outer one: in 0B
        // 0B 0C 0C the body is 0B 0C.
        if (!SkipOne(c, 1)) break;
    }
    r.Fail(Corrupt());
    return false;
}

}  // namespace

bool ReadRowGroup(WireReader& r, void* table, void (*readRow)(void* table, WireReader& r)) {
    // A row given as a group ends at its end marker; it is read on its own.
    std::span<const uint8_t> body;
    if (!ReadGroupBody(r, body)) return false;
    WireReader inner(body);
    readRow(table, inner);
    // readRow returns nothing, so its failure shows only in the inner reader and must be passed on
    // to r.
    if (!inner.Ok()) {
        r.Fail(inner.Error());
        return false;
    }
    r.NoteObject();
    return true;
}

void WriteRowEntries(WireWriter& w, size_t count, const void* table,
                     void (*writeRow)(const void* table, size_t i, WireWriter& w)) {
    // A row that fails the writer still has its sub-item closed; the loop then stops before the
    // next row.
    for (size_t i = 0; i < count && w.Ok(); ++i) {
        w.WriteFieldHeader(1, WireType::LengthDelimited);
        const auto token = w.StartSubItem();
        writeRow(table, i, w);
        w.EndSubItem(token);
    }
}

}  // namespace tvrtemplate::fieldcodec
