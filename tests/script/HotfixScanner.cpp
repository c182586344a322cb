/*
 * Scans C++ sources as token streams, without a compiler, and checks that the method bodies of
 * patchable classes carry the matching HOTFIX_ macro: first in a method, last in a constructor.
 * Scan hands the files to a Checker, whose Run tokenizes them all and lets one Parser per file
 * append classes, out-of-line definitions and HOTFIX_EXPOSE lists to shared vectors. Overloads are
 * then numbered and bodies attached to their declarations, and the per-class checks follow, since
 * they need both. Bodies and macro uses refer to tokens by file and index, so the token vectors
 * must stay unchanged once parsing starts. Findings gather in one ScanResult; a closing sweep
 * reports the macro uses that no check accounted for.
 */
#include "script/HotfixScanner.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

namespace hotfixscan {

namespace {

// ---------------------------------------------------------------- tokens

enum class Kind { Ident, Number, Literal, Punct };

struct Token {
    std::string text;
    // 1-based line on which the token ends; this differs from its start just for a literal that
    // spans lines, because Tokenize counts the newlines before it pushes.
    int line;
    Kind kind;
};

// The cast matters where char is signed: the <cctype> functions have undefined behaviour for
// negative values other than EOF, which bytes of non-ASCII text would give.
bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// "#if 0" and "#if false": code that is not compiled.
bool IsDisabledBlock(const std::string& directive) {
    // Dropping the '#' and reading words with >> makes "#  if 0 // old" give "if" and "0". A
    // longer condition such as "0&&X" is read as one word, so it does not count as disabled.
    std::istringstream in(directive.substr(1));
    std::string word, cond;
    in >> word >> cond;
    return word == "if" && (cond == "0" || cond == "false");
}

// From a disabled "#if" to the line after its "#else", "#elif" or "#endif" (nesting counted).
size_t SkipDisabledBlock(const std::string& s, size_t i, int& line) {
    // Starts at 0 because the first line read is the disabled "#if" itself, which raises it to 1.
    // With "#if 0", "#ifdef A", "#endif", "#else" the depth goes 1, 2, 1, and the "#else" at depth
    // 1 ends the skip.
    int depth = 0;
    while (i < s.size()) {
        size_t end = s.find('\n', i);
        if (end == std::string::npos) end = s.size();
        // On a blank line this stops at the newline itself, so k equals end and the line is passed
        // over; at the end of the text it may be npos, which also fails k < end.
        size_t k = s.find_first_not_of(" \t", i);
        if (k < end && s[k] == '#') {
            std::istringstream in(s.substr(k + 1, end - k - 1));
            std::string word;
            in >> word;
            if (word == "if" || word == "ifdef" || word == "ifndef") {
                ++depth;
            } else if (word == "endif" || ((word == "else" || word == "elif") && depth == 1)) {
                // An "#else" or "#elif" at depth 1 resumes normal reading whatever its condition
                // says. The "#endif" that follows later is then dropped by Tokenize like any other
                // directive.
                if (--depth == 0 || word != "endif") {
                    ++line;
                    // This is one past s.size() when the last line has no newline; the loop in
                    // Tokenize tests i < s.size() and simply ends.
                    return end + 1;
                }
            }
        }
        ++line;
        i = end + 1;
    }
    return s.size();
}

// Comments and preprocessor lines are dropped; literals become one token each.
std::vector<Token> Tokenize(const std::string& s) {
    std::vector<Token> out;
    int line = 1;
    size_t i = 0;
    // True until the first token of a line, across blanks and comments, so that '#' starts a
    // directive in "  #if" but is a plain token after other code.
    bool lineStart = true;
    // Stamps the token with the current value of line, so each branch must update line before it
    // pushes.
    auto push = [&](std::string text, Kind kind) { out.push_back(Token{std::move(text), line, kind}); };
    while (i < s.size()) {
        char c = s[i];
        if (c == '\n') {
            ++line;
            ++i;
            lineStart = true;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++i;
            continue;
        }
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            while (i < s.size() && s[i] != '\n') ++i;
            // The newline is left in place for the top of the loop, which counts it and sets
            // lineStart again.
            continue;
        }
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            i += 2;
            while (i + 1 < s.size() && !(s[i] == '*' && s[i + 1] == '/')) {
                if (s[i] == '\n') ++line;
                ++i;
            }
            i += 2;
            continue;
        }
        if (c == '#' && lineStart) {
            size_t lineEnd = s.find('\n', i);
            std::string directive = s.substr(i, lineEnd == std::string::npos ? std::string::npos : lineEnd - i);
            // This has to come before the ordinary directive branch, which would drop just the
            // "#if 0" line and let the disabled code through as tokens.
            if (IsDisabledBlock(directive)) {
                i = SkipDisabledBlock(s, i, line);
                continue;
            }
            while (i < s.size() && s[i] != '\n') {
                // A backslash before the newline joins the next line to the directive, so a
                // "#define" spread over several lines yields no tokens from its body; the line
                // counter still moves for each one.
                if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '\n') {
                    ++line;
                    i += 2;
                    continue;
                }
                // Stopping here leaves the comment to the main loop, which finds its end and
                // counts its lines even when it runs past the directive's own line.
                if (s[i] == '/' && i + 1 < s.size() && s[i + 1] == '*') break;  // a comment after the directive
                ++i;
            }
            continue;
        }
        lineStart = false;
        if (IsIdentStart(c)) {
            size_t b = i;
            while (i < s.size() && IsIdentChar(s[i])) ++i;
            std::string id = s.substr(b, i - b);
            // A raw string has to be recognised by its prefix before the quote is read: inside it,
            // quotes and backslashes do not have their usual meaning, and the ordinary literal
            // branch would end it in the wrong place.
            bool rawPrefix = id == "R" || id == "u8R" || id == "uR" || id == "UR" || id == "LR";
            if (rawPrefix && i < s.size() && s[i] == '"') {
                size_t open = s.find('(', i);
                // Without a '(' the raw string has no delimiter to search for, so reading stops
                // and the tokens found so far are returned.
                if (open == std::string::npos) break;
                // The text between the quote and '(' is the delimiter: for R"x(a"b)x" it is x, so
                // the search looks for )x" and passes over the inner quote.
                std::string close = ")" + s.substr(i + 1, open - i - 1) + "\"";
                size_t end = s.find(close, open);
                if (end == std::string::npos) end = s.size();
                for (size_t k = i; k < end && k < s.size(); ++k)
                    if (s[k] == '\n') ++line;
                // The clamp covers an unterminated raw string, where end is already s.size() and
                // adding the delimiter's length would run past it.
                i = std::min(s.size(), end + close.size());
                // The content is replaced by an empty literal, so brackets, macro names or
                // semicolons inside a raw string cannot reach the parser.
                push("\"\"", Kind::Literal);
                continue;
            }
            bool prefix = id == "u8" || id == "u" || id == "U" || id == "L";
            // The prefix itself yields no token: u8"x" comes out as the single literal "x" on the
            // next round of the loop.
            if (prefix && i < s.size() && (s[i] == '"' || s[i] == '\'')) continue;  // the literal follows
            push(id, Kind::Ident);
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) ||
            (c == '.' && i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
            size_t b = i;
            // Digits, letters, dots and digit separators all belong to the number, as does a sign
            // right after an exponent letter. So 1'000, 0x1Fu and 1.5e+3 are one token each, while
            // 1+2 is three.
            while (i < s.size()) {
                char d = s[i];
                if (IsIdentChar(d) || d == '.' || d == '\'') {
                    ++i;
                } else if ((d == '+' || d == '-') && (s[i - 1] == 'e' || s[i - 1] == 'E' || s[i - 1] == 'p' ||
                                                      s[i - 1] == 'P')) {
                    ++i;
                } else {
                    break;
                }
            }
            push(s.substr(b, i - b), Kind::Number);
            continue;
        }
        if (c == '"' || c == '\'') {
            char q = c;
            size_t b = i++;
            while (i < s.size() && s[i] != q) {
                // Skips the escaped character, so that \" or \' does not end the literal; the
                // bounds test on the next line is needed because the backslash may be the last
                // character.
                if (s[i] == '\\') ++i;
                if (i < s.size() && s[i] == '\n') ++line;
                ++i;
            }
            ++i;
            // For an unterminated literal i may lie past the text, hence the min.
            push(s.substr(b, std::min(i, s.size()) - b), Kind::Literal);
            continue;
        }
        // "::" becomes one token so that a lone ":" can be trusted to mean an access label, a base
        // clause or an initializer list wherever the parser looks for one.
        if (c == ':' && i + 1 < s.size() && s[i + 1] == ':') {
            push("::", Kind::Punct);
            i += 2;
            continue;
        }
        // "->" is kept whole so that its '>' is not taken for the end of a template argument list.
        if (c == '-' && i + 1 < s.size() && s[i + 1] == '>') {
            push("->", Kind::Punct);
            i += 2;
            continue;
        }
        if (c == '.' && s.compare(i, 3, "...") == 0) {
            push("...", Kind::Punct);
            i += 3;
            continue;
        }
        if (c == '&' && i + 1 < s.size() && s[i + 1] == '&') {
            push("&&", Kind::Punct);
            i += 2;
            continue;
        }
        // Everything else is one character per token. The two '>' of "vector<vector<int>>"
        // therefore close one level each in SkipAngles, and "||" arrives as two '|' tokens, as
        // SkipRequires expects.
        push(std::string(1, c), Kind::Punct);
        ++i;
    }
    return out;
}

