/*
 * Builds the error values of the wire runtime: a factory pairs a code, which a caller can branch
 * on, with a message that carries the numbers or names of the case. Nothing is thrown or recorded
 * here; WireReader hands the returned value to its Fail, which keeps the first one. Some factories
 * share a code, so just the message tells those cases apart.
 */
#include "protocol/wire/WireError.h"

namespace tvrprotocol {

WireError WireError::Truncated() {
    return {WireErrorCode::Truncated, "Unexpected end of source data"};
}

WireError WireError::MalformedVarint() {
    return {WireErrorCode::MalformedVarint, "Malformed varint in source data"};
}

// Both numbers are bytes: the length the input declares, and what is left of the block after the
// length prefix. A length of 300 with 20 bytes left reads "300 bytes overruns its block of 20".
WireError WireError::LengthPastEnd(uint64_t length, uint64_t available) {
    return {WireErrorCode::LengthPastEnd, "Length-delimited value of " + std::to_string(length) +
                                              " bytes overruns its block of " + std::to_string(available)};
}

WireError WireError::InvalidField(uint32_t fieldNumber) {
    return {WireErrorCode::InvalidField, "Invalid field in source data: " + std::to_string(fieldNumber)};
}

// The reader reports wire types 6 and 7 this way. The code is InvalidField because the key itself
// is bad; WrongWireType is for a valid wire type that the value's type does not accept.
WireError WireError::InvalidWireType(uint32_t fieldNumber, uint32_t wireType) {
    return {WireErrorCode::InvalidField, "Invalid wire-type " + std::to_string(wireType) + " for field " +
                                             std::to_string(fieldNumber)};
}

WireError WireError::UnexpectedEndGroup(uint32_t fieldNumber) {
    return {WireErrorCode::InvalidField, "Unexpected end-group for field " + std::to_string(fieldNumber)};
}

// The explicit std::string copies the view, so the error keeps no reference to the caller's text.
WireError WireError::WrongWireType(uint32_t fieldNumber, uint32_t wireType, std::string_view expected) {
    return {WireErrorCode::WrongWireType, "Invalid wire-type " + std::to_string(wireType) + " for field " +
                                              std::to_string(fieldNumber) + " of type " + std::string(expected)};
}

WireError WireError::Overflow(std::string_view type) {
    return {WireErrorCode::Overflow, "Arithmetic operation resulted in an overflow reading " + std::string(type)};
}

WireError WireError::InvalidBoolean() {
    return {WireErrorCode::InvalidBoolean, "Unexpected boolean value"};
}

WireError WireError::TooDeep() {
    return {WireErrorCode::TooDeep, "Source data nests too deeply"};
}

WireError WireError::EnumWrite(std::string_view enumFullName, int64_t value, uint64_t position) {
    return {WireErrorCode::Enumeration, "No wire-value is mapped to the enum " + std::string(enumFullName) + "." +
                                            std::to_string(value) + " at position " + std::to_string(position)};
}

// Shares the Enumeration code with EnumWrite, so a caller that must tell the directions apart
// cannot do it by code.
WireError WireError::EnumRead(std::string_view enumFullName, int64_t value) {
    return {WireErrorCode::Enumeration,
            "No " + std::string(enumFullName) + " enum is mapped to the wire-value " + std::to_string(value)};
}

WireError WireError::UnexpectedSubType(std::string_view actualFullName) {
    return {WireErrorCode::UnexpectedSubType, "Unexpected sub-type: " + std::string(actualFullName)};
}

WireError WireError::InvalidCast(std::string_view expected) {
    return {WireErrorCode::InvalidCast, "Specified cast is not valid: expected " + std::string(expected)};
}

WireError WireError::NullReference(std::string_view what) {
    return {WireErrorCode::NullReference, "Object reference not set to an instance of an object: " + std::string(what)};
}

WireError WireError::UnknownType(std::string_view what) {
    return {WireErrorCode::UnknownType, "Type is not expected, and no contract can be inferred: " + std::string(what)};
}

}  // namespace tvrprotocol
