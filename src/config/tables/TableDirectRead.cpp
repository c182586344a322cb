#include "config/tables/TableDirectRead.h"

#include <bit>
#include <cstring>
#include <memory>

#include "protocol/wire/ShortText.h"
#include "protocol/wire/Varint.h"
#include "protocol/wire/WireFormat.h"

namespace tvrtemplate::direct {

namespace {

// Where the reading stands: p at the value of the field whose key starts at key; end the end
// of the block, input the end of the bytes that may be looked at. The key is the column's, in
// the wire type of its common form.
struct Bytes {
    const uint8_t* p;
    const uint8_t* end;
    const uint8_t* input;
    const uint8_t* key;
    size_t keyLength;
};

// A key of one or two bytes at p (p < end): its length, or 0. The column's expected key tells
// whether it is one to read here (field 0, other wire types and unknown numbers match none).
size_t Key(const uint8_t* p, const uint8_t* end, uint32_t& key) {
    uint32_t k = p[0];
    size_t n = 1;
    if (k >= 0x80) {
        if (end - p < 2 || p[1] >= 0x80) return 0;
        k = (k & 0x7fu) | (static_cast<uint32_t>(p[1]) << 7);
        n = 2;
    }
    key = k;
    return n;
}

// The shared read, in a function of its own here for the lists: inlined into each of the row
// loop's reads it made the loop slower. The loop's own read of a number takes it in line.
size_t UInt32At(const uint8_t* p, const uint8_t* end, const uint8_t* input, uint32_t& value) {
    return tvrprotocol::varint::UInt32At(p, end, input, value);
}

// The shared text check, in line: its common case, a short text, is a few instructions.
[[gnu::always_inline]] inline bool TextAt(const uint8_t* p, const uint8_t* end, const uint8_t* input,
                                          const uint8_t*& text, size_t& length) {
    return tvrprotocol::shorttext::At(p, end, input, text, length);
}

// Whether the bytes at p repeat the key of b.
bool RepeatsKey(const Bytes& b, const uint8_t* p) {
    if (static_cast<size_t>(b.end - p) < b.keyLength || p[0] != b.key[0]) return false;
    return b.keyLength == 1 || p[1] == b.key[1];
}

// Each read: true when it took the field (b.p then after it), false when it left it.
bool Read(Bytes& b, uint32_t& out) {
    uint32_t v = 0;
    const size_t n = UInt32At(b.p, b.end, b.input, v);
    if (n == 0) return false;
    out = v;
    b.p += n;
    return true;
}

bool Read(Bytes& b, float& out) {
    if (b.end - b.p < 4) return false;
    uint32_t bits = 0;
    std::memcpy(&bits, b.p, 4);
    out = std::bit_cast<float>(bits);
    b.p += 4;
    return true;
}

bool Read(Bytes& b, std::string& out) {
    const uint8_t* text = nullptr;
    size_t length = 0;
    if (!TextAt(b.p, b.end, b.input, text, length)) return false;
    const char* chars = reinterpret_cast<const char*>(text);
    if (tvrprotocol::shorttext::CopiesShort(text, length, b.input)) {
        // A copy of a length known here goes in line, where a call of memcpy cost more; made in
        // the member's place, not moved there from a string of its own.
        std::destroy_at(&out);
        std::construct_at(&out, chars, tvrprotocol::shorttext::SHORT_COPY);
        out.erase(length);
    } else if (length > out.capacity()) {
        // A new string holds just the text; assigning to a short one would double its room.
        out = std::string(chars, length);
    } else {
        out.assign(chars, length);
    }
    b.p = text + length;
    return true;
}

bool Read(Bytes& b, NullableString& out) {
    const uint8_t* text = nullptr;
    size_t length = 0;
    if (!TextAt(b.p, b.end, b.input, text, length)) return false;
    const char* chars = reinterpret_cast<const char*>(text);
    if (tvrprotocol::shorttext::CopiesShort(text, length, b.input)) {
        out.emplace(chars, tvrprotocol::shorttext::SHORT_COPY);
        out->erase(length);
    } else if (out) {
        out->assign(chars, length);
    } else {
        out.emplace(chars, length);
    }
    b.p = text + length;
    return true;
}

// Numbers, one field per element: the elements that follow each other under the key, gathered
// and appended in runs, so that a list of up to a run's length takes one allocation of its size.
// Stops before the first element it cannot read, which the reader then takes up.
template <class V>
bool ReadNumbers(Bytes& b, std::vector<V>& out) {
    constexpr size_t RUN = 32;
    V run[RUN];
    size_t count = 0;
    const uint8_t* next = b.p;  // the value of the element to read
    const uint8_t* taken = b.key;  // just after the last element read
    for (;;) {
        Bytes element = b;
        element.p = next;
        V v{};
        if (!Read(element, v)) break;
        if (count == RUN) {
            out.insert(out.end(), run, run + count);
            count = 0;
        }
        run[count++] = v;
        taken = element.p;
        if (!RepeatsKey(b, taken)) break;
        next = taken + b.keyLength;
    }
    if (taken == b.key) return false;
    out.insert(out.end(), run, run + count);
    b.p = taken;
    return true;
}

bool Read(Bytes& b, std::vector<uint32_t>& out) { return ReadNumbers(b, out); }
bool Read(Bytes& b, std::vector<float>& out) { return ReadNumbers(b, out); }

// Texts, one field per element: room for the run counted first, as the reader does.
bool Read(Bytes& b, std::vector<std::string>& out) {
    size_t count = 0;
    for (const uint8_t* q = b.p;;) {
        if (q >= b.end || q[0] >= 0x80 || q[0] >= static_cast<size_t>(b.end - q)) break;
        ++count;
        q += 1 + q[0];
        if (!RepeatsKey(b, q)) break;
        q += b.keyLength;
    }
    if (count == 0) return false;
    if (out.capacity() - out.size() < count)
        out.reserve(out.size() + count > 2 * out.capacity() ? out.size() + count : 2 * out.capacity());
    const uint8_t* next = b.p;
    const uint8_t* taken = b.key;
    for (;;) {
        const uint8_t* text = nullptr;
        size_t length = 0;
        if (!TextAt(next, b.end, b.input, text, length)) break;
        if (tvrprotocol::shorttext::CopiesShort(text, length, b.input)) {
            out.emplace_back(reinterpret_cast<const char*>(text), tvrprotocol::shorttext::SHORT_COPY).erase(length);
        } else {
            out.emplace_back(reinterpret_cast<const char*>(text), length);
        }
        taken = text + length;
        if (!RepeatsKey(b, taken)) break;
        next = taken + b.keyLength;
    }
    if (taken == b.key) return false;
    b.p = taken;
    return true;
}

template <class M>
bool ReadAt(Bytes& b, char* member) {
    return Read(b, *reinterpret_cast<M*>(member));
}

}  // namespace

void ReadFields(void* row, const Slot* slots, size_t count, tvrprotocol::WireReader& r) {
    Bytes b{r.Unread(), r.BlockEnd(), r.InputEnd(), nullptr, 0};
    char* base = static_cast<char*>(row);
    while (b.p < b.end) {
        uint32_t key = 0;
        const size_t n = Key(b.p, b.end, key);
        const uint32_t number = key >> 3;
        if (n == 0 || number >= count) break;
        const Slot slot = slots[number];
        if (key != slot.key) break;
        b.key = b.p;
        b.keyLength = n;
        b.p += n;
        char* member = base + slot.offset;
        // Most columns are numbers: their test before the switch is mostly right where the
        // switch's jump would often go astray, as the kinds of a row's fields follow no pattern
        // once some of them are left out.
        if (slot.kind == Kind::UInt32) {
            uint32_t v = 0;
            const size_t taken = tvrprotocol::varint::UInt32At(b.p, b.end, b.input, v);
            if (taken == 0) {
                b.p = b.key;
                break;
            }
            std::memcpy(member, &v, sizeof v);
            b.p += taken;
            continue;
        }
        bool taken = false;
        switch (slot.kind) {
            case Kind::UInt32:
                taken = ReadAt<uint32_t>(b, member);
                break;
            case Kind::Float:
                taken = ReadAt<float>(b, member);
                break;
            case Kind::String:
                taken = ReadAt<std::string>(b, member);
                break;
            case Kind::Nullable:
                taken = ReadAt<NullableString>(b, member);
                break;
            case Kind::UInt32List:
                taken = ReadAt<std::vector<uint32_t>>(b, member);
                break;
            case Kind::FloatList:
                taken = ReadAt<std::vector<float>>(b, member);
                break;
            case Kind::StringList:
                taken = ReadAt<std::vector<std::string>>(b, member);
                break;
            case Kind::None:
                break;
        }
        if (!taken) {
            b.p = b.key;
            break;
        }
    }
    r.Consume(b.p);
}

}  // namespace tvrtemplate::direct
