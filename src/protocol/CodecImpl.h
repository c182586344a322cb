#pragma once
// The one codec template: expands a record's field list, per type, into straight-line
// reading and writing code. Include only where a family of records is instantiated
// (template struct Codec<Record>;), never in code that merely uses records.
//
// Each field becomes one call chosen by its member's type, with the field's number and mark
// as constants: numbers, strings and lists of them go to the precompiled FieldCodec, nested
// records to the nested type's own Codec.

#include <bit>
#include <cstring>
#include <typeinfo>
#include <utility>

#include "protocol/Codec.h"
#include "protocol/FieldCodec.h"
#include "protocol/Message.h"
#include "protocol/TypeName.h"
#include "protocol/wire/Varint.h"

namespace tvrprotocol {

namespace detail {

template <class Mark>
constexpr fieldcodec::When WhenOf() {
    return std::is_same_v<Mark, Required> ? fieldcodec::When::Always : fieldcodec::When::Changed;
}

template <class V, class Mark>
constexpr V InitialOf() {
    if constexpr (IsDefaultMark<Mark>::value) {
        return static_cast<V>(Mark::kValue);
    } else {
        return V{};
    }
}

// Writing: one overload per member type; each returns false once the writer has failed.
//
// 32-bit numbers, the most common fields, are written inline, so that each field has code of
// its own, which predicts the length of that field's values; a number's write cannot fail,
// and the writer is sound while the fields are written.

template <class Mark>
[[gnu::always_inline]] inline bool WriteMember(WireWriter& w, uint32_t number, uint32_t v, Mark) {
    fieldcodec::WriteUInt32(w, number, v, WhenOf<Mark>(), InitialOf<uint32_t, Mark>());
    return true;
}

template <class Mark>
[[gnu::always_inline]] inline bool WriteMember(WireWriter& w, uint32_t number, int32_t v, Mark) {
    fieldcodec::WriteInt32(w, number, v, WhenOf<Mark>(), InitialOf<int32_t, Mark>());
    return true;
}

template <class Mark>
bool WriteMember(WireWriter& w, uint32_t number, uint64_t v, Mark) {
    fieldcodec::WriteUInt64(w, number, v, WhenOf<Mark>(), InitialOf<uint64_t, Mark>());
    return w.Ok();
}

template <class Mark>
bool WriteMember(WireWriter& w, uint32_t number, bool v, Mark) {
    fieldcodec::WriteBool(w, number, v, WhenOf<Mark>(), InitialOf<bool, Mark>());
    return w.Ok();
}

template <class Mark>
bool WriteMember(WireWriter& w, uint32_t number, float v, Mark) {
    fieldcodec::WriteFloat(w, number, v, WhenOf<Mark>());
    return w.Ok();
}

template <class Mark>
bool WriteMember(WireWriter& w, uint32_t number, double v, Mark) {
    fieldcodec::WriteDouble(w, number, v, WhenOf<Mark>());
    return w.Ok();
}

template <class Mark>
bool WriteMember(WireWriter& w, uint32_t number, const NullableString& v, Mark) {
    fieldcodec::WriteString(w, number, v, std::is_same_v<Mark, Required>);
    return w.Ok();
}

inline bool WriteMember(WireWriter& w, uint32_t number, const NullableBytes& v, Plain) {
    fieldcodec::WriteBytes(w, number, v);
    return w.Ok();
}

// The membership test is the enumeration's own, compiled in; the write is the common one.
template <class E, class Mark, std::enable_if_t<std::is_enum_v<E>, int> = 0>
bool WriteMember(WireWriter& w, uint32_t number, E v, Mark) {
    const auto value = static_cast<int32_t>(v);
    if (WhenOf<Mark>() == fieldcodec::When::Changed && value == static_cast<int32_t>(InitialOf<E, Mark>())) {
        return true;
    }
    if (!EnumTraits<E>::IsMember(value)) return fieldcodec::FailEnumWrite(w, number, value, EnumTraits<E>::kFullName);
    fieldcodec::WriteInt32(w, number, value, fieldcodec::When::Always, 0);
    return true;
}

template <uint32_t NUMBER, class R>
bool WriteRecord(WireWriter& w, const R& v) {
    const auto token = w.StartSubItemField(NUMBER);
    Codec<R>::Write(v, w);
    w.EndSubItem(token);
    return w.Ok();
}

template <class R>
bool WriteRecord(WireWriter& w, uint32_t number, const R& v) {
    const auto token = w.StartSubItemField(number);
    Codec<R>::Write(v, w);
    w.EndSubItem(token);
    return w.Ok();
}

template <class R>
bool WriteMember(WireWriter& w, uint32_t number, const std::shared_ptr<R>& v, Plain) {
    return v == nullptr || WriteRecord(w, number, *v);
}

template <class V>
bool WriteMember(WireWriter& w, uint32_t number, const std::vector<V>& v, Plain) {
    fieldcodec::WriteList(w, number, v);
    return w.Ok();
}

template <class R>
bool WriteMember(WireWriter& w, uint32_t number, const std::vector<std::shared_ptr<R>>& v, Plain) {
    for (const auto& element : v) {
        if (element == nullptr) {
            w.WriteFieldHeader(number, WireType::LengthDelimited);
            w.Fail(WireError::NullReference("list element"));
            return false;
        }
        if (!WriteRecord(w, number, *element)) return false;
    }
    return true;
}

// The fields of numbers, bools and enumerations are written straight into room reserved for
// all of them at once, through a pointer of the record's writer that stays in a register; the
// other fields go through the writer as above, and the room is reserved again after each.

template <class V>
inline constexpr bool IsScalar = std::is_same_v<V, uint32_t> || std::is_same_v<V, int32_t> ||
                                 std::is_same_v<V, uint64_t> || std::is_same_v<V, bool> ||
                                 std::is_same_v<V, float> || std::is_same_v<V, double> || std::is_enum_v<V>;

template <class V>
inline constexpr bool IsText = std::is_same_v<V, NullableString> || std::is_same_v<V, NullableBytes>;

constexpr size_t VarintSize(uint64_t value) {
    size_t n = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++n;
    }
    return n;
}

// The most bytes a scalar field takes, key and value.
template <class F>
constexpr size_t ScalarRoom() {
    using V = typename F::Type;
    if constexpr (!IsScalar<V>) {
        return 0;
    } else {
        constexpr size_t key = VarintSize(MakeFieldKey(F::kNumber, ScalarWireType<V>()));
        if constexpr (std::is_same_v<V, float>) return key + 4;
        if constexpr (std::is_same_v<V, double>) return key + 8;
        if constexpr (std::is_same_v<V, bool>) return key + 1;
        if constexpr (std::is_same_v<V, uint32_t>) return key + 5;
        return key + MAX_VARINT_BYTES;
    }
}

// Records written whole into their parent's room, through the parent's pointer: a record whose
// known fields are numbers, bools, enumerations, texts and records of the same kind (a few levels
// deep) has a largest encoding but for its texts; when that with its texts' bytes stays below 128
// bytes, its length takes one byte, known to fit before its fields are written. BoundedRoom is
// that encoding without the texts' bytes, NOT_BOUNDED for any other record.
inline constexpr size_t NOT_BOUNDED = ~size_t{0};
inline constexpr int MAX_BOUNDED_DEPTH = 3;

template <class R, int DEPTH = 0>
constexpr size_t BoundedRoom();

template <class F, int DEPTH>
constexpr size_t BoundedFieldRoom() {
    using V = typename F::Type;
    if constexpr (IsScalar<V>) {
        return ScalarRoom<F>();
    } else if constexpr (IsText<V>) {
        return VarintSize(MakeFieldKey(F::kNumber, WireType::LengthDelimited)) + 1;
    } else if constexpr (IsShared<V>::value && DEPTH < MAX_BOUNDED_DEPTH) {
        constexpr size_t inner = BoundedRoom<typename V::element_type, DEPTH + 1>();
        if constexpr (inner == NOT_BOUNDED) {
            return NOT_BOUNDED;
        } else {
            return VarintSize(MakeFieldKey(F::kNumber, WireType::LengthDelimited)) + 1 + inner;
        }
    } else {
        return NOT_BOUNDED;
    }
}

template <int DEPTH, class... F>
constexpr size_t BoundedRoomOf(FieldList<F...>) {
    size_t total = 0;
    for (const size_t room : {size_t{0}, BoundedFieldRoom<F, DEPTH>()...}) {
        if (room == NOT_BOUNDED) return NOT_BOUNDED;
        total += room;
    }
    return total < 0x80 ? total : NOT_BOUNDED;
}

template <class R, int DEPTH>
constexpr size_t BoundedRoom() {
    return BoundedRoomOf<DEPTH>(typename R::Fields{});
}

// Whether a bounded record or one under it holds texts, whose bytes add to its room.
template <class R, int DEPTH = 0>
constexpr bool HoldsTexts();

template <class F, int DEPTH>
constexpr bool FieldHoldsTexts() {
    using V = typename F::Type;
    if constexpr (IsText<V>) {
        return true;
    } else if constexpr (IsShared<V>::value && DEPTH < MAX_BOUNDED_DEPTH) {
        return HoldsTexts<typename V::element_type, DEPTH + 1>();
    } else {
        return false;
    }
}

template <int DEPTH, class... F>
constexpr bool HoldsTextsOf(FieldList<F...>) {
    return (FieldHoldsTexts<F, DEPTH>() || ...);
}

template <class R, int DEPTH>
constexpr bool HoldsTexts() {
    return HoldsTextsOf<DEPTH>(typename R::Fields{});
}

// A member holding such a record, or a list of them.
template <class V>
struct BoundedRecordOf {
    static constexpr bool kSingle = false;
    static constexpr bool kList = false;
};
template <class R>
struct BoundedRecordOf<std::shared_ptr<R>> {
    static constexpr bool kSingle = BoundedRoom<R>() != NOT_BOUNDED;
    static constexpr bool kList = false;
};
template <class R>
struct BoundedRecordOf<std::vector<std::shared_ptr<R>>> {
    static constexpr bool kSingle = false;
    static constexpr bool kList = BoundedRoom<R>() != NOT_BOUNDED;
};

// The room a field takes in its record's room: numbers and bounded records whole, texts but for
// their bytes.
template <class F>
constexpr size_t InlineRoom() {
    using V = typename F::Type;
    if constexpr (BoundedRecordOf<V>::kSingle) {
        return VarintSize(MakeFieldKey(F::kNumber, WireType::LengthDelimited)) + 1 +
               BoundedRoom<typename V::element_type>();
    } else if constexpr (IsText<V>) {
        return VarintSize(MakeFieldKey(F::kNumber, WireType::LengthDelimited)) + 1;
    } else {
        return ScalarRoom<F>();
    }
}

template <class... F>
constexpr size_t ScalarRoomOf(FieldList<F...>) {
    return (InlineRoom<F>() + ... + 0);
}

template <class F, class T>
[[gnu::always_inline]] inline bool WriteScalar(const T& record, uint8_t*& p, WireWriter& w) {
    using V = typename F::Type;
    using Mark = typename F::MarkType;
    constexpr uint32_t key = MakeFieldKey(F::kNumber, ScalarWireType<V>());
    constexpr bool changedOnly = WhenOf<Mark>() == fieldcodec::When::Changed;
    const V v = record.*(F::kMember);
    if constexpr (std::is_enum_v<V>) {
        const auto value = static_cast<int32_t>(v);
        if (changedOnly && value == static_cast<int32_t>(InitialOf<V, Mark>())) return true;
        if (!EnumTraits<V>::IsMember(value)) {
            w.Commit(p);
            return fieldcodec::FailEnumWrite(w, F::kNumber, value, EnumTraits<V>::kFullName);
        }
        p = WireWriter::PutVarintAt(p, key);
        p = WireWriter::PutVarintAt(p, static_cast<uint64_t>(static_cast<int64_t>(value)));
    } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
        if (changedOnly && v == V{0}) return true;  // -0.0 is not written, NaN is
        p = WireWriter::PutVarintAt(p, key);
        std::memcpy(p, &v, sizeof v);  // little-endian, as the wire has it
        p += sizeof v;
    } else {
        if (changedOnly && v == InitialOf<V, Mark>()) return true;
        p = WireWriter::PutVarintAt(p, key);
        if constexpr (std::is_same_v<V, int32_t>) {
            p = WireWriter::PutVarintAt(p, static_cast<uint64_t>(static_cast<int64_t>(v)));
        } else if constexpr (std::is_same_v<V, bool>) {
            *p++ = v ? 1 : 0;
        } else {
            p = WireWriter::PutVarintAt(p, v);
        }
    }
    return true;
}

