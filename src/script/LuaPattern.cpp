#include "script/LuaPattern.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace lua {

namespace {

constexpr int kMaxCaptures = 32;
constexpr int kMaxDepth = 200;       // nested matching calls: bounds the C++ stack
constexpr uint32_t kCheckEvery = 4096;   // matching steps between two looks at the budget
constexpr size_t kCheckBytes = 1 << 18;  // bytes a plain search compares between two looks
constexpr ptrdiff_t kUnfinished = -1;
constexpr ptrdiff_t kPosition = -2;
constexpr char kEscape = '%';

[[noreturn]] void Fail(const std::string& text) { throw ScriptError(text); }

// Lua's start positions: 1-based, negative from the end, clipped to the text.
size_t StartOf(lua_Integer pos, size_t len) {
    if (pos > 0) return static_cast<size_t>(pos);
    if (pos == 0) return 1;
    if (pos < -static_cast<lua_Integer>(len)) return 1;
    return len + static_cast<size_t>(pos) + 1;
}

bool ClassMatches(unsigned char c, unsigned char cls) {
    bool res;
    switch (std::tolower(cls)) {
        case 'a': res = std::isalpha(c); break;
        case 'c': res = std::iscntrl(c); break;
        case 'd': res = std::isdigit(c); break;
        case 'g': res = std::isgraph(c); break;
        case 'l': res = std::islower(c); break;
        case 'p': res = std::ispunct(c); break;
        case 's': res = std::isspace(c); break;
        case 'u': res = std::isupper(c); break;
        case 'w': res = std::isalnum(c); break;
        case 'x': res = std::isxdigit(c); break;
        default: return cls == c;
    }
    return std::isupper(cls) ? !res : res;
}

// The state of one match of a pattern against a text.
class Matcher {
public:
    Matcher(lua_State* L, const char* text, size_t textLen, const char* pattern, size_t patternLen)
        : mL(L), mState(LuaState::Of(L)), mText(text), mTextEnd(text + textLen), mPatternEnd(pattern + patternLen) {}

    void Reset() {
        mLevel = 0;
        mDepth = 0;
    }

    // The end of the match of `p` at `s`, or null.
    const char* Match(const char* s, const char* p) {
        if (++mDepth > kMaxDepth) Fail("pattern too complex");
        const char* r = Run(s, p);
        --mDepth;
        return r;
    }

    int Level() const { return mLevel; }
    const char* Text() const { return mText; }
    const char* TextEnd() const { return mTextEnd; }

    // Pushes capture `i` (the whole match s..e when the pattern has none and i is 0).
    void PushCapture(int i, const char* s, const char* e) {
        if (i >= mLevel) {
            if (i != 0) Fail("invalid capture index %" + std::to_string(i + 1));
            lua_pushlstring(mL, s, static_cast<size_t>(e - s));
            return;
        }
        const Capture& c = mCapture[i];
        if (c.len == kUnfinished) Fail("unfinished capture");
        if (c.len == kPosition)
            lua_pushinteger(mL, static_cast<lua_Integer>(c.init - mText) + 1);
        else
            lua_pushlstring(mL, c.init, static_cast<size_t>(c.len));
    }

    // Pushes every capture (the whole match when there are none and `s` is given); their count.
    int PushCaptures(const char* s, const char* e) {
        const int n = (mLevel == 0 && s) ? 1 : mLevel;
        luaL_checkstack(mL, n, "too many captures");
        for (int i = 0; i < n; ++i) PushCapture(i, s, e);
        return n;
    }

    void Step() {
        if (++mSteps % kCheckEvery == 0) mState->CheckBudget(mL);
    }

private:
    struct Capture {
        const char* init;
        ptrdiff_t len;
    };

    const char* ClassEnd(const char* p) {
        const char c = *p++;
        if (c == kEscape) {
            if (p >= mPatternEnd) Fail("malformed pattern (ends with '%')");
            return p + 1;
        }
        if (c == '[') {
            if (p < mPatternEnd && *p == '^') ++p;
            // The set's first character is itself, even ']'.
            do {
                if (p >= mPatternEnd) Fail("malformed pattern (missing ']')");
                const char k = *p++;
                if (k == kEscape) {
                    if (p >= mPatternEnd) Fail("malformed pattern (missing ']')");
                    ++p;
                }
            } while (p >= mPatternEnd || *p != ']');
            return p + 1;
        }
        return p;
    }

