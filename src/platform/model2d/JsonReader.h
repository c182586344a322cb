#pragma once
// The model runtime's JSON reader. Strict JSON (RFC 8259) in UTF-8, with an optional byte-order
// mark; objects keep their members in file order, duplicates included. A text that is not JSON
// gives an error value with its place, never a partial tree. Nesting deeper than kMaxDepth is
// refused, so that hostile input cannot exhaust the stack.
#include <string>
#include <string_view>

#include "platform/model2d/JsonValue.h"

namespace platform {

struct JsonError {
    std::string message;  // what was wrong, "" when the text was read
    size_t offset = 0;    // byte offset of the fault
    int line = 0;         // 1-based; 0 when there is no fault
    int column = 0;       // 1-based, in bytes
    // "line 3, column 7: expected ',' or '}' after an object member"
    std::string Text() const;
};

struct JsonParseResult {
    JsonValue value;  // null when the text was not read
    JsonError error;
    bool ok() const { return error.message.empty(); }
};

class JsonReader {
public:
    static constexpr int kMaxDepth = 256;

    static JsonParseResult Parse(std::string_view text);
};

}  // namespace platform
