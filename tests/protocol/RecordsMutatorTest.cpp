// The records fuzz target's mutator (fuzz/RecordsMutator.h) on records of every type filled in
// full: the wire walk writes back exactly what it read, and most mutants are records of their
// input's type that the codec decodes, so that the fuzzer's runs reach the record handlers.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "RecordsMutator.h"
#include "protocol/PropertyCases.h"
#include "protocol/RecordFiller.h"
#include "protocol/TovarinProtoSerializer.h"
#include "protocol/wire/WireWriter.h"

namespace {

using recordsfuzz::Bytes;
using recordsfuzz::Mutator;
using tvrprotocol::TovarinProtoSerializer;

// The records target's choice of type: the first two bytes, the key plus one.
int32_t KeyOf(std::span<const uint8_t> input) {
    if (input.size() < 2) return -1;
    const auto choice = static_cast<uint32_t>(input[0] | (input[1] << 8));
    const int32_t key = static_cast<int32_t>(choice % (TovarinProtoSerializer::TYPE_COUNT + 2)) - 1;
    return key < TovarinProtoSerializer::TYPE_COUNT ? key : -1;
}

bool Decodes(int32_t key, std::span<const uint8_t> payload) { return TovarinProtoSerializer().Decode(key, payload).Ok(); }

// A stand-in for the fuzzer's byte mutator: a few bytes flipped or set, the size kept or cut.
struct ByteFlips {
    uint64_t state = 0x9E3779B97F4A7C15ull;
    uint64_t Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
    size_t operator()(uint8_t* data, size_t size, size_t maxSize) {
        if (size == 0) {
            data[0] = static_cast<uint8_t>(Next());
            return 1;
        }
        for (int i = 0, n = 1 + static_cast<int>(Next() % 3); i < n; ++i) data[Next() % size] ^= static_cast<uint8_t>(1u << (Next() % 8));
        if (Next() % 4 == 0 && size < maxSize) data[size++] = static_cast<uint8_t>(Next());
        return size;
    }
};

// An input of the records target: the record of that key filled in full, behind its key choice.
Bytes Input(int32_t key, const protocoltest::RecordOps& ops) {
    auto record = ops.make();
    ops.fill(*record, protocoltest::FillPlan::Full(1));
    tvrprotocol::WireWriter writer;
    TovarinProtoSerializer().Serialize(key, record, writer);
    Bytes out{static_cast<uint8_t>((key + 1) & 0xFF), static_cast<uint8_t>((key + 1) >> 8)};
    if (!writer.Ok()) return {};
    const Bytes body = writer.TakeBuffer();
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

TEST(RecordsMutator, MostMutantsOfEveryTypeDecodeAndKeepTheirType) {
    ByteFlips flips;
    Mutator mutator([&flips](uint8_t* d, size_t s, size_t m) { return flips(d, s, m); }, Decodes, KeyOf);
    size_t types = 0, walked = 0, mutants = 0, decodable = 0;
    for (int32_t key = 0; key < TovarinProtoSerializer::TYPE_COUNT; ++key) {
        const protocoltest::RecordOps* ops = protocoltest::RecordOpsOf(key);
        if (!ops) continue;
        const Bytes input = Input(key, *ops);
        if (input.size() < 2 || !Decodes(key, std::span<const uint8_t>(input).subspan(2))) continue;
        ++types;
        // The walk writes back the very bytes it read.
        std::vector<Mutator::Field> fields;
        ASSERT_TRUE(Mutator::Parse(std::span<const uint8_t>(input).subspan(2), fields)) << TovarinProtoSerializer::WireName(key);
        Bytes again(input.begin(), input.begin() + 2);
        Mutator::Write(fields, again);
        EXPECT_EQ(again, input) << TovarinProtoSerializer::WireName(key);
        walked += again == input ? 1 : 0;
        // A line of mutants, each made from the one before, as the fuzzer's corpus grows.
        Bytes current = input;
        for (uint32_t i = 0; i < 8; ++i) {
            const Bytes mutant = mutator.Mutate(current, 4096, static_cast<uint32_t>(key) * 131 + i);
            ++mutants;
            ASSERT_LE(mutant.size(), 4096u);
            if (mutant.size() >= 2 && KeyOf(mutant) == key && Decodes(key, std::span<const uint8_t>(mutant).subspan(2))) {
                ++decodable;
                current = mutant;
            }
        }
    }
    ASSERT_GT(types, 500u);
    EXPECT_EQ(walked, types);
    EXPECT_EQ(mutator.Made(), mutants);
    EXPECT_EQ(mutator.Decodable(), decodable) << "the mutator's own count is what decodes";
    EXPECT_GT(static_cast<double>(decodable) / static_cast<double>(mutants), 0.8)
        << decodable << " of " << mutants << " mutants decode";
    EXPECT_LT(decodable, mutants) << "some are left undecodable, so that the refusals stay covered";
}

// An input the codec refuses (the fuzzer keeps such a one for what it covered) is mended before it
// is changed, so that refusals do not breed refusals.
TEST(RecordsMutator, AnInputTheCodecRefusesIsMendedFirst) {
    ByteFlips flips;
    Mutator mutator([&flips](uint8_t* d, size_t s, size_t m) { return flips(d, s, m); }, Decodes, KeyOf);
    size_t refused = 0, decodable = 0;
    for (int32_t key = 0; key < TovarinProtoSerializer::TYPE_COUNT; key += 3) {
        const protocoltest::RecordOps* ops = protocoltest::RecordOpsOf(key);
        if (!ops) continue;
        const Bytes input = Input(key, *ops);
        std::vector<Mutator::Field> fields;
        if (input.size() < 2 || !Mutator::Parse(std::span<const uint8_t>(input).subspan(2), fields) || fields.empty()) continue;
        // Its first field given as another wire type than its own.
        fields.front().type = fields.front().type == 5 ? 1 : 5;
        Bytes broken(input.begin(), input.begin() + 2);
        Mutator::Write(fields, broken);
        if (Decodes(key, std::span<const uint8_t>(broken).subspan(2))) continue;
        for (uint32_t i = 0; i < 4; ++i) {
            const Bytes mutant = mutator.Mutate(broken, 4096, static_cast<uint32_t>(key) * 7 + i);
            ++refused;
            decodable += KeyOf(mutant) == key && Decodes(key, std::span<const uint8_t>(mutant).subspan(2)) ? 1 : 0;
        }
    }
    ASSERT_GT(refused, 200u);
    EXPECT_GT(static_cast<double>(decodable) / static_cast<double>(refused), 0.8) << decodable << " of " << refused;
}

TEST(RecordsMutator, ACrossOverOfOneTypeIsARecordOfThatType) {
    ByteFlips flips;
    Mutator mutator([&flips](uint8_t* d, size_t s, size_t m) { return flips(d, s, m); }, Decodes, KeyOf);
    size_t crossed = 0, decodable = 0;
    for (int32_t key = 0; key < TovarinProtoSerializer::TYPE_COUNT; key += 7) {
        const protocoltest::RecordOps* ops = protocoltest::RecordOpsOf(key);
        if (!ops) continue;
        const Bytes a = Input(key, *ops);
        if (a.size() < 2 || !Decodes(key, std::span<const uint8_t>(a).subspan(2))) continue;
        const Bytes b = mutator.Mutate(a, 4096, static_cast<uint32_t>(key));
        const Bytes c = mutator.CrossOver(a, b, 4096, static_cast<uint32_t>(key) + 1);
        ++crossed;
        ASSERT_GE(c.size(), 2u);
        EXPECT_EQ(KeyOf(c), key);
        decodable += Decodes(key, std::span<const uint8_t>(c).subspan(2)) ? 1 : 0;
    }
    ASSERT_GT(crossed, 50u);
    EXPECT_GT(static_cast<double>(decodable) / static_cast<double>(crossed), 0.8);
}

}  // namespace
