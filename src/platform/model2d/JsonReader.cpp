/*
 * Turns a JSON text into a tree of JsonValue by recursive descent, with one read position shared
 * by all the steps. ParseValue looks at the next character and hands over to the method for that
 * kind of value; arrays and objects call it again one level deeper. The first fault is stored in
 * mError and ends the parse, each caller returning as soon as it sees it. A result is given only
 * when a single value fills the text, white space aside; otherwise the place of the fault is
 * reported.
 */
#include "platform/model2d/JsonReader.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

// Made for one run: the position and the fault are not reset. It keeps only a view, so the text
// must outlive the parse.
class Parser {
public:
    explicit Parser(std::string_view text) : mText(text) {}

    JsonParseResult Run() {
        JsonParseResult result;
        // Skips a UTF-8 byte order mark. Its three bytes still count in offsets, so a fault right
        // behind it is at column 4.
        if (mText.substr(0, 3) == "\xEF\xBB\xBF") mPos = 3;
        SkipSpace();
        if (AtEnd()) {
            Fail("the text holds no value");
        } else {
            JsonValue v = ParseValue(0);
            if (mError.empty()) {
                // White space may follow the value, anything else is a fault: "1 2" fails at
                // offset 2.
                SkipSpace();
                if (!AtEnd()) Fail("unexpected text after the value");
            }
            // The value is handed over only without a fault, so a failed parse never gives half a
            // tree.
            if (mError.empty()) result.value = std::move(v);
        }
        if (!mError.empty()) result.error = ErrorAt(mErrorPos);
        return result;
    }

private:
    bool AtEnd() const { return mPos >= mText.size(); }
    // Gives '\0' at the end, which matches no JSON token, so most tests need no end check of their
    // own.
    char Peek() const { return AtEnd() ? '\0' : mText[mPos]; }

    void SkipSpace() {
        while (!AtEnd()) {
            char c = mText[mPos];
            // Only these four characters are white space in JSON.
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
            ++mPos;
        }
    }

    // Keeps the first fault only.
    void Fail(const std::string& message) { FailAt(mPos, message); }
    // An empty mError means no fault, so a message must never be empty. The position is passed in
    // where the start of a token tells more than the place where reading stopped.
    void FailAt(size_t pos, const std::string& message) {
        if (!mError.empty()) return;
        mError = message;
        mErrorPos = pos;
    }

    JsonError ErrorAt(size_t pos) const {
        JsonError e;
        e.message = mError;
        e.offset = pos;
        e.line = 1;
        size_t lineStart = 0;
        for (size_t i = 0; i < pos && i < mText.size(); ++i)
            if (mText[i] == '\n') {
                ++e.line;
                lineStart = i + 1;
            }
        e.column = static_cast<int>(pos - lineStart) + 1;
        return e;
    }

    JsonValue ParseValue(int depth) {
        // Limits the recursion, so deeply nested text ends in an error and not in a stack
        // overflow. The outermost value has depth 0, so the last accepted depth is kMaxDepth - 1;
        // plain values count as a level too.
        if (depth >= JsonReader::kMaxDepth) {
            Fail("nesting deeper than " + std::to_string(JsonReader::kMaxDepth) + " levels");
            return {};
        }
        SkipSpace();
        if (AtEnd()) {
            Fail("unexpected end of text, a value was expected");
            return {};
        }
        char c = Peek();
        switch (c) {
            case '{': return ParseObject(depth);
            case '[': return ParseArray(depth);
            case '"': {
                std::string s;
                if (!ParseString(s)) return {};
                return JsonValue::MakeString(std::move(s));
            }
            case 't': return ParseWord("true", JsonValue::MakeBool(true));
            case 'f': return ParseWord("false", JsonValue::MakeBool(false));
            case 'n': return ParseWord("null", JsonValue());
            default:
                // A number may start only with a minus or a digit, so "+1" and ".5" are refused
                // below.
                if (c == '-' || (c >= '0' && c <= '9')) return ParseNumber();
                {
                    // Built by appends: g++ 12 warns falsely on the chained operator+ here.
                    std::string message = "unexpected character '";
                    message += c;
                    message += "', a value was expected";
                    Fail(message);
                }
                return {};
        }
    }

