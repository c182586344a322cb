#include "protocol/FieldCodec.h"

namespace tvrprotocol::fieldcodec {

namespace {

bool ReadOne(WireReader& r, uint32_t& v) { return r.ReadUInt32(v); }
bool ReadOne(WireReader& r, int32_t& v) { return r.ReadInt32(v); }
bool ReadOne(WireReader& r, uint64_t& v) { return r.ReadUInt64(v); }
bool ReadOne(WireReader& r, bool& v) { return r.ReadBool(v); }
bool ReadOne(WireReader& r, float& v) { return r.ReadFloat(v); }
bool ReadOne(WireReader& r, double& v) { return r.ReadDouble(v); }

template <class V>
constexpr WireType ElementWireType() {
    if constexpr (std::is_same_v<V, float>) {
        return WireType::Fixed32;
    } else if constexpr (std::is_same_v<V, double>) {
        return WireType::Fixed64;
    } else {
        return WireType::Varint;
    }
}

template <class V>
void ReadNumbers(WireReader& r, uint32_t number, std::vector<V>& out) {
    // Room for a few at once: a list seldom has one element only.
    if (out.capacity() == 0) out.reserve(4);
    do {
        if (r.CurrentWireType() == WireType::LengthDelimited) {
            const auto token = r.StartSubItem();
            while (r.HasSubValue(ElementWireType<V>())) {
                V v{};
                if (!ReadOne(r, v)) break;
                out.push_back(v);
            }
            r.EndSubItem(token);
        } else {
            V v{};
            if (!ReadOne(r, v)) return;
            out.push_back(v);
        }
    } while (r.TryReadFieldHeader(number));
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
    w.WriteFieldHeader(number, WireType::LengthDelimited);
    w.WriteString(*value);
}

void WriteBytes(WireWriter& w, uint32_t number, const NullableBytes& value) {
    if (!value) return;
    w.WriteFieldHeader(number, WireType::LengthDelimited);
    w.WriteBytes(*value);
}

bool FailEnumWrite(WireWriter& w, uint32_t number, int32_t value, std::string_view fullName) {
    w.WriteFieldHeader(number, WireType::Varint);
    w.Fail(WireError::EnumWrite(fullName, value, w.Position()));
    return false;
}

void WriteList(WireWriter& w, uint32_t number, const std::vector<uint32_t>& values) {
    for (uint32_t v : values) WriteUInt32(w, number, v, When::Always, 0);
}

void WriteList(WireWriter& w, uint32_t number, const std::vector<int32_t>& values) {
    for (int32_t v : values) WriteInt32(w, number, v, When::Always, 0);
}

void WriteList(WireWriter& w, uint32_t number, const std::vector<uint64_t>& values) {
    for (uint64_t v : values) WriteUInt64(w, number, v, When::Always, 0);
}

void WriteList(WireWriter& w, uint32_t number, const std::vector<bool>& values) {
    for (bool v : values) WriteBool(w, number, v, When::Always, false);
}

void WriteList(WireWriter& w, uint32_t number, const std::vector<float>& values) {
    for (float v : values) WriteFloat(w, number, v, When::Always);
}

void WriteList(WireWriter& w, uint32_t number, const std::vector<double>& values) {
    for (double v : values) WriteDouble(w, number, v, When::Always);
}

void WriteList(WireWriter& w, uint32_t number, const std::vector<std::string>& values) {
    for (const auto& v : values) {
        w.WriteFieldHeader(number, WireType::LengthDelimited);
        w.WriteString(v);
    }
}

bool ReadString(WireReader& r, NullableString& out) {
    // A string the field holds already takes the text in place; it changes only on success.
    if (out) return r.ReadString(*out);
    std::string text;
    if (!r.ReadString(text)) return false;
    out = std::move(text);
    return true;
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
    if (out.capacity() == 0) out.reserve(4);
    do {
        std::string text;
        if (!r.ReadString(text)) return;
        out.push_back(std::move(text));
    } while (r.TryReadFieldHeader(number));
}

void Append(ExtensionData& data, std::span<const uint8_t> raw) { data.insert(data.end(), raw.begin(), raw.end()); }

}  // namespace tvrprotocol::fieldcodec
