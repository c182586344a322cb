#pragma once
// Tables of byte vectors for the records from PBAccompanyBuyTimesACK to PBShopBuyData.
//
// A vector is a record built in code and the bytes it writes. Both sides are checked: the record
// writes exactly those bytes, and the bytes (and any further input named for the case, such as a
// packed list) read back through the dispatch into a record whose every member, unknown fields
// included, is the expected one, and which writes the same bytes again. Records are compared
// through a description of all their members, so a member that is not written (a default, a
// null string) is checked on the read side as well.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "protocol/ProtocolTestUtil.h"
#include "protocol/messages/RoleMessages.h"

namespace protocoltest {

namespace describe {

template <class T>
struct IsList : std::false_type {};
template <class E, class A>
struct IsList<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsShared : std::false_type {};
template <class R>
struct IsShared<std::shared_ptr<R>> : std::true_type {};

template <class T>
void Record(std::ostream& os, const T& record);

template <class V>
void Value(std::ostream& os, const V& value) {
    if constexpr (std::is_same_v<V, bool>) {
        os << (value ? "true" : "false");
    } else if constexpr (std::is_same_v<V, float>) {
        // The bits tell -0.0 from 0.0 and keep a NaN equal to itself.
        os << value << "f(" << std::hex << std::bit_cast<uint32_t>(value) << std::dec << ")";
    } else if constexpr (std::is_enum_v<V>) {
        os << "enum " << static_cast<int64_t>(value);
    } else if constexpr (std::is_integral_v<V>) {
        os << +value;
    } else if constexpr (std::is_same_v<V, std::string>) {
        os << '"' << value << '"';
    } else if constexpr (std::is_same_v<V, tvrprotocol::NullableString>) {
        if (value) {
            Value(os, *value);
        } else {
            os << "null";
        }
    } else if constexpr (std::is_same_v<V, tvrprotocol::NullableBytes>) {
        if (value) {
            os << "bytes(" << ToHex(*value) << ")";
        } else {
            os << "null";
        }
    } else if constexpr (IsShared<V>::value) {
        if (value) {
            Record(os, *value);
        } else {
            os << "null";
        }
    } else if constexpr (IsList<V>::value) {
        os << '[';
        for (size_t i = 0; i < value.size(); ++i) {
            if (i != 0) os << ", ";
            Value(os, value[i]);
        }
        os << ']';
    } else {
        static_assert(sizeof(V) == 0, "a member kind the description does not know");
    }
}

template <class T, class... F>
void Fields(std::ostream& os, const T& record, tvrprotocol::FieldList<F...>*) {
    ((os << ' ' << F::kNumber << ':', Value(os, record.*(F::kMember))), ...);
}

template <class T>
void Record(std::ostream& os, const T& record) {
    if constexpr (std::is_base_of_v<tvrprotocol::Message, T>) {
        os << T::kWireName;
    }
    os << '{';
    Fields(os, record, static_cast<typename T::Fields*>(nullptr));
    if constexpr (std::is_base_of_v<tvrprotocol::Message, T>) {
        if (const auto* unknown = record.GetExtensionObject(); unknown != nullptr) {
            os << " unknown(" << ToHex(*unknown) << ")";
        }
    }
    os << " }";
}

}  // namespace describe

// Every member of the record, its retained unknown fields included, as one line of text.
template <class T>
std::string Describe(const T& record) {
    std::ostringstream os;
    describe::Record(os, record);
    return os.str();
}

// Sets the fields a record holds as unknown, as if read from those bytes.
inline void Retain(tvrprotocol::Message& record, const char* hex) {
    auto* unknown = record.GetExtensionObject(true);
    for (uint8_t byte : Hex(hex)) unknown->push_back(byte);
}

// One gained item, the element of most reward lists.
inline std::shared_ptr<tvrprotocol::PBItemDis> ItemDis(uint32_t category, uint32_t id, uint32_t num,
                                                       bool newItem = false) {
    auto item = std::make_shared<tvrprotocol::PBItemDis>();
    item->category = category;
    item->id = id;
    item->num = num;
    item->new_item = newItem;
    return item;
}

using RecordFactory = std::function<std::shared_ptr<tvrprotocol::Message>()>;
using RecordDescription = std::function<std::string(const tvrprotocol::Message&)>;

template <class T>
RecordFactory Factory(void (*fill)(T&)) {
    return [fill] {
        auto record = std::make_shared<T>();
        if (fill != nullptr) fill(*record);
        return std::shared_ptr<tvrprotocol::Message>(record);
    };
}

template <class T>
RecordDescription DescriptionOf() {
    return [](const tvrprotocol::Message& record) {
        if (typeid(record) != typeid(T)) return std::string("a record of another type: ") + typeid(record).name();
        return Describe(static_cast<const T&>(record));
    };
}

struct VectorCase {
    std::string name;
    RecordFactory make;            // the record built in code
    std::string bytes;             // what it writes
    std::vector<std::string> alsoReads;  // further input that reads to the same record
    RecordFactory reads;           // the record the bytes read as
    RecordDescription describe;
};

inline void PrintTo(const VectorCase& c, std::ostream* os) { *os << c.name; }

// Vector<PBFood>("name", [](auto& r) { r.num = 2; }, "08 00 10 02").AlsoReads("10 02 08 00")
template <class T>
class Vector {
public:
    using Fill = void (*)(T&);

