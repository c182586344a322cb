// Properties of every type of the key table, records and enumerations alike: written and
// read back unchanged, unknown fields kept and written after the known ones, a nested record
// met twice merged into the first, lists of numbers read alike in both forms.
//
// The types are walked at compile time over the type lists, each record over its field list
// (PropertyCases.h, RecordFiller.h), so a record added to the lists is covered without a line
// here; the checks themselves are written once, for records of any type.

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "protocol/TovarinProtoSerializer.h"
#include "ProtocolTestUtil.h"
#include "PropertyCases.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace {

const TovarinProtoSerializer SERIALIZER;

std::string Name(int32_t key) { return std::string(TovarinProtoSerializer::FullName(key)); }

// ---- The checks, once for all records.

struct Written {
    std::vector<uint8_t> bytes;
    WireError error;
};

Written Write(int32_t key, const std::shared_ptr<Message>& record) {
    WireWriter writer;
    SERIALIZER.Serialize(key, record, writer);
    return {writer.TakeBuffer(), writer.Error()};
}

// Writes a record that must write; empty bytes and a test failure otherwise.
std::vector<uint8_t> WriteOk(int32_t key, const std::shared_ptr<Message>& record, const char* what) {
    Written written = Write(key, record);
    if (!written.error.Ok()) {
        ADD_FAILURE() << Name(key) << ": " << what << " does not write: " << written.error.Message();
    }
    return std::move(written.bytes);
}

// Reads bytes as the type of key, into `into` when given; null and a test failure unless
// every byte reads as one record of exactly that type.
std::shared_ptr<Message> Read(int32_t key, std::span<const uint8_t> bytes, const char* what,
                              std::shared_ptr<Message> into = nullptr) {
    WireReader reader(bytes);
    const ProtoObject value = SERIALIZER.Deserialize(key, into, reader);
    if (!reader.Ok()) {
        ADD_FAILURE() << Name(key) << ": " << what << " does not read back: " << reader.Error().Message();
        return nullptr;
    }
    const auto* record = std::get_if<std::shared_ptr<Message>>(&value);
    if (record == nullptr || *record == nullptr || !reader.AtEnd()) {
        ADD_FAILURE() << Name(key) << ": " << what << " reads as no record, or not to its end";
        return nullptr;
    }
    if ((*record)->Key() != key || (into != nullptr && *record != into)) {
        ADD_FAILURE() << Name(key) << ": " << what << " reads as " << (*record)->WireName()
                      << (into != nullptr ? ", not into the record given" : "");
        return nullptr;
    }
    return *record;
}

void ExpectSame(int32_t key, const RecordOps& ops, const Message& expected, const Message& actual, const char* what) {
    std::string where;
    EXPECT_TRUE(ops.same(expected, actual, where)) << Name(key) << ": " << what << " differs at " << where;
}

std::shared_ptr<Message> Filled(const RecordOps& ops, const FillPlan& plan) {
    auto record = ops.make();
    ops.fill(*record, plan);
    return record;
}

// Writes the record, reads it back (into a new record and into one given) and writes it again.
void ExpectRoundTrip(int32_t key, const RecordOps& ops, const std::shared_ptr<Message>& record, const char* what) {
    const auto bytes = WriteOk(key, record, what);
    const auto encoded = SERIALIZER.Encode(*record);
    EXPECT_TRUE(encoded.Ok() && encoded.bytes == bytes) << Name(key) << ": " << what << " encodes otherwise";
    for (const bool given : {false, true}) {
        const auto read = Read(key, bytes, what, given ? ops.make() : nullptr);
        if (read == nullptr) continue;
        ExpectSame(key, ops, *record, *read, what);
        EXPECT_EQ(ToHex(WriteOk(key, read, what)), ToHex(bytes))
            << Name(key) << ": " << what << " writes otherwise again";
    }
}

void CheckRoundTrip(int32_t key, const RecordOps& ops) {
    const auto fresh = ops.make();
    if (ops.unwritable) {
        EXPECT_EQ(Write(key, fresh).error.Code(), WireErrorCode::Enumeration)
            << Name(key) << ": the default record, whose required enumeration names no member, writes";
    } else {
        ExpectRoundTrip(key, ops, fresh, "the default record");
    }
    ExpectRoundTrip(key, ops, Filled(ops, FillPlan::Full(1)), "the filled record");
}