// n bytes, sizeof(Word) <= n <= 2 * sizeof(Word), as two words that overlap.
template <class Word>
[[gnu::always_inline]] inline void CopyTwoWords(uint8_t* to, const uint8_t* from, size_t n) {
    Word head = 0;
    Word tail = 0;
    std::memcpy(&head, from, sizeof(Word));
    std::memcpy(&tail, from + n - sizeof(Word), sizeof(Word));
    std::memcpy(to, &head, sizeof(Word));
    std::memcpy(to + n - sizeof(Word), &tail, sizeof(Word));
}

// 16 bytes, as one piece.
[[gnu::always_inline]] inline void Copy16(uint8_t* to, const uint8_t* from) {
    unsigned char piece[16];
    std::memcpy(piece, from, 16);
    std::memcpy(to, piece, 16);
}

// n bytes, n < 128, copied in line, where a call of memcpy costs more than the copy: two words
// that overlap cover the texts of up to 16 bytes, ids and names mostly; pieces of 16 bytes, the
// last one overlapping the one before, the longer ones (names and texts in wide characters).
[[gnu::always_inline]] inline void CopyShort(uint8_t* to, const void* from, size_t n) {
    const auto* src = static_cast<const uint8_t*>(from);
    if (n >= 8 && n <= 16) {
        CopyTwoWords<uint64_t>(to, src, n);
    } else if (n > 16) {
        for (size_t i = 0; i + 16 < n; i += 16) Copy16(to + i, src + i);
        Copy16(to + n - 16, src + n - 16);
    } else if (n >= 4) {
        CopyTwoWords<uint32_t>(to, src, n);
    } else if (n != 0) {
        to[0] = src[0];
        to[n / 2] = src[n / 2];
        to[n - 1] = src[n - 1];
    }
}

