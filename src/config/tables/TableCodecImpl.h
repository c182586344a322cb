#pragma once
// The one table codec template: expands a row's field list, per type, into straight-line
// reading and writing code. Include only where a family of tables is instantiated
// (template struct TableCodec<Row>;), never in code that merely uses rows.

#include <typeinfo>

#include "config/tables/FieldList.h"
#include "config/tables/TableCodec.h"
#include "config/tables/TableDirectRead.h"
#include "config/tables/TableFieldCodec.h"
#include "config/tables/TableOps.h"
#include "protocol/TypeName.h"

namespace tvrtemplate {

namespace detail {

template <class T>
concept IsTableArray = requires { typename T::Row; };

inline void WriteMember(tvrprotocol::WireWriter& w, uint32_t n, uint32_t v, Always) {
    fieldcodec::WriteUInt32(w, n, v, true);
}
inline void WriteMember(tvrprotocol::WireWriter& w, uint32_t n, uint32_t v, NonZero) {
    fieldcodec::WriteUInt32(w, n, v, false);
}
inline void WriteMember(tvrprotocol::WireWriter& w, uint32_t n, float v, Always) {
    fieldcodec::WriteFloat(w, n, v, true);
}
inline void WriteMember(tvrprotocol::WireWriter& w, uint32_t n, float v, NonZero) {
    fieldcodec::WriteFloat(w, n, v, false);
}
inline void WriteMember(tvrprotocol::WireWriter& w, uint32_t n, const std::string& v, NonEmpty) {
    fieldcodec::WriteString(w, n, v);
}
inline void WriteMember(tvrprotocol::WireWriter& w, uint32_t n, const NullableString& v, Present) {
    fieldcodec::WriteString(w, n, v);
}
template <class V>
void WriteMember(tvrprotocol::WireWriter& w, uint32_t n, const std::vector<V>& v, Each) {
    fieldcodec::WriteList(w, n, v);
}

template <class T, class... F>
void WriteFields([[maybe_unused]] const T& row, [[maybe_unused]] tvrprotocol::WireWriter& w, FieldList<F...>) {
    (WriteMember(w, F::kNumber, row.*(F::kMember), typename F::RuleType{}), ...);
}

inline void ReadMember(tvrprotocol::WireReader& r, uint32_t, uint32_t& v) { fieldcodec::ReadUInt32(r, v); }
inline void ReadMember(tvrprotocol::WireReader& r, uint32_t, float& v) { fieldcodec::ReadFloat(r, v); }
inline void ReadMember(tvrprotocol::WireReader& r, uint32_t, std::string& v) { fieldcodec::ReadString(r, v); }
inline void ReadMember(tvrprotocol::WireReader& r, uint32_t, NullableString& v) { fieldcodec::ReadString(r, v); }
template <class V>
void ReadMember(tvrprotocol::WireReader& r, uint32_t n, std::vector<V>& v) {
    fieldcodec::ReadList(r, n, v);
}

// The field numbers run from 1 without gaps, so the compiler turns this chain into a jump.
template <class T, class... F>
bool ReadKnownField([[maybe_unused]] T& row, [[maybe_unused]] tvrprotocol::WireReader& r,
                    [[maybe_unused]] uint32_t number, FieldList<F...>) {
    return ((number == F::kNumber ? (ReadMember(r, F::kNumber, row.*(F::kMember)), true) : false) || ...);
}

// The row's columns by field number, for the direct reads: each member's place found once, in a
// row of the type.
template <class T, class... F>
std::vector<direct::Slot> MakeSlots(FieldList<F...>) {
    const T row{};
    const auto* base = reinterpret_cast<const char*>(&row);
    std::vector<direct::Slot> slots;
    ((slots.size() <= F::kNumber ? slots.resize(F::kNumber + 1) : void()), ...);
    ((slots[F::kNumber] = direct::SlotOf(
          F::kNumber, static_cast<uint32_t>(reinterpret_cast<const char*>(&(row.*(F::kMember))) - base),
          direct::KindOf<typename F::Type>())),
     ...);
    return slots;
}

template <class T>
void ReadFieldsDirect(T& row, tvrprotocol::WireReader& r) {
    static const std::vector<direct::Slot> slots = MakeSlots<T>(typename T::Fields{});
    direct::ReadFields(&row, slots.data(), slots.size(), r);
}

// A row's fields up to the end of its block: the common forms directly, each other one through
// the typed reads. Out of line, once per row type.
template <class T>
[[gnu::noinline]] void ReadRowInto(T& row, tvrprotocol::WireReader& reader) {
    for (;;) {
        if (reader.Ok()) ReadFieldsDirect(row, reader);
        const uint32_t number = reader.ReadFieldHeader();
        if (number == 0) break;
        if (!ReadKnownField(row, reader, number, typename T::Fields{}))
            fieldcodec::KeepUnknownField(reader, *row.GetExtensionObject(true));
    }
}

template <class A>
void ReadOneRow(void* table, tvrprotocol::WireReader& r) {
    static_cast<A*>(table)->items.push_back(TableCodec<typename A::Row>::Read(nullptr, r));
}

// The rows of a container, field 1 for as long as it follows: each made in the reader's pool and
// read by its type's reader, without a call through a pointer per row. The list of rows grows as
// they come: counting them ahead read the whole file once more, for a few bytes a row.
template <class A>
void ReadRows(A& table, tvrprotocol::WireReader& r) {
    using Row = typename A::Row;
    do {
        if (r.CurrentWireType() == tvrprotocol::WireType::StartGroup) {
            if (!fieldcodec::ReadRowGroup(r, &table, &ReadOneRow<A>)) return;
            continue;
        }
        const auto token = r.StartSubItem();
        if (!r.Ok()) return;
        std::shared_ptr<Row> row = NewTableRecord<Row>(r.Pool());
        r.NoteObject();
        ReadRowInto(*row, r);
        table.items.push_back(std::move(row));
        r.EndSubItem(token);
        if (!r.Ok()) return;
    } while (r.TryReadFieldHeader(1));
}

// Records are made by their declared initialisers alone, not cleared byte by byte first: a const
// record compiles only when every column is declared with its initial value.
template <class T>
void RequireDeclaredInitialisers() {
    [[maybe_unused]] const T fresh;
}

template <class A>
void WriteOneRow(const void* table, size_t i, tvrprotocol::WireWriter& w) {
    const auto& row = static_cast<const A*>(table)->items[i];
    if (row == nullptr) {
        w.Fail(tvrprotocol::WireError::NullReference("row of items"));
        return;
    }
    TableCodec<typename A::Row>::Write(*row, w);
}

}  // namespace detail

// Out of line: each reader and writer is compiled once, not again inside its container's.
template <class T>
[[gnu::noinline]] void TableCodec<T>::Write(const T& record, tvrprotocol::WireWriter& writer) {
    if (!writer.Ok()) return;
    if (typeid(record) != typeid(T)) {
        writer.Fail(tvrprotocol::WireError::UnexpectedSubType(tvrprotocol::FullTypeName(typeid(record))));
        return;
    }
    if constexpr (detail::IsTableArray<T>) {
        fieldcodec::WriteRowEntries(writer, record.items.size(), &record, &detail::WriteOneRow<T>);
        if (!writer.Ok()) return;
    } else {
        detail::WriteFields(record, writer, typename T::Fields{});
    }
    writer.AppendExtensionData(record.GetExtensionObject());
}

template <class T>
[[gnu::noinline]] std::shared_ptr<T> TableCodec<T>::Read(std::shared_ptr<T> record, tvrprotocol::WireReader& reader) {
    (void)&detail::RequireDeclaredInitialisers<T>;
    if (!record) {
        record = NewTableRecord<T>(reader.Pool());
        reader.NoteObject();
    }
    if constexpr (detail::IsTableArray<T>) {
        while (const uint32_t number = reader.ReadFieldHeader()) {
            if (number == 1) {
                detail::ReadRows(*record, reader);
                continue;
            }
            fieldcodec::KeepUnknownField(reader, *record->GetExtensionObject(true));
        }
    } else {
        detail::ReadRowInto(*record, reader);
    }
    return record;
}

namespace detail {

template <class T>
void WriteAny(const TableRecord& record, tvrprotocol::WireWriter& writer) {
    TableCodec<T>::Write(static_cast<const T&>(record), writer);
}

template <class T>
std::shared_ptr<TableRecord> ReadAny(std::shared_ptr<TableRecord> existing, tvrprotocol::WireReader& reader) {
    return TableCodec<T>::Read(std::static_pointer_cast<T>(std::move(existing)), reader);
}

template <class T>
bool IsInstanceOf(const TableRecord& record) {
    return dynamic_cast<const T*>(&record) != nullptr;
}

template <class T>
std::vector<Column> ColumnsAny(TableRecord& record) {
    if constexpr (IsTableArray<T>) {
        return {};
    } else {
        return ColumnsOf(static_cast<T&>(record));
    }
}

}  // namespace detail

template <class T>
const TableOps TableOpsOf<T>::kOps = {T::kTableName,           &typeid(T),
                                     &detail::WriteAny<T>,     &detail::ReadAny<T>,
                                     &detail::IsInstanceOf<T>, &detail::ColumnsAny<T>};

}  // namespace tvrtemplate
