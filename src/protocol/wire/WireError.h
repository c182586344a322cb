#pragma once
// The one error value of the wire runtime and of the codecs on top of it. Writers and readers
// never throw: the first failure is kept (it is sticky) and every later operation is a no-op,
// so a caller checks once, at the end of an encode or decode.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace tvrprotocol {

enum class WireErrorCode : uint8_t {
    None = 0,
    Truncated,          // input ends inside a key or a value
    MalformedVarint,    // more than ten bytes, or bits beyond 64
    LengthPastEnd,      // a length-delimited value runs past its enclosing block
    InvalidField,       // a key with field number 0, or an invalid wire type
    WrongWireType,      // a known field arrived in a form its type does not accept
    Overflow,           // a value too large for its type
    InvalidBoolean,     // a bool other than 0 or 1
    TooDeep,            // nesting beyond the runtime's limit
    Enumeration,        // a number that names no member of an enumeration
    UnexpectedSubType,  // a record whose type is not exactly the writer's type
    InvalidCast,        // a value of another type than the key names
    NullReference,      // a missing record where one is needed
    UnknownType,        // a type that has no key
};

class WireError {
public:
    WireError() = default;
    WireError(WireErrorCode code, std::string message) : mCode(code), mMessage(std::move(message)) {}

    bool Ok() const { return mCode == WireErrorCode::None; }
    WireErrorCode Code() const { return mCode; }
    const std::string& Message() const { return mMessage; }

    static WireError Truncated();
    static WireError MalformedVarint();
    static WireError LengthPastEnd(uint64_t length, uint64_t available);
    static WireError InvalidField(uint32_t fieldNumber);
    static WireError InvalidWireType(uint32_t fieldNumber, uint32_t wireType);
    static WireError UnexpectedEndGroup(uint32_t fieldNumber);
    static WireError WrongWireType(uint32_t fieldNumber, uint32_t wireType, std::string_view expected);
    static WireError Overflow(std::string_view type);
    static WireError InvalidBoolean();
    static WireError TooDeep();
    static WireError EnumWrite(std::string_view enumFullName, int64_t value, uint64_t position);
    static WireError EnumRead(std::string_view enumFullName, int64_t value);
    static WireError UnexpectedSubType(std::string_view actualFullName);
    static WireError InvalidCast(std::string_view expected);
    static WireError NullReference(std::string_view what);
    static WireError UnknownType(std::string_view what);

private:
    WireErrorCode mCode = WireErrorCode::None;
    std::string mMessage;
};

}  // namespace tvrprotocol