// A string or bytes value of a one-byte length, the common one, is written in place too, in the
// room reserved for the record's fields with its texts' bytes (texts, the bytes of the record's
// short texts); a longer one goes through the writer, and the room is reserved again after it.
template <class F, class T, size_t ROOM>
[[gnu::always_inline]] inline bool WriteShortText(const T& record, uint8_t*& p, WireWriter& w, size_t texts) {
    using V = typename F::Type;
    const auto& v = record.*(F::kMember);
    if (!v) return true;
    if constexpr (std::is_same_v<V, NullableString>) {
        if (!std::is_same_v<typename F::MarkType, Required> && v->empty()) return true;
    }
    const size_t n = v->size();
    if (n >= 0x80) {
        w.Commit(p);
        if (!WriteMember(w, F::kNumber, v, typename F::MarkType{})) return false;
        p = w.Reserve(ROOM + texts);
        return true;
    }
    p = WireWriter::PutVarintAt(p, MakeFieldKey(F::kNumber, WireType::LengthDelimited));
    *p++ = static_cast<uint8_t>(n);
    CopyShort(p, v->data(), n);
    p += n;
    return true;
}

// The bytes of the record's texts of fewer than 128 bytes, which its room leaves out.
template <class F, class T>
[[gnu::always_inline]] inline size_t ShortTextBytes(const T& record) {
    if constexpr (IsText<typename F::Type>) {
        const auto& v = record.*(F::kMember);
        return v && v->size() < 0x80 ? v->size() : 0;
    } else {
        return 0;
    }
}

// A bounded record is written in its parent's room when it and the bounded records under it are
// exactly of their declared types and hold no unknown fields; otherwise by its own writer.
template <class R>
[[gnu::always_inline]] inline bool IsExactType(const R& record) {
    if constexpr (std::is_polymorphic_v<R>) {
        // The same type_info object, the usual answer, settles it without comparing names.
        const std::type_info& actual = typeid(record);
        return &actual == &typeid(R) || actual == typeid(R);
    } else {
        return true;
    }
}

