#pragma once
// The records target's mutator: an input is two bytes that choose the record type and the
// record's payload, and a mutant is made, where it can be, as a record of the same type that the
// codec decodes, so that the fuzzer spends its runs in the record handlers rather than on the
// decoder's refusal. The payload is taken apart into its wire fields (sub-messages recursively),
// one to three of them are changed (a number set to an edge or a near value, a text or a block of
// bytes changed by the fuzzer's own byte mutator, a field repeated, dropped, swapped with another
// or taken from another input of the type), and it is written back with its lengths made right.
// A mutant the codec refuses is made again, a few times; an input the codec refuses is mended
// first (a field dropped, or a decodable input of the type taken instead); a small share of the
// mutants is left to the byte mutator alone, so that the refusals stay covered.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace recordsfuzz {

using Bytes = std::vector<uint8_t>;
// The fuzzer's byte mutator: changes data[0, size) in place, at most maxSize bytes, and gives the
// new size.
using ByteMutator = std::function<size_t(uint8_t* data, size_t size, size_t maxSize)>;
// Whether the payload decodes as a record of the type of `key`.
using Decodes = std::function<bool(int32_t key, std::span<const uint8_t> payload)>;
// The record type an input's first two bytes choose (-1 for none).
using KeyOf = std::function<int32_t(std::span<const uint8_t> input)>;

class Mutator {
public:
    Mutator(ByteMutator bytes, Decodes decodes, KeyOf keyOf);

    // A mutant of `input` of at most maxSize bytes.
    Bytes Mutate(std::span<const uint8_t> input, size_t maxSize, uint32_t seed);
    // Two inputs of one type: the fields of the first with some of the second's (a record and
    // its merge); of two types, a mutant of the first.
    Bytes CrossOver(std::span<const uint8_t> a, std::span<const uint8_t> b, size_t maxSize, uint32_t seed);

    // Mutants made, and those of them the codec decodes.
    uint64_t Made() const { return mMade; }
    uint64_t Decodable() const { return mDecodable; }

    // The wire fields of a payload; public for the tests of the mutator itself.
    struct Field {
        uint32_t number = 0;
        uint8_t type = 0;       // the wire type
        uint64_t value = 0;     // a varint's or fixed number's value
        Bytes bytes;            // a length-delimited field's contents
        std::vector<Field> sub;  // the same, read as a message, when it reads as one
        bool isMessage = false;
    };
    static bool Parse(std::span<const uint8_t> data, std::vector<Field>& out, int depth = 0);
    static void Write(const std::vector<Field>& fields, Bytes& out);

private:
    struct Rng;
    bool MutateFields(std::vector<Field>& fields, int32_t key, Rng& rng, size_t maxSize, int depth);
    // A field dropped so that the fields decode, where one does (true).
    bool Mend(int32_t key, std::vector<Field>& fields, Rng& rng);
    // The fields of a decodable input of the type seen before, if any.
    std::optional<std::vector<Field>> FromPool(int32_t key, Rng& rng);
    void Remember(int32_t key, std::span<const uint8_t> payload);

    ByteMutator mBytes;
    Decodes mDecodes;
    KeyOf mKeyOf;
    // A few decodable payloads per type, for fields taken from another input.
    std::vector<std::pair<int32_t, std::vector<Bytes>>> mPool;
    uint64_t mMade = 0;
    uint64_t mDecodable = 0;
};

}  // namespace recordsfuzz
