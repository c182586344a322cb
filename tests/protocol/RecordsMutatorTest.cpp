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

// Every `step`th record type, as the filled input of each that decodes.
template <class F>
void ForEachFilledInput(int32_t step, F&& f) {
    for (int32_t key = 0; key < TovarinProtoSerializer::TYPE_COUNT; key += step) {
        const protocoltest::RecordOps* ops = protocoltest::RecordOpsOf(key);
        if (!ops) continue;
        const Bytes input = Input(key, *ops);
        if (input.size() >= 2 && Decodes(key, std::span<const uint8_t>(input).subspan(2))) f(key, input);
    }
}

bool DecodesAs(int32_t key, const Bytes& input) {
    return input.size() >= 2 && KeyOf(input) == key && Decodes(key, std::span<const uint8_t>(input).subspan(2));
}

class RecordsMutatorTest : public ::testing::Test {
protected:
    ByteFlips mFlips;
    Mutator mMutator{[this](uint8_t* d, size_t s, size_t m) { return mFlips(d, s, m); }, Decodes, KeyOf};
};

TEST_F(RecordsMutatorTest, MostMutantsOfEveryTypeDecodeAndKeepTheirType) {
    Mutator& mutator = mMutator;
    size_t types = 0, walked = 0, mutants = 0, decodable = 0;
    ForEachFilledInput(1, [&](int32_t key, const Bytes& input) {
        ++types;
        // The walk writes back the very bytes it read.
        std::vector<Mutator::Field> fields;
        EXPECT_TRUE(Mutator::Parse(std::span<const uint8_t>(input).subspan(2), fields)) << TovarinProtoSerializer::WireName(key);
        Bytes again(input.begin(), input.begin() + 2);
        Mutator::Write(fields, again);
        EXPECT_EQ(again, input) << TovarinProtoSerializer::WireName(key);
        walked += again == input ? 1 : 0;
        // A line of mutants, each made from the one before, as the fuzzer's corpus grows.
        Bytes current = input;
        for (uint32_t i = 0; i < 8; ++i) {
            const Bytes mutant = mutator.Mutate(current, 4096, static_cast<uint32_t>(key) * 131 + i);
            ++mutants;
            EXPECT_LE(mutant.size(), 4096u);
            if (DecodesAs(key, mutant)) {
                ++decodable;
                current = mutant;
            }
        }
    });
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
TEST_F(RecordsMutatorTest, AnInputTheCodecRefusesIsMendedFirst) {
    size_t refused = 0, decodable = 0;
    ForEachFilledInput(3, [&](int32_t key, const Bytes& input) {
        std::vector<Mutator::Field> fields;
        if (!Mutator::Parse(std::span<const uint8_t>(input).subspan(2), fields) || fields.empty()) return;
        // Its first field given as another wire type than its own.
        fields.front().type = fields.front().type == 5 ? 1 : 5;
        Bytes broken(input.begin(), input.begin() + 2);
        Mutator::Write(fields, broken);
        if (DecodesAs(key, broken)) return;
        for (uint32_t i = 0; i < 4; ++i) {
            ++refused;
            decodable += DecodesAs(key, mMutator.Mutate(broken, 4096, static_cast<uint32_t>(key) * 7 + i)) ? 1 : 0;
        }
    });
    ASSERT_GT(refused, 200u);
    EXPECT_GT(static_cast<double>(decodable) / static_cast<double>(refused), 0.8) << decodable << " of " << refused;
}

TEST_F(RecordsMutatorTest, ACrossOverOfOneTypeIsARecordOfThatType) {
    size_t crossed = 0, decodable = 0;
    ForEachFilledInput(7, [&](int32_t key, const Bytes& a) {
        const Bytes b = mMutator.Mutate(a, 4096, static_cast<uint32_t>(key));
        const Bytes c = mMutator.CrossOver(a, b, 4096, static_cast<uint32_t>(key) + 1);
        ++crossed;
        EXPECT_EQ(KeyOf(c), key);
        decodable += DecodesAs(key, c) ? 1 : 0;
    });
    ASSERT_GT(crossed, 50u);
    EXPECT_GT(static_cast<double>(decodable) / static_cast<double>(crossed), 0.8);
}

}  // namespace