// Used to tell names from type words: in "unsigned int" the last word is no parameter name, and
// "if" before '(' is no function name. The set is built once, on the first call. Words such as
// override and final are absent because they are ordinary identifiers elsewhere.
const std::set<std::string>& Keywords() {
    static const std::set<std::string> k = {
        "alignas",  "alignof",   "asm",       "auto",     "bool",      "break",    "case",      "catch",
        "char",     "char8_t",   "char16_t",  "char32_t", "class",     "const",    "consteval", "constexpr",
        "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype",  "default",
        "delete",   "do",        "double",    "dynamic_cast", "else",  "enum",     "explicit",  "export",
        "extern",   "false",     "float",     "for",      "friend",    "goto",     "if",        "inline",
        "int",      "long",      "mutable",   "namespace", "new",      "noexcept", "nullptr",   "operator",
        "private",  "protected", "public",    "register", "reinterpret_cast", "requires", "return", "short",
        "signed",   "sizeof",    "static",    "static_assert", "static_cast", "struct", "switch", "template",
        "this",     "thread_local", "throw",  "true",     "try",       "typedef",  "typeid",    "typename",
        "union",    "unsigned",  "using",     "virtual",  "void",      "volatile", "wchar_t",   "while",
        "__attribute__"};
    return k;
}
bool IsKeyword(const std::string& s) { return Keywords().count(s) != 0; }

// How the parser guesses that NAME(...) is a macro use rather than a declaration. Digits and
// underscores are allowed, but one upper-case letter and two characters are required: "HOTFIX_FN"
// and "X1" pass, "T", "_1" and "Log" do not.
bool IsAllCaps(const std::string& s) {
    bool letter = false;
    for (char c : s) {
        if (std::islower(static_cast<unsigned char>(c))) return false;
        if (std::isupper(static_cast<unsigned char>(c))) letter = true;
    }
    return letter && s.size() > 1;
}

// The macros that count as slot checks. The names that Suggest puts together from STATIC_, PACK_,
// VOID and FN must all be in this set, or a method fixed as suggested would still be seen as
// having no check.
const std::set<std::string>& EntryMacros() {
    static const std::set<std::string> m = {"HOTFIX_FN",        "HOTFIX_VOID",          "HOTFIX_STATIC_FN",
                                            "HOTFIX_STATIC_VOID", "HOTFIX_PACK_FN",       "HOTFIX_PACK_VOID",
                                            "HOTFIX_STATIC_PACK_FN", "HOTFIX_STATIC_PACK_VOID", "HOTFIX_CTOR"};
    return m;
}

// ---------------------------------------------------------------- model

struct Param {
    std::string type;      // tokens without the name and default
    std::string stripped;  // the same without any "X::"
    std::string name;      // empty when unnamed
    // Set by "..." at the top level of the parameter: true for "Args&&... args", false for
    // "std::tuple<Args...> t", which is a single value.
    bool pack = false;
};

// One use of an entry macro, as read by MacroAt.
struct MacroUse {
    std::string macro;
    std::vector<std::string> args;  // each argument's tokens joined
    int line = 0;
    // Together with the file index this is the key under which Checker::consumed records the use.
    size_t token = 0;  // index of the macro name in its file
};

// Describes a body by position instead of copying it: open and close index the token vector of
// `file`. The file may differ from that of the class, since Attach takes bodies from out-of-line
// definitions.
struct Body {
    int file = -1;
    int line = 0;
    size_t open = 0, close = 0;  // token indices of '{' and '}'
    std::vector<Param> params;   // as the definition names them
    // A constructor's member initializers: member -> the names its initializer uses.
    std::map<std::string, std::set<std::string>> inits;
};

// Filled by Parser::Declaration from the declaration inside the class. Two parts come later, from
// Checker: index from Indexes, and body from Attach when the definition stands outside the class.
struct Method {
    std::string name;
    int file = -1;
    int line = 0;
    // isVirtual records the written word "virtual", and override is set by "override" as well as
    // "final", so a virtual method is recognised by testing both. constexpr_ also covers
    // consteval.
    bool ctor = false, dtor = false, op = false, isStatic = false, isVirtual = false, override = false,
         pure = false, defaulted = false, deleted = false, constexpr_ = false, isTemplate = false;
    bool isPublic = false;
    std::string returnType;
    std::vector<Param> params;
    // Stays 0 for destructors, operators and deleted methods, which Indexes passes over.
    int index = 0;  // overload index
    std::optional<Body> body;
};

// A class defined at namespace scope. Nested classes and specializations do not get an entry,
// because ClassHead jumps over their bodies.
struct Class {
    std::vector<std::string> ns;
    std::string name;
    int file = -1;
    int line = 0;
    bool header = false, isTemplate = false, isStruct = false;
    // As written but without access words, "virtual" and spaces: "public client::Node" is stored
    // as "client::Node".
    std::vector<std::string> bases;
    std::vector<Method> methods;
    // Members named by HOTFIX_EXPOSE lists, merged in by Checker::Run after all files are parsed.
    std::vector<std::string> exposed;

    // The dotted form, "client.Log", which the configuration lists and the slot names use;
    // QualifiedName gives the C++ form for messages.
    std::string FullName() const {
        std::string n;
        for (const auto& s : ns) n += s + ".";
        return n + name;
    }
    std::string QualifiedName() const {
        std::string n;
        for (const auto& s : ns) n += s + "::";
        return n + name;
    }
    // The class has to sit directly in client: client::Log qualifies, client::ui::Log does not,
    // nor does a class in an unnamed namespace inside client, whose path has "(anonymous)" as a
    // second part.
    bool Patchable() const { return header && !isTemplate && ns.size() == 1 && ns[0] == "client"; }
};

// A HOTFIX_EXPOSE(C, members...) list, met at namespace scope.
struct Exposure {
    // The namespaces around the list, from which Checker::Run looks up cls once all classes are
    // known.
    std::vector<std::string> ns;
    std::string cls;  // as written: "GameCore" or "client::GameCore"
    std::vector<std::string> members;
};

// A definition met outside its class.
struct OutOfLine {
    int file;
    int line;
    // May contain "(anonymous)", which Attach has to remove for its second lookup.
    std::vector<std::string> ns;          // namespaces around it
    std::vector<std::string> qualifiers;  // "Log" of Log::Init
    std::string name;
    bool ctor, dtor, op;
    std::vector<Param> params;
    Body body;
};

// Joins the tokens [b, e) in one canonical spelling, so that types and arguments can be compared
// as strings whatever their spacing. A space goes in just where two words would run together:
// "const  std :: string &" becomes "const std::string&".
std::string Join(const std::vector<Token>& t, size_t b, size_t e) {
    std::string out;
    for (size_t k = b; k < e; ++k) {
        bool word = t[k].kind == Kind::Ident || t[k].kind == Kind::Number;
        if (!out.empty() && word && (IsIdentChar(out.back()))) out += ' ';
        out += t[k].text;
    }
    return out;
}

// Drops each identifier followed by "::" along with the "::" itself, also inside template
// arguments: "std::vector<client::Item>&" becomes "vector<Item>&". This lets a definition match a
// declaration that qualifies its types differently.
std::string StripQualifiers(const std::vector<Token>& t, size_t b, size_t e) {
    std::vector<Token> kept;
    for (size_t k = b; k < e; ++k) {
        if (t[k].kind == Kind::Ident && k + 1 < e && t[k + 1].text == "::") {
            ++k;
            continue;
        }
        if (t[k].text == "::") continue;
        kept.push_back(t[k]);
    }
    return Join(kept, 0, kept.size());
}

// ---------------------------------------------------------------- parser

class Parser {
public:
    // Keeps references to everything but the file index and header flag. The three output lists
    // are appended to, so the same lists can be passed for one file after another, but they and
    // the tokens must outlive the parser.
    Parser(const std::vector<Token>& tokens, int file, bool header, std::vector<Class>& classes,
           std::vector<OutOfLine>& defs, std::vector<Exposure>& exposures)
        : t(tokens), mFile(file), mHeader(header), mClasses(classes), mDefs(defs), mExposures(exposures) {}

    void Run() {
        std::vector<std::string> ns;
        size_t i = 0;
        NamespaceScope(i, ns);
    }

private:
    const std::vector<Token>& t;
    int mFile;
    bool mHeader;
    std::vector<Class>& mClasses;
    std::vector<OutOfLine>& mDefs;
    std::vector<Exposure>& mExposures;

    // False past the end of the tokens, which lets the parser look ahead at i + 1 or i + 2 without
    // a bounds test of its own.
    bool Is(size_t i, const char* s) const { return i < t.size() && t[i].text == s; }