// The bytes of the record's texts, and of those under it, that its bounded room leaves out; or
// NOT_BOUNDED when it cannot be written so (a text of 128 bytes or more, unknown fields, a
// record of another type).
template <class R, class... F>
[[gnu::always_inline]] inline size_t InlineExtra(const R& record, FieldList<F...>);

template <class F, class R>
[[gnu::always_inline]] inline bool AddInlineExtra(const R& record, size_t& extra) {
    using V = typename F::Type;
    if constexpr (IsText<V>) {
        const auto& text = record.*(F::kMember);
        if (!text) return true;
        if (text->size() >= 0x80) return false;
        extra += text->size();
        return true;
    } else if constexpr (IsShared<V>::value) {
        const auto& child = record.*(F::kMember);
        if (child == nullptr) return true;
        const size_t inner = InlineExtra(*child, typename V::element_type::Fields{});
        if (inner == NOT_BOUNDED) return false;
        extra += inner;
        return true;
    } else {
        return true;
    }
}

template <class R, class... F>
[[gnu::always_inline]] inline size_t InlineExtra(const R& record, FieldList<F...>) {
    if (record.HasExtensionObject() || !IsExactType(record)) return NOT_BOUNDED;
    size_t extra = 0;
    return (AddInlineExtra<F>(record, extra) && ...) ? extra : NOT_BOUNDED;
}

// Whether the record goes into its parent's room; extra is then what its texts add to its room.
template <class R>
[[gnu::always_inline]] inline bool Inlinable(const R& record, size_t& extra) {
    extra = InlineExtra(record, typename R::Fields{});
    if constexpr (HoldsTexts<R>()) {
        return extra != NOT_BOUNDED && BoundedRoom<R>() + extra < 0x80;
    } else {
        return extra != NOT_BOUNDED;
    }
}

template <uint32_t NUMBER, class R>
[[gnu::always_inline]] inline bool WriteInlineRecord(const R& record, uint8_t*& p, WireWriter& w);

template <class F, class R>
[[gnu::always_inline]] inline bool WriteInlineMember(const R& record, uint8_t*& p, WireWriter& w) {
    using V = typename F::Type;
    if constexpr (IsScalar<V>) {
        return WriteScalar<F>(record, p, w);
    } else if constexpr (IsText<V>) {
        // Fewer than 128 bytes, in the room reserved with them.
        const auto& text = record.*(F::kMember);
        if (!text) return true;
        if constexpr (std::is_same_v<V, NullableString>) {
            if (!std::is_same_v<typename F::MarkType, Required> && text->empty()) return true;
        }
        const size_t n = text->size();
        p = WireWriter::PutVarintAt(p, MakeFieldKey(F::kNumber, WireType::LengthDelimited));
        *p++ = static_cast<uint8_t>(n);
        CopyShort(p, text->data(), n);
        p += n;
        return true;
    } else {
        const auto& child = record.*(F::kMember);
        return child == nullptr || WriteInlineRecord<F::kNumber>(*child, p, w);
    }
}

template <class R, class... F>
[[gnu::always_inline]] inline bool WriteInlineFields(const R& record, uint8_t*& p, WireWriter& w, FieldList<F...>) {
    return (WriteInlineMember<F>(record, p, w) && ...);
}

// Key, length and fields; the length is set once the fields are written, and fits one byte.
template <uint32_t NUMBER, class R>
[[gnu::always_inline]] inline bool WriteInlineRecord(const R& record, uint8_t*& p, WireWriter& w) {
    constexpr uint32_t key = MakeFieldKey(NUMBER, WireType::LengthDelimited);
    p = WireWriter::PutVarintAt(p, key);
    uint8_t* const length = p;
    *p++ = 0;  // as a writer's sub-item holds it until its end, for a write that fails inside
    if (!WriteInlineFields(record, p, w, typename R::Fields{})) return false;
    *length = static_cast<uint8_t>(p - length - 1);
    return true;
}

// A list of bounded records: room for all of them at once, each written in it.
template <class F, class T, size_t ROOM>
[[gnu::always_inline]] inline bool WriteBoundedList(const T& record, uint8_t*& p, WireWriter& w, size_t texts) {
    using R = typename F::Type::value_type::element_type;
    constexpr size_t EACH =
        VarintSize(MakeFieldKey(F::kNumber, WireType::LengthDelimited)) + 1 + BoundedRoom<R>();
    const auto& list = record.*(F::kMember);
    if (list.empty()) return true;
    w.Commit(p);
    p = w.Reserve(list.size() * EACH + ROOM + texts);
    for (size_t i = 0; i < list.size(); ++i) {
        const R* element = list[i].get();
        size_t extra = 0;
        if (element != nullptr && Inlinable(*element, extra)) {
            if constexpr (HoldsTexts<R>()) {
                // Its texts' bytes on top of the room for this element and the ones after it.
                w.Commit(p);
                p = w.Reserve(extra + (list.size() - i) * EACH + ROOM + texts);
            }
            if (!WriteInlineRecord<F::kNumber>(*element, p, w)) return false;
            continue;
        }
        w.Commit(p);
        if (element == nullptr) {
            w.WriteFieldHeader(F::kNumber, WireType::LengthDelimited);
            w.Fail(WireError::NullReference("list element"));
            return false;
        }
        if (!WriteRecord<F::kNumber>(w, *element)) return false;
        p = w.Reserve((list.size() - i - 1) * EACH + ROOM + texts);
    }
    return true;
}

