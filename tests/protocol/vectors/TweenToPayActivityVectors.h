#pragma once
// Tables of byte vectors for the record families from the tween sequences to the pay
// activities. A write vector is a record built in code and the exact bytes it writes; those
// bytes must also read back into a record equal to it, member by member, that writes them
// again. A read vector is input that reads into a record equal to the one given and writes
// back as the bytes given (packed lists, fields out of order, unknown fields).

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "protocol/FieldList.h"
#include "protocol/Message.h"
#include "protocol/ProtocolTestUtil.h"

namespace protocoltest::vectors {

using tvrprotocol::Message;

// ---- Member-by-member comparison, driven by each record's field list ----

template <class T>
std::string RecordDifference(const T& expected, const T& actual);

inline std::string Quoted(const tvrprotocol::NullableString& s) { return s ? "\"" + *s + "\"" : "absent"; }

template <class V>
std::string ValueDifference(const V& expected, const V& actual) {
    if constexpr (tvrprotocol::detail::IsShared<V>::value) {
        if (!expected && !actual) return "";
        if (!expected) return "expected absent, got a record";
        if (!actual) return "expected a record, got absent";
        return RecordDifference(*expected, *actual);
    } else if constexpr (tvrprotocol::detail::IsList<V>::value) {
        if (expected.size() != actual.size()) {
            return "expected " + std::to_string(expected.size()) + " elements, got " + std::to_string(actual.size());
        }
        for (size_t i = 0; i < expected.size(); ++i) {
            auto d = ValueDifference(expected[i], actual[i]);
            if (!d.empty()) return "[" + std::to_string(i) + "] " + d;
        }
        return "";
    } else if constexpr (std::is_same_v<V, tvrprotocol::NullableString>) {
        return expected == actual ? "" : "expected " + Quoted(expected) + ", got " + Quoted(actual);
    } else if constexpr (std::is_same_v<V, tvrprotocol::NullableBytes>) {
        if (expected == actual) return "";
        return "expected " + (expected ? ToHex(*expected) : "absent") + ", got " + (actual ? ToHex(*actual) : "absent");
    } else if constexpr (std::is_same_v<V, std::string>) {
        return expected == actual ? "" : "expected \"" + expected + "\", got \"" + actual + "\"";
    } else if constexpr (std::is_same_v<V, float>) {
        // Bit for bit: negative zero is not zero here.
        if (std::bit_cast<uint32_t>(expected) == std::bit_cast<uint32_t>(actual)) return "";
        return "expected " + std::to_string(expected) + ", got " + std::to_string(actual);
    } else if constexpr (std::is_enum_v<V>) {
        const auto e = static_cast<int64_t>(expected);
        const auto a = static_cast<int64_t>(actual);
        return e == a ? "" : "expected member " + std::to_string(e) + ", got " + std::to_string(a);
    } else {
        return expected == actual ? ""
                                  : "expected " + std::to_string(expected) + ", got " + std::to_string(actual);
    }
}

template <class T, class... F>
std::string FieldsDifference(const T& expected, const T& actual, tvrprotocol::FieldList<F...>*) {
    std::string out;
    ((out.empty() ? void(out = [&] {
         auto d = ValueDifference(expected.*F::kMember, actual.*F::kMember);
         return d.empty() ? d : "field " + std::to_string(F::kNumber) + " " + d;
     }())
                  : void()),
     ...);
    return out;
}

// Empty when both records hold the same members and the same retained unknown fields;
// otherwise the path to the first difference, by field numbers.
template <class T>
std::string RecordDifference(const T& expected, const T& actual) {
    auto out = FieldsDifference(expected, actual, static_cast<typename T::Fields*>(nullptr));
    if (!out.empty()) return out;
    const auto* e = expected.GetExtensionObject();
    const auto* a = actual.GetExtensionObject();
    const std::string eh = e ? ToHex(*e) : "";
    const std::string ah = a ? ToHex(*a) : "";
    return eh == ah ? "" : "unknown fields: expected [" + eh + "], got [" + ah + "]";
}

template <class T>
std::string DifferenceAs(const Message& expected, const Message& actual) {
    const auto* a = dynamic_cast<const T*>(&actual);
    if (a == nullptr) return "read a record of another type";
    return RecordDifference(static_cast<const T&>(expected), *a);
}

// ---- Building records in a case ----

inline constexpr auto Fresh = [](auto&) {};

template <class T, class Fill = decltype(Fresh)>
std::shared_ptr<T> New(Fill fill = Fresh) {
    auto record = std::make_shared<T>();
    fill(*record);
    return record;
}

// Puts bytes into a record's store of unknown fields, as a reader that retained them would.
inline void Retain(Message& record, const char* hex) {
    const auto bytes = Hex(hex);
    auto* store = record.GetExtensionObject(true);
    store->insert(store->end(), bytes.begin(), bytes.end());
}

// ---- The cases ----

struct WriteVector {
    std::string name;
    std::function<std::shared_ptr<Message>()> make;
    std::string bytes;
    int32_t (*key)();
    std::string (*difference)(const Message&, const Message&);
};

struct ReadVector {
    std::string name;
    std::string input;
    std::function<std::shared_ptr<Message>()> expected;
    std::string rewritten;
    int32_t (*key)();
    std::string (*difference)(const Message&, const Message&);
};

inline void PrintTo(const WriteVector& c, std::ostream* os) { *os << c.name << " [" << c.bytes << "]"; }
inline void PrintTo(const ReadVector& c, std::ostream* os) { *os << c.name << " [" << c.input << "]"; }

template <class T, class Fill>
WriteVector Writes(const char* name, Fill fill, const char* bytes) {
    return {name, [fill] { return std::shared_ptr<Message>(New<T>(fill)); }, bytes, &tvrprotocol::GetKey<T>,
            &DifferenceAs<T>};
}

template <class T, class Fill>
ReadVector Reads(const char* name, const char* input, Fill fill, const char* rewritten) {
    return {name, input, [fill] { return std::shared_ptr<Message>(New<T>(fill)); }, rewritten,
            &tvrprotocol::GetKey<T>, &DifferenceAs<T>};
}

inline void ExpectWrites(const WriteVector& c) {
    EXPECT_EQ(EncodeHex(*c.make()), ToHex(Hex(c.bytes)));
}

inline void ExpectReadsBack(const WriteVector& c) {
    const auto original = c.make();
    const auto bytes = Hex(c.bytes);
    const auto result = tvrprotocol::TovarinProtoSerializer().Decode(c.key(), bytes);
    ASSERT_TRUE(result.Ok()) << result.error.Message();
    ASSERT_NE(result.value, nullptr);
    EXPECT_EQ(c.difference(*original, *result.value), "");
    EXPECT_EQ(EncodeHex(*result.value), ToHex(bytes));
}

inline void ExpectReads(const ReadVector& c) {
    const auto result = tvrprotocol::TovarinProtoSerializer().Decode(c.key(), Hex(c.input));
    ASSERT_TRUE(result.Ok()) << result.error.Message();
    ASSERT_NE(result.value, nullptr);
    EXPECT_EQ(c.difference(*c.expected(), *result.value), "");
    EXPECT_EQ(EncodeHex(*result.value), ToHex(Hex(c.rewritten)));
}

class WriteVectorTest : public ::testing::TestWithParam<WriteVector> {};
class ReadVectorTest : public ::testing::TestWithParam<ReadVector> {};

}  // namespace protocoltest::vectors
