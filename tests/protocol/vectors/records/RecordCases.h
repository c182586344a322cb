#pragma once
// Tables of byte cases for one family of records each, run by the parameterised tests of
// RecordCases.cpp; a family's file only fills its tables and instantiates the suites.
//
// - Vector<T>(name, fill, bytes): the record built in code writes exactly these bytes, and
//   the bytes, decoded through the type model by T's key, give a record equal to it member by
//   member (null strings apart from empty ones, lists element by element, nested records
//   field by field), with no unknown field at any depth, that writes the same bytes again.
// - Read<T>(name, input, fill, unknown, rewritten): bytes that are not what a record writes
//   (unknown numbers, another order, packed lists) give the record built by fill, keep
//   exactly `unknown` as unknown fields, and write `rewritten`.
// - WriteFails<T>(name, fill, code) and ReadFails<T>(name, input, code): the record cannot
//   be written, the bytes cannot be read, with that error and no bytes or record handed out.

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "protocol/Message.h"
#include "protocol/TovarinProtoSerializer.h"
#include "protocol/ProtocolTestUtil.h"

namespace recordcases {

using tvrprotocol::Message;
using tvrprotocol::WireErrorCode;

template <class T>
std::string Difference(const T& expected, const T& actual);
template <class T>
std::string UnknownFieldsIn(const T& record);

namespace detail {

template <class V>
std::string ValueDifference(const V& expected, const V& actual) {
    if constexpr (std::is_same_v<V, float>) {
        // Bit for bit, so that -0 and 0 are told apart.
        return std::bit_cast<uint32_t>(expected) == std::bit_cast<uint32_t>(actual) ? "" : " differs";
    } else if constexpr (std::is_same_v<V, tvrprotocol::NullableString>) {
        if (expected == actual) return "";
        auto show = [](const tvrprotocol::NullableString& s) { return s ? "\"" + *s + "\"" : std::string("null"); };
        return ": expected " + show(expected) + ", got " + show(actual);
    } else if constexpr (tvrprotocol::detail::IsShared<V>::value) {
        if (expected == nullptr || actual == nullptr) {
            if (expected == actual) return "";
            return expected == nullptr ? ": expected null, got a record" : ": expected a record, got null";
        }
        const std::string inner = Difference(*expected, *actual);
        return inner.empty() ? "" : " > " + inner;
    } else if constexpr (tvrprotocol::detail::IsList<V>::value) {
        if (expected.size() != actual.size()) {
            return ": expected " + std::to_string(expected.size()) + " elements, got " +
                   std::to_string(actual.size());
        }
        for (size_t i = 0; i < expected.size(); ++i) {
            const std::string inner = ValueDifference(expected[i], actual[i]);
            if (!inner.empty()) return "[" + std::to_string(i) + "]" + inner;
        }
        return "";
    } else if constexpr (std::is_same_v<V, std::string>) {
        return expected == actual ? "" : ": expected \"" + expected + "\", got \"" + actual + "\"";
    } else if constexpr (std::is_enum_v<V>) {
        if (expected == actual) return "";
        return ": expected " + std::to_string(static_cast<int64_t>(expected)) + ", got " +
               std::to_string(static_cast<int64_t>(actual));
    } else {
        if (expected == actual) return "";
        if constexpr (std::is_arithmetic_v<V>) {
            return ": expected " + std::to_string(expected) + ", got " + std::to_string(actual);
        } else {
            return " differs";
        }
    }
}

template <class T, class... F>
std::string FieldsDifference(const T& expected, const T& actual, tvrprotocol::FieldList<F...>) {
    std::string found;
    (void)((found = ValueDifference(expected.*(F::kMember), actual.*(F::kMember)),
            found.empty() ? false : (found = "field " + std::to_string(F::kNumber) + found, true)) ||
           ...);
    return found;
}

template <class V>
std::string ValueUnknownFields(const V& value) {
    if constexpr (tvrprotocol::detail::IsShared<V>::value) {
        if (value == nullptr) return "";
        const std::string inner = UnknownFieldsIn(*value);
        return inner.empty() ? "" : " > " + inner;
    } else if constexpr (tvrprotocol::detail::IsList<V>::value) {
        for (size_t i = 0; i < value.size(); ++i) {
            const std::string inner = ValueUnknownFields(value[i]);
            if (!inner.empty()) return "[" + std::to_string(i) + "]" + inner;
        }
        return "";
    } else {
        return "";
    }
}

template <class T, class... F>
std::string FieldsUnknownFields(const T& record, tvrprotocol::FieldList<F...>) {
    std::string found;
    (void)((found = ValueUnknownFields(record.*(F::kMember)),
            found.empty() ? false : (found = "field " + std::to_string(F::kNumber) + found, true)) ||
           ...);
    return found;
}

}  // namespace detail

// Where the record or one nested in it holds unknown fields ("unknown fields", "field 2 >
// unknown fields"), or the empty string when none does.
template <class T>
std::string UnknownFieldsIn(const T& record) {
    const auto* data = record.GetExtensionObject();
    if (data != nullptr && !data->empty()) return "unknown fields";
    return detail::FieldsUnknownFields(record, typename T::Fields{});
}

// The first field in which actual differs from expected, as a path ("field 9 > field 3"), or
// the empty string when every member is equal. Unknown fields are not compared.
template <class T>
std::string Difference(const T& expected, const T& actual) {
    return detail::FieldsDifference(expected, actual, typename T::Fields{});
}

template <class T>
std::string DifferenceOf(const Message& expected, const Message& actual) {
    if (typeid(actual) != typeid(T)) return std::string("a record of another type: ") + typeid(actual).name();
    return Difference(static_cast<const T&>(expected), static_cast<const T&>(actual));
}

template <class T>
std::string UnknownFieldsOf(const Message& record) {
    if (typeid(record) != typeid(T)) return std::string("a record of another type: ") + typeid(record).name();
    return UnknownFieldsIn(static_cast<const T&>(record));
}

using Maker = std::function<std::shared_ptr<Message>()>;
using Differ = std::string (*)(const Message&, const Message&);
using UnknownFinder = std::string (*)(const Message&);

template <class T, class F>
Maker MakerOf(F fill) {
    return [fill] {
        auto record = std::make_shared<T>();
        fill(*record);
        return std::shared_ptr<Message>(std::move(record));
    };
}

struct VectorCase {
    std::string name;
    Maker make;
    std::string bytes;
    Differ difference;
    UnknownFinder unknown;
};

struct ReadCase {
    std::string name;
    std::string input;
    Maker make;  // the record the input gives
    std::string unknown;
    std::string rewritten;
    Differ difference;
};

struct WriteFailureCase {
    std::string name;
    Maker make;
    WireErrorCode code;
};

struct ReadFailureCase {
    std::string name;
    int32_t (*key)();
    std::string input;
    WireErrorCode code;
};

template <class T, class F>
VectorCase Vector(std::string name, F fill, std::string bytes) {
    return {std::move(name), MakerOf<T>(fill), std::move(bytes), &DifferenceOf<T>, &UnknownFieldsOf<T>};
}

// A fresh record.
template <class T>
VectorCase Vector(std::string name, std::string bytes) {
    return Vector<T>(std::move(name), [](T&) {}, std::move(bytes));
}

template <class T, class F>
ReadCase Read(std::string name, std::string input, F fill, std::string unknown, std::string rewritten) {
    return {std::move(name), std::move(input), MakerOf<T>(fill), std::move(unknown), std::move(rewritten),
            &DifferenceOf<T>};
}

template <class T, class F>
WriteFailureCase WriteFails(std::string name, F fill, WireErrorCode code) {
    return {std::move(name), MakerOf<T>(fill), code};
}

template <class T>
ReadFailureCase ReadFails(std::string name, std::string input, WireErrorCode code) {
    return {std::move(name), &tvrprotocol::GetKey<T>, std::move(input), code};
}

inline void PrintTo(const VectorCase& c, std::ostream* os) { *os << c.name; }
inline void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
inline void PrintTo(const WriteFailureCase& c, std::ostream* os) { *os << c.name; }
inline void PrintTo(const ReadFailureCase& c, std::ostream* os) { *os << c.name; }

class RecordVectors : public ::testing::TestWithParam<VectorCase> {};
class RecordReads : public ::testing::TestWithParam<ReadCase> {};
class RecordWriteFailures : public ::testing::TestWithParam<WriteFailureCase> {};
class RecordReadFailures : public ::testing::TestWithParam<ReadFailureCase> {};

}  // namespace recordcases

// One family's tables, each under the family's own prefix.
#define RECORD_VECTORS(family, table) \
    INSTANTIATE_TEST_SUITE_P(family, RecordVectors, ::testing::ValuesIn(table), ::protocoltest::CaseName())
#define RECORD_READS(family, table) \
    INSTANTIATE_TEST_SUITE_P(family, RecordReads, ::testing::ValuesIn(table), ::protocoltest::CaseName())
#define RECORD_WRITE_FAILURES(family, table) \
    INSTANTIATE_TEST_SUITE_P(family, RecordWriteFailures, ::testing::ValuesIn(table), ::protocoltest::CaseName())
#define RECORD_READ_FAILURES(family, table) \
    INSTANTIATE_TEST_SUITE_P(family, RecordReadFailures, ::testing::ValuesIn(table), ::protocoltest::CaseName())
