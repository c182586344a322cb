// Global: bytes of numbers and texts, and the small binary records of BinaryWriter and BinaryReader.
#include <cstring>
#include <iterator>

#include <utf8.h>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "protocol/wire/Utf8.h"

namespace client {

namespace {

// The code point, which the callers have made a valid one, written as UTF-8.
void AppendUtf8(std::string& out, uint32_t cp) { ::utf8::append(cp, std::back_inserter(out)); }

constexpr uint32_t kReplacement = 0xFFFD;

bool IsLeadSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsTrailSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// utfcpp converts the text; a surrogate without its partner, which it refuses, and a lone trailing
// byte each become one U+FFFD in the text's place.
std::string DecodeUtf16(std::string_view in, bool bigEndian) {
    std::u16string units(in.size() / 2, u'\0');
    for (size_t k = 0; k < units.size(); ++k) {
        const auto a = static_cast<uint8_t>(in[2 * k]), b = static_cast<uint8_t>(in[2 * k + 1]);
        units[k] = static_cast<char16_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
    }
    std::string out;
    out.reserve(units.size());
    auto run = units.begin();
    auto at = run;
    while (at != units.end()) {
        if (IsLeadSurrogate(*at) && at + 1 != units.end() && IsTrailSurrogate(at[1])) {
            at += 2;
        } else if (IsLeadSurrogate(*at) || IsTrailSurrogate(*at)) {
            ::utf8::utf16to8(run, at, std::back_inserter(out));
            AppendUtf8(out, kReplacement);
            run = ++at;
        } else {
            ++at;
        }
    }
    ::utf8::utf16to8(run, at, std::back_inserter(out));
    if (in.size() % 2 != 0) AppendUtf8(out, kReplacement);  // a lone trailing byte
    return out;
}

std::string DecodeUtf32(std::string_view in, bool bigEndian) {
    std::string out;
    size_t i = 0;
    for (; i + 3 < in.size(); i += 4) {
        uint32_t b0 = static_cast<uint8_t>(in[i]), b1 = static_cast<uint8_t>(in[i + 1]),
                 b2 = static_cast<uint8_t>(in[i + 2]), b3 = static_cast<uint8_t>(in[i + 3]);
        uint32_t cp = bigEndian ? (b0 << 24 | b1 << 16 | b2 << 8 | b3) : (b3 << 24 | b2 << 16 | b1 << 8 | b0);
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
        AppendUtf8(out, cp);
    }
    if (i < in.size()) AppendUtf8(out, kReplacement);
    return out;
}

}  // namespace

void BinaryWriter::WriteFloat(float v) {
    HOTFIX_VOID(BinaryWriter, WriteFloat, 0, v);
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    for (int i = 0; i < 4; ++i) mBytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

float BinaryReader::ReadFloat() {
    HOTFIX_FN(BinaryReader, ReadFloat, 0);
    if (mPos + 4 > mBytes.size()) {
        mOk = false;
        mPos = mBytes.size();
        return 0.0f;
    }
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(static_cast<uint8_t>(mBytes[mPos + i])) << (8 * i);
    mPos += 4;
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

uint8_t BinaryReader::ReadByte() {
    HOTFIX_FN(BinaryReader, ReadByte, 0);
    if (mPos >= mBytes.size()) {
        mOk = false;
        return 0;
    }
    return static_cast<uint8_t>(mBytes[mPos++]);
}

std::vector<uint8_t> Global::ToBytes(uint32_t num, int32_t size) {
    HOTFIX_STATIC_FN(Global, ToBytes, 0, num, size);
    if (size >= 5) Log::Assert(false);
    int n = size <= 0 ? 0 : (size > 4 ? 4 : size);
    std::vector<uint8_t> out(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) out[static_cast<size_t>(n - 1 - i)] = static_cast<uint8_t>((num >> (8 * i)) & 0xFF);
    return out;
}

std::string Global::Bytes2String(const std::string& bytes) {
    HOTFIX_STATIC_FN(Global, Bytes2String, 0, bytes);
    if (bytes.empty()) return {};
    auto starts = [&](std::initializer_list<uint8_t> bom) {
        if (bytes.size() < bom.size()) return false;
        size_t i = 0;
        for (uint8_t b : bom)
            if (static_cast<uint8_t>(bytes[i++]) != b) return false;
        return true;
    };
    std::string_view all(bytes);
    if (starts({0xEF, 0xBB, 0xBF})) return tvrprotocol::utf8::WellFormed(all.substr(3));
    if (starts({0xFF, 0xFE, 0x00, 0x00})) return DecodeUtf32(all.substr(4), false);
    if (starts({0x00, 0x00, 0xFE, 0xFF})) return DecodeUtf32(all.substr(4), true);
    if (starts({0xFF, 0xFE})) return DecodeUtf16(all.substr(2), false);
    if (starts({0xFE, 0xFF})) return DecodeUtf16(all.substr(2), true);
    return tvrprotocol::utf8::WellFormed(all);
}

void Global::Write(BinaryWriter* writer, engine::Vector3 v) {
    HOTFIX_STATIC_VOID(Global, Write, 0, writer, v);
    if (!writer) return;
    writer->WriteFloat(v.x);
    writer->WriteFloat(v.y);
    writer->WriteFloat(v.z);
}

void Global::Read(BinaryReader* reader, engine::Vector3& v) {
    HOTFIX_STATIC_VOID(Global, Read, 0, reader, v);
    v = engine::Vector3();
    if (!reader) return;
    v.x = reader->ReadFloat();
    v.y = reader->ReadFloat();
    v.z = reader->ReadFloat();
}

void Global::Write(BinaryWriter* writer, engine::Color color) {
    HOTFIX_STATIC_VOID(Global, Write, 1, writer, color);
    if (!writer) return;
    auto byte = [](float c) {
        float clamped = c < 0 ? 0 : (c > 1 ? 1 : c);
        return static_cast<uint8_t>(clamped * 255.0f);
    };
    writer->WriteByte(byte(color.r));
    writer->WriteByte(byte(color.g));
    writer->WriteByte(byte(color.b));
    writer->WriteByte(byte(color.a));
}

void Global::Read(BinaryReader* reader, engine::Color& color) {
    HOTFIX_STATIC_VOID(Global, Read, 1, reader, color);
    color = engine::Color::black();
    if (!reader) return;
    auto unit = [](uint8_t b) {
        float v = static_cast<float>(b) / 255.0f;
        return v < 0 ? 0 : (v > 1 ? 1 : v);
    };
    color.r = unit(reader->ReadByte());
    color.g = unit(reader->ReadByte());
    color.b = unit(reader->ReadByte());
    color.a = unit(reader->ReadByte());
}

}  // namespace client