    // i at an opening bracket; returns the index after its partner.
    size_t SkipBalanced(size_t i) const {
        // Counts brackets of the one kind it started on. When the partner is missing the result is
        // t.size(), so callers that subtract 1 to get the closing bracket get the last token
        // instead.
        const std::string open = t[i].text;
        const std::string close = open == "(" ? ")" : open == "[" ? "]" : "}";
        int depth = 0;
        for (; i < t.size(); ++i) {
            if (t[i].text == open) ++depth;
            if (t[i].text == close && --depth == 0) return i + 1;
        }
        return t.size();
    }
    // i at '<'; returns the index after the matching '>'. Bracketed parts are jumped over whole,
    // so the '>' in "<(A > B)>" does not close the list.
    size_t SkipAngles(size_t i) const {
        int depth = 0;
        for (; i < t.size(); ++i) {
            const std::string& x = t[i].text;
            if (x == "(" || x == "[" || x == "{") {
                // The - 1 leaves i on the closing bracket, because the loop's own ++i then moves
                // past it. The same idiom recurs in the loops below.
                i = SkipBalanced(i) - 1;
                continue;
            }
            if (x == "<") ++depth;
            if (x == ">" && --depth == 0) return i + 1;
            // A ';' shows that the '<' was not a template bracket after all; stopping on it keeps
            // the search from running through the rest of the file.
            if (x == ";") return i;
        }
        return t.size();
    }
    // To just after the next ';' at this level (braces and brackets balanced).
    size_t SkipStatement(size_t i) const {
        for (; i < t.size(); ++i) {
            const std::string& x = t[i].text;
            if (x == "(" || x == "[" || x == "{") {
                i = SkipBalanced(i) - 1;
                continue;
            }
            if (x == ";") return i + 1;
            // This brace closes the scope around the statement, so it is left unconsumed for the
            // caller, which needs it to end that scope.
            if (x == "}") return i;
        }
        return t.size();
    }
    // Loops because attributes, alignas and __attribute__ may follow one another in any order.
    size_t SkipAttributes(size_t i) const {
        while (true) {
            if (Is(i, "[") && Is(i + 1, "[")) {
                i = SkipBalanced(i);
            } else if ((Is(i, "alignas") || Is(i, "__attribute__")) && Is(i + 1, "(")) {
                i = SkipBalanced(i + 1);
            } else {
                return i;
            }
        }
    }
    // A requires-clause: primaries joined by && and ||.
    size_t SkipRequires(size_t i) const {
        // i is just after the word "requires". For "std::integral<T> && (N > 0) void F()" the
        // first round takes the name and its <T>, "&&" starts a second round, the parentheses are
        // skipped, and the result is the index of "void".
        while (i < t.size()) {
            if (Is(i, "(")) {
                i = SkipBalanced(i);
            } else {
                while (i < t.size() && (t[i].kind == Kind::Ident || Is(i, "::"))) ++i;
                if (Is(i, "<")) i = SkipAngles(i);
                if (Is(i, "(")) i = SkipBalanced(i);
            }
            if (Is(i, "&&") || (Is(i, "|") && Is(i + 1, "|"))) {
                // "&&" is a single token, while "||" is two.
                i += Is(i, "&&") ? 1 : 2;
                continue;
            }
            return i;
        }
        return i;
    }

    // Reads declarations until the '}' that closes this scope, or the end of the tokens. i is
    // shared with the caller and is left after that brace, which is how nested namespaces continue
    // where the inner one stopped.
    void NamespaceScope(size_t& i, std::vector<std::string>& ns) {
        // Remembers a template header until the declaration it belongs to has been read. Each
        // branch that consumes a declaration must clear it, or the next class or function would
        // count as a template.
        bool templ = false;
        while (i < t.size()) {
            const std::string& x = t[i].text;
            if (x == "}") {
                ++i;
                return;
            }
            if (x == ";") {
                ++i;
                continue;
            }
            if (x == "inline" && Is(i + 1, "namespace")) {
                ++i;
                continue;
            }
            if (x == "namespace") {
                size_t k = i + 1;
                std::vector<std::string> names;
                // Collects each part of "namespace a::b::inline c" without the word inline, so
                // nested names and separately opened namespaces give the same path.
                while (k < t.size() && (t[k].kind == Kind::Ident || Is(k, "::") || Is(k, "inline"))) {
                    if (t[k].kind == Kind::Ident && t[k].text != "inline") names.push_back(t[k].text);
                    ++k;
                }
                if (Is(k, "=")) {
                    i = SkipStatement(k);
                    continue;
                }
                if (!Is(k, "{")) {
                    i = k;
                    continue;
                }
                // A placeholder part keeps classes of an unnamed namespace apart from those of the
                // namespace around it.
                if (names.empty()) names.push_back("(anonymous)");
                // A copy, so that the path of the surrounding scope is unchanged when the inner
                // scope returns.
                std::vector<std::string> inner = ns;
                inner.insert(inner.end(), names.begin(), names.end());
                i = k + 1;
                NamespaceScope(i, inner);
                templ = false;
                continue;
            }
            // A linkage block adds no namespace, so its content is read with the same path.
            if (x == "extern" && i + 2 < t.size() && t[i + 1].kind == Kind::Literal && Is(i + 2, "{")) {
                i += 3;
                NamespaceScope(i, ns);
                continue;
            }
            if (x == "template") {
                i = TemplateHeader(i);
                templ = true;
                continue;
            }
            if (x == "using" || x == "typedef" || x == "static_assert" || x == "friend") {
                i = SkipStatement(i);
                templ = false;
                continue;
            }
            // Handled before "class" and "struct" are looked at, so the second word of "enum
            // class" is not taken for a class head.
            if (x == "enum") {
                i = SkipStatement(i);
                templ = false;
                continue;
            }
            if (x == "class" || x == "struct" || x == "union") {
                // On 0 nothing has been consumed: "struct Stat Read();" merely names a type, and
                // Declaration further down reads it from the same i.
                size_t k = ClassHead(i, ns, templ, nullptr);
                if (k != 0) {
                    i = k;
                    templ = false;
                    continue;
                }
            }
            if (t[i].kind == Kind::Ident && IsAllCaps(x) && Is(i + 1, "(")) {
                size_t end = SkipBalanced(i + 1);
                if (x == "HOTFIX_EXPOSE") {
                    // The range from i + 2 to end - 1 is what lies between the parentheses. The
                    // first argument is the class, the others are its members; an empty list is
                    // ignored.
                    std::vector<std::string> args = SplitArgs(i + 2, end - 1);
                    if (!args.empty()) mExposures.push_back(Exposure{ns, args[0], {args.begin() + 1, args.end()}});
                }
                i = end;
                if (Is(i, ";")) ++i;
                templ = false;
                continue;
            }
            i = Declaration(i, ns, templ, nullptr, false);
            templ = false;
        }
    }

    // i at "template"; steps over the parameter list and a requires-clause that follows it. The
    // callers set their templ flag themselves.
    size_t TemplateHeader(size_t i) {
        ++i;
        if (Is(i, "<")) i = SkipAngles(i);
        if (Is(i, "requires")) i = SkipRequires(i + 1);
        return i;
    }

    // i at class/struct/union. Parses a definition and returns the index after it; 0 when this
    // is not a class definition (a forward declaration is consumed and reported as such).
    size_t ClassHead(size_t i, const std::vector<std::string>& ns, bool templ, Class* outer) {
        // Unions count as structs here because their members are public by default too.
        bool isStruct = t[i].text != "class";
        size_t k = SkipAttributes(i + 1);
        if (k >= t.size() || t[k].kind != Kind::Ident) {
            if (Is(k, "{")) {  // an unnamed class: skip it and its declarators
                return SkipStatement(SkipBalanced(k));
            }
            return 0;
        }
        std::string name = t[k].text;
        int line = t[k].line;
        ++k;
        bool qualified = false;
        while (Is(k, "::") && k + 1 < t.size() && t[k + 1].kind == Kind::Ident) {
            // With "struct Outer::Inner {" just the last part is kept as the name; the qualified
            // flag is enough, since such definitions are skipped further down.
            name = t[k + 1].text;
            qualified = true;
            k += 2;
        }
        bool specialization = false;
        if (Is(k, "<")) {
            k = SkipAngles(k);
            specialization = true;
        }
        if (Is(k, "final")) ++k;
        std::vector<std::string> bases;
        if (Is(k, ":")) {
            ++k;
            size_t start = k;
            // Template depth, so that "Base<A, B>, Other" yields two bases and not three.
            int angle = 0;
            for (; k < t.size() && !Is(k, "{") && !Is(k, ";"); ++k) {
                if (Is(k, "<")) ++angle;
                if (Is(k, ">")) --angle;
                if (Is(k, "(")) k = SkipBalanced(k) - 1;
                if (Is(k, ",") && angle == 0) {
                    bases.push_back(BaseSpec(start, k));
                    start = k + 1;
                }
            }
            if (k > start) bases.push_back(BaseSpec(start, k));
        }
        if (Is(k, ";")) return k + 1;  // forward declaration
        if (!Is(k, "{")) return 0;     // an elaborated type in a declaration
        // Index of the closing '}' of the class, which bounds ClassBody.
        size_t close = SkipBalanced(k) - 1;
        if (outer || qualified || specialization) {
            // Nested classes, out-of-line nested definitions and specializations carry no slots.
            return SkipStatement(close + 1);
        }
        Class c;
        // The path is stored as it stands, and FindClass later compares it part by part.
        c.ns = ns;
        c.name = name;
        c.file = mFile;
        c.line = line;
        c.header = mHeader;
        c.isTemplate = templ;
        c.isStruct = isStruct;
        c.bases = bases;
        ClassBody(k + 1, close, c);
        // This may move the earlier elements, so pointers into the list are taken only after
        // parsing ends, by Resolve and the checks that follow it.
        mClasses.push_back(std::move(c));
        // Goes on to the ';', which also covers variables declared after the brace, as in "} a,
        // b;".
        return SkipStatement(close + 1);
    }

    // Joins without spaces, because ConcreteBase later splits the result at "::" and looks in it
    // for '<'.
    std::string BaseSpec(size_t b, size_t e) const {
        while (b < e && (Is(b, "public") || Is(b, "protected") || Is(b, "private") || Is(b, "virtual"))) ++b;
        std::string out;
        for (size_t k = b; k < e; ++k) out += t[k].text;
        return out;
    }