template <class F, class T, size_t ROOM>
[[gnu::always_inline]] inline bool WriteOneField(const T& record, uint8_t*& p, WireWriter& w, size_t texts) {
    using V = typename F::Type;
    if constexpr (IsScalar<V>) {
        return WriteScalar<F>(record, p, w);
    } else if constexpr (BoundedRecordOf<V>::kSingle) {
        const auto& child = record.*(F::kMember);
        if (child == nullptr) return true;
        size_t extra = 0;
        if (Inlinable(*child, extra)) {
            if constexpr (HoldsTexts<typename V::element_type>()) {
                // Its texts' bytes on top of the room of the record's fields from here on.
                w.Commit(p);
                p = w.Reserve(extra + ROOM + texts);
            }
            return WriteInlineRecord<F::kNumber>(*child, p, w);
        }
        w.Commit(p);
        if (!WriteRecord<F::kNumber>(w, *child)) return false;
        p = w.Reserve(ROOM + texts);
        return true;
    } else if constexpr (BoundedRecordOf<V>::kList) {
        return WriteBoundedList<F, T, ROOM>(record, p, w, texts);
    } else if constexpr (std::is_same_v<V, NullableString> || std::is_same_v<V, NullableBytes>) {
        return WriteShortText<F, T, ROOM>(record, p, w, texts);
    } else if constexpr (IsShared<V>::value) {
        const auto& child = record.*(F::kMember);
        if (child == nullptr) return true;
        w.Commit(p);
        if (!WriteRecord<F::kNumber>(w, *child)) return false;
        p = w.Reserve(ROOM + texts);
        return true;
    } else {
        w.Commit(p);
        if (!WriteMember(w, F::kNumber, record.*(F::kMember), typename F::MarkType{})) return false;
        p = w.Reserve(ROOM + texts);
        return true;
    }
}

template <class T, class... F>
bool WriteFields([[maybe_unused]] const T& record, [[maybe_unused]] WireWriter& w, FieldList<F...> fields) {
    static_assert(std::endian::native == std::endian::little, "fixed-size values are written as in memory");
    constexpr size_t ROOM = ScalarRoomOf(fields);
    [[maybe_unused]] const size_t texts = (ShortTextBytes<F>(record) + ... + size_t{0});
    [[maybe_unused]] uint8_t* p = w.Reserve(ROOM + texts);
    const bool ok = (WriteOneField<F, T, ROOM>(record, p, w, texts) && ...);
    if (ok) w.Commit(p);
    return ok;
}

// Reading: the current field's value (and for lists the elements that follow it) into the
// member. A scalar member changes only on success.

inline void ReadMember(WireReader& r, uint32_t, uint32_t& v) { r.ReadUInt32(v); }
inline void ReadMember(WireReader& r, uint32_t, int32_t& v) { r.ReadInt32(v); }
inline void ReadMember(WireReader& r, uint32_t, uint64_t& v) { r.ReadUInt64(v); }
inline void ReadMember(WireReader& r, uint32_t, bool& v) { r.ReadBool(v); }
inline void ReadMember(WireReader& r, uint32_t, float& v) { r.ReadFloat(v); }
inline void ReadMember(WireReader& r, uint32_t, double& v) { r.ReadDouble(v); }
inline void ReadMember(WireReader& r, uint32_t, NullableString& v) { fieldcodec::ReadString(r, v); }
inline void ReadMember(WireReader& r, uint32_t, NullableBytes& v) { fieldcodec::ReadBytes(r, v); }

template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
void ReadMember(WireReader& r, uint32_t, E& v) {
    int32_t number = 0;
    if (!r.ReadInt32(number)) return;
    if (EnumTraits<E>::IsMember(number)) {
        v = static_cast<E>(number);
    } else {
        fieldcodec::FailEnumRead(r, number, EnumTraits<E>::kFullName);
    }
}

// A nested record: a second occurrence merges into the record read for the first.
// Records are made by MakeRecord in the reader's pool, so that all of them share one kind of
// control block instead of instantiating one per type, and one decode's records sit together.
template <class T>
std::shared_ptr<T> NewRecord(WireReader& r) {
    if constexpr (std::is_base_of_v<Message, T>) {
        return MakeRecord<T>(r.Pool());
    } else {
        return std::make_shared<T>();
    }
}

template <class R>
bool ReadRecord(WireReader& r, std::shared_ptr<R>& v) {
    const auto token = r.StartSubItem();
    if (!r.Ok()) return false;
    std::shared_ptr<R> created;
    if (!v) {
        created = NewRecord<R>(r);
        r.NoteObject();
    }
    Codec<R>::ReadInto(v ? *v : *created, r);
    r.EndSubItem(token);
    if (!r.Ok()) return false;
    if (created) v = std::move(created);
    return true;
}

template <class R>
void ReadMember(WireReader& r, uint32_t, std::shared_ptr<R>& v) {
    ReadRecord(r, v);
}

template <class V>
void ReadMember(WireReader& r, uint32_t number, std::vector<V>& v) {
    fieldcodec::ReadList(r, number, v);
}

// A list of records: each element a new record, for as long as the same number follows.
template <class R>
void ReadMember(WireReader& r, uint32_t number, std::vector<std::shared_ptr<R>>& v) {
    // Room for the elements that follow, counted ahead.
    fieldcodec::ReserveMore(v, r.CountRepeats(number));
    do {
        std::shared_ptr<R> element;
        if (!ReadRecord(r, element)) return;
        v.push_back(std::move(element));
    } while (r.TryReadFieldHeader(number));
}

