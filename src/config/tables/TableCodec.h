#pragma once
// The reader and writer of a table row or table container type.
//
// TableCodec<T> is declared here and defined in TableCodecImpl.h, which only the source files
// that instantiate a family of tables include (rows/*.cpp); code that uses rows includes the
// row headers alone and links against those instantiations.

#include <memory>

#include "config/tables/TableRecord.h"
#include "protocol/wire/WireReader.h"
#include "protocol/wire/WireWriter.h"

namespace tvrtemplate {

template <class T>
struct TableCodec {
    // Writes the record's fields in ascending number, then its kept unknown fields; a
    // container writes each row as field 1. A record whose dynamic type is not exactly T fails
    // with the unexpected-sub-type error and writes nothing of itself.
    static void Write(const T& record, tvrprotocol::WireWriter& writer);
    // Reads fields up to the end of the current block into record, or into a new record when
    // record is null, and returns it; never null. A failure is left in the reader.
    static std::shared_ptr<T> Read(std::shared_ptr<T> record, tvrprotocol::WireReader& reader);
};

}  // namespace tvrtemplate