    JsonValue ParseWord(std::string_view word, JsonValue value) {
        // Compares only the length of the word. "truex" passes here, and the caller then refuses
        // the "x".
        if (mText.substr(mPos, word.size()) != word) {
            Fail("unknown word, a value was expected");
            return {};
        }
        mPos += word.size();
        return value;
    }

    // Walks over the number by the JSON grammar first and converts it afterwards, so forms that
    // JSON forbids never reach the conversion.
    JsonValue ParseNumber() {
        size_t start = mPos;
        auto digits = [&] {
            size_t from = mPos;
            while (!AtEnd() && Peek() >= '0' && Peek() <= '9') ++mPos;
            // The count lets the callers refuse a missing digit, as in "1." or "1e".
            return mPos - from;
        };
        if (Peek() == '-') ++mPos;
        // A leading zero stands alone: of "012" only "0" is read, and the caller refuses the rest.
        if (Peek() == '0') {
            ++mPos;
        } else if (digits() == 0) {
            Fail("a digit was expected in the number");
            return {};
        }
        if (Peek() == '.') {
            ++mPos;
            if (digits() == 0) {
                Fail("a digit was expected after the decimal point");
                return {};
            }
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++mPos;
            if (Peek() == '+' || Peek() == '-') ++mPos;
            if (digits() == 0) {
                Fail("a digit was expected in the exponent");
                return {};
            }
        }
        std::string_view lexeme = mText.substr(start, mPos - start);
        double value = 0;
        // from_chars ignores the locale, so the point is the decimal sign on every device.
        auto [ptr, ec] = std::from_chars(lexeme.data(), lexeme.data() + lexeme.size(), value);
        if (ec == std::errc::result_out_of_range) {
            // Too small reads as zero; too large is refused, a model value cannot be infinite.
            size_t e = lexeme.find_first_of("eE");
            // The error code is the same for too large and too small, so the sign of the exponent
            // decides: "1e-999" becomes 0, "1e999" is refused.
            bool tiny = e != std::string_view::npos && e + 1 < lexeme.size() && lexeme[e + 1] == '-';
            if (!tiny) {
                FailAt(start, "number out of range");
                return {};
            }
            value = 0;
        } else if (ec != std::errc() || ptr != lexeme.data() + lexeme.size() || !std::isfinite(value)) {
            FailAt(start, "number out of range");
            return {};
        }
        // The written text goes along with the value, since a double cannot hold every integer
        // above 2^53 exactly.
        return JsonValue::MakeNumber(value, std::string(lexeme));
    }

    // Writes one code point as one to four bytes, six bits in each byte after the first: 0x20AC
    // becomes E2 82 AC. Surrogates must be sorted out by the caller.
    static void AppendUtf8(std::string& out, uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // Reads exactly four digits, the highest first: "00e9" gives 14 * 16 + 9 = 233. At the end of
    // the text Peek gives '\0', which is no digit, so it fails there too.
    bool Hex4(uint32_t& out) {
        out = 0;
        for (int i = 0; i < 4; ++i) {
            char c = Peek();
            uint32_t d = 0;
            if (c >= '0' && c <= '9') d = static_cast<uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f') d = static_cast<uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') d = static_cast<uint32_t>(c - 'A' + 10);
            else {
                Fail("four hexadecimal digits were expected after \\u");
                return false;
            }
            out = out * 16 + d;
            ++mPos;
        }
        return true;
    }