    Vector(const char* name, Fill fill, const char* bytes) {
        mCase.name = name;
        mCase.make = Factory<T>(fill);
        mCase.reads = mCase.make;
        mCase.bytes = bytes;
        mCase.describe = DescriptionOf<T>();
    }
    // A fresh record.
    Vector(const char* name, const char* bytes) : Vector(name, nullptr, bytes) {}

    // Other input that reads to the same record and so writes the same bytes again.
    Vector AlsoReads(const char* input) && {
        mCase.alsoReads.emplace_back(input);
        return std::move(*this);
    }
    // The bytes read as this record, not as the one built: a member the bytes cannot carry
    // (a null string left out, a negative zero) comes back as its initial value.
    Vector ReadsAs(Fill fill) && {
        mCase.reads = Factory<T>(fill);
        return std::move(*this);
    }

    operator VectorCase() && { return std::move(mCase); }

private:
    VectorCase mCase;
};

inline void ExpectWrites(const VectorCase& c) {
    EXPECT_EQ(EncodeHex(*c.make()), ToHex(Hex(c.bytes)));
}

inline void ExpectReadsBack(const VectorCase& c) {
    const auto expected = c.reads();
    std::vector<std::string> inputs{c.bytes};
    inputs.insert(inputs.end(), c.alsoReads.begin(), c.alsoReads.end());
    for (const auto& input : inputs) {
        SCOPED_TRACE("input: " + input);
        const auto bytes = Hex(input);
        const auto result = tvrprotocol::TovarinProtoSerializer().Decode(expected->Key(), bytes);
        ASSERT_TRUE(result.Ok()) << result.error.Message();
        ASSERT_NE(result.value, nullptr);
        EXPECT_EQ(c.describe(*result.value), c.describe(*expected));
        EXPECT_EQ(EncodeHex(*result.value), ToHex(Hex(c.bytes)));
    }
}

// Bytes read into a record that already holds values.
struct MergeCase {
    std::string name;
    RecordFactory start;
    std::string input;
    RecordFactory expected;
    RecordDescription describe;
};

inline void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

template <class T>
MergeCase Merge(const char* name, void (*start)(T&), const char* input, void (*expected)(T&)) {
    return {name, Factory<T>(start), input, Factory<T>(expected), DescriptionOf<T>()};
}

inline void ExpectMerges(const MergeCase& c) {
    const auto record = c.start();
    const auto bytes = Hex(c.input);
    tvrprotocol::WireReader reader(bytes);
    const tvrprotocol::ProtoObject read =
        tvrprotocol::TovarinProtoSerializer().Deserialize(record->Key(), record, reader);
    ASSERT_TRUE(reader.Ok()) << reader.Error().Message();
    const auto* filled = std::get_if<std::shared_ptr<tvrprotocol::Message>>(&read);
    ASSERT_NE(filled, nullptr);
    EXPECT_EQ(filled->get(), record.get()) << "the record given is the one filled";
    EXPECT_EQ(c.describe(*record), c.describe(*c.expected()));
}

// A record that cannot be written: the writer fails and holds what it wrote before.
struct WriteFailureCase {
    std::string name;
    RecordFactory make;
    std::string written;
    tvrprotocol::WireErrorCode code;
    std::string message;  // empty: not checked
};

inline void PrintTo(const WriteFailureCase& c, std::ostream* os) { *os << c.name; }

template <class T>
WriteFailureCase WriteFails(const char* name, void (*fill)(T&), const char* written, tvrprotocol::WireErrorCode code,
                            const char* message = "") {
    return {name, Factory<T>(fill), written, code, message};
}

inline void ExpectWriteFails(const WriteFailureCase& c) {
    const auto record = c.make();
    tvrprotocol::WireWriter writer;
    tvrprotocol::TovarinProtoSerializer().Serialize(record->Key(), record, writer);
    ASSERT_FALSE(writer.Ok());
    EXPECT_EQ(writer.Error().Code(), c.code) << writer.Error().Message();
    if (!c.message.empty()) {
        EXPECT_EQ(writer.Error().Message(), c.message);
    }
    EXPECT_EQ(ToHex(writer.Buffer()), ToHex(Hex(c.written)));
    EXPECT_FALSE(tvrprotocol::TovarinProtoSerializer().Encode(*record).Ok());
}

// Input that cannot be read: an error and no record.
struct ReadFailureCase {
    std::string name;
    std::function<int32_t()> key;
    std::string input;
    tvrprotocol::WireErrorCode code;
    std::string message;  // empty: not checked
};

inline void PrintTo(const ReadFailureCase& c, std::ostream* os) { *os << c.name; }

template <class T>
ReadFailureCase ReadFails(const char* name, const char* input, tvrprotocol::WireErrorCode code,
                          const char* message = "") {
    return {name, tvrprotocol::GetKey<T>, input, code, message};
}

inline void ExpectReadFails(const ReadFailureCase& c) {
    const auto bytes = Hex(c.input);
    const auto result = tvrprotocol::TovarinProtoSerializer().Decode(c.key(), bytes);
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.value, nullptr);
    EXPECT_EQ(result.error.Code(), c.code) << result.error.Message();
    if (!c.message.empty()) {
        EXPECT_EQ(result.error.Message(), c.message);
    }
}

