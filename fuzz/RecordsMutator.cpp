#include "RecordsMutator.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <random>
#include <utility>

namespace recordsfuzz {

namespace {

constexpr int kMaxDepth = 8;
// Mutants made again when the codec refuses one.
constexpr int kTries = 12;
// One mutant in this many is the byte mutator's alone, decoded or not.
constexpr uint32_t kRawShare = 16;
constexpr size_t kPoolPerType = 8;
constexpr size_t kPoolTypes = 512;

// Only the shortest form is read as a varint: a block read as fields is then written back as
// it was (a block of other bytes that would read so is left a block).
bool ReadVarint(std::span<const uint8_t> data, size_t& pos, uint64_t& out) {
    out = 0;
    for (int shift = 0; shift < 64 && pos < data.size(); shift += 7) {
        const uint8_t b = data[pos++];
        out |= static_cast<uint64_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) return shift == 0 || b != 0;
    }
    return false;
}

void WriteVarint(uint64_t v, Bytes& out) {
    while (v >= 0x80) {
        out.push_back(static_cast<uint8_t>(v | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<uint8_t>(v));
}

}  // namespace

struct Mutator::Rng {
    std::minstd_rand engine;
    explicit Rng(uint32_t seed) : engine(seed == 0 ? 1 : seed) {}
    size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(engine() % n); }
    bool OneIn(size_t n) { return Below(n) == 0; }
};

Mutator::Mutator(ByteMutator bytes, Decodes decodes, KeyOf keyOf)
    : mBytes(std::move(bytes)), mDecodes(std::move(decodes)), mKeyOf(std::move(keyOf)) {}

bool Mutator::Parse(std::span<const uint8_t> data, std::vector<Field>& out, int depth) {
    out.clear();
    size_t pos = 0;
    while (pos < data.size()) {
        uint64_t key = 0;
        if (!ReadVarint(data, pos, key) || key == 0 || (key >> 3) > 0x1FFFFFFF) return false;
        Field f;
        f.number = static_cast<uint32_t>(key >> 3);
        f.type = static_cast<uint8_t>(key & 7);
        switch (f.type) {
            case 0:
                if (!ReadVarint(data, pos, f.value)) return false;
                break;
            case 1:
            case 5: {
                const size_t n = f.type == 1 ? 8 : 4;
                if (data.size() - pos < n) return false;
                for (size_t i = 0; i < n; ++i) f.value |= static_cast<uint64_t>(data[pos + i]) << (8 * i);
                pos += n;
                break;
            }
            case 2: {
                uint64_t n = 0;
                if (!ReadVarint(data, pos, n) || n > data.size() - pos) return false;
                f.bytes.assign(data.begin() + static_cast<std::ptrdiff_t>(pos), data.begin() + static_cast<std::ptrdiff_t>(pos + n));
                pos += n;
                // A block that reads whole as fields is taken for a sub-message (a text may too;
                // then the codec refuses what its changes make, and the mutant is made again).
                if (depth < kMaxDepth && !f.bytes.empty()) f.isMessage = Parse(f.bytes, f.sub, depth + 1) && !f.sub.empty();
                if (!f.isMessage) f.sub.clear();
                break;
            }
            default:
                return false;  // groups: the protocol has none
        }
        out.push_back(std::move(f));
    }
    return true;
}

void Mutator::Write(const std::vector<Field>& fields, Bytes& out) {
    for (const Field& f : fields) {
        WriteVarint((static_cast<uint64_t>(f.number) << 3) | f.type, out);
        switch (f.type) {
            case 0: WriteVarint(f.value, out); break;
            case 1:
            case 5:
                for (size_t i = 0, n = f.type == 1 ? 8 : 4; i < n; ++i) out.push_back(static_cast<uint8_t>(f.value >> (8 * i)));
                break;
            default: {
                Bytes body;
                if (f.isMessage)
                    Write(f.sub, body);
                else
                    body = f.bytes;
                WriteVarint(body.size(), out);
                out.insert(out.end(), body.begin(), body.end());
            }
        }
    }
}

bool Mutator::Mend(int32_t key, std::vector<Field>& fields, Rng& rng) {
    if (fields.empty()) return false;
    const size_t start = rng.Below(fields.size());
    for (size_t n = 0; n < std::min<size_t>(fields.size(), kTries); ++n) {
        std::vector<Field> fewer = fields;
        fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>((start + n) % fields.size()));
        Bytes body;
        Write(fewer, body);
        if (mDecodes(key, body)) {
            fields = std::move(fewer);
            return true;
        }
    }
    return false;
}

