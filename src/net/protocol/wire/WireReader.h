#pragma once
// Reads protocol-buffer encoded values from a byte span, with a bounds check on every read.
//
// A codec loops on ReadFieldHeader, which gives the next field number or 0 at the end of the
// current block, and reads each value with the typed read that suits the field. A nested
// record or a packed list is bracketed between StartSubItem and EndSubItem, which confine the
// reads to the bytes of that block. Truncated or hostile input never reads outside the span:
// the first failure is kept (Error), every later read fails, and ReadFieldHeader gives 0, so
// a codec's loops simply end.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "net/protocol/wire/WireError.h"
#include "net/protocol/wire/WireFormat.h"

namespace tvrprotocol {

class WireReader {
public:
    // Blocks nest no deeper than this; the deepest record of the schema nests six levels.
    static constexpr uint32_t MAX_DEPTH = 64;

    struct SubItemToken {
        size_t outerLimit = 0;
        uint32_t depth = 0;
    };

    explicit WireReader(std::span<const uint8_t> data);

    // Next key of the current block: its field number, or 0 at the block's end or after a
    // failure. A key of field 0, wire type 6 or 7, or a stray end-group fails.
    uint32_t ReadFieldHeader();
    // Consumes the next key only when it carries fieldNumber; otherwise leaves it unread.
    bool TryReadFieldHeader(uint32_t fieldNumber);
    uint32_t FieldNumber() const { return mFieldNumber; }
    WireType CurrentWireType() const { return mWireType; }

    // Typed reads of the current field's value. Each accepts the forms its type allows
    // (a uint32 as varint, fixed32 or fixed64 with a zero high half, and so on) and on
    // success stores into out; on failure out is left alone and false returned.
    bool ReadUInt32(uint32_t& out);
    bool ReadInt32(int32_t& out);
    bool ReadUInt64(uint64_t& out);
    bool ReadBool(bool& out);
    bool ReadFloat(float& out);
    bool ReadDouble(double& out);
    // Invalid UTF-8 becomes U+FFFD, one per maximal invalid sequence.
    bool ReadString(std::string& out);
    // Appends the value's bytes to out.
    bool AppendBytes(std::vector<uint8_t>& out);

    SubItemToken StartSubItem();
    void EndSubItem(const SubItemToken& token);
    // Inside a packed block: whether another value follows; the values read next are taken
    // with the given wire type.
    bool HasSubValue(WireType type);

    // Steps over the current field and gives its key and value as they stand in the input.
    bool RetainField(std::span<const uint8_t>& raw);
    // Retains the current field, key and value as they stand in the input, at the end of out.
    bool AppendExtensionData(ExtensionData& out);
    // Steps over the current field's value (a group up to its end-group key).
    bool SkipField();

    // Records created while reading register here; nothing on the wire.
    void NoteObject() { ++mObjectCount; }
    uint64_t ObjectCount() const { return mObjectCount; }

    void Fail(WireError error);
    bool Ok() const { return mError.Ok(); }
    const WireError& Error() const { return mError; }
    size_t Position() const { return mPos; }
    // True once every byte of the input was consumed.
    bool AtEnd() const { return mPos == mData.size(); }

private:
    bool ReadVarint(uint64_t& value, int& length);
    bool PeekVarint(size_t at, uint64_t& value, int& length) const;
    bool ReadRaw(size_t count, const uint8_t*& bytes);
    bool ReadLength(size_t& length);
    bool SkipValue(WireType type);
    bool SkipGroup(uint32_t fieldNumber);

    std::span<const uint8_t> mData;
    size_t mPos = 0;
    size_t mLimit = 0;
    size_t mHeaderStart = 0;
    uint32_t mFieldNumber = 0;
    // A fresh reader reads a bare varint, as the value of an enumeration whose key the caller
    // has consumed already.
    WireType mWireType = WireType::Varint;
    uint32_t mDepth = 0;
    uint64_t mObjectCount = 0;
    WireError mError;
};

}  // namespace tvrprotocol