    // At the opening quote.
    bool ParseString(std::string& out) {
        // Kept so that an unterminated string is reported at its opening quote and not at the end
        // of the text.
        size_t open = mPos;
        ++mPos;
        while (true) {
            if (AtEnd()) {
                FailAt(open, "unterminated string");
                return false;
            }
            // Unsigned, because on a signed char the bytes of UTF-8 text from 0x80 up would be
            // negative and look like control characters below.
            auto c = static_cast<unsigned char>(mText[mPos]);
            if (c == '"') {
                ++mPos;
                return true;
            }
            if (c < 0x20) {
                Fail("control character in a string");
                return false;
            }
            if (c != '\\') {
                // Copied byte by byte, so UTF-8 text passes through unchanged.
                out += static_cast<char>(c);
                ++mPos;
                continue;
            }
            size_t escape = mPos;
            ++mPos;
            // If the backslash is the last byte, Peek gives '\0' and the default case reports it
            // at the backslash.
            char e = Peek();
            ++mPos;
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    uint32_t cp = 0;
                    if (!Hex4(cp)) return false;
                    // A character above 0xFFFF is written as two escapes, a high half and then a
                    // low half. Either half alone is refused, as it has no UTF-8 form.
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        uint32_t low = 0;
                        if (mText.substr(mPos, 2) != "\\u") {
                            FailAt(escape, "unpaired surrogate in a \\u escape");
                            return false;
                        }
                        mPos += 2;
                        if (!Hex4(low)) return false;
                        if (low < 0xDC00 || low > 0xDFFF) {
                            FailAt(escape, "unpaired surrogate in a \\u escape");
                            return false;
                        }
                        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200
                        // = 0x1F600.
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        FailAt(escape, "unpaired surrogate in a \\u escape");
                        return false;
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default:
                    FailAt(escape, "unknown escape in a string");
                    return false;
            }
        }
    }

    JsonValue ParseArray(int depth) {
        ++mPos;  // [
        std::vector<JsonValue> elements;
        SkipSpace();
        // An empty array is accepted only here. After a comma the loop wants a value, so "[1,]" is
        // refused.
        if (Peek() == ']') {
            ++mPos;
            return JsonValue::MakeArray(std::move(elements));
        }
        while (true) {
            elements.push_back(ParseValue(depth + 1));
            // The fault has to be tested in mError: a failed value looks the same as a JSON null.
            if (!mError.empty()) return {};
            SkipSpace();
            char c = Peek();
            if (c == ',') {
                ++mPos;
                continue;
            }
            if (c == ']') {
                ++mPos;
                return JsonValue::MakeArray(std::move(elements));
            }
            Fail(AtEnd() ? "unexpected end of text, ',' or ']' was expected"
                         : "',' or ']' was expected after an array element");
            return {};
        }
    }

    JsonValue ParseObject(int depth) {
        ++mPos;  // {
        std::vector<JsonMember> members;
        SkipSpace();
        if (Peek() == '}') {
            ++mPos;
            return JsonValue::MakeObject(std::move(members));
        }
        while (true) {
            SkipSpace();
            // Also refuses a comma before the closing brace, since a name must follow each comma.
            if (Peek() != '"') {
                Fail(AtEnd() ? "unexpected end of text, a member name was expected"
                             : "a member name in double quotes was expected");
                return {};
            }
            JsonMember m;
            if (!ParseString(m.key)) return {};
            SkipSpace();
            if (Peek() != ':') {
                Fail("':' was expected after a member name");
                return {};
            }
            ++mPos;
            m.value = ParseValue(depth + 1);
            if (!mError.empty()) return {};
            // Members keep the order of the text, and a repeated name is added again, not merged.
            members.push_back(std::move(m));
            SkipSpace();
            char c = Peek();
            if (c == ',') {
                ++mPos;
                continue;
            }
            if (c == '}') {
                ++mPos;
                return JsonValue::MakeObject(std::move(members));
            }
            Fail(AtEnd() ? "unexpected end of text, ',' or '}' was expected"
                         : "',' or '}' was expected after an object member");
            return {};
        }
    }

    std::string_view mText;
    size_t mPos = 0;
    std::string mError;
    // Has a meaning only while mError is not empty.
    size_t mErrorPos = 0;
};

}  // namespace

std::string JsonError::Text() const {
    // No message means no fault, so the text is empty too and not a bare position.
    if (message.empty()) return "";
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

// Each call makes its own Parser, so no state passes from one text to the next.
JsonParseResult JsonReader::Parse(std::string_view text) { return Parser(text).Run(); }

}  // namespace platform