std::optional<std::vector<Mutator::Field>> Mutator::FromPool(int32_t key, Rng& rng) {
    auto it = std::find_if(mPool.begin(), mPool.end(), [&](const auto& e) { return e.first == key; });
    if (it == mPool.end() || it->second.empty()) return std::nullopt;
    std::vector<Field> fields;
    if (!Parse(it->second[rng.Below(it->second.size())], fields)) return std::nullopt;
    return fields;
}

void Mutator::Remember(int32_t key, std::span<const uint8_t> payload) {
    auto it = std::find_if(mPool.begin(), mPool.end(), [&](const auto& e) { return e.first == key; });
    if (it == mPool.end()) {
        if (mPool.size() >= kPoolTypes) return;
        mPool.emplace_back(key, std::vector<Bytes>());
        it = std::prev(mPool.end());
    }
    Bytes copy(payload.begin(), payload.end());
    if (std::find(it->second.begin(), it->second.end(), copy) != it->second.end()) return;
    if (it->second.size() >= kPoolPerType) it->second.erase(it->second.begin());
    it->second.push_back(std::move(copy));
}

bool Mutator::MutateFields(std::vector<Field>& fields, int32_t key, Rng& rng, size_t maxSize, int depth) {
    static const uint64_t kEdges[] = {0,          1,          2,          0x7F,       0x80,      0xFF,
                                      0x7FFF,     0x8000,     0xFFFF,     0x7FFFFFFF, 0x80000000, 0xFFFFFFFF,
                                      0x100000000, 1ull << 63, ~0ull,      ~0ull - 1};
    // A field of another input of the type, added: its lists grow, its fields get other values.
    if (depth == 0 && rng.OneIn(8)) {
        auto it = std::find_if(mPool.begin(), mPool.end(), [&](const auto& e) { return e.first == key; });
        if (it != mPool.end() && !it->second.empty()) {
            std::vector<Field> other;
            if (Parse(it->second[rng.Below(it->second.size())], other) && !other.empty()) {
                fields.push_back(other[rng.Below(other.size())]);
                return true;
            }
        }
    }
    if (fields.empty()) {
        // A field of some small number and kind, for a record that had none.
        Field f;
        f.number = 1 + static_cast<uint32_t>(rng.Below(12));
        f.type = rng.OneIn(2) ? 0 : 2;
        f.value = kEdges[rng.Below(std::size(kEdges))];
        if (f.type == 2) f.bytes = {'a'};
        fields.push_back(f);
        return true;
    }
    Field& f = fields[rng.Below(fields.size())];
    switch (rng.Below(10)) {
        case 0:
            // Repeated: a list grows by one (or a field given twice takes the later value).
            fields.push_back(Field(f));
            return true;
        case 1:
            if (fields.size() > 1) {
                fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(&f - fields.data()));
                return true;
            }
            break;
        case 2:
            if (fields.size() > 1) {
                std::swap(f, fields[rng.Below(fields.size())]);
                return true;
            }
            break;
        default: break;
    }
    if (f.isMessage && !rng.OneIn(4)) return MutateFields(f.sub, key, rng, maxSize, depth + 1);
    switch (f.type) {
        case 0:
            switch (rng.Below(4)) {
                case 0: f.value = kEdges[rng.Below(std::size(kEdges))]; break;
                case 1: f.value += 1 + rng.Below(3); break;
                case 2: f.value -= 1 + rng.Below(3); break;
                default: f.value = rng.Below(300); break;
            }
            return true;
        case 1:
        case 5: {
            // Floats and doubles: their edges (zero, one, NaN, infinity), or a bit flipped.
            static const uint64_t kFloats[] = {0, 0x3F800000, 0x7FC00000, 0x7F800000, 0xFF800000, 0x80000000};
            static const uint64_t kDoubles[] = {0, 0x3FF0000000000000, 0x7FF8000000000000, 0x7FF0000000000000};
            if (rng.OneIn(2))
                f.value = f.type == 5 ? kFloats[rng.Below(std::size(kFloats))] : kDoubles[rng.Below(std::size(kDoubles))];
            else
                f.value ^= 1ull << rng.Below(f.type == 5 ? 32 : 64);
            return true;
        }
        default: {
            // A text or a block of bytes: changed by the fuzzer's byte mutator, its room bounded.
            f.isMessage = false;
            f.sub.clear();
            const size_t size = f.bytes.size();
            const size_t room = std::min(maxSize, size + 64);
            if (room == 0) {
                f.bytes.clear();
                return true;
            }
            f.bytes.resize(room);
            f.bytes.resize(std::min(mBytes(f.bytes.data(), std::min(size, room), room), room));
            return true;
        }
    }
}