// The common forms of the number and string fields read straight from the bytes, with the
// cursor in registers instead of in the reader: a key of one or two bytes, then a varint of a
// 32-bit value (uint32, int32 not below 0, uint64 below 2^32, an enumeration's member), a bool of
// one byte 0 or 1, a float or double in its own fixed width, a short well-formed text. Each read takes a field whole or not at all;
// anything else is left, untouched, to the typed reads, which give the same values for these
// forms and report what is wrong with the rest.
struct DirectBytes {
    const uint8_t* end;    // the end of the block
    const uint8_t* input;  // the end of the bytes that may be looked at
};

template <class V>
[[gnu::always_inline]] inline const uint8_t* ReadDirect(const uint8_t* p, uint32_t wireType, const DirectBytes& b,
                                                        V& out) {
    if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
        constexpr auto type = static_cast<uint32_t>(std::is_same_v<V, float> ? WireType::Fixed32 : WireType::Fixed64);
        if (wireType != type || static_cast<size_t>(b.end - p) < sizeof(V)) return nullptr;
        std::memcpy(&out, p, sizeof(V));  // little-endian, as the wire has it
        return p + sizeof(V);
    } else if constexpr (std::is_same_v<V, NullableString>) {
        if (wireType != static_cast<uint32_t>(WireType::LengthDelimited)) return nullptr;
        return fieldcodec::ReadShortString(p, b.end, out);
    } else if constexpr (std::is_same_v<V, NullableBytes>) {
        if (wireType != static_cast<uint32_t>(WireType::LengthDelimited)) return nullptr;
        return fieldcodec::ReadShortBytes(p, b.end, out);
    } else if constexpr (std::is_same_v<V, bool>) {
        if (wireType != static_cast<uint32_t>(WireType::Varint) || p >= b.end || p[0] > 1) return nullptr;
        out = p[0] == 1;
        return p + 1;
    } else {
        if (wireType != static_cast<uint32_t>(WireType::Varint) || p >= b.end) return nullptr;
        // A branch per length of one, two or three bytes: each field's values mostly keep theirs,
        // which its own branches then predict; longer ones without a branch on the length.
        uint32_t v = 0;
        size_t n = 0;
        if (p[0] < 0x80) {
            v = p[0];
            n = 1;
        } else if (b.end - p >= 2 && p[1] < 0x80) {
            v = (p[0] & 0x7fu) | (static_cast<uint32_t>(p[1]) << 7);
            n = 2;
        } else if (b.end - p >= 3 && p[2] < 0x80) {
            v = (p[0] & 0x7fu) | ((p[1] & 0x7fu) << 7) | (static_cast<uint32_t>(p[2]) << 14);
            n = 3;
        } else {
            n = varint::UInt32At(p, b.end, b.input, v);
        }
        if (n == 0) return nullptr;
        if constexpr (std::is_same_v<V, int32_t>) {
            out = static_cast<int32_t>(v);
        } else if constexpr (std::is_enum_v<V>) {
            if (!EnumTraits<V>::IsMember(static_cast<int32_t>(v))) return nullptr;
            out = static_cast<V>(static_cast<int32_t>(v));
        } else {
            out = v;
        }
        return p + n;
    }
}

template <class V>
inline constexpr bool IsDirect = IsScalar<V> || IsText<V>;

// Lists of the numbers whose common form is a varint of a 32-bit value, and of texts.
template <class V>
inline constexpr bool IsDirectList = std::is_same_v<V, std::vector<uint32_t>> ||
                                     std::is_same_v<V, std::vector<int32_t>> ||
                                     std::is_same_v<V, std::vector<uint64_t>> ||
                                     std::is_same_v<V, std::vector<std::string>>;

// A flat record: numbers, bools, enumerations, texts and bytes only. Its fields in their common
// forms are read from its bytes by its parent's loop, without entering its block in the reader or
// calling its reader; the reader takes up whatever the direct read leaves.
template <class... F>
constexpr bool AllDirect(FieldList<F...>) {
    return (IsDirect<typename F::Type> && ...);
}
template <class R>
inline constexpr bool IsFlat = AllDirect(typename R::Fields{});

template <class V>
struct IsRecordList : std::false_type {};
template <class R>
struct IsRecordList<std::vector<std::shared_ptr<R>>> : std::true_type {};

template <class V>
struct IsFlatRecord : std::false_type {};
template <class R>
struct IsFlatRecord<std::shared_ptr<R>> : std::bool_constant<IsFlat<R>> {};

// The block of a length-delimited value at p: a length of one or two bytes, the bytes within
// end. False for anything else, which the typed read then takes and reports.
[[gnu::always_inline]] inline bool BlockAt(const uint8_t* p, const uint8_t* end, const uint8_t*& body, size_t& length) {
    if (p < end && p[0] < 0x80) {
        length = p[0];
        body = p + 1;
    } else if (end - p >= 2 && p[1] < 0x80) {
        length = (p[0] & 0x7fu) | (static_cast<size_t>(p[1]) << 7);
        body = p + 2;
    } else {
        return false;
    }
    return length <= static_cast<size_t>(end - body);
}

template <class T, class... F>
[[gnu::always_inline]] inline const uint8_t* ReadDirectRun(T& record, WireReader& r, const uint8_t* p,
                                                           const DirectBytes& b, FieldList<F...>);

