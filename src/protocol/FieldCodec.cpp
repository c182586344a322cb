#include "protocol/FieldCodec.h"

#include <algorithm>

#include "protocol/wire/NumberList.h"
#include "protocol/wire/ShortText.h"
#include "protocol/wire/Varint.h"

namespace tvrprotocol::fieldcodec {

namespace {

bool ReadOne(WireReader& r, uint32_t& v) { return r.ReadUInt32(v); }
bool ReadOne(WireReader& r, int32_t& v) { return r.ReadInt32(v); }
bool ReadOne(WireReader& r, uint64_t& v) { return r.ReadUInt64(v); }
bool ReadOne(WireReader& r, bool& v) { return r.ReadBool(v); }
bool ReadOne(WireReader& r, float& v) { return r.ReadFloat(v); }
bool ReadOne(WireReader& r, double& v) { return r.ReadDouble(v); }

template <class V>
void ReadNumbers(WireReader& r, uint32_t number, std::vector<V>& out) {
    numberlist::ReadNumbers(r, number, out, [](WireReader& reader, V& v) { return ReadOne(reader, v); });
}

}  // namespace

void WriteUInt64(WireWriter& w, uint32_t number, uint64_t value, When when, uint64_t initial) {
    if (when == When::Changed && value == initial) return;
    w.WriteVarintField(number, value);
}

void WriteBool(WireWriter& w, uint32_t number, bool value, When when, bool initial) {
    if (when == When::Changed && value == initial) return;
    w.WriteVarintField(number, value ? 1u : 0u);
}

void WriteFloat(WireWriter& w, uint32_t number, float value, When when) {
    if (when == When::Changed && value == 0.0f) return;  // -0.0 is not written, NaN is
    w.WriteFieldHeader(number, WireType::Fixed32);
    w.WriteFloat(value);
}

void WriteDouble(WireWriter& w, uint32_t number, double value, When when) {
    if (when == When::Changed && value == 0.0) return;
    w.WriteFieldHeader(number, WireType::Fixed64);
    w.WriteDouble(value);
}

void WriteString(WireWriter& w, uint32_t number, const NullableString& value, bool required) {
    if (!value || (!required && value->empty())) return;
    w.WriteBytesField(number, value->data(), value->size());
}

void WriteBytes(WireWriter& w, uint32_t number, const NullableBytes& value) {
    if (!value) return;
    w.WriteBytesField(number, value->data(), value->size());
}

bool FailEnumWrite(WireWriter& w, uint32_t number, int32_t value, std::string_view fullName) {
    w.WriteFieldHeader(number, WireType::Varint);
    w.Fail(WireError::EnumWrite(fullName, value, w.Position()));
    return false;
}

namespace {

// A list of varints, key and value each, written in runs into room reserved once per run.
template <class V, class ToWire>
void WriteVarints(WireWriter& w, uint32_t number, const std::vector<V>& values, ToWire toWire) {
    if (!w.Ok() || values.empty()) return;
    const uint64_t key = MakeFieldKey(number, WireType::Varint);
    constexpr size_t RUN = 64;
    for (size_t i = 0; i < values.size();) {
        const size_t end = std::min(values.size(), i + RUN);
        uint8_t* p = w.Reserve((end - i) * 2 * MAX_VARINT_BYTES);
        for (; i < end; ++i) {
            p = WireWriter::PutVarintAt(p, key);
            p = WireWriter::PutVarintAt(p, toWire(values[i]));
        }
        w.Commit(p);
    }
}

}  // namespace

void WriteList(WireWriter& w, uint32_t number, const std::vector<uint32_t>& values) {
    WriteVarints(w, number, values, [](uint32_t v) { return uint64_t{v}; });
}

void WriteList(WireWriter& w, uint32_t number, const std::vector<int32_t>& values) {
    WriteVarints(w, number, values, [](int32_t v) { return static_cast<uint64_t>(static_cast<int64_t>(v)); });
}

void WriteList(WireWriter& w, uint32_t number, const std::vector<uint64_t>& values) {
    WriteVarints(w, number, values, [](uint64_t v) { return v; });
}

void WriteList(WireWriter& w, uint32_t number, const std::vector<bool>& values) {
    WriteVarints(w, number, values, [](bool v) { return v ? uint64_t{1} : uint64_t{0}; });
}

void WriteList(WireWriter& w, uint32_t number, const std::vector<float>& values) {
    for (float v : values) WriteFloat(w, number, v, When::Always);
}

void WriteList(WireWriter& w, uint32_t number, const std::vector<double>& values) {
    for (double v : values) WriteDouble(w, number, v, When::Always);
}

void WriteList(WireWriter& w, uint32_t number, const std::vector<std::string>& values) {
    for (const auto& v : values) w.WriteBytesField(number, v.data(), v.size());
}

bool ReadString(WireReader& r, NullableString& out) {
    // A string the field holds already takes the text in place; it changes only on success.
    if (out) return r.ReadString(*out);
    std::string text;
    if (!r.ReadString(text)) return false;
    out = std::move(text);
    return true;
}

const uint8_t* ReadShortString(const uint8_t* p, const uint8_t* end, const uint8_t* input, NullableString& out) {
    const uint8_t* text = nullptr;
    size_t length = 0;
    if (!shorttext::At(p, end, input, text, length)) return nullptr;
    if (shorttext::CopiesShort(text, length, input)) {
        out.emplace(reinterpret_cast<const char*>(text), shorttext::SHORT_COPY);
        out->erase(length);
        return text + length;
    }
    if (!out) out.emplace();
    shorttext::Assign(*out, text, length);
    return text + length;
}

const uint8_t* ReadShortBytes(const uint8_t* p, const uint8_t* end, NullableBytes& out) {
    if (p >= end) return nullptr;
    const size_t n = p[0];
    if (n >= 0x80 || n >= static_cast<size_t>(end - p)) return nullptr;
    const uint8_t* bytes = p + 1;
    if (out) {
        out->insert(out->end(), bytes, bytes + n);
    } else {
        out.emplace(bytes, bytes + n);
    }
    return bytes + n;
}

bool ReadBytes(WireReader& r, NullableBytes& out) {
    std::vector<uint8_t> bytes;
    if (!r.AppendBytes(bytes)) return false;
    if (!out || out->empty()) {
        out = std::move(bytes);
    } else {
        out->insert(out->end(), bytes.begin(), bytes.end());
    }
    return true;
}

void FailEnumRead(WireReader& r, int32_t value, std::string_view fullName) {
    r.Fail(WireError::EnumRead(fullName, value));
}

void ReadList(WireReader& r, uint32_t number, std::vector<uint32_t>& out) { ReadNumbers(r, number, out); }
void ReadList(WireReader& r, uint32_t number, std::vector<int32_t>& out) { ReadNumbers(r, number, out); }
void ReadList(WireReader& r, uint32_t number, std::vector<uint64_t>& out) { ReadNumbers(r, number, out); }
void ReadList(WireReader& r, uint32_t number, std::vector<float>& out) { ReadNumbers(r, number, out); }
void ReadList(WireReader& r, uint32_t number, std::vector<double>& out) { ReadNumbers(r, number, out); }

void ReadList(WireReader& r, uint32_t number, std::vector<bool>& out) { ReadNumbers(r, number, out); }

void ReadList(WireReader& r, uint32_t number, std::vector<std::string>& out) {
    ReserveMore(out, r.CountRepeats(number));
    do {
        std::string text;
        if (!r.ReadString(text)) return;
        out.push_back(std::move(text));
    } while (r.TryReadFieldHeader(number));
}

namespace {

template <class V>
const uint8_t* ReadNumbersAt(WireReader& r, uint32_t number, const uint8_t* key, const uint8_t* value, WireType type,
                             const uint8_t* end, const uint8_t* input, std::vector<V>& out) {
    if (type == WireType::Varint) {
        // Each element's key is the first one's bytes again: one or two of them.
        const size_t keyLength = static_cast<size_t>(value - key);
        const uint8_t k0 = key[0];
        const uint8_t k1 = keyLength == 2 ? key[1] : 0;
        numberlist::NumberRun<V> run(out);
        for (;;) {
            // The elements of a list mostly share a length: a branch per length predicts them,
            // where the branch-free read would chain each element's start to the one before.
            uint32_t v = 0;
            size_t n = 0;
            const size_t room = static_cast<size_t>(end - value);
            if (room >= 1 && value[0] < 0x80) {
                v = value[0];
                n = 1;
            } else if (room >= 2 && value[1] < 0x80) {
                v = (value[0] & 0x7fu) | (static_cast<uint32_t>(value[1]) << 7);
                n = 2;
            } else if (room >= 3 && value[2] < 0x80) {
                v = (value[0] & 0x7fu) | ((value[1] & 0x7fu) << 7) | (static_cast<uint32_t>(value[2]) << 14);
                n = 3;
            } else {
                n = varint::UInt32At(value, end, input, v);
            }
            if (n == 0) break;  // another form: the typed read takes it, the run flushed first
            if constexpr (std::is_same_v<V, int32_t>) {
                run.Add(static_cast<int32_t>(v));
            } else {
                run.Add(v);
            }
            const uint8_t* next = value + n;
            if (static_cast<size_t>(end - next) <= keyLength || next[0] != k0 || (keyLength == 2 && next[1] != k1)) {
                return next;
            }
            key = next;
            value = next + keyLength;
        }
    }
    r.TakeKey(key, value, number, type);
    ReadNumbers(r, number, out);
    return r.Ok() ? r.Unread() : nullptr;
}

}  // namespace

const uint8_t* ReadListAt(WireReader& r, uint32_t number, const uint8_t* key, const uint8_t* value, WireType type,
                          const uint8_t* end, const uint8_t* input, std::vector<uint32_t>& out) {
    return ReadNumbersAt(r, number, key, value, type, end, input, out);
}

const uint8_t* ReadListAt(WireReader& r, uint32_t number, const uint8_t* key, const uint8_t* value, WireType type,
                          const uint8_t* end, const uint8_t* input, std::vector<int32_t>& out) {
    return ReadNumbersAt(r, number, key, value, type, end, input, out);
}

const uint8_t* ReadListAt(WireReader& r, uint32_t number, const uint8_t* key, const uint8_t* value, WireType type,
                          const uint8_t* end, const uint8_t* input, std::vector<uint64_t>& out) {
    return ReadNumbersAt(r, number, key, value, type, end, input, out);
}

const uint8_t* ReadListAt(WireReader& r, uint32_t number, const uint8_t* key, const uint8_t* value, WireType type,
                          const uint8_t* end, const uint8_t* input, std::vector<std::string>& out) {
    if (type == WireType::LengthDelimited) {
        const size_t keyLength = static_cast<size_t>(value - key);
        const uint8_t k0 = key[0];
        const uint8_t k1 = keyLength == 2 ? key[1] : 0;
        r.TakeKey(key, value, number, type);
        ReserveMore(out, r.CountRepeats(number));
        for (;;) {
            const uint8_t* text = nullptr;
            size_t length = 0;
            if (!shorttext::At(value, end, input, text, length)) break;  // another form: the typed read takes it
            if (shorttext::CopiesShort(text, length, input)) {
                out.emplace_back(reinterpret_cast<const char*>(text), shorttext::SHORT_COPY).erase(length);
            } else {
                out.emplace_back(reinterpret_cast<const char*>(text), length);
            }
            const uint8_t* next = text + length;
            if (static_cast<size_t>(end - next) <= keyLength || next[0] != k0 || (keyLength == 2 && next[1] != k1)) {
                return next;
            }
            key = next;
            value = next + keyLength;
        }
    }
    r.TakeKey(key, value, number, type);
    ReadList(r, number, out);
    return r.Ok() ? r.Unread() : nullptr;
}

void Append(ExtensionData& data, std::span<const uint8_t> raw) { data.insert(data.end(), raw.begin(), raw.end()); }

}  // namespace tvrprotocol::fieldcodec