    // Reads members from i up to the class's '}' at close and adds methods to c through
    // Declaration. It mirrors NamespaceScope but tracks access as well: private at first for a
    // class, public for a struct or union.
    void ClassBody(size_t i, size_t close, Class& c) {
        bool isPublic = c.isStruct;
        bool templ = false;
        while (i < close) {
            const std::string& x = t[i].text;
            if (x == ";") {
                ++i;
                continue;
            }
            // The ':' is required.
            if ((x == "public" || x == "protected" || x == "private") && Is(i + 1, ":")) {
                isPublic = x == "public";
                i += 2;
                continue;
            }
            if (x == "template") {
                i = TemplateHeader(i);
                templ = true;
                continue;
            }
            if (x == "using" || x == "typedef" || x == "static_assert" || x == "enum") {
                i = SkipStatement(i);
                templ = false;
                continue;
            }
            if (x == "friend") {  // a friend function may carry a body and no ';'
                // Passing no class means that an unqualified friend function is read to its end
                // and recorded nowhere, so it neither takes an overload index nor needs a slot
                // check.
                i = Declaration(i + 1, c.ns, false, nullptr, false);
                templ = false;
                continue;
            }
            if (x == "class" || x == "struct" || x == "union") {
                // Passing &c as the outer class makes ClassHead jump over a nested definition
                // instead of recording it.
                size_t k = ClassHead(i, c.ns, templ, &c);
                if (k != 0) {
                    i = k;
                    templ = false;
                    continue;
                }
            }
            // The test against c.name keeps the constructors of a class whose own name is all
            // capitals: in a class IO, "IO(int fd);" is a constructor and not a macro use.
            if (t[i].kind == Kind::Ident && IsAllCaps(x) && x != c.name && Is(i + 1, "(")) {
                size_t end = SkipBalanced(i + 1);
                i = end;
                if (Is(i, ";")) ++i;
                templ = false;
                continue;
            }
            // templ applies to this one declaration.
            i = Declaration(i, c.ns, templ, &c, isPublic);
            templ = false;
        }
    }

    // Splits the tokens [b, e) at commas outside brackets and joins each piece. An empty range
    // gives an empty list, and a trailing comma adds no empty argument.
    std::vector<std::string> SplitArgs(size_t b, size_t e) const {
        std::vector<std::string> args;
        size_t start = b;
        for (size_t k = b; k < e; ++k) {
            if (Is(k, "(") || Is(k, "[") || Is(k, "{")) {
                k = SkipBalanced(k) - 1;
                continue;
            }
            if (Is(k, ",")) {
                args.push_back(Join(t, start, k));
                start = k + 1;
            }
        }
        if (e > start) args.push_back(Join(t, start, e));
        return args;
    }

    // Parses the tokens between a function's parentheses. "()" and "(void)" both give an empty
    // list.
    std::vector<Param> Params(size_t b, size_t e) const {
        std::vector<Param> out;
        if (e == b + 1 && Is(b, "void")) return out;
        size_t start = b;
        int angle = 0;
        // Handles one parameter in [pb, pe): cuts the default value, looks for a pack, finds the
        // name, and keeps the rest as the type. `const std::string& s = "x"` gives type "const
        // std::string&", stripped "const string&" and name "s".
        auto one = [&](size_t pb, size_t pe) {
            if (pe <= pb) return;
            for (size_t k = pb; k < pe; ++k) {
                if (Is(k, "(") || Is(k, "[") || Is(k, "{")) {
                    k = SkipBalanced(k) - 1;
                    continue;
                }
                // Template arguments are jumped over so that an '=' inside them is not taken for
                // the start of the default value. A '<' counts as a bracket when an identifier
                // stands before it.
                if (Is(k, "<") && k > pb && t[k - 1].kind == Kind::Ident) {
                    k = SkipAngles(k) - 1;
                    continue;
                }
                if (Is(k, "=")) {
                    // Shortening the range removes the default from everything that follows, so a
                    // declaration with a default still matches its definition, which has none.
                    pe = k;
                    break;
                }
            }
            Param p;
            for (size_t k = pb; k < pe; ++k) {  // a pack expands at the top level, not inside <...>
                if (Is(k, "(") || Is(k, "[") || Is(k, "{")) {
                    k = SkipBalanced(k) - 1;
                    continue;
                }
                if (Is(k, "<") && k > pb && t[k - 1].kind == Kind::Ident) {
                    k = SkipAngles(k) - 1;
                    continue;
                }
                if (Is(k, "...")) p.pack = true;
            }
            size_t nameAt = pe;
            size_t last = pe - 1;
            if (Is(last, "]")) {  // an array: the name sits before its bounds
                size_t k = last;
                while (k > pb && !Is(k, "[")) --k;
                // For "int a[4]" this steps from ']' back to '[' and then to a; the type keeps the
                // bounds and becomes "int[4]".
                last = k - 1;
            }
            // The last word is a name unless it is the sole token ("Foo"), a keyword ("unsigned
            // int") or the end of a qualified type ("std::string"); in those cases the parameter
            // is unnamed.
            if (last > pb && t[last].kind == Kind::Ident && !IsKeyword(t[last].text) && !Is(last - 1, "::")) {
                nameAt = last;
                p.name = t[last].text;
            }
            // nameAt is not moved here, so the name also stays in the type: "void (*cb)(int)" is
            // stored as name cb and type "void(*cb)(int)".
            for (size_t k = pb; k + 3 < pe; ++k)  // a function pointer: (*name)
                if (Is(k, "(") && Is(k + 1, "*") && t[k + 2].kind == Kind::Ident && Is(k + 3, ")")) p.name = t[k + 2].text;
            std::vector<Token> type;
            for (size_t k = pb; k < pe; ++k)
                if (k != nameAt) type.push_back(t[k]);
            p.type = Join(type, 0, type.size());
            p.stripped = StripQualifiers(type, 0, type.size());
            out.push_back(std::move(p));
        };
        for (size_t k = b; k < e; ++k) {
            if (Is(k, "(") || Is(k, "[") || Is(k, "{")) {
                k = SkipBalanced(k) - 1;
                continue;
            }
            // Tracks template depth so that the comma in "std::map<int, int> m" does not split the
            // parameter; as above, '<' opens a list just after an identifier.
            if (Is(k, "<") && k > b && t[k - 1].kind == Kind::Ident) ++angle;
            if (Is(k, ">") && angle > 0) --angle;
            if (Is(k, ",") && angle == 0) {
                one(start, k);
                start = k + 1;
            }
        }
        // The last parameter has no comma after it. For an empty list the range is empty and the
        // lambda returns at once.
        one(start, e);
        return out;
    }

    // Tells whether the token before a '(' can be a function's name. Keywords and words like
    // noexcept or decltype are refused, so that "decltype(x) F()" goes on to find F; operator is
    // the one keyword let through.
    bool DeclaratorName(size_t k) const {
        if (k >= t.size() || t[k].kind != Kind::Ident) return false;
        static const std::set<std::string> notNames = {"decltype", "alignas", "alignof", "noexcept", "sizeof",
                                                       "requires", "__attribute__", "static_assert", "throw"};
        return !notNames.count(t[k].text) && !(IsKeyword(t[k].text) && t[k].text != "operator");
    }