// Unknown fields in front of, between and behind the known ones come back, in the order
// met, after all known fields; every nested record keeps its own.
void CheckUnknownFields(int32_t key, const RecordOps& ops) {
    const auto known = WriteOk(key, Filled(ops, FillPlan::Full(1)), "the filled record");
    const auto unknown = UnknownFieldsAround(ops.numbers);
    const auto expected = Joined({known, Joined(unknown)});
    const std::vector<uint8_t> inputs[] = {
        expected,
        Joined({unknown[0], unknown[1], known, unknown[2], unknown[3]}),
    };
    for (const auto& input : inputs) {
        const auto read = Read(key, input, "a record with unknown fields");
        if (read == nullptr) continue;
        const auto* kept = read->GetExtensionObject();
        EXPECT_TRUE(kept != nullptr && ToHex(*kept) == ToHex(Joined(unknown))) << Name(key) << ": unknown fields lost";
        EXPECT_EQ(ToHex(WriteOk(key, read, "a record with unknown fields")), ToHex(expected)) << Name(key);
    }

    auto everywhere = FillPlan::Full(1);
    everywhere.unknown = true;
    ExpectRoundTrip(key, ops, Filled(ops, everywhere), "the filled record with unknown fields in every record");
}

// A nested record field met twice: the fields of the second occurrence go on top of the
// record read for the first, its lists and bytes appended, its nested records merged in turn.
// The outer record so read equals the one read from a single occurrence of the merged record.
void CheckMerge(int32_t key, const RecordOps& outer, uint32_t number, const RecordOps& nested) {
    const auto input = [&](std::initializer_list<std::shared_ptr<Message>> occurrences) {
        WireWriter w;
        for (const auto& occurrence : occurrences) {
            const auto body = SERIALIZER.Encode(*occurrence);
            if (!body.Ok()) ADD_FAILURE() << occurrence->WireName() << " does not write: " << body.error.Message();
            w.WriteFieldHeader(number, WireType::LengthDelimited);
            w.WriteBytes(body.bytes);
        }
        return w.TakeBuffer();
    };
    const std::string what = "nested record " + std::to_string(number) + " met twice";
    const auto twice = Read(key, input({Filled(nested, FillPlan::Full(1)), Filled(nested, FillPlan::Partial(2))}),
                            what.c_str());
    const auto once = Read(key, input({Filled(nested, FillPlan::Merged(1, 2))}), "the merged record");
    if (twice != nullptr && once != nullptr) ExpectSame(key, outer, *once, *twice, what.c_str());
}

int CheckMerges(int32_t key, const RecordOps& ops) {
    for (const NestedField& field : ops.nested) CheckMerge(key, ops, field.number, field.ops());
    return static_cast<int>(ops.nested.size());
}

// Lists of numbers, written one field per element, read alike packed and partly packed.
int CheckPacked(int32_t key, const RecordOps& ops) {
    if (ops.numberLists == 0) return 0;
    const auto filled = Filled(ops, FillPlan::Full(1));

    // The rest of the record as its writer writes it, the lists in the forms under test.
    const auto rest = Filled(ops, FillPlan::Full(1));
    ops.clearLists(*rest);
    const auto restBytes = WriteOk(key, rest, "the filled record without its number lists");
    for (const ListForm form : {ListForm::Packed, ListForm::Mixed}) {
        WireWriter input;
        if (form == ListForm::Packed) input.AppendRaw(restBytes);
        ops.writeLists(input, *filled, form);
        if (form == ListForm::Mixed) input.AppendRaw(restBytes);
        const char* what = form == ListForm::Packed ? "packed lists" : "lists partly packed";
        if (const auto read = Read(key, input.Buffer(), what)) ExpectSame(key, ops, *filled, *read, what);
    }
    return ops.numberLists;
}