// A bare enumeration value through the dispatch: written as field 1, read as the number alone
// after its caller has taken the key. A number that names no member fails on both sides, on
// writing after the key.
struct EnumPairCase {
    std::string name;
    std::function<int32_t()> key;
    int32_t number;
    std::string bytes;  // what is written, up to the failure when there is one
    bool member;
};

inline void PrintTo(const EnumPairCase& c, std::ostream* os) { *os << c.name; }

template <class E>
EnumPairCase Member(const char* name, E value, const char* bytes) {
    return {name, tvrprotocol::GetKey<E>, static_cast<int32_t>(value), bytes, true};
}

template <class E>
EnumPairCase NoMember(const char* name, int32_t number) {
    return {name, tvrprotocol::GetKey<E>, number, "08", false};
}

inline void ExpectEnumWrites(const EnumPairCase& c) {
    const int32_t key = c.key();
    tvrprotocol::WireWriter writer;
    tvrprotocol::TovarinProtoSerializer().Serialize(key, tvrprotocol::EnumValue{key, c.number}, writer);
    EXPECT_EQ(ToHex(writer.Buffer()), ToHex(Hex(c.bytes)));
    if (c.member) {
        EXPECT_TRUE(writer.Ok()) << writer.Error().Message();
    } else {
        EXPECT_EQ(writer.Error().Code(), tvrprotocol::WireErrorCode::Enumeration);
        EXPECT_EQ(writer.Error().Message(), "No wire-value is mapped to the enum " +
                                                std::string(tvrprotocol::TovarinProtoSerializer::FullName(key)) + "." +
                                                std::to_string(c.number) + " at position 1");
    }
}

inline void ExpectEnumReads(const EnumPairCase& c) {
    const int32_t key = c.key();
    tvrprotocol::WireWriter input;
    input.WriteFieldHeader(1, tvrprotocol::WireType::Varint);
    input.WriteInt32(c.number);
    const auto bytes = input.TakeBuffer();
    tvrprotocol::WireReader reader(bytes);
    ASSERT_EQ(reader.ReadFieldHeader(), 1u);
    const tvrprotocol::ProtoObject read = tvrprotocol::TovarinProtoSerializer().Deserialize(key, {}, reader);
    if (c.member) {
        ASSERT_TRUE(reader.Ok()) << reader.Error().Message();
        const auto* value = std::get_if<tvrprotocol::EnumValue>(&read);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->typeKey, key);
        EXPECT_EQ(value->number, c.number);
        EXPECT_EQ(reader.Position(), bytes.size());
    } else {
        EXPECT_TRUE(std::holds_alternative<std::monostate>(read));
        EXPECT_EQ(reader.Error().Code(), tvrprotocol::WireErrorCode::Enumeration);
        EXPECT_EQ(reader.Error().Message(), "No " + std::string(tvrprotocol::TovarinProtoSerializer::FullName(key)) +
                                                " enum is mapped to the wire-value " + std::to_string(c.number));
    }
}

}  // namespace protocoltest