    // `p` at '[', `last` at its ']'.
    static bool SetMatches(unsigned char c, const char* p, const char* last) {
        bool inSet = true;
        ++p;
        if (*p == '^') {
            inSet = false;
            ++p;
        }
        while (p < last) {
            if (*p == kEscape) {
                ++p;
                if (ClassMatches(c, static_cast<unsigned char>(*p))) return inSet;
                ++p;
            } else if (p + 2 < last && p[1] == '-') {
                if (static_cast<unsigned char>(p[0]) <= c && c <= static_cast<unsigned char>(p[2])) return inSet;
                p += 3;
            } else {
                if (static_cast<unsigned char>(*p) == c) return inSet;
                ++p;
            }
        }
        return !inSet;
    }

    bool SingleMatches(const char* s, const char* p, const char* ep) const {
        if (s >= mTextEnd) return false;
        const auto c = static_cast<unsigned char>(*s);
        switch (*p) {
            case '.': return true;
            case kEscape: return ClassMatches(c, static_cast<unsigned char>(p[1]));
            case '[': return SetMatches(c, p, ep - 1);
            default: return static_cast<unsigned char>(*p) == c;
        }
    }

    const char* MaxExpand(const char* s, const char* p, const char* ep) {
        ptrdiff_t i = 0;
        while (SingleMatches(s + i, p, ep)) {
            Step();
            ++i;
        }
        for (; i >= 0; --i) {
            Step();
            if (const char* r = Match(s + i, ep + 1)) return r;
        }
        return nullptr;
    }

    const char* MinExpand(const char* s, const char* p, const char* ep) {
        for (;;) {
            Step();
            if (const char* r = Match(s, ep + 1)) return r;
            if (!SingleMatches(s, p, ep)) return nullptr;
            ++s;
        }
    }

    const char* StartCapture(const char* s, const char* p, ptrdiff_t what) {
        if (mLevel >= kMaxCaptures) Fail("too many captures");
        mCapture[mLevel] = Capture{s, what};
        ++mLevel;
        const char* r = Match(s, p);
        if (!r) --mLevel;
        return r;
    }

    const char* EndCapture(const char* s, const char* p) {
        int open = -1;
        for (int i = mLevel - 1; i >= 0; --i)
            if (mCapture[i].len == kUnfinished) {
                open = i;
                break;
            }
        if (open < 0) Fail("invalid pattern capture");
        mCapture[open].len = s - mCapture[open].init;
        const char* r = Match(s, p);
        if (!r) mCapture[open].len = kUnfinished;
        return r;
    }

    const char* Balance(const char* s, const char* p) {
        if (p + 1 >= mPatternEnd) Fail("malformed pattern (missing arguments to '%b')");
        if (s >= mTextEnd || *s != *p) return nullptr;
        const char open = p[0], close = p[1];
        int depth = 1;
        while (++s < mTextEnd) {
            Step();
            if (*s == close) {
                if (--depth == 0) return s + 1;
            } else if (*s == open) {
                ++depth;
            }
        }
        return nullptr;
    }

    const char* BackReference(const char* s, char digit) {
        const int i = digit - '1';
        if (i < 0 || i >= mLevel || mCapture[i].len == kUnfinished)
            Fail("invalid capture index %" + std::to_string(i + 1) + " in pattern");
        const auto len = static_cast<size_t>(mCapture[i].len == kPosition ? 0 : mCapture[i].len);
        if (static_cast<size_t>(mTextEnd - s) >= len && std::memcmp(mCapture[i].init, s, len) == 0) return s + len;
        return nullptr;
    }

    const char* Run(const char* s, const char* p) {
        for (;;) {
            Step();
            if (p == mPatternEnd) return s;
            switch (*p) {
                case '(':
                    if (p + 1 < mPatternEnd && p[1] == ')') return StartCapture(s, p + 2, kPosition);
                    return StartCapture(s, p + 1, kUnfinished);
                case ')': return EndCapture(s, p + 1);
                case '$':
                    if (p + 1 == mPatternEnd) return s == mTextEnd ? s : nullptr;
                    break;
                case kEscape:
                    if (p + 1 < mPatternEnd && p[1] == 'b') {
                        s = Balance(s, p + 2);
                        if (!s) return nullptr;
                        p += 4;
                        continue;
                    }
                    if (p + 1 < mPatternEnd && p[1] == 'f') {
                        p += 2;
                        if (p >= mPatternEnd || *p != '[') Fail("missing '[' after '%f' in pattern");
                        const char* ep = ClassEnd(p);
                        const auto before = static_cast<unsigned char>(s == mText ? '\0' : s[-1]);
                        const auto here = static_cast<unsigned char>(s < mTextEnd ? *s : '\0');
                        if (SetMatches(before, p, ep - 1) || !SetMatches(here, p, ep - 1)) return nullptr;
                        p = ep;
                        continue;
                    }
                    if (p + 1 < mPatternEnd && std::isdigit(static_cast<unsigned char>(p[1]))) {
                        s = BackReference(s, p[1]);
                        if (!s) return nullptr;
                        p += 2;
                        continue;
                    }
                    break;
                default: break;
            }
            const char* ep = ClassEnd(p);
            const bool one = SingleMatches(s, p, ep);
            const char next = ep < mPatternEnd ? *ep : '\0';
            if (ep < mPatternEnd && next == '?') {
                if (one)
                    if (const char* r = Match(s + 1, ep + 1)) return r;
                p = ep + 1;
                continue;
            }
            if (ep < mPatternEnd && next == '+') return one ? MaxExpand(s + 1, p, ep) : nullptr;
            if (ep < mPatternEnd && next == '*') return MaxExpand(s, p, ep);
            if (ep < mPatternEnd && next == '-') return MinExpand(s, p, ep);
            if (!one) return nullptr;
            ++s;
            p = ep;
        }
    }