// The flat record whose body is body[0, length), read into record; false after a failed read.
template <class R>
[[gnu::always_inline]] inline bool ReadFlatBody(WireReader& r, const uint8_t* body, size_t length,
                                                const uint8_t* input, R& record) {
    const DirectBytes inner{body + length, input};
    const uint8_t* at = ReadDirectRun(record, r, body, inner, typename R::Fields{});
    if (at == inner.end) return true;
    // Something the direct read leaves: the rest of the block by the record's reader, from there.
    const auto token = r.EnterBlock(body, length);
    r.Consume(at);
    Codec<R>::ReadInto(record, r);
    r.EndSubItem(token);
    return r.Ok();
}

// A single flat record met for the first time, in a block of a one- or two-byte length within
// reach of the nesting limit; any other case by the typed read, which merges a record met again.
template <class R>
const uint8_t* ReadFlatRecordAt(WireReader& r, uint32_t number, const uint8_t* key, const uint8_t* value,
                                const DirectBytes& b, std::shared_ptr<R>& v) {
    const uint8_t* body = nullptr;
    size_t length = 0;
    if (v != nullptr || !BlockAt(value, b.end, body, length) || r.Depth() >= WireReader::MAX_DEPTH) {
        r.TakeKey(key, value, number, WireType::LengthDelimited);
        ReadRecord(r, v);
        return r.Ok() ? r.Unread() : nullptr;
    }
    std::shared_ptr<R> element = NewRecord<R>(r);
    r.NoteObject();
    if (!ReadFlatBody(r, body, length, b.input, *element)) return nullptr;
    v = std::move(element);
    return body + length;
}

// A list of records, one field per element, read from inside the loop: each element's length
// read here and its block entered straight (a flat record's fields read here too), the next
// element told by its key's bytes. An element in any other form, or nested as deep as blocks may,
// goes with the rest of the list to the typed read.
template <class R>
const uint8_t* ReadRecordListAt(WireReader& r, uint32_t number, const uint8_t* key, const uint8_t* value,
                                const DirectBytes& b, std::vector<std::shared_ptr<R>>& v) {
    const size_t keyLength = static_cast<size_t>(value - key);
    r.TakeKey(key, value, number, WireType::LengthDelimited);
    fieldcodec::ReserveMore(v, r.CountRepeats(number));
    const uint8_t* p = value;
    for (;;) {
        const uint8_t* body = nullptr;
        size_t length = 0;
        if (!BlockAt(p, b.end, body, length)) break;
        std::shared_ptr<R> element;
        if constexpr (IsFlat<R>) {
            if (r.Depth() >= WireReader::MAX_DEPTH) break;
            element = NewRecord<R>(r);
            r.NoteObject();
            if (!ReadFlatBody(r, body, length, b.input, *element)) return nullptr;
        } else {
            const auto token = r.EnterBlock(body, length);
            if (token.depth == 0) break;
            element = NewRecord<R>(r);
            r.NoteObject();
            Codec<R>::ReadInto(*element, r);
            r.EndSubItem(token);
            if (!r.Ok()) return nullptr;
        }
        v.push_back(std::move(element));
        p = body + length;
        if (static_cast<size_t>(b.end - p) < keyLength || p[0] != key[0] || (keyLength == 2 && p[1] != key[1])) {
            return p;
        }
        p += keyLength;
    }
    r.TakeKey(p - keyLength, p, number, WireType::LengthDelimited);
    ReadMember(r, number, v);
    return r.Ok() ? r.Unread() : nullptr;
}

// The field whose key is at key and value at value: a number or string field read straight
// when it comes in its common form, and so the elements of a list of numbers, texts or records;
// any other field (single records, other lists, bytes) by its typed read from here on, without
// leaving the loop. Gives the position after the field, or null when the field is left to the
// typed reads or the read failed.
template <class F, class T>
[[gnu::always_inline]] inline const uint8_t* ReadFieldAt(T& record, WireReader& r, const uint8_t* key,
                                                         const uint8_t* value, uint32_t wireType,
                                                         const DirectBytes& b) {
    if constexpr (IsDirect<typename F::Type>) {
        return ReadDirect(value, wireType, b, record.*(F::kMember));
    } else if constexpr (IsRecordList<typename F::Type>::value) {
        if (wireType != static_cast<uint32_t>(WireType::LengthDelimited)) return nullptr;
        return ReadRecordListAt(r, F::kNumber, key, value, b, record.*(F::kMember));
    } else if constexpr (IsFlatRecord<typename F::Type>::value) {
        if (wireType != static_cast<uint32_t>(WireType::LengthDelimited)) return nullptr;
        return ReadFlatRecordAt(r, F::kNumber, key, value, b, record.*(F::kMember));
    } else if constexpr (IsDirectList<typename F::Type>) {
        if (!WireReader::IsKeyWireType(wireType)) return nullptr;
        return fieldcodec::ReadListAt(r, F::kNumber, key, value, static_cast<WireType>(wireType), b.end, b.input,
                                      record.*(F::kMember));
    } else {
        if (!WireReader::IsKeyWireType(wireType)) return nullptr;
        r.TakeKey(key, value, F::kNumber, static_cast<WireType>(wireType));
        ReadMember(r, F::kNumber, record.*(F::kMember));
        return r.Ok() ? r.Unread() : nullptr;
    }
}

// The wire type a writer gives the field's values; lists of numbers go one field per element.
template <class V>
constexpr WireType WrittenWireType() {
    if constexpr (IsList<V>::value && !std::is_same_v<V, NullableBytes>) {
        if constexpr (IsScalar<typename V::value_type>) return ScalarWireType<typename V::value_type>();
        return WireType::LengthDelimited;
    } else if constexpr (IsScalar<V>) {
        return ScalarWireType<V>();
    } else {
        return WireType::LengthDelimited;
    }
}

