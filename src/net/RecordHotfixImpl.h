#pragma once
// Internal to RecordHotfix*.cpp: the script members of a record, made from its field list.
// A field costs a row of constant data; code exists per member type (its checked reading and
// writing) and per record type (its constructor and casts), and the rest is shared.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/Hotfix.h"
#include "protocol/FieldList.h"
#include "protocol/Message.h"

namespace tvrprotocol::scripting {

using hotfix::Table;
using hotfix::TypeInfo;
using hotfix::Value;

// ---------------------------------------------------------------- member names

template <auto M>
constexpr std::string_view PrettyMember() {
    return __PRETTY_FUNCTION__;
}

// The member's name in the text above: "[with auto M = &ns::Record::name; ...]" (g++) or
// "[M = &ns::Record::name]" (clang), with a keyword's trailing underscore dropped.
constexpr std::string_view MemberNameIn(std::string_view pretty) {
    size_t b = pretty.find("M = ");
    if (b == std::string_view::npos) return {};
    b += 4;
    std::string_view member = pretty.substr(b, pretty.find_first_of(";]", b) - b);
    size_t colons = member.rfind("::");
    if (colons == std::string_view::npos) return {};
    member.remove_prefix(colons + 2);
    if (member.size() > 1 && member.back() == '_') member.remove_suffix(1);
    return member;
}

constexpr bool IsIdentifier(std::string_view s) {
    if (s.empty() || (s[0] >= '0' && s[0] <= '9')) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// The name, copied out of the compiler's text so that only the name is kept in the program.
template <auto M>
struct MemberName {
    static constexpr std::string_view kFound = MemberNameIn(PrettyMember<M>());
    static_assert(IsIdentifier(kFound), "the member's name could not be read from the compiler's function name");
    static constexpr std::array<char, kFound.size()> kText = [] {
        std::array<char, kFound.size()> text{};
        for (size_t i = 0; i < kFound.size(); ++i) text[i] = kFound[i];
        return text;
    }();
    static constexpr std::string_view value{kText.data(), kText.size()};
};

// ---------------------------------------------------------------- checked kinds

// Where a value is written, for the error text: "tvrprotocol.PBShopDrawACK.cards[2]".
struct Where {
    const TypeInfo* record;
    std::string_view member;
    size_t index = 0;  // 1-based element of a list; 0 for the member itself
};

// Raises the script error of a refused value.
[[noreturn]] void Refuse(const Where& where, std::string_view wanted, const Value& got);

int64_t IntegerIn(const Value& v, int64_t lo, int64_t hi, std::string_view wanted, const Where& where);
uint64_t Unsigned64(const Value& v, const Where& where);
bool Boolean(const Value& v, const Where& where);
double Number(const Value& v, const Where& where);
float Float(const Value& v, const Where& where);
int32_t EnumNumber(const Value& v, bool (*isMember)(int32_t), std::string_view enumName, const Where& where);
std::string Text(const Value& v, const Where& where);
NullableString NullableText(const Value& v, const Where& where);
Value BytesValue(const NullableBytes& v);
NullableBytes Bytes(const Value& v, const Where& where);
const Table& Sequence(const Value& v, const Where& where);

// A new record as the codec makes them (one allocation, one kind of count for every type).
template <class R>
std::shared_ptr<void> NewRecordOf() {
    return tvrprotocol::MakeRecord<R>();
}

// A record of a script: a record object whose type converts to `type` and that the program
// shares with the script, a new one (`make`) filled from a table of its fields, or none for nil.
std::shared_ptr<void> RecordFrom(const Value& v, const TypeInfo& type, std::shared_ptr<void> (*make)(),
                                 const Where& where);
// Fills a record from a table's fields by name, each through its checked setter.
void FillRecord(const TypeInfo& type, void* record, const Table& fields);
Value RecordValue(void* record, const TypeInfo& type, std::shared_ptr<void> owner);

template <class T, class Enable = void>
struct Kind {
    static_assert(sizeof(T) == 0, "a field kind that scripts cannot read and write yet");
};

// Each kind also tells the bytes a value holds outside the record (Held): what a record a script
// made counts against the script's memory ceiling. A nested record is counted on its own.
struct Inline {
    template <class T>
    static size_t Held(const T&) {
        return 0;
    }
};

template <class T>
    requires(std::is_same_v<T, uint32_t> || std::is_same_v<T, int32_t>)
struct Kind<T> : Inline {
    static Value Read(T v) { return Value(static_cast<int64_t>(v)); }
    static T Write(const Value& v, const Where& where) {
        if constexpr (std::is_same_v<T, uint32_t>)
            return static_cast<T>(IntegerIn(v, 0, UINT32_MAX, "an integer from 0 to 4294967295", where));
        else
            return static_cast<T>(IntegerIn(v, INT32_MIN, INT32_MAX, "an integer from -2147483648 to 2147483647", where));
    }
};
template <>
struct Kind<uint64_t> : Inline {
    static Value Read(uint64_t v) { return Value(static_cast<int64_t>(v)); }
    static uint64_t Write(const Value& v, const Where& where) { return Unsigned64(v, where); }
};
template <>
struct Kind<bool> : Inline {
    static Value Read(bool v) { return Value(v); }
    static bool Write(const Value& v, const Where& where) { return Boolean(v, where); }
};
template <>
struct Kind<float> : Inline {
    static Value Read(float v) { return Value(static_cast<double>(v)); }
    static float Write(const Value& v, const Where& where) { return Float(v, where); }
};
template <>
struct Kind<double> : Inline {
    static Value Read(double v) { return Value(v); }
    static double Write(const Value& v, const Where& where) { return Number(v, where); }
};
template <class E>
struct Kind<E, std::enable_if_t<std::is_enum_v<E>>> : Inline {
    static Value Read(E v) { return Value(static_cast<int64_t>(v)); }
    static E Write(const Value& v, const Where& where) {
        return static_cast<E>(EnumNumber(v, &EnumTraits<E>::IsMember, EnumTraits<E>::kFullName, where));
    }
};
template <>
struct Kind<NullableString> {
    static size_t Held(const NullableString& v) { return v ? v->capacity() : 0; }
    static Value Read(const NullableString& v) { return v ? Value(*v) : Value(); }
    static NullableString Write(const Value& v, const Where& where) { return NullableText(v, where); }
};
template <>
struct Kind<std::string> {  // list elements
    static size_t Held(const std::string& v) { return v.capacity(); }
    static Value Read(const std::string& v) { return Value(v); }
    static std::string Write(const Value& v, const Where& where) { return Text(v, where); }
};
template <>
struct Kind<NullableBytes> {
    static size_t Held(const NullableBytes& v) { return v ? v->capacity() : 0; }
    static Value Read(const NullableBytes& v) { return BytesValue(v); }
    static NullableBytes Write(const Value& v, const Where& where) { return Bytes(v, where); }
};
template <class R>
struct Kind<std::shared_ptr<R>> : Inline {
    static Value Read(const std::shared_ptr<R>& v) { return RecordValue(v.get(), hotfix::TypeOf<R>(), v); }
    static std::shared_ptr<R> Write(const Value& v, const Where& where) {
        return std::static_pointer_cast<R>(RecordFrom(v, hotfix::TypeOf<R>(), &NewRecordOf<R>, where));
    }
};
template <class E, class A>
struct Kind<std::vector<E, A>> {
    static size_t Held(const std::vector<E, A>& v) {
        size_t bytes = v.capacity() * sizeof(E);
        for (const auto& e : v) bytes += Kind<E>::Held(e);
        return bytes;
    }
    static Value Read(const std::vector<E, A>& v) {
        auto table = std::make_shared<Table>();
        table->array.reserve(v.size());
        for (const auto& e : v) table->array.push_back(Kind<E>::Read(e));
        return Value(std::shared_ptr<const Table>(std::move(table)));
    }
    static std::vector<E, A> Write(const Value& v, const Where& where) {
        const Table& sequence = Sequence(v, where);
        std::vector<E, A> list;
        list.reserve(sequence.array.size());
        Where element = where;
        for (const Value& e : sequence.array) {
            ++element.index;
            list.push_back(Kind<E>::Write(e, element));
        }
        return list;
    }
};

// ---------------------------------------------------------------- records

// A field's member as a member of the base: a record is only ever reached through its own
// type's entry, so the member always exists in the object (a derived-to-base member conversion).
template <auto M>
inline constexpr auto kBaseMember = static_cast<typename detail::MemberPointer<decltype(M)>::Type Message::*>(M);

template <class T>
Value GetAs(const Message& record, const void* member) {
    return Kind<T>::Read(record.*(*static_cast<T Message::* const*>(member)));
}
template <class T>
size_t BytesAs(const Message& record, const void* member) {
    return Kind<T>::Held(record.*(*static_cast<T Message::* const*>(member)));
}
// The value is converted in full before the member changes, so a refused one changes nothing.
template <class T>
void SetAs(Message& record, const void* member, const Value& v, const Where& where) {
    auto value = Kind<T>::Write(v, where);
    record.*(*static_cast<T Message::* const*>(member)) = std::move(value);
}

// A record type as constant data. Code is per member type (GetAs, SetAs), per record type only
// its constructor and casts; the loop that registers them all is shared (RecordHotfix.cpp).
struct FieldEntry {
    std::string_view name;
    const void* member;  // a `T Message::*`, T the field's type
    Value (*get)(const Message& record, const void* member);
    void (*set)(Message& record, const void* member, const Value& v, const Where& where);
    size_t (*bytes)(const Message& record, const void* member);
};
struct RecordEntry {
    const void* id;  // hotfix's type tag
    std::string_view name;
    const std::type_info* type;
    size_t size;  // of the record object
    const FieldEntry* fields;
    size_t fieldCount;
    void* (*toMessage)(void* record);
    void* (*fromMessage)(Message* record);
    std::shared_ptr<void> (*make)();
};

template <class R>
void* ToMessage(void* record) {
    return static_cast<Message*>(static_cast<R*>(record));
}
template <class R>
void* FromMessage(Message* record) {
    return static_cast<R*>(record);
}

template <class R, class... F>
constexpr std::array<FieldEntry, sizeof...(F)> FieldsOf(FieldList<F...>) {
    return {FieldEntry{MemberName<F::kMember>::value, &kBaseMember<F::kMember>, &GetAs<typename F::Type>,
                       &SetAs<typename F::Type>, &BytesAs<typename F::Type>}...};
}
template <class R>
inline constexpr auto kFieldsOf = FieldsOf<R>(typename R::Fields{});

// The type's name as hotfix::TypeOf<T>() would take it, computed here at compile time.
template <class T>
constexpr std::string_view PrettyType() {
    return __PRETTY_FUNCTION__;
}
constexpr std::string_view TypeNameIn(std::string_view pretty) {
    size_t b = pretty.find("T = ");
    if (b == std::string_view::npos) return pretty;
    b += 4;
    return pretty.substr(b, pretty.find_first_of(";]", b) - b);
}
template <class T>
struct TypeName {
    static constexpr std::string_view kFound = TypeNameIn(PrettyType<T>());
    static constexpr std::array<char, kFound.size()> kText = [] {
        std::array<char, kFound.size()> text{};
        for (size_t i = 0; i < kFound.size(); ++i) text[i] = kFound[i];
        return text;
    }();
    static constexpr std::string_view value{kText.data(), kText.size()};
};

// The entry of a record; an enumeration of the list has none (a null `id`).
template <class T>
constexpr RecordEntry EntryOf() {
    if constexpr (std::is_class_v<T>) {
        return {&hotfix::detail::TypeTag<T>::tag, TypeName<T>::value, &typeid(T), sizeof(T), kFieldsOf<T>.data(),
                kFieldsOf<T>.size(), &ToMessage<T>, &FromMessage<T>, &NewRecordOf<T>};
    } else {
        return {nullptr, {}, nullptr, 0, nullptr, 0, nullptr, nullptr, nullptr};
    }
}

// The entries of the types at positions [Begin, End) of a type list, so that one list can be
// spread over several sources; only the types in the range are instantiated. (A list, not a
// fold expression: clang limits a fold's nesting to 256.)
template <size_t I, size_t Begin, size_t End, class T>
constexpr RecordEntry EntryIn() {
    if constexpr (I >= Begin && I < End)
        return EntryOf<T>();
    else
        return {};
}
template <size_t Begin, size_t End, class... T, size_t... I>
constexpr auto EntriesOf(TypeList<T...>, std::index_sequence<I...>) {
    const RecordEntry all[] = {EntryIn<I, Begin, End, T>()...};
    std::array<RecordEntry, End - Begin> entries{};
    for (size_t i = Begin; i < End; ++i) entries[i - Begin] = all[i];
    return entries;
}
template <size_t Begin, size_t End, class... T>
constexpr auto EntriesOf(TypeList<T...> list) {
    return EntriesOf<Begin, End>(list, std::index_sequence_for<T...>{});
}

template <class... T>
constexpr size_t CountOf(TypeList<T...>) {
    return sizeof...(T);
}

void Expose(const RecordEntry* entries, size_t count);

// Every record of the type table (RecordHotfixTypes.cpp), its protocol types in slices of
// kSliceSize, one source each (RecordHotfixTypes1.cpp ...): one source for all of them takes
// over a minute to compile.
void ExposeRecordTypes();
inline constexpr size_t kSliceSize = 120;
inline constexpr size_t kSliceCount = 8;
template <size_t K>
void ExposeProtocolSlice();

}  // namespace tvrprotocol::scripting