    lua_State* mL;
    LuaState* mState;
    const char* mText;
    const char* mTextEnd;
    const char* mPatternEnd;
    int mLevel = 0;
    int mDepth = 0;
    uint32_t mSteps = 0;
    Capture mCapture[kMaxCaptures]{};
};

bool HasSpecials(const char* p, size_t len) {
    for (size_t i = 0; i < len; ++i)
        if (std::strchr("^$*+?.([%-", p[i]) && p[i] != '\0') return true;
    return false;
}

// A plain search that looks at the budget while it goes (a long needle that nearly matches
// everywhere costs its length at every position).
const char* PlainFind(lua_State* L, const char* s, size_t ls, const char* p, size_t lp) {
    if (lp == 0) return s;
    if (lp > ls) return nullptr;
    LuaState* state = LuaState::Of(L);
    const char* end = s + (ls - lp) + 1;
    size_t compared = 0;
    for (const char* at = s; at < end; ++at) {
        at = static_cast<const char*>(std::memchr(at, p[0], static_cast<size_t>(end - at)));
        if (!at) return nullptr;
        if (std::memcmp(at + 1, p + 1, lp - 1) == 0) return at;
        compared += lp;
        if (compared >= kCheckBytes) {
            compared = 0;
            state->CheckBudget(L);
        }
    }
    return nullptr;
}

int FindOrMatch(lua_State* L, bool find) {
    size_t ls = 0, lp = 0;
    const char* s = luaL_checklstring(L, 1, &ls);
    const char* p = luaL_checklstring(L, 2, &lp);
    const size_t init = StartOf(luaL_optinteger(L, 3, 1), ls) - 1;
    if (init > ls) {
        luaL_pushfail(L);
        return 1;
    }
    if (find && (lua_toboolean(L, 4) || !HasSpecials(p, lp))) {
        if (const char* at = PlainFind(L, s + init, ls - init, p, lp)) {
            lua_pushinteger(L, static_cast<lua_Integer>(at - s) + 1);
            lua_pushinteger(L, static_cast<lua_Integer>(at - s + static_cast<ptrdiff_t>(lp)));
            return 2;
        }
        luaL_pushfail(L);
        return 1;
    }
    const bool anchor = lp > 0 && *p == '^';
    if (anchor) {
        ++p;
        --lp;
    }
    Matcher m(L, s, ls, p, lp);
    const char* from = s + init;
    do {
        m.Reset();
        if (const char* e = m.Match(from, p)) {
            if (find) {
                lua_pushinteger(L, static_cast<lua_Integer>(from - s) + 1);
                lua_pushinteger(L, static_cast<lua_Integer>(e - s));
                return m.PushCaptures(nullptr, nullptr) + 2;
            }
            return m.PushCaptures(from, e);
        }
    } while (from++ < m.TextEnd() && !anchor);
    luaL_pushfail(L);
    return 1;
}

int Find(lua_State* L) { return FindOrMatch(L, true); }
int MatchFn(lua_State* L) { return FindOrMatch(L, false); }

// gmatch's iterator: upvalues the text, the pattern and a userdata with the next position and
// the end of the last match (an empty match there is skipped).
struct GmatchState {
    size_t next;
    ptrdiff_t lastMatch;  // -1: none yet
};

int GmatchStep(lua_State* L) {
    size_t ls = 0, lp = 0;
    const char* s = lua_tolstring(L, lua_upvalueindex(1), &ls);
    const char* p = lua_tolstring(L, lua_upvalueindex(2), &lp);
    auto* g = static_cast<GmatchState*>(lua_touserdata(L, lua_upvalueindex(3)));
    Matcher m(L, s, ls, p, lp);
    for (const char* from = s + g->next; from <= m.TextEnd(); ++from) {
        m.Reset();
        const char* e = m.Match(from, p);
        if (e && (g->lastMatch < 0 || e != s + g->lastMatch)) {
            g->next = static_cast<size_t>(e - s);
            g->lastMatch = e - s;
            return m.PushCaptures(from, e);
        }
        m.Step();
    }
    g->next = ls + 1;
    return 0;
}

int Gmatch(lua_State* L) {
    size_t ls = 0;
    luaL_checklstring(L, 1, &ls);
    luaL_checkstring(L, 2);
    size_t init = StartOf(luaL_optinteger(L, 3, 1), ls) - 1;
    if (init > ls) init = ls + 1;
    lua_settop(L, 2);
    auto* g = static_cast<GmatchState*>(lua_newuserdatauv(L, sizeof(GmatchState), 0));
    *g = GmatchState{init, -1};
    lua_pushcclosure(L, Guarded<GmatchStep>, 3);
    return 1;
}

void AddReplacementText(lua_State* L, Matcher& m, std::string& out, const char* s, const char* e, int repl) {
    size_t len = 0;
    const char* r = lua_tolstring(L, repl, &len);
    for (size_t i = 0; i < len; ++i) {
        if (r[i] != kEscape) {
            out += r[i];
            continue;
        }
        if (++i >= len) Fail("invalid use of '%' in replacement string");
        const char c = r[i];
        if (c == kEscape) {
            out += kEscape;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            if (c == '0') {
                out.append(s, static_cast<size_t>(e - s));
            } else {
                m.PushCapture(c - '1', s, e);
                size_t cl = 0;
                const char* cs = luaL_tolstring(L, -1, &cl);
                out.append(cs, cl);
                lua_pop(L, 2);
            }
        } else {
            Fail("invalid use of '%' in replacement string");
        }
    }
}

// Adds the replacement of the match s..e; whether it changed the text.
bool AddReplacement(lua_State* L, Matcher& m, std::string& out, const char* s, const char* e, int type) {
    if (type == LUA_TSTRING || type == LUA_TNUMBER) {
        AddReplacementText(L, m, out, s, e, 3);
        return true;
    }
    if (type == LUA_TFUNCTION) {
        lua_pushvalue(L, 3);
        const int n = m.PushCaptures(s, e);
        lua_call(L, n, 1);
    } else {
        m.PushCapture(0, s, e);
        lua_gettable(L, 3);
    }
    if (!lua_toboolean(L, -1)) {
        lua_pop(L, 1);
        out.append(s, static_cast<size_t>(e - s));
        return false;
    }
    if (!lua_isstring(L, -1)) Fail(std::string("invalid replacement value (a ") + luaL_typename(L, -1) + ")");
    size_t len = 0;
    const char* v = lua_tolstring(L, -1, &len);
    out.append(v, len);
    lua_pop(L, 1);
    return true;
}

int Gsub(lua_State* L) {
    size_t ls = 0, lp = 0;
    const char* src = luaL_checklstring(L, 1, &ls);
    const char* p = luaL_checklstring(L, 2, &lp);
    const int type = lua_type(L, 3);
    const lua_Integer most = luaL_optinteger(L, 4, static_cast<lua_Integer>(ls) + 1);
    luaL_argexpected(L, type == LUA_TNUMBER || type == LUA_TSTRING || type == LUA_TFUNCTION || type == LUA_TTABLE, 3,
                     "string/function/table");
    const bool anchor = lp > 0 && *p == '^';
    if (anchor) {
        ++p;
        --lp;
    }
    Matcher m(L, src, ls, p, lp);
    std::string out;
    const char* s = src;
    const char* lastMatch = nullptr;
    lua_Integer count = 0;
    bool changed = false;
    while (count < most) {
        m.Reset();
        const char* e = m.Match(s, p);
        if (e && e != lastMatch) {
            ++count;
            changed = AddReplacement(L, m, out, s, e, type) || changed;
            s = lastMatch = e;
        } else if (s < m.TextEnd()) {
            out += *s++;
        } else {
            break;
        }
        m.Step();
        if (anchor) break;
    }
    if (!changed) {
        lua_pushvalue(L, 1);
    } else {
        out.append(s, static_cast<size_t>(m.TextEnd() - s));
        lua_pushlstring(L, out.data(), out.size());
    }
    lua_pushinteger(L, count);
    return 2;
}

}  // namespace

void LuaPattern::Open(lua_State* L, int stringTable) {
    const luaL_Reg functions[] = {{"find", Guarded<Find>},
                                  {"match", Guarded<MatchFn>},
                                  {"gmatch", Guarded<Gmatch>},
                                  {"gsub", Guarded<Gsub>}};
    for (const luaL_Reg& f : functions) {
        lua_pushcfunction(L, f.func);
        lua_setfield(L, stringTable, f.name);
    }
}

}  // namespace lua