void CheckEnumeration(int32_t key, bool (*isMember)(int32_t)) {
    int members = 0;
    for (int32_t number = -64; number <= 256; ++number) {
        if (!isMember(number)) continue;
        ++members;
        WireWriter writer;
        SERIALIZER.Serialize(key, EnumValue{key, number}, writer);
        WireWriter expected;
        expected.WriteFieldHeader(1, WireType::Varint);
        expected.WriteInt32(number);
        EXPECT_TRUE(writer.Ok()) << Name(key) << " " << number << ": " << writer.Error().Message();
        EXPECT_EQ(ToHex(writer.Buffer()), ToHex(expected.Buffer())) << Name(key) << " " << number;

        // The reader of a bare value reads the number alone: its caller has read the key.
        WireReader reader(writer.Buffer());
        EXPECT_EQ(reader.ReadFieldHeader(), 1u);
        const ProtoObject read = SERIALIZER.Deserialize(key, {}, reader);
        const auto* value = std::get_if<EnumValue>(&read);
        ASSERT_NE(value, nullptr) << Name(key) << " " << number << ": " << reader.Error().Message();
        EXPECT_EQ(value->typeKey, key);
        EXPECT_EQ(value->number, number) << Name(key);
        EXPECT_TRUE(reader.AtEnd()) << Name(key) << " " << number;
    }
    EXPECT_GE(members, 2) << Name(key);
}

template <class Visit>
void ForEachCase(Visit visit) {
    for (const auto& slice : {CasesOfSlice<0>(), CasesOfSlice<1>(), CasesOfSlice<2>(), CasesOfSlice<3>()}) {
        for (const TypeCase& c : slice) {
            if (!c.wireName.empty()) visit(c, TovarinProtoSerializer::GetKeyImpl(*c.type));
        }
    }
}

TEST(Properties, EveryKeyWritesAndReadsBackEqual) {
    std::vector<int> covered(TovarinProtoSerializer::TYPE_COUNT);
    ForEachCase([&](const TypeCase& c, int32_t key) {
        ASSERT_TRUE(key >= 0 && key < TovarinProtoSerializer::TYPE_COUNT) << c.wireName << " has no key";
        EXPECT_EQ(TovarinProtoSerializer::WireName(key), c.wireName);
        EXPECT_EQ(TovarinProtoSerializer::IsEnumeration(key), c.record == nullptr) << c.wireName;
        ++covered[static_cast<size_t>(key)];
        if (c.record != nullptr) {
            CheckRoundTrip(key, c.record());
        } else {
            CheckEnumeration(key, c.isMember);
        }
    });
    for (int32_t key = 0; key < TovarinProtoSerializer::TYPE_COUNT; ++key) {
        EXPECT_EQ(covered[static_cast<size_t>(key)], 1) << "key " << key << " " << Name(key);
    }
}

// Records are made over memory that held other records: each must start exactly as one whose
// every byte was cleared first, which holds when every member is declared with its initial value.
// A decode's first record takes the place that the first record of the decode before it had.
TEST(Properties, RecordsMadeOverUsedMemoryStartAtTheirInitialValues) {
    int records = 0;
    ForEachCase([&](const TypeCase& c, int32_t key) {
        if (c.record == nullptr) return;
        const RecordOps& ops = c.record();
        const auto cleared = ops.makeCleared();
        const auto filled = WriteOk(key, Filled(ops, FillPlan::Full(1)), "the filled record");
        EXPECT_NE(Read(key, filled, "the filled record", nullptr), nullptr);
        const auto decoded = SERIALIZER.Decode(key, {});
        ASSERT_TRUE(decoded.Ok()) << Name(key) << ": " << decoded.error.Message();
        std::string where;
        EXPECT_TRUE(ops.same(*decoded.value, *cleared, where)) << Name(key) << " read from no bytes: " << where;
        where.clear();
        EXPECT_TRUE(ops.same(*ops.make(), *cleared, where)) << Name(key) << " made on the heap: " << where;
        ++records;
    });
    EXPECT_GT(records, 500);
}

TEST(Properties, UnknownFieldsComeBackAfterTheKnownOnes) {
    int records = 0;
    ForEachCase([&](const TypeCase& c, int32_t key) {
        if (c.record == nullptr) return;
        CheckUnknownFields(key, c.record());
        ++records;
    });
    EXPECT_EQ(records, TovarinProtoSerializer::TYPE_COUNT - 7) << "every record: all keys but the 7 enumerations";
}

TEST(Properties, NestedRecordMetTwiceMergesIntoTheFirst) {
    int fields = 0;
    ForEachCase([&](const TypeCase& c, int32_t key) {
        if (c.record != nullptr) fields += CheckMerges(key, c.record());
    });
    EXPECT_GT(fields, 0);
}

TEST(Properties, PackedAndUnpackedListsOfNumbersReadAlike) {
    int fields = 0;
    ForEachCase([&](const TypeCase& c, int32_t key) {
        if (c.record != nullptr) fields += CheckPacked(key, c.record());
    });
    EXPECT_GT(fields, 0);
}

}  // namespace