Bytes Mutator::Mutate(std::span<const uint8_t> input, size_t maxSize, uint32_t seed) {
    Rng rng(seed);
    ++mMade;
    const int32_t key = input.size() >= 2 ? mKeyOf(input) : -1;
    std::vector<Field> fields;
    const std::span<const uint8_t> payload = input.size() >= 2 ? input.subspan(2) : std::span<const uint8_t>();
    const bool parsed = key >= 0 && maxSize > 2 && Parse(payload, fields);
    const bool decodes = parsed && mDecodes(key, payload);
    if (decodes) Remember(key, payload);
    // An input the codec refuses (one the byte mutator made, kept by the fuzzer for what it
    // covered) is mended first, so that refusals do not breed refusals: a field whose removal
    // makes it decode goes, or else a decodable input of its type is taken in its place.
    const bool raw = rng.OneIn(kRawShare);
    bool structured = parsed;
    if (!raw && key >= 0 && maxSize > 2 && !decodes && !(parsed && Mend(key, fields, rng))) {
        if (std::optional<std::vector<Field>> pooled = FromPool(key, rng)) {
            fields = std::move(*pooled);
            structured = true;
        }
    }
    if (!structured || raw) {
        // The byte mutator alone: the two leading bytes go with it.
        Bytes out(input.begin(), input.end());
        out.resize(std::max<size_t>(maxSize, 1));
        out.resize(mBytes(out.data(), input.size(), maxSize));
        if (key >= 0 && out.size() >= 2 && mKeyOf(out) == key && mDecodes(key, std::span<const uint8_t>(out).subspan(2)))
            ++mDecodable;
        return out;
    }
    Bytes out;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        std::vector<Field> mutant = fields;
        const size_t steps = 1 + rng.Below(3);
        for (size_t s = 0; s < steps; ++s) MutateFields(mutant, key, rng, maxSize - 2, 0);
        out.assign(input.begin(), input.begin() + 2);
        Write(mutant, out);
        if (out.size() > maxSize) continue;
        if (mDecodes(key, std::span<const uint8_t>(out).subspan(2))) {
            ++mDecodable;
            return out;
        }
    }
    // Nothing decoded: the last mutant goes all the same (refused, as a hostile server's would be).
    if (out.size() > maxSize) out.resize(maxSize);
    return out;
}

Bytes Mutator::CrossOver(std::span<const uint8_t> a, std::span<const uint8_t> b, size_t maxSize, uint32_t seed) {
    Rng rng(seed);
    const int32_t key = a.size() >= 2 ? mKeyOf(a) : -1;
    std::vector<Field> first, second;
    if (key < 0 || b.size() < 2 || mKeyOf(b) != key || !Parse(a.subspan(2), first) || !Parse(b.subspan(2), second))
        return Mutate(a, maxSize, seed);
    ++mMade;
    for (const Field& f : second)
        if (rng.OneIn(2)) first.push_back(f);
    Bytes out(a.begin(), a.begin() + 2);
    Write(first, out);
    if (out.size() > maxSize) return Mutate(a, maxSize, seed);
    if (mDecodes(key, std::span<const uint8_t>(out).subspan(2))) ++mDecodable;
    return out;
}

}  // namespace recordsfuzz
