#pragma once
// The reader and writer of a record type, and typed helpers to encode and decode one.
//
// Codec<T> is declared here and defined in CodecImpl.h, which only the source file that
// instantiates a family of records includes; code that uses records includes this header
// and links against those instantiations.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "protocol/FieldList.h"
#include "protocol/Message.h"
#include "protocol/wire/WireError.h"
#include "protocol/wire/WireReader.h"
#include "protocol/wire/WireWriter.h"

namespace tvrprotocol {

template <class T>
struct Codec {
    // Writes the record's fields in declaration order, then its retained unknown fields.
    // A record whose dynamic type is not exactly T fails with the unexpected-sub-type error.
    static void Write(const T& record, WireWriter& writer);
    // Reads fields up to the end of the current block into record, or into a new record when
    // record is null, and returns it; never null. A record is created before its first field
    // is read, which comes to the same as creating it at the first key, and an empty block
    // gives a fresh record too.
    static std::shared_ptr<T> Read(std::shared_ptr<T> record, WireReader& reader) {
        if constexpr (std::is_base_of_v<Message, T>) {
            return std::static_pointer_cast<T>(ReadMessage(std::move(record), reader));
        } else {
            if (!record) {
                record = std::make_shared<T>();  // not a protocol record: no pool
                reader.NoteObject();
            }
            ReadInto(*record, reader);
            return record;
        }
    }
    // Reads fields up to the end of the current block into record.
    static void ReadInto(T& record, WireReader& reader);

    // The same for a record held through its base, for the dispatch by key.
    static void WriteMessage(const Message& record, WireWriter& writer)
        requires std::is_base_of_v<Message, T>;
    static std::shared_ptr<Message> ReadMessage(std::shared_ptr<Message> record, WireReader& reader)
        requires std::is_base_of_v<Message, T>;
    static bool IsInstance(const Message& record)
        requires std::is_base_of_v<Message, T>;
};

// The pair of a bare enumeration value: field 1 as a varint.
template <class E>
struct EnumCodec {
    static void Write(E value, WireWriter& writer) {
        writer.WriteFieldHeader(1, WireType::Varint);
        const auto number = static_cast<int32_t>(value);
        if (!EnumTraits<E>::IsMember(number)) {
            writer.Fail(WireError::EnumWrite(EnumTraits<E>::kFullName, number, writer.Position()));
            return;
        }
        writer.WriteInt32(number);
    }
    // Reads the number alone: the caller has consumed the key in front of it.
    static bool Read(E& value, WireReader& reader) {
        int32_t number = 0;
        if (!reader.ReadInt32(number)) return false;
        if (!EnumTraits<E>::IsMember(number)) {
            reader.Fail(WireError::EnumRead(EnumTraits<E>::kFullName, number));
            return false;
        }
        value = static_cast<E>(number);
        return true;
    }
};

struct EncodeResult {
    std::vector<uint8_t> bytes;
    WireError error;
    bool Ok() const { return error.Ok(); }
};

template <class T>
struct DecodeResult {
    std::shared_ptr<T> value;  // null when decoding failed
    WireError error;
    bool Ok() const { return error.Ok(); }
};

namespace detail {

// write(writer) on the thread's writer, started afresh; the bytes in a buffer of their size, or
// the writer's error.
template <class Write>
EncodeResult EncodeWith(Write&& write) {
    EncodeResult result;
    ThreadWriter& slot = TheThreadWriter();
    if (slot.busy) {
        WireWriter writer;
        write(writer);
        if (writer.Ok()) {
            result.bytes = writer.CopyBytes();
        } else {
            result.error = writer.Error();
        }
        return result;
    }
    struct InUse {
        ThreadWriter& slot;
        explicit InUse(ThreadWriter& s) : slot(s) { slot.busy = true; }
        ~InUse() { slot.busy = false; }
    } inUse(slot);
    WireWriter& writer = slot.writer;
    writer.Restart();
    write(writer);
    if (writer.Ok()) {
        result.bytes.assign(writer.Data(), writer.Data() + writer.Position());
    } else {
        result.error = writer.Error();
    }
    if (writer.Position() > LARGEST_SCRATCH) writer.ReleaseStorage();
    return result;
}

}  // namespace detail

template <class T>
EncodeResult Encode(const T& record) {
    return detail::EncodeWith([&](WireWriter& writer) { Codec<T>::Write(record, writer); });
}

template <class T>
EncodeResult Encode(const std::shared_ptr<T>& record) {
    if (!record) return {{}, WireError::NullReference("record to encode")};
    return Encode(*record);
}

// Decodes bytes as a T. With into given, the bytes are merged into that record (fields set,
// lists appended); it keeps what was read even when decoding fails.
template <class T>
DecodeResult<T> Decode(std::span<const uint8_t> bytes, std::shared_ptr<T> into = nullptr) {
    WireReader reader(bytes);
    auto record = Codec<T>::Read(std::move(into), reader);
    if (!reader.Ok()) return {nullptr, reader.Error()};
    return {std::move(record), {}};
}

}  // namespace tvrprotocol
