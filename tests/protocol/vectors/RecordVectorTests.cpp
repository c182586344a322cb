// The runner of the record case tables (RecordVectors.h): every case of a table becomes one
// test per side it checks, all through the dispatch by key.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "protocol/PropertyCases.h"
#include "protocol/TovarinProtoSerializer.h"
#include "protocol/vectors/RecordVectors.h"
#include "support/ByteVectors.h"

using namespace tvrprotocol;

namespace protocoltest {

namespace {

// Each case is copied at registration and bound to one or two Expect functions chosen by its kind.
// When a test runs, its function builds records through Build, sends bytes or records through the
// shared Serializer under the key KeyOf takes from the case's type, and compares hex texts and
// records. The Expect functions return void because a failed ASSERT leaves the function it stands
// in; since each one is a whole test body, that ends the test.
int32_t KeyOf(const RecordCase& c) { return TovarinProtoSerializer::GetKeyImpl(*c.type); }

// A new record of the case's type, filled; null (and a failure) outside the table.
std::shared_ptr<Message> Build(const RecordCase& c, const RecordFill& fill) {
    const RecordOps* ops = RecordOpsOf(KeyOf(c));
    if (ops == nullptr) {
        // A fatal assertion cannot be used in a function that returns a value, so this records the
        // failure and the null return lets the caller's ASSERT_NE stop the test.
        ADD_FAILURE() << "no record of the type table: " << c.type->name();
        return nullptr;
    }
    auto record = ops->make();
    // An empty fill does nothing when called, so a case with a null fill keeps the record as
    // make() left it.
    fill(*record);
    return record;
}

// A record without an extension object gives empty text instead of a null dereference.
std::string UnknownHex(const Message& record) {
    const auto* data = record.GetExtensionObject();
    return data == nullptr ? "" : ToHex(*data);
}

// RecordDifference returns empty text for equal records, so comparing with "" makes a failure
// print the path where they differ.
void ExpectSame(const Message& expected, const Message& actual) {
    EXPECT_EQ(RecordDifference(expected, actual), "")
        << "in " << expected.WireName() << ", unknown fields included";
}

void ExpectWrites(const RecordCase& c) {
    const auto record = Build(c, c.make);
    ASSERT_NE(record, nullptr);
    // EncodeHex is given the record alone, while the reading checks pass the key of the case's
    // type. This ties the two together.
    ASSERT_EQ(record->Key(), KeyOf(c));
    EXPECT_EQ(EncodeHex(*record), NormalHex(c.bytes));
}

void ExpectReadsBack(const RecordCase& c) {
    // ReadsAs replaces the built record as the expectation, for records whose bytes cannot bring
    // back what was built, such as null strings.
    const auto expected = Build(c, c.readsAs ? c.readsAs : c.make);
    ASSERT_NE(expected, nullptr);
    // The case's own bytes come first, then the inputs added by AlsoReads; each must read to the
    // same record.
    std::vector<std::string> inputs{c.bytes};
    inputs.insert(inputs.end(), c.alsoReads.begin(), c.alsoReads.end());
    for (const auto& input : inputs) {
        SCOPED_TRACE("input: " + input);
        const auto bytes = FromHex(input);
        const auto result = Serializer().Decode(KeyOf(c), bytes);
        // A failure here ends the whole test, so later inputs are not tried.
        ASSERT_TRUE(result.Ok()) << result.error.Message();
        ASSERT_NE(result.value, nullptr);
        ExpectSame(*expected, *result.value);
        // Skipped when unknown fields are expected, since the record then needs its extension
        // object.
        if (!expected->HasExtensionObject()) {
            EXPECT_FALSE(result.value->HasExtensionObject())
                << "nothing is created for a record without unknown fields";
        }
        // Compared with the case's bytes, not with the input: a record read from an AlsoReads
        // input must still write the normal form. For example, 08 07 read as a recipe removal
        // writes 10 00 08 07.
        EXPECT_EQ(EncodeHex(*result.value), NormalHex(c.bytes));
    }
}

// A null from Build is passed on, so callers have to check the result before using it.
std::shared_ptr<Message> Expected(const RecordCase& c) {
    auto expected = Build(c, c.make);
    // The bytes named by KeepsUnknown replace any unknown fields the fill has set. Empty text is
    // skipped, which leaves the record just as the fill built it.
    if (expected != nullptr && c.unknown && !FromHex(*c.unknown).empty()) {
        *expected->GetExtensionObject(true) = FromHex(*c.unknown);
    }
    return expected;
}

void ExpectReads(const RecordCase& c) {
    const auto expected = Expected(c);
    ASSERT_NE(expected, nullptr);
    const auto bytes = FromHex(c.bytes);
    const auto result = Serializer().Decode(KeyOf(c), bytes);
    ASSERT_TRUE(result.Ok()) << result.error.Message();
    ASSERT_NE(result.value, nullptr);
    ExpectSame(*expected, *result.value);
    // An unset optional means the case made no claim, so this and the next check run only when
    // asked for.
    if (c.unknown) {
        EXPECT_EQ(UnknownHex(*result.value), NormalHex(*c.unknown));
    }
    if (c.rewritten) {
        EXPECT_EQ(EncodeHex(*result.value), NormalHex(*c.rewritten));
    }
}

// Decode hands out a record of its own, so this check calls Deserialize with a record already
// filled by the case's into step.
void ExpectReadsInto(const RecordCase& c) {
    const auto expected = Expected(c);
    const auto into = Build(c, c.into);
    ASSERT_NE(expected, nullptr);
    ASSERT_NE(into, nullptr);
    const auto bytes = FromHex(c.bytes);
    WireReader reader(bytes);
    const ProtoObject read = Serializer().Deserialize(KeyOf(c), into, reader);
    ASSERT_TRUE(reader.Ok()) << reader.Error().Message();
    // get_if gives null when the result holds something other than a record, which the next line
    // turns into a test failure.
    const auto* filled = std::get_if<std::shared_ptr<Message>>(&read);
    ASSERT_NE(filled, nullptr);
    // Compares addresses: a new record with equal contents would not do.
    EXPECT_EQ(filled->get(), into.get()) << "the record given is the one filled";
    // Members the input does not mention must keep their held values. With type 1 and value 50
    // held, input that sets only the value to 60 must leave type 1 in place.
    ExpectSame(*expected, *into);
    if (c.rewritten) {
        EXPECT_EQ(EncodeHex(*into), NormalHex(*c.rewritten));
    }
}

// Tests both ways of writing: Serialize leaves its partial output in the writer, where it can be
// inspected, while Encode must return the same error code and no bytes.
void ExpectWriteFails(const RecordCase& c) {
    const auto record = Build(c, c.make);
    ASSERT_NE(record, nullptr);
    WireWriter writer;
    Serializer().Serialize(KeyOf(c), record, writer);
    ASSERT_FALSE(writer.Ok()) << "wrote " << ToHex(writer.Buffer());
    EXPECT_EQ(writer.Error().Code(), c.code) << writer.Error().Message();
    if (!c.message.empty()) {
        EXPECT_EQ(writer.Error().Message(), c.message);
    }
    // These are the bytes that were already out when the writer stopped, so they show how far it
    // got.
    if (c.written) {
        EXPECT_EQ(ToHex(writer.Buffer()), NormalHex(*c.written));
    }
    const auto encoded = Serializer().Encode(*record);
    EXPECT_FALSE(encoded.Ok());
    EXPECT_EQ(encoded.error.Code(), c.code) << encoded.error.Message();
    EXPECT_TRUE(encoded.bytes.empty()) << "a failed message hands out no bytes";
}

void ExpectReadFails(const RecordCase& c) {
    const auto bytes = FromHex(c.bytes);
    const auto result = Serializer().Decode(KeyOf(c), bytes);
    ASSERT_FALSE(result.Ok());
    // Fields read before the error must not reach the caller.
    EXPECT_EQ(result.value, nullptr) << "no half record is handed out";
    EXPECT_EQ(result.error.Code(), c.code) << result.error.Message();
    if (!c.message.empty()) {
        EXPECT_EQ(result.error.Message(), c.message);
    }
}

// A bare enumeration value: written as field 1; a number that names no member fails after
// the key.
void ExpectEnumWrites(const RecordCase& c) {
    const int32_t key = KeyOf(c);
    ASSERT_TRUE(TovarinProtoSerializer::IsEnumeration(key)) << c.type->name();
    WireWriter writer;
    Serializer().Serialize(key, EnumValue{key, c.number}, writer);
    // Checked for failures as well: NoMember sets the expected bytes to 08, the key alone, because
    // the number is refused after the key has been written.
    EXPECT_EQ(ToHex(writer.Buffer()), NormalHex(c.bytes));
    if (c.member) {
        EXPECT_TRUE(writer.Ok()) << writer.Error().Message();
    } else {
        EXPECT_EQ(writer.Error().Code(), WireErrorCode::Enumeration);
        EXPECT_EQ(writer.Error().Message(), "No wire-value is mapped to the enum " +
                                                std::string(TovarinProtoSerializer::FullName(key)) + "." +
                                                std::to_string(c.number) + " at position 1");
    }
}

// Read as the number alone, its caller having read the key.
void ExpectEnumReads(const RecordCase& c) {
    const int32_t key = KeyOf(c);
    ASSERT_TRUE(TovarinProtoSerializer::IsEnumeration(key)) << c.type->name();
    // The input is built with the writer's primitives because Serialize would refuse a number that
    // names no member.
    WireWriter input;
    input.WriteFieldHeader(1, WireType::Varint);
    input.WriteInt32(c.number);
    const auto bytes = input.TakeBuffer();
    WireReader reader(bytes);
    // Moves the reader past the key to the number, where the enumeration read has to start.
    ASSERT_EQ(reader.ReadFieldHeader(), 1u);
    // The empty argument stands where ExpectReadsInto passes a record; an enumeration value has
    // none to fill.
    const ProtoObject read = Serializer().Deserialize(key, {}, reader);
    if (c.member) {
        ASSERT_TRUE(reader.Ok()) << reader.Error().Message();
        const auto* value = std::get_if<EnumValue>(&read);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->typeKey, key);
        EXPECT_EQ(value->number, c.number);
        // The number must be used up exactly, with no bytes left over.
        EXPECT_EQ(reader.Position(), bytes.size());
    } else {
        EXPECT_TRUE(std::holds_alternative<std::monostate>(read));
        EXPECT_EQ(reader.Error().Code(), WireErrorCode::Enumeration);
        EXPECT_EQ(reader.Error().Message(), "No " + std::string(TovarinProtoSerializer::FullName(key)) +
                                                " enum is mapped to the wire-value " + std::to_string(c.number));
    }
}

}  // namespace