    // One declaration at i; returns the index after it. Records methods (in a class) and
    // out-of-line member definitions (at namespace scope).
    size_t Declaration(size_t i, const std::vector<std::string>& ns, bool templ, Class* cls, bool isPublic) {
        size_t begin = SkipAttributes(i);
        size_t j = begin;
        int angle = 0;
        // The loop below looks for the first '(' outside template brackets that follows a possible
        // name; nameAt and paramsOpen mark that spot. Reaching a ';', an '=' or the enclosing '}'
        // first means a variable or similar, which is not recorded.
        size_t nameAt = 0, paramsOpen = 0;
        bool op = false, found = false;
        while (j < t.size()) {
            const std::string& x = t[j].text;
            if (x == "[" && Is(j + 1, "[")) {
                j = SkipBalanced(j);
                continue;
            }
            if (x == "operator" && angle == 0) {
                size_t k = j + 1;
                // In "operator()(int n)" the first pair of parentheses belongs to the name, so the
                // parameters start at the second.
                if (Is(k, "(") && Is(k + 1, ")")) k += 2;
                while (k < t.size() && !Is(k, "(") && !Is(k, ";")) ++k;
                if (!Is(k, "(")) return SkipStatement(j);
                nameAt = j;
                paramsOpen = k;
                op = found = true;
                break;
            }
            if (x == "(") {
                if (angle == 0 && j > begin && DeclaratorName(j - 1)) {
                    nameAt = j - 1;
                    paramsOpen = j;
                    found = true;
                    break;
                }
                // Parentheses that do not follow a name, such as those of decltype(...) in a
                // return type, are part of the type and are passed over.
                j = SkipBalanced(j);
                continue;
            }
            if (x == "<" && j > begin && t[j - 1].kind == Kind::Ident) {
                ++angle;
            } else if (x == ">" && angle > 0) {
                --angle;
            } else if (angle == 0 && x == ";") {
                return j + 1;
            } else if (angle == 0 && x == "=") {
                return SkipStatement(j);
            } else if (x == "{") {
                // A brace initializer, as in "int mCount{0};"; the search goes on to the ';'
                // behind it.
                j = SkipBalanced(j);
                continue;
            } else if (x == "}") {
                // Left for the caller, which ends its own scope on it.
                return j;  // the end of the enclosing scope
            }
            ++j;
        }
        if (!found) return j;

        size_t close = SkipBalanced(paramsOpen) - 1;
        Method m;
        m.file = mFile;
        m.line = t[nameAt].line;
        m.op = op;
        m.isTemplate = templ;
        m.isPublic = isPublic;
        m.name = op ? "operator" : t[nameAt].text;
        // The '~' is a token of its own, so the name is stored without it and the flag tells Log
        // from ~Log.
        m.dtor = !op && nameAt > begin && Is(nameAt - 1, "~");
        // The qualifiers before the name (Log::), and where the return type ends.
        size_t q = m.dtor ? nameAt - 1 : nameAt;
        // For "void client::Log::Init(" the loop moves q back from Init to client and collects
        // {"client", "Log"}, inserting at the front to keep the source order. What stands before q
        // is the return type and specifiers.
        std::vector<std::string> qualifiers;
        bool templateQualifier = false;
        while (q >= begin + 2 && Is(q - 1, "::")) {
            size_t k = q - 2;
            if (Is(k, ">")) {
                // For "Box<T>::Get" the walk goes back over the argument list to the name Box. The
                // flag later keeps such definitions out of mDefs.
                templateQualifier = true;
                int depth = 0;
                for (; k > begin; --k) {
                    if (Is(k, ">")) ++depth;
                    if (Is(k, "<") && --depth == 0) break;
                }
                --k;
            }
            if (t[k].kind != Kind::Ident) break;
            qualifiers.insert(qualifiers.begin(), t[k].text);
            q = k;
        }
        // Specifiers become flags or are dropped; the remaining tokens form the return type. For a
        // constructor nothing remains, which is what identifies it inside a class.
        std::vector<Token> ret;
        for (size_t k = begin; k < q; ++k) {
            const std::string& x = t[k].text;
            if (x == "static") m.isStatic = true;
            else if (x == "virtual") m.isVirtual = true;
            else if (x == "constexpr" || x == "consteval") m.constexpr_ = true;
            else if (x == "inline" || x == "explicit" || x == "friend" || x == "extern") continue;
            else ret.push_back(t[k]);
        }
        if (Is(q, "::")) ret.clear();  // a leading ::
        m.returnType = Join(ret, 0, ret.size());
        m.params = Params(paramsOpen + 1, close);
        if (cls) {
            m.ctor = !op && !m.dtor && m.name == cls->name && ret.empty();
        } else {
            // Outside a class the sign of a constructor is the repeated name, as in Log::Log.
            m.ctor = !op && !m.dtor && !qualifiers.empty() && m.name == qualifiers.back();
        }

        // After the parameters: qualifiers, then ';', '= 0 / default / delete', or a body.
        size_t k = close + 1;
        while (k < t.size()) {
            const std::string& x = t[k].text;
            if (x == "const" || x == "volatile" || x == "&" || x == "&&" || x == "mutable") {
                ++k;
            } else if (x == "override" || x == "final") {
                m.override = true;
                ++k;
            } else if (x == "noexcept" || x == "throw") {
                ++k;
                if (Is(k, "(")) k = SkipBalanced(k);
            } else if (x == "[" && Is(k + 1, "[")) {
                k = SkipBalanced(k);
            } else if (x == "->") {
                // A trailing return type is skipped, not recorded, so returnType stays "auto".
                // Template depth is tracked so that just a brace, ';', '=' or specifier outside
                // <...> ends the type.
                ++k;
                int a = 0;
                while (k < t.size()) {
                    if (Is(k, "(") || Is(k, "[")) {
                        k = SkipBalanced(k);
                        continue;
                    }
                    if (Is(k, "<")) ++a;
                    if (Is(k, ">") && a > 0) --a;
                    if (a == 0 && (Is(k, "{") || Is(k, ";") || Is(k, "=") || Is(k, "override") ||
                                   Is(k, "final") || Is(k, "requires")))
                        break;
                    ++k;
                }
            } else if (x == "requires") {
                k = SkipRequires(k + 1);
            } else {
                break;
            }
        }
        std::optional<Body> body;
        size_t end = k;
        if (Is(k, ";")) {
            end = k + 1;
        } else if (Is(k, "=")) {
            if (Is(k + 1, "0")) m.pure = true;
            if (Is(k + 1, "default")) m.defaulted = true;
            if (Is(k + 1, "delete")) m.deleted = true;
            end = SkipStatement(k);
        } else {
            if (Is(k, "try")) ++k;
            // Maps each initialized member or base to the identifiers in its initializer: ":
            // mName(std::move(name))" gives mName -> {std, move, name}. CheckMethod uses this to
            // accept mName where the check would otherwise have to pass name.
            std::map<std::string, std::set<std::string>> inits;
            if (Is(k, ":")) {  // member initializers
                ++k;
                while (k < t.size()) {
                    std::string member;
                    while (k < t.size() && (t[k].kind == Kind::Ident || Is(k, "::"))) member = t[k++].text;
                    if (Is(k, "<")) k = SkipAngles(k);
                    if (Is(k, "(") || Is(k, "{")) {
                        size_t e = SkipBalanced(k);
                        for (size_t u = k + 1; u + 1 < e; ++u)
                            if (t[u].kind == Kind::Ident) inits[member].insert(t[u].text);
                        k = e;
                    }
                    if (Is(k, "...")) ++k;
                    if (Is(k, ",")) {
                        ++k;
                        continue;
                    }
                    break;
                }
            }
            if (Is(k, "{")) {
                size_t bodyClose = SkipBalanced(k) - 1;
                // The line is that of the '{'. The parameters are those of this very definition,
                // because their names are the ones visible to a check in the body.
                body = Body{mFile, t[k].line, k, bodyClose, m.params, std::move(inits)};
                end = bodyClose + 1;
                while (Is(end, "catch") && Is(end + 1, "(")) {  // a function-try-block's handlers
                    end = SkipBalanced(end + 1);
                    if (Is(end, "{")) end = SkipBalanced(end);
                }
            } else {
                end = SkipStatement(k);
            }
        }

        if (cls) {
            if (!qualifiers.empty()) return end;  // an unusual redeclaration: ignore
            m.body = body;
            // Declarations without a body are kept as well: they take part in the overload
            // numbering, and Attach needs them to match definitions against.
            cls->methods.push_back(std::move(m));
        } else if (body && !qualifiers.empty() && !templateQualifier) {
            // Just definitions with a body and a plain class qualifier matter here. Free
            // functions, prototypes and members of class templates such as Box<T>::Get are read
            // past and dropped.
            mDefs.push_back(OutOfLine{mFile, m.line, ns, qualifiers, m.name, m.ctor, m.dtor, m.op, m.params, *body});
        }
        return end;
    }
};

// ---------------------------------------------------------------- the rule

struct Checker {
    // A reference, so the caller's files must outlive the Checker.
    const std::vector<SourceFile>& files;
    // One vector per file, at the same index as in files; Body::file and the parser's file index
    // select from both.
    std::vector<std::vector<Token>> tokens;
    std::vector<Class> classes;
    std::vector<OutOfLine> defs;
    std::vector<Exposure> exposures;
    ScanResult result;
    // Pairs of file index and token index. CheckMethod adds each macro use it has looked at,
    // including wrong ones, so that the last loop of Run does not report the same use a second
    // time.
    std::set<std::pair<int, size_t>> consumed;  // slot checks accounted for

    explicit Checker(const std::vector<SourceFile>& f) : files(f) {}

    void Report(int file, int line, std::string message) {
        result.problems.push_back(Problem{files[static_cast<size_t>(file)].path, line, std::move(message)});
    }

    // Returns the first class with this exact path and name, or nullptr. The pointer refers into
    // classes, so it is of use only once parsing has finished filling that list.
    Class* FindClass(const std::vector<std::string>& ns, const std::string& name) {
        for (Class& c : classes)
            if (c.ns == ns && c.name == name) return &c;
        return nullptr;
    }

    // A class named by a definition's qualifiers or a base clause, seen from namespaces `ns`.
    Class* Resolve(std::vector<std::string> ns, const std::vector<std::string>& qualified) {
        // `qualified` must hold at least the class name. From namespaces {client, ui} the name Log
        // is tried as client::ui::Log, client::Log and then Log, the innermost match winning as in
        // C++ lookup.
        std::vector<std::string> path(qualified.begin(), qualified.end() - 1);
        while (true) {
            std::vector<std::string> full = ns;
            full.insert(full.end(), path.begin(), path.end());
            if (Class* c = FindClass(full, qualified.back())) return c;
            if (ns.empty()) return nullptr;
            ns.pop_back();
        }
    }

