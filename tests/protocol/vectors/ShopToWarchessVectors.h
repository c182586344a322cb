#pragma once
// Tables of byte vectors for the record families from the shop to the warchess battle.
//
// A vector pairs a record built in code with the exact bytes it writes; it is checked on both
// sides: the record writes these bytes, and the bytes read back (through the dispatch by key)
// into a record equal to the built one, member by member and unknown fields included, that
// writes the same bytes again. A read case starts from other bytes (a packed list, fields out of
// order, unknown fields, a record to merge into) and names the record they must give and what
// that record writes. Failure cases name the error and what the writer held when it stopped.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "../ProtocolTestUtil.h"
#include "protocol/Codec.h"
#include "protocol/TovarinProtoSerializer.h"

namespace protocoltest::vectors {

using tvrprotocol::Message;
using tvrprotocol::WireErrorCode;

// ---- Member-by-member comparison, driven by each record's field list ----

namespace compare {

struct Diff {
    bool found = false;
    std::string text;
    void Note(const std::string& path, const std::string& expected, const std::string& actual) {
        if (found) return;
        found = true;
        text = path + ": expected " + expected + ", got " + actual;
    }
};

inline std::string Show(const std::optional<std::string>& s) {
    return s.has_value() ? "\"" + *s + "\"" : std::string("absent");
}

inline std::string Show(const std::optional<std::vector<uint8_t>>& b) {
    return b.has_value() ? "bytes [" + ToHex(*b) + "]" : std::string("absent");
}

template <class V>
std::string Show(const V& v) {
    if constexpr (std::is_enum_v<V>) {
        return std::to_string(static_cast<int64_t>(v));
    } else if constexpr (std::is_same_v<V, bool>) {
        return v ? "true" : "false";
    } else if constexpr (std::is_same_v<V, std::string>) {
        return "\"" + v + "\"";
    } else {
        return std::to_string(v);
    }
}

template <class R>
void Record(const R& expected, const R& actual, const std::string& path, Diff& d);

template <class V>
void Value(const V& expected, const V& actual, const std::string& path, Diff& d) {
    if (d.found) return;
    if constexpr (tvrprotocol::detail::IsShared<V>::value) {
        if (!expected && !actual) return;
        if (!expected || !actual) {
            d.Note(path, expected ? "a record" : "absent", actual ? "a record" : "absent");
            return;
        }
        Record(*expected, *actual, path + ".", d);
    } else if constexpr (tvrprotocol::detail::IsList<V>::value) {
        if (expected.size() != actual.size()) {
            d.Note(path, std::to_string(expected.size()) + " elements", std::to_string(actual.size()) + " elements");
            return;
        }
        for (size_t i = 0; i < expected.size(); ++i) {
            Value(expected[i], actual[i], path + "[" + std::to_string(i) + "]", d);
        }
    } else {
        if (!(expected == actual)) d.Note(path, Show(expected), Show(actual));
    }
}

template <class R, class... F>
void Fields(const R& expected, const R& actual, const std::string& path, Diff& d, tvrprotocol::FieldList<F...>*) {
    (Value(expected.*(F::kMember), actual.*(F::kMember), path + "field " + std::to_string(F::kNumber), d), ...);
}

inline std::vector<uint8_t> Unknown(const Message& record) {
    const auto* data = record.GetExtensionObject();
    return data == nullptr ? std::vector<uint8_t>{} : *data;
}

template <class R>
void Record(const R& expected, const R& actual, const std::string& path, Diff& d) {
    Fields(expected, actual, path, d, static_cast<typename R::Fields*>(nullptr));
    if (d.found) return;
    const auto e = Unknown(expected);
    const auto a = Unknown(actual);
    if (e != a) d.Note(path + "unknown fields", "[" + ToHex(e) + "]", "[" + ToHex(a) + "]");
}

}  // namespace compare

// Equal member by member, nested records and unknown fields included.
template <class R>
::testing::AssertionResult SameRecord(const R& expected, const R& actual) {
    compare::Diff d;
    compare::Record(expected, actual, std::string(R::kWireName) + " ", d);
    if (!d.found) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << d.text;
}

// ---- Building records ----

template <class T, class F>
std::shared_ptr<T> New(F fill) {
    auto record = std::make_shared<T>();
    fill(*record);
    return record;
}

template <class T>
std::shared_ptr<T> New() {
    return std::make_shared<T>();
}

// Gives a record unknown fields, as a reader keeps them.
inline void SetUnknown(Message& record, const char* hex) {
    *record.GetExtensionObject(true) = Hex(hex);
}

using RecordMaker = std::function<std::shared_ptr<Message>()>;
using RecordCompare = std::function<::testing::AssertionResult(const Message&, const Message&)>;

template <class T>
RecordMaker MakerOf(void (*fill)(T&)) {
    return [fill]() -> std::shared_ptr<Message> {
        auto record = std::make_shared<T>();
        if (fill != nullptr) fill(*record);
        return record;
    };
}

template <class T>
RecordCompare CompareOf() {
    return [](const Message& expected, const Message& actual) {
        const auto* e = dynamic_cast<const T*>(&expected);
        const auto* a = dynamic_cast<const T*>(&actual);
        if (e == nullptr || a == nullptr) return ::testing::AssertionFailure() << "not a " << T::kWireName;
        return SameRecord(*e, *a);
    };
}

// ---- Case tables ----

struct Vector {
    std::string name;
    int32_t key;
    RecordMaker make;
    std::string bytes;
    RecordCompare same;
    RecordMaker readsAs;  // empty: the bytes read back into the record made
};

// A record built by fill, and the bytes it writes.
template <class T>
Vector V(const char* name, void (*fill)(T&), const char* bytes) {
    return {name, tvrprotocol::GetKey<T>(), MakerOf(fill), bytes, CompareOf<T>(), nullptr};
}

// The same, for a record whose bytes read back into another one: a value left out on the wire
// (an absent string) comes back as the initial value (the empty string).
template <class T>
Vector V(const char* name, void (*fill)(T&), const char* bytes, void (*readsAs)(T&)) {
    return {name, tvrprotocol::GetKey<T>(), MakerOf(fill), bytes, CompareOf<T>(), MakerOf(readsAs)};
}

struct ReadCase {
    std::string name;
    int32_t key;
    std::string input;
    RecordMaker into;  // empty: read into a new record
    RecordMaker expect;
    std::optional<std::string> rewrite;  // none: the record read cannot be written
    RecordCompare same;
};

inline std::optional<std::string> HexOrNone(const char* hex) {
    return hex == nullptr ? std::nullopt : std::optional<std::string>(hex);
}

// Bytes that read into the record built by expect, which then writes rewrite (null: the record
// read is one that cannot be written).
template <class T>
ReadCase R(const char* name, const char* input, void (*expect)(T&), const char* rewrite) {
    return {name, tvrprotocol::GetKey<T>(), input, nullptr, MakerOf(expect), HexOrNone(rewrite), CompareOf<T>()};
}

// The same, read into the record built by into, which keeps what it held.
template <class T>
ReadCase Into(const char* name, void (*into)(T&), const char* input, void (*expect)(T&), const char* rewrite) {
    return {name, tvrprotocol::GetKey<T>(), input, MakerOf(into), MakerOf(expect), HexOrNone(rewrite), CompareOf<T>()};
}

struct WriteFailure {
    std::string name;
    int32_t key;
    RecordMaker make;
    std::optional<std::string> written;  // what the writer holds when it stops; none: not checked
    WireErrorCode code;
    std::string message;  // empty: not checked
};

template <class T>
WriteFailure WF(const char* name, void (*fill)(T&), const char* written, WireErrorCode code,
                const char* message = "") {
    return {name, tvrprotocol::GetKey<T>(), MakerOf(fill), HexOrNone(written), code, message};
}

struct ReadFailure {
    std::string name;
    int32_t key;
    std::string input;
    WireErrorCode code;
    std::string message;  // empty: not checked
};

template <class T>
ReadFailure RF(const char* name, const char* input, WireErrorCode code, const char* message = "") {
    return {name, tvrprotocol::GetKey<T>(), input, code, message};
}

inline void PrintTo(const Vector& c, std::ostream* os) { *os << c.name; }
inline void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
inline void PrintTo(const WriteFailure& c, std::ostream* os) { *os << c.name; }
inline void PrintTo(const ReadFailure& c, std::ostream* os) { *os << c.name; }

// ---- Warchess replies whose only field, msg (field 1), holds the battle's event record ----

template <class Reply>
using EventsOf = typename std::decay_t<decltype(std::declval<Reply>().msg)>::element_type;

template <class Reply>
void AddEventReplyVectors(std::vector<Vector>& out, const std::string& name) {
    using M = EventsOf<Reply>;
    out.push_back(V<Reply>((name + "_without_events").c_str(), nullptr, ""));
    out.push_back(V<Reply>((name + "_new_events").c_str(), [](Reply& r) { r.msg = std::make_shared<M>(); }, "0a 00"));
    out.push_back(V<Reply>((name + "_one_new_result").c_str(), [](Reply& r) {
        r.msg = New<M>([](M& m) { m.result = {std::make_shared<typename M::WarResult>()}; });
    }, "0a 04 3a 02 10 00"));
    out.push_back(V<Reply>((name + "_mp_only").c_str(), [](Reply& r) { r.msg = New<M>([](M& m) { m.mp = 3; }); },
                           "0a 02 68 03"));
}

template <class Reply>
void AddEventReplyReads(std::vector<ReadCase>& out, const std::string& name) {
    using M = EventsOf<Reply>;
    using Result = typename M::WarResult;
    out.push_back(R<Reply>((name + "_from_nothing_has_no_events").c_str(), "", [](Reply&) {}, ""));
    out.push_back(R<Reply>((name + "_other_field_only_has_no_events").c_str(), "10 01",
                           [](Reply& r) { SetUnknown(r, "10 01"); }, "10 01"));
    // A second field 1 merges: lists get the new elements, counters the last value read.
    out.push_back(Into<Reply>((name + "_events_merge_into_the_ones_held").c_str(), [](Reply& r) {
        r.msg = New<M>([](M& m) {
            m.result = {std::make_shared<Result>()};
            m.mp = 1;
            m.index_max = 4;
        });
    }, "0A 08 3A 04 08 02 10 01 68 03", [](Reply& r) {
        r.msg = New<M>([](M& m) {
            m.result = {std::make_shared<Result>(), New<Result>([](Result& w) {
                            w.index = 2;
                            w.victory = true;
                        })};
            m.mp = 3;
            m.index_max = 4;
        });
    }, "0A 0E 3A 02 10 00 3A 04 08 02 10 01 58 04 68 03"));
}

// ---- Checks ----

inline const tvrprotocol::TovarinProtoSerializer& Serializer() {
    static const tvrprotocol::TovarinProtoSerializer serializer;
    return serializer;
}

inline std::shared_ptr<Message> RecordOf(const tvrprotocol::ProtoObject& value) {
    const auto* record = std::get_if<std::shared_ptr<Message>>(&value);
    return record == nullptr ? nullptr : *record;
}

inline void ExpectWrites(const Vector& c) {
    const auto record = c.make();
    ASSERT_EQ(record->Key(), c.key);
    EXPECT_EQ(EncodeHex(*record), ToHex(Hex(c.bytes)));
}

inline void ExpectReadsBack(const Vector& c) {
    const auto bytes = Hex(c.bytes);
    const auto result = Serializer().Decode(c.key, bytes);
    ASSERT_TRUE(result.Ok()) << result.error.Message();
    ASSERT_NE(result.value, nullptr);
    EXPECT_TRUE(c.same(*(c.readsAs ? c.readsAs() : c.make()), *result.value)) << "unknown fields included";
    EXPECT_EQ(EncodeHex(*result.value), ToHex(bytes));
}

inline void ExpectReads(const ReadCase& c) {
    const auto bytes = Hex(c.input);
    tvrprotocol::WireReader reader(bytes);
    const auto into = c.into ? c.into() : nullptr;
    const auto read = RecordOf(Serializer().Deserialize(
        c.key, into ? tvrprotocol::ProtoObject(into) : tvrprotocol::ProtoObject(), reader));
    ASSERT_TRUE(reader.Ok()) << reader.Error().Message();
    ASSERT_NE(read, nullptr);
    if (into) {
        EXPECT_EQ(read, into) << "the record given is the one filled";
    }
    EXPECT_TRUE(c.same(*c.expect(), *read));
    if (c.rewrite) {
        EXPECT_EQ(EncodeHex(*read), ToHex(Hex(*c.rewrite)));
    }
}

inline void ExpectWriteFails(const WriteFailure& c) {
    const auto record = c.make();
    tvrprotocol::WireWriter writer;
    Serializer().Serialize(c.key, record, writer);
    ASSERT_FALSE(writer.Ok()) << "wrote " << ToHex(writer.Buffer());
    EXPECT_EQ(writer.Error().Code(), c.code) << writer.Error().Message();
    if (!c.message.empty()) {
        EXPECT_EQ(writer.Error().Message(), c.message);
    }
    if (c.written) {
        EXPECT_EQ(ToHex(writer.Buffer()), ToHex(Hex(*c.written)));
    }
    const auto encoded = Serializer().Encode(*record);
    EXPECT_FALSE(encoded.Ok());
    EXPECT_TRUE(encoded.bytes.empty()) << "a failed message hands out no bytes";
}

inline void ExpectReadFails(const ReadFailure& c) {
    const auto bytes = Hex(c.input);
    const auto result = Serializer().Decode(c.key, bytes);
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.error.Code(), c.code) << result.error.Message();
    if (!c.message.empty()) {
        EXPECT_EQ(result.error.Message(), c.message);
    }
    EXPECT_EQ(result.value, nullptr) << "no half record is handed out";
}

}  // namespace protocoltest::vectors