bool RegisterRecordCases(const char* prefix, const char* suite, std::span<const RecordCase> cases,
                         const char* file, int line) {
    const std::string suiteName = std::string(prefix) + "/" + suite;
    for (const RecordCase& original : cases) {
        // The tests run after registration, so each holds a shared copy of its case and does not
        // depend on the table. The two tests of a Vector or EnumPair case share one copy.
        const auto c = std::make_shared<const RecordCase>(original);
        // This lambda may capture by reference because it is called only within the loop pass. The
        // inner one is stored for later and so captures c and check by value.
        const auto add = [&](const char* test, void (*check)(const RecordCase&)) {
            testsupport::RegisterCase(suiteName, std::string(test) + "/" + c->name, file, line,
                                      [c, check] { check(*c); });
        };
        // A new CaseKind needs a branch here; without one its cases would register no test.
        switch (c->kind) {
            case CaseKind::Vector:
                add("Writes", &ExpectWrites);
                add("ReadsBack", &ExpectReadsBack);
                break;
            case CaseKind::Read:
                add("Reads", &ExpectReads);
                break;
            case CaseKind::ReadInto:
                add("ReadsInto", &ExpectReadsInto);
                break;
            case CaseKind::WriteFailure:
                add("FailsToWrite", &ExpectWriteFails);
                break;
            case CaseKind::ReadFailure:
                add("FailsToRead", &ExpectReadFails);
                break;
            case CaseKind::EnumPair:
                add("Writes", &ExpectEnumWrites);
                add("Reads", &ExpectEnumReads);
                break;
        }
    }
    return true;
}

}  // namespace protocoltest