    // Compares types alone, position by position, since a declaration and its definition may name
    // their parameters differently.
    static bool SameParams(const std::vector<Param>& a, const std::vector<Param>& b, bool stripped) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if ((stripped ? a[i].stripped : a[i].type) != (stripped ? b[i].stripped : b[i].type)) return false;
        return true;
    }

    // Gives each out-of-line body to the declaration it defines. Without this step a method
    // defined in a .cpp would look bodiless and Run would pass over it.
    void Attach() {
        for (const OutOfLine& d : defs) {
            // Destructors and operators have no slots, so their bodies are of no interest.
            if (d.dtor || d.op) continue;
            // Resolve removes namespaces from the end alone, so from {"(anonymous)", "client"} it
            // never tries client by itself. The second lookup uses the path without the unnamed
            // parts.
            std::vector<std::string> visible;
            for (const auto& s : d.ns)
                if (s != "(anonymous)") visible.push_back(s);
            Class* c = Resolve(d.ns, d.qualifiers);
            if (!c) c = Resolve(visible, d.qualifiers);
            if (!c) continue;  // a nested class's member, or a class outside the sources read
            std::vector<Method*> named;
            for (Method& m : c->methods)
                if (m.name == d.name && m.ctor == d.ctor && !m.dtor && !m.op) named.push_back(&m);
            Method* match = nullptr;
            // A sole candidate is accepted without comparing types, so differences in spelling
            // matter just for overloaded names.
            if (named.size() == 1) {
                match = named[0];
            } else {
                // Exact spellings are tried first, then spellings without qualifiers, and a round
                // counts only if a single overload fits. With F(std::string) and F(int) declared,
                // a definition F(string) fails the first round and matches in the second.
                for (bool stripped : {false, true}) {
                    std::vector<Method*> same;
                    for (Method* m : named)
                        if (SameParams(m->params, d.params, stripped)) same.push_back(m);
                    if (same.size() == 1) {
                        match = same[0];
                        break;
                    }
                }
            }
            // No method of that name and kind exists. This is reported for patchable classes and
            // ignored for others.
            if (!match && named.empty()) {
                if (c->Patchable())
                    Report(d.file, d.line, "defines " + c->QualifiedName() + "::" + d.name + ", which its class does not declare");
                continue;
            }
            if (!match) {
                if (c->Patchable())
                    Report(d.file, d.line,
                           "cannot tell which declaration of " + c->QualifiedName() + "::" + d.name +
                               " this definition belongs to: spell its parameter types as the declaration does");
                continue;
            }
            // The body keeps its own file, line and parameter names, so later reports point at the
            // definition.
            match->body = d.body;
        }
    }

    // Numbers overloads from 0 in declaration order. With F(int), F(float) = delete and F(char),
    // the indices are 0 for the first and 1 for the last. Adding or moving an overload in the
    // class changes the numbers that the slot checks must state.
    void Indexes(Class& c) {
        std::map<std::string, int> seen;
        for (Method& m : c.methods) {
            if (m.dtor || m.op || m.deleted) continue;
            // Constructors share one count under a key that cannot be a method's name.
            std::string key = m.ctor ? std::string(".ctor") : m.name;
            m.index = seen[key]++;
        }
    }

    // Reads the macro use at token k, or returns nullopt if k is not an entry macro followed by
    // '('. "HOTFIX_FN(Log, Add, 0, f(a, b))" gives the arguments "Log", "Add", "0" and "f(a,b)",
    // because the inner comma lies at depth 2.
    std::optional<MacroUse> MacroAt(int file, size_t k) const {
        const auto& tk = tokens[static_cast<size_t>(file)];
        if (k + 1 >= tk.size() || !EntryMacros().count(tk[k].text) || tk[k + 1].text != "(") return std::nullopt;
        MacroUse use;
        use.macro = tk[k].text;
        use.line = tk[k].line;
        use.token = k;
        // Arguments split at top-level commas.
        int depth = 0;
        size_t start = k + 2;
        // Before start until the closing bracket is found, so a use that is never closed
        // contributes no last argument.
        size_t e = k + 1;
        for (size_t j = k + 1; j < tk.size(); ++j) {
            const std::string& x = tk[j].text;
            if (x == "(" || x == "[" || x == "{") ++depth;
            if (x == ")" || x == "]" || x == "}") {
                if (--depth == 0) {
                    e = j;
                    break;
                }
            }
            if (x == "," && depth == 1) {
                use.args.push_back(Join(tk, start, j));
                start = j + 1;
            }
        }
        if (e > start) use.args.push_back(Join(tk, start, e));
        return use;
    }

    // Index just after a macro use's ')' (and its ';').
    size_t AfterMacro(int file, size_t k) const {
        const auto& tk = tokens[static_cast<size_t>(file)];
        int depth = 0;
        for (size_t j = k + 1; j < tk.size(); ++j) {
            if (tk[j].text == "(") ++depth;
            if (tk[j].text == ")" && --depth == 0) return tk.size() > j + 1 && tk[j + 1].text == ";" ? j + 2 : j + 1;
        }
        return tk.size();
    }

    // The entry checks at the start of a body: one macro, or one in each arm of `if constexpr`.
    std::vector<MacroUse> EntryChecks(const Body& b) const {
        const auto& tk = tokens[static_cast<size_t>(b.file)];
        std::vector<MacroUse> out;
        // The check has to be the very first token of the body; anything in front of it, even a
        // declaration, makes the result empty.
        size_t k = b.open + 1;
        if (auto m = MacroAt(b.file, k)) {
            out.push_back(*m);
            return out;
        }
        if (k + 2 < tk.size() && tk[k].text == "if" && tk[k + 1].text == "constexpr" && tk[k + 2].text == "(") {
            int depth = 0;
            size_t j = k + 2;
            for (; j < tk.size(); ++j) {
                if (tk[j].text == "(") ++depth;
                if (tk[j].text == ")" && --depth == 0) break;
            }
            // Accepts an arm that holds a single macro use and nothing else, and returns that use
            // with the index after the arm's '}'.
            auto arm = [&](size_t at) -> std::optional<std::pair<MacroUse, size_t>> {
                if (at >= tk.size() || tk[at].text != "{") return std::nullopt;
                auto m = MacroAt(b.file, at + 1);
                if (!m) return std::nullopt;
                size_t after = AfterMacro(b.file, at + 1);
                if (after >= tk.size() || tk[after].text != "}") return std::nullopt;
                return std::make_pair(*m, after + 1);
            };
            auto first = arm(j + 1);
            if (first && first->second < tk.size() && tk[first->second].text == "else") {
                auto second = arm(first->second + 1);
                // Both arms are required: if one lacks its check, neither is returned and the
                // method counts as unchecked.
                if (second) {
                    out.push_back(first->first);
                    out.push_back(second->first);
                }
            }
        }
        return out;
    }

    // The HOTFIX_CTOR that ends a constructor body, if it does.
    std::optional<MacroUse> LastCtorCheck(const Body& b) const {
        const auto& tk = tokens[static_cast<size_t>(b.file)];
        size_t k = b.close;
        if (k < 1 || tk[k - 1].text != ";") return std::nullopt;
        if (k < 2 || tk[k - 2].text != ")") return std::nullopt;
        int depth = 0;
        size_t j = k - 2;
        for (; j > b.open; --j) {
            // Walking backwards, ')' opens a level and '(' closes it, so parentheses inside the
            // arguments are passed over.
            if (tk[j].text == ")") ++depth;
            if (tk[j].text == "(" && --depth == 0) break;
        }
        if (j <= b.open + 0 || tk[j - 1].text != "HOTFIX_CTOR") return std::nullopt;
        return MacroAt(b.file, j - 1);
    }

    // Each name comes with its leading comma, ready to follow the overload index: parameters a and
    // a pack rest give ", a, rest...". An unnamed parameter shows as a placeholder that tells the
    // reader to name it.
    static std::string Args(const std::vector<Param>& params, bool packs) {
        std::string out;
        for (const Param& p : params) out += ", " + (p.name.empty() ? std::string("<name it>") : p.name) + (packs && p.pack ? "..." : "");
        return out;
    }

    static bool HasPack(const std::vector<Param>& params) {
        for (const Param& p : params)
            if (p.pack) return true;
        return false;
    }

    // Builds the check a method should have; it appears in the reports as the expected text. For
    // "static void Add(int n)" of Log with index 0 the result is "HOTFIX_STATIC_VOID(Log, Add, 0,
    // n);". params should be the definition's, because the macro can pass just the names that the
    // body sees.
    std::string Suggest(const Class& c, const Method& m, const std::vector<Param>& params) const {
        if (m.ctor) return "HOTFIX_CTOR(" + c.name + ", " + std::to_string(m.index) + Args(params, false) + ");";
        bool packs = HasPack(params);
        std::string macro = "HOTFIX_";
        if (m.isStatic) macro += "STATIC_";
        if (packs) macro += "PACK_";
        macro += m.returnType == "void" ? "VOID" : "FN";
        return macro + "(" + c.name + ", " + m.name + ", " + std::to_string(m.index) + Args(params, packs) + ");";
    }

    // Types without parameter names, as in "client::Log::Add(int, const char*)", which tells
    // overloads apart in messages.
    static std::string Signature(const Class& c, const Method& m) {
        std::string s = c.QualifiedName() + "::" + m.name + "(";
        for (size_t i = 0; i < m.params.size(); ++i) s += (i ? ", " : "") + m.params[i].type;
        return s + ")";
    }

    // Besides the method's own name a slot may use an accessor form: for GetName these are
    // get_GetName and get_Name, for SetName get_SetName and set_Name. accessor tells the caller
    // that the slot's name differs from the method's, which changes the index it expects.
    bool AcceptedName(const Method& m, const std::string& slot, bool& accessor) const {
        accessor = false;
        if (slot == m.name) return true;
        accessor = true;
        if (slot == "get_" + m.name) return true;
        if (m.name.rfind("Set", 0) == 0 && slot == "set_" + m.name.substr(3)) return true;
        if (m.name.rfind("Get", 0) == 0 && slot == "get_" + m.name.substr(3)) return true;
        return false;
    }

    // Checks one method; m.body must be set. There are four cases: a secret method and a base
    // proxy must have no check, a constructor must end with one, and any other method must start
    // with one. slotOwners belongs to the class and is shared by its methods to find clashes.
    void CheckMethod(Class& c, Method& m, std::map<std::string, std::string>& slotOwners, bool secret) {
        const Body& b = *m.body;
        const std::string where = Signature(c, m);
        if (secret) {
            for (const MacroUse& use : EntryChecks(b)) {
                consumed.insert({b.file, use.token});
                Report(b.file, use.line, where + " takes or gives a secret and has no slot (HotfixCfg::secret_methods): "
                                                 "remove its slot check");
            }
            return;
        }
        if (m.ctor) {
            auto check = LastCtorCheck(b);
            if (!check) {
                Report(b.file, b.line, where + " does not end with its slot check: add `" + Suggest(c, m, b.params) +
                                           "` as the last line of its body");
                return;
            }
            consumed.insert({b.file, check->token});
            // Each argument is the parameter, or the member initialised from it (a parameter
            // moved into a member is empty by the time the check runs).
            bool same = check->args.size() == b.params.size() + 2 && check->args[0] == c.name &&
                        check->args[1] == std::to_string(m.index);
            // Testing `same` in the condition matters: it is false when the count is wrong, and
            // args[i + 2] could then be out of range.
            for (size_t i = 0; same && i < b.params.size(); ++i) {
                const std::string& arg = check->args[i + 2];
                auto init = b.inits.find(arg);
                same = arg == b.params[i].name ||
                       (init != b.inits.end() && !b.params[i].name.empty() && init->second.count(b.params[i].name));
            }
            if (!same)
                Report(b.file, check->line, where + ": the slot check must read `" + Suggest(c, m, b.params) +
                                                "` (a parameter moved into a member may be passed as that member)");
            // The slot is claimed even after a wrong check was reported, so clashes between
            // constructors show up in the same run.
            Own(c, m, "_c__Hotfix" + std::to_string(m.index) + "_ctor", b, slotOwners, false);
            return;
        }
        if (m.name.rfind("BaseProxy_", 0) == 0) {
            for (const MacroUse& use : EntryChecks(b)) {
                consumed.insert({b.file, use.token});
                Report(b.file, use.line, where + " is a base proxy and has no slot: remove its slot check");
            }
            return;
        }
        // Two entries mean the two arms of an `if constexpr`; each is checked in full.
        std::vector<MacroUse> checks = EntryChecks(b);
        if (checks.empty()) {
            Report(b.file, b.line, where + " has no slot check: add `" + Suggest(c, m, b.params) +
                                       "` as the first line of its body");
            return;
        }
        for (const MacroUse& use : checks) {
            consumed.insert({b.file, use.token});
            const std::string& macro = use.macro;
            std::string expected = Suggest(c, m, b.params);
            if (macro == "HOTFIX_CTOR") {
                Report(b.file, use.line, where + " is not a constructor: its slot check is `" + expected + "`");
                continue;
            }
            // Class, name and index are read by position below, so a shorter list has to be turned
            // away first.
            if (use.args.size() < 3) {
                Report(b.file, use.line, where + ": the slot check must read `" + expected + "`");
                continue;
            }
            bool isStatic = macro.find("STATIC") != std::string::npos;
            bool isPack = macro.find("PACK") != std::string::npos;
            bool isVoid = macro.find("VOID") != std::string::npos;
            // Differences are collected so that one report lists them all.
            std::vector<std::string> problems;
            if (use.args[0] != c.name) problems.push_back("its class is " + c.name + ", not " + use.args[0]);
            bool accessor = false;
            if (!AcceptedName(m, use.args[1], accessor))
                problems.push_back("it names " + use.args[1] + " instead of " + m.name +
                                   " (accessors may use get_" + m.name + " / set_X for SetX)");
            // Accessor slots do not use the overload number.
            std::string wantIndex = accessor ? "0" : std::to_string(m.index);
            if (use.args[2] != wantIndex)
                problems.push_back("its overload index is " + use.args[2] + ", but " +
                                   (accessor ? std::string("an accessor's is 0")
                                             : "this is declaration " + wantIndex + " of " + m.name + " in " + c.name +
                                                   " (counting from 0 in declaration order)"));
            if (isStatic != m.isStatic)
                problems.push_back(m.isStatic ? "the method is static: use a HOTFIX_STATIC_ macro"
                                              : "the method is not static: drop STATIC_");
            // Not tested for two arms: there one may use a VOID and the other an FN macro,
            // depending on the condition.
            if (checks.size() == 1 && isVoid != (m.returnType == "void"))
                problems.push_back(isVoid ? "the method has a result: use a _FN macro" : "the method is void: use a _VOID macro");
            if (isPack && !m.isTemplate) problems.push_back("PACK macros are for member templates: use the plain macro");
            if (!isPack && HasPack(b.params)) problems.push_back("a parameter pack needs a PACK macro");
            std::vector<std::string> args(use.args.begin() + 3, use.args.end());
            std::vector<std::string> want;
            for (const Param& p : b.params) {
                if (p.name.empty()) {
                    problems.push_back("name every parameter so that the check can pass it");
                    break;
                }
                // Under a PACK macro a pack must be expanded, as in "args..."; other parameters
                // are passed by plain name.
                want.push_back(p.pack && isPack ? p.name + "..." : p.name);
            }
            // Arguments match by position. For a parameter out both "out" and "HOTFIX_OUT(out)"
            // are accepted, compared in the spaceless spelling that Join produces.
            bool sameArgs = args.size() == want.size();
            for (size_t i = 0; sameArgs && i < args.size(); ++i)
                sameArgs = args[i] == want[i] || args[i] == "HOTFIX_OUT(" + want[i] + ")";
            if (!sameArgs) problems.push_back("pass every parameter, in declaration order");
            if (!problems.empty()) {
                std::string msg = where + ": wrong slot check (";
                for (size_t i = 0; i < problems.size(); ++i) msg += (i ? "; " : "") + problems[i];
                Report(b.file, use.line, msg + "); expected `" + expected + "`");
                continue;
            }
            // For Add with index 0 the slot is "__Hotfix0_Add". The last argument marks the second
            // arm, which shares its slot with the first.
            Own(c, m, "__Hotfix" + use.args[2] + "_" + use.args[1], b, slotOwners, checks.size() > 1 && &use != &checks[0]);
        }
    }

    // Claims a slot name for a method. The first claim stands, and a later one by another method
    // of the class is reported at that method's body. This happens, for instance, when GetName and
    // Name both use get_Name at index 0.
    void Own(const Class& c, const Method& m, const std::string& slot, const Body& b,
             std::map<std::string, std::string>& owners, bool secondArm) {
        std::string who = Signature(c, m);
        // The first arm has already claimed the slot, so a second claim would be reported as a
        // clash of the method with itself.
        if (secondArm) return;
        auto [it, added] = owners.emplace(slot, who);
        if (!added) {
            Report(b.file, b.line, who + " and " + it->second + " both use the slot " + slot + " of " + c.FullName());
            return;
        }
        // An entry looks like "client.Log/__Hotfix0_Add" and is filed under the source that holds
        // the body, not the header of the class. Slots of member templates are claimed above but
        // not listed here.
        if (!m.isTemplate) result.slotsByFile.emplace_back(files[static_cast<size_t>(b.file)].path, c.FullName() + "/" + slot);
    }

    // The nearest implementation of the virtual `name` up the chain of client bases; nullptr when
    // there is none, the nearest is pure or not virtual, or the chain passes through a template
    // instance or a class outside the sources read.
    const Class* ConcreteBase(const Class& c, const std::string& name, std::set<const Class*>& seen) {
        for (const std::string& spec : c.bases) {
            if (spec.find('<') != std::string::npos) continue;
            std::vector<std::string> parts;
            size_t s = 0;
            // Splits the base at "::" into the parts that Resolve takes, so "client::Node" becomes
            // {client, Node}.
            while (true) {
                size_t e = spec.find("::", s);
                parts.push_back(spec.substr(s, e == std::string::npos ? std::string::npos : e - s));
                if (e == std::string::npos) break;
                s = e + 2;
            }
            // A leading "::" leaves an empty first part, which would match no namespace.
            if (!parts.empty() && parts[0].empty()) parts.erase(parts.begin());
            Class* base = Resolve(c.ns, parts);
            // seen makes each base count once, which avoids repeated work when two paths lead to
            // the same base and ends the recursion if the bases ever formed a loop.
            if (!base || base->isTemplate || !seen.insert(base).second) continue;
            bool declared = false, pure = false, isVirtual = false;
            // Overloads are pooled by name: one pure overload makes the base count as pure for all
            // of them.
            for (const Method& m : base->methods)
                if (m.name == name && !m.ctor && !m.isStatic) {
                    declared = true;
                    pure = pure || m.pure;
                    isVirtual = isVirtual || m.isVirtual || m.override;
                }
            if (declared) {
                if (isVirtual && !pure) return base;
                // A declaration here hides what lies further up, so the search does not climb past
                // this base; other direct bases are still tried.
                continue;
            }
            if (const Class* up = ConcreteBase(*base, name, seen)) return up;
        }
        return nullptr;
    }

    // For each method that overrides a concrete virtual, requires a public BaseProxy_ method that
    // calls the base version and is listed in HOTFIX_EXPOSE. The checks of the proxy are
    // independent, so one proxy can give several reports.
    void CheckProxies(const Class& c) {
        for (const Method& m : c.methods) {
            if (m.isStatic || m.ctor || m.dtor || m.op || m.name.rfind("BaseProxy_", 0) == 0) continue;
            std::set<const Class*> seen;
            const Class* base = ConcreteBase(c, m.name, seen);
            if (!base) continue;
            const std::string proxy = "BaseProxy_" + m.name;
            const Method* p = nullptr;
            for (const Method& x : c.methods)
                if (x.name == proxy) p = &x;
            std::string params;
            std::string names;
            for (size_t i = 0; i < m.params.size(); ++i) {
                params += (i ? ", " : "") + m.params[i].type + " " + m.params[i].name;
                names += (i ? ", " : "") + m.params[i].name;
            }
            std::string call = base->name + "::" + m.name + "(" + names + ")";
            // The text shown as a model. For "int Size(int n)" with base Node it reads "int
            // BaseProxy_Size(int n) { return Node::Size(n); }"; a void method gets no return.
            std::string shape = m.returnType + " " + proxy + "(" + params + ") { " +
                                (m.returnType == "void" ? "" : "return ") + call + "; }";
            if (!p) {
                Report(m.file, m.line, Signature(c, m) + " overrides the concrete " + base->QualifiedName() + "::" +
                                           m.name + ": add the public base proxy `" + shape + "` and list " + proxy +
                                           " in HOTFIX_EXPOSE(" + c.name + ", ...) in its .cpp (HOTFIX_EXPOSED(" +
                                           c.name + ") in the class)");
                continue;
            }
            if (!p->isPublic) Report(p->file, p->line, c.QualifiedName() + "::" + proxy + " must be public");
            // A proxy whose body was not found in the sources read is not checked for its call.
            if (p->body) {
                const auto& tk = tokens[static_cast<size_t>(p->body->file)];
                bool calls = false;
                // Looks for the four tokens base, "::", method and "(" in a row. The qualified
                // form is essential: an unqualified call would be dispatched virtually and end up
                // in the override again.
                for (size_t k = p->body->open; k + 3 < p->body->close && !calls; ++k)
                    calls = tk[k].text == base->name && tk[k + 1].text == "::" && tk[k + 2].text == m.name &&
                            tk[k + 3].text == "(";
                if (!calls)
                    Report(p->body->file, p->body->line,
                           c.QualifiedName() + "::" + proxy + " must call " + call + " directly: `" + shape + "`");
            }
            if (std::find(c.exposed.begin(), c.exposed.end(), proxy) == c.exposed.end())
                Report(p->file, p->line, "list " + proxy + " in HOTFIX_EXPOSE(" + c.name + ", ...) in its .cpp so that hotfix.base(obj)." +
                                             m.name + " reaches it");
        }
    }

    // Runs the stages in order: tokenize, parse, merge exposures, number, attach, check classes,
    // compare with the configuration, and sweep up leftover checks. Classes in cfg and
    // notPatchable are dotted names such as "client.Log"; secretMethods adds the method and, if
    // wanted, one overload: "client.Log.Add" or "client.Log.Add#1".
    void Run(const std::vector<std::string>& cfg, const std::vector<std::string>& notPatchable,
             const std::vector<std::string>& secretMethods, const std::string& cfgFile) {
        std::set<std::string> exempt(notPatchable.begin(), notPatchable.end());
        std::set<std::string> secret(secretMethods.begin(), secretMethods.end());
        std::set<std::string> secretFound;
        // All files are tokenized before the first parser starts, because parsers hold references
        // into tokens and growing the vector could move its elements.
        for (size_t f = 0; f < files.size(); ++f) tokens.push_back(Tokenize(files[f].text));
        for (size_t f = 0; f < files.size(); ++f) {
            const std::string& p = files[f].path;
            bool header = p.size() > 2 && (p.compare(p.size() - 2, 2, ".h") == 0 ||
                                           (p.size() > 4 && p.compare(p.size() - 4, 4, ".hpp") == 0));
            Parser(tokens[f], static_cast<int>(f), header, classes, defs, exposures).Run();
        }
        // Done after all files are parsed, because a list may stand in a file read before the one
        // that defines its class. A list whose class cannot be found is ignored.
        for (const Exposure& e : exposures) {
            std::vector<std::string> parts;
            for (size_t s = 0;;) {
                size_t d = e.cls.find("::", s);
                parts.push_back(e.cls.substr(s, d == std::string::npos ? std::string::npos : d - s));
                if (d == std::string::npos) break;
                s = d + 2;
            }
            if (Class* c = Resolve(e.ns, parts)) c->exposed.insert(c->exposed.end(), e.members.begin(), e.members.end());
        }
        // Numbering looks at declarations alone and attaching adds the bodies; CheckMethod needs
        // the results of both.
        for (Class& c : classes) Indexes(c);
        Attach();
        std::map<std::string, const Class*> patchable;
        std::set<std::string> exemptFound;
        for (Class& c : classes) {
            if (!c.Patchable()) continue;
            // An exempt class is left out altogether. Its slot checks are therefore not marked as
            // consumed, and the last loop reports any that it still has.
            if (exempt.count(c.FullName())) {
                exemptFound.insert(c.FullName());
                continue;
            }
            // The first definition is the one that counts; another with the same name is reported
            // and its methods are not checked.
            if (auto [it, added] = patchable.emplace(c.FullName(), &c); !added) {
                Report(c.file, c.line, "class " + c.FullName() + " is also defined in " +
                                           files[static_cast<size_t>(it->second->file)].path);
                continue;
            }
            // New for each class, since the same slot name in two classes is no clash.
            std::map<std::string, std::string> owners;
            for (Method& m : c.methods) {
                // These kinds need no slot check, and without a body there is nothing to check.
                // Overload numbers were given out earlier, so skipping a method here does not
                // shift the others.
                if (m.dtor || m.op || m.constexpr_ || m.deleted || m.defaulted || !m.body) continue;
                const std::string byName = c.FullName() + "." + m.name;
                const std::string byIndex = byName + "#" + std::to_string(m.index);
                const bool isSecret = !m.ctor && (secret.count(byName) || secret.count(byIndex));
                // Remembers which configured entry was met, so that unused ones can be reported
                // below; the entry without "#" takes precedence if both forms are listed.
                if (isSecret) secretFound.insert(secret.count(byName) ? byName : byIndex);
                CheckMethod(c, m, owners, isSecret);
            }
            CheckProxies(c);
        }
        // HotfixCfg against the sources.
        std::set<std::string> listed(cfg.begin(), cfg.end());
        for (const auto& [name, c] : patchable) {
            result.patchable.push_back(name);
            if (!listed.count(name))
                Report(c->file, c->line, name + " is a patchable type: add \"" + name + "\" to HotfixCfg's list in " + cfgFile);
        }
        for (const std::string& name : listed)
            if (!patchable.count(name))
                result.problems.push_back(Problem{cfgFile, 0,
                                                  "HotfixCfg lists " + name +
                                                      ", but no header defines that class directly in namespace client: remove it"});
        for (const std::string& name : secret)
            if (!secretFound.count(name))
                result.problems.push_back(Problem{cfgFile, 0,
                                                  "HotfixCfg keeps the secret method " + name +
                                                      " out of the patches, but no patchable class defines it: remove it"});
        for (const std::string& name : exempt)
            if (!exemptFound.count(name))
                result.problems.push_back(Problem{cfgFile, 0,
                                                  "HotfixCfg keeps " + name +
                                                      " out of the patchable types, but no header defines it: remove it"});
        // Slot checks that belong to no method of a patchable class.
        for (size_t f = 0; f < files.size(); ++f) {
            const auto& tk = tokens[f];
            for (size_t k = 0; k + 1 < tk.size(); ++k) {
                if (!EntryMacros().count(tk[k].text) || tk[k + 1].text != "(") continue;
                if (consumed.count({static_cast<int>(f), k})) continue;
                // Has a value at this point: the two tests above are the ones MacroAt makes before
                // it reads a use.
                auto use = MacroAt(static_cast<int>(f), k);
                std::string what = use->macro + "(" + (use->args.empty() ? "" : use->args[0]) +
                                   (use->args.size() > 1 ? ", " + use->args[1] : "") + ", ...)";
                Report(static_cast<int>(f), use->line,
                       "slot check " + what +
                           " is not the entry check of a method of a patchable class (the first line of a method, "
                           "the last of a constructor, of a class defined in a header directly in namespace "
                           "client): move it there or remove it");
            }
        }
        std::sort(result.patchable.begin(), result.patchable.end());
    }
};

}  // namespace

// Runs one scan with a fresh Checker, so nothing carries over between calls. Problems come back in
// the order the stages found them, not sorted by file or line.
ScanResult Scan(const std::vector<SourceFile>& files, const std::vector<std::string>& hotfixCfg,
                const std::vector<std::string>& notPatchable, const std::vector<std::string>& secretMethods,
                const std::string& cfgFile) {
    Checker checker(files);
    checker.Run(hotfixCfg, notPatchable, secretMethods, cfgFile);
    // The result is a member and not a local variable, so without std::move it would be copied.
    return std::move(checker.result);
}

// Gives "path:12: message", or "path: message" when the line is 0.
std::string Format(const Problem& p) {
    std::ostringstream out;
    out << p.file;
    if (p.line > 0) out << ":" << p.line;
    out << ": " << p.message;
    return out.str();
}

}  // namespace hotfixscan