// The field in the order writers put fields, when its key, as a writer writes it, stands at p:
// false to go on with the next field at the same place; with a read that leaves the field, or
// fails, the pass ends (stop set).
template <class F, class T>
[[gnu::always_inline]] inline bool ReadInOrder(T& record, WireReader& r, const uint8_t*& p, const DirectBytes& b,
                                               bool& stop) {
    constexpr WireType type = WrittenWireType<typename F::Type>();
    constexpr uint32_t key = MakeFieldKey(F::kNumber, type);
    static_assert(key < (1u << 14), "field numbers of the schema fit keys of two bytes");
    if constexpr (key < 0x80) {
        if (p >= b.end || p[0] != key) return false;
    } else {
        if (b.end - p < 2 || p[0] != ((key & 0x7f) | 0x80) || p[1] != (key >> 7)) return false;
    }
    const uint8_t* value = p + (key < 0x80 ? 1 : 2);
    const uint8_t* next = ReadFieldAt<F>(record, r, p, value, static_cast<uint32_t>(type), b);
    if (next == nullptr) {
        stop = true;
        return true;
    }
    p = next;
    return false;
}

// Reads the record's fields from the reader's position on while they are known and their keys
// short; stops at the end of the block, before the first field that the typed reads must take,
// or after a failed read. A first pass takes the fields in declaration order, one test of the
// expected key each, as writers put them; the loop after it takes them in any order.
//
// The run itself, from p within b: gives the position it reached, or null after a failed typed
// read (the reader has the error and stays where it failed).
template <class T, class... F>
[[gnu::always_inline]] inline const uint8_t* ReadDirectRun(T& record, WireReader& r, const uint8_t* p,
                                                           const DirectBytes& b, FieldList<F...>) {
    bool stop = false;
    [[maybe_unused]] const bool ended = (ReadInOrder<F>(record, r, p, b, stop) || ...);
    if (stop && !r.Ok()) return nullptr;
    while (!stop && p < b.end) {
        uint32_t key = p[0];
        const uint8_t* value = p + 1;
        if (key >= 0x80) {
            if (b.end - p < 2 || p[1] >= 0x80) break;
            key = (key & 0x7fu) | (static_cast<uint32_t>(p[1]) << 7);
            value = p + 2;
        }
        const uint32_t number = key >> 3;
        const uint32_t wireType = key & 7;
        const uint8_t* next = nullptr;
        [[maybe_unused]] const bool known =
            ((number == F::kNumber ? (next = ReadFieldAt<F>(record, r, p, value, wireType, b), true) : false) || ...);
        if (next == nullptr) {
            if (!r.Ok()) return nullptr;
            break;
        }
        p = next;
    }
    return p;
}

template <class T, class... F>
void ReadDirectFields(T& record, WireReader& r, FieldList<F...> fields) {
    if (!r.Ok()) return;
    const uint8_t* p = ReadDirectRun(record, r, r.Unread(), DirectBytes{r.BlockEnd(), r.InputEnd()}, fields);
    if (p != nullptr) r.Consume(p);
}

template <class T, class... F>
bool ReadKnownField([[maybe_unused]] T& record, [[maybe_unused]] WireReader& r, [[maybe_unused]] uint32_t number,
                    FieldList<F...>) {
    return ((number == F::kNumber ? (ReadMember(r, F::kNumber, record.*(F::kMember)), true) : false) || ...);
}

}  // namespace detail

template <class T>
[[gnu::noinline]] void Codec<T>::Write(const T& record, WireWriter& writer) {
    if (!writer.Ok()) return;
    if constexpr (std::is_polymorphic_v<T>) {
        // The same type_info object, the usual answer, settles it without comparing names.
        const std::type_info& actual = typeid(record);
        if (&actual != &typeid(T) && actual != typeid(T)) {
            writer.Fail(WireError::UnexpectedSubType(FullTypeName(actual)));
            return;
        }
    }
    if (detail::WriteFields(record, writer, typename T::Fields{}) && record.HasExtensionObject()) {
        writer.AppendExtensionData(record.GetExtensionObject());
    }
}

// Out of line, so that the record's expansion is compiled once, not inlined into every caller.
template <class T>
[[gnu::noinline]] void Codec<T>::ReadInto(T& record, WireReader& reader) {
    for (;;) {
        if constexpr (T::Fields::kCount > 0) detail::ReadDirectFields(record, reader, typename T::Fields{});
        const uint32_t number = reader.ReadFieldHeader();
        if (number == 0) break;
        if (!detail::ReadKnownField(record, reader, number, typename T::Fields{})) {
            std::span<const uint8_t> raw;
            if (reader.RetainField(raw)) fieldcodec::Append(*record.GetExtensionObject(true), raw);
        }
    }
}

template <class T>
void Codec<T>::WriteMessage(const Message& record, WireWriter& writer)
    requires std::is_base_of_v<Message, T>
{
    Write(static_cast<const T&>(record), writer);
}

template <class T>
std::shared_ptr<Message> Codec<T>::ReadMessage(std::shared_ptr<Message> record, WireReader& reader)
    requires std::is_base_of_v<Message, T>
{
    if (!record) {
        record = MakeRecord<T>(reader.Pool());
        reader.NoteObject();
    }
    ReadInto(static_cast<T&>(*record), reader);
    return record;
}

template <class T>
bool Codec<T>::IsInstance(const Message& record)
    requires std::is_base_of_v<Message, T>
{
    return dynamic_cast<const T*>(&record) != nullptr;
}

}  // namespace tvrprotocol
