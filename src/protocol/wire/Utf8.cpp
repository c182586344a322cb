#include "protocol/wire/Utf8.h"

#include <cstring>
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <tmmintrin.h>
#define QVN_UTF8_BLOCKS 1
#endif

namespace tvrprotocol::utf8 {

namespace {

// The bytes of the sequence that the lead byte b starts (0 for a byte that starts none), and
// the range of the byte after it; every later byte is 80..BF.
struct Lead {
    uint8_t length;
    uint8_t lo;
    uint8_t hi;
};

constexpr Lead LeadOf(uint8_t b) {
    if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
    if (b == 0xE0) return {3, 0xA0, 0xBF};
    if (b == 0xED) return {3, 0x80, 0x9F};
    if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF};
    if (b == 0xF0) return {4, 0x90, 0xBF};
    if (b == 0xF4) return {4, 0x80, 0x8F};
    if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
    return {0, 0, 0};
}

// How many bytes of the sequence at p[0] stand as they should, of at most its length and n:
// the whole length when it is well-formed.
size_t FittingPart(const uint8_t* p, size_t n, const Lead& lead) {
    size_t k = 1;
    for (; k < lead.length && k < n; ++k) {
        const uint8_t c = p[k];
        const uint8_t lo = k == 1 ? lead.lo : 0x80;
        const uint8_t hi = k == 1 ? lead.hi : 0xBF;
        if (c < lo || c > hi) break;
    }
    return k;
}

constexpr bool IsContinuation(uint8_t c) { return (c & 0xC0) == 0x80; }

// The check of whole texts as an automaton whose state is a shift: each byte's word holds, six
// bits per state, the state that follows it, so that one step is a shift of a word looked up
// ahead of time. Mixed text (Latin accents and CJK among ASCII) then costs no branch per byte.
enum State : uint32_t {
    ACCEPT = 0,    // between sequences
    REJECT = 6,    // ill-formed, for good
    NEED_1 = 12,   // one continuation byte left
    NEED_2 = 18,   // two left
    NEED_3 = 24,   // three left
    AFTER_E0 = 30, // next A0..BF, then one
    AFTER_ED = 36, // next 80..9F, then one
    AFTER_F0 = 42, // next 90..BF, then two
    AFTER_F4 = 48, // next 80..8F, then two
};

constexpr uint64_t Goes(State from, State to) { return static_cast<uint64_t>(to) << from; }

constexpr uint64_t RowOf(uint8_t b) {
    const bool cont = b >= 0x80 && b <= 0xBF;
    State first = REJECT;
    if (b < 0x80) {
        first = ACCEPT;
    } else if (b >= 0xC2 && b <= 0xDF) {
        first = NEED_1;
    } else if (b == 0xE0) {
        first = AFTER_E0;
    } else if (b == 0xED) {
        first = AFTER_ED;
    } else if (b >= 0xE1 && b <= 0xEF) {
        first = NEED_2;
    } else if (b == 0xF0) {
        first = AFTER_F0;
    } else if (b >= 0xF1 && b <= 0xF3) {
        first = NEED_3;
    } else if (b == 0xF4) {
        first = AFTER_F4;
    }
    return Goes(ACCEPT, first) | Goes(REJECT, REJECT) | Goes(NEED_1, cont ? ACCEPT : REJECT) |
           Goes(NEED_2, cont ? NEED_1 : REJECT) | Goes(NEED_3, cont ? NEED_2 : REJECT) |
           Goes(AFTER_E0, b >= 0xA0 && b <= 0xBF ? NEED_1 : REJECT) |
           Goes(AFTER_ED, b >= 0x80 && b <= 0x9F ? NEED_1 : REJECT) |
           Goes(AFTER_F0, b >= 0x90 && b <= 0xBF ? NEED_2 : REJECT) |
           Goes(AFTER_F4, b >= 0x80 && b <= 0x8F ? NEED_2 : REJECT);
}

struct Rows {
    uint64_t row[256];
    constexpr Rows() : row() {
        for (int b = 0; b < 256; ++b) row[b] = RowOf(static_cast<uint8_t>(b));
    }
};

constexpr Rows ROWS;

bool WellFormedByBytes(const uint8_t* p, size_t n) {
    uint64_t state = ACCEPT;
    for (size_t i = 0; i < n; ++i) state = (ROWS.row[p[i]] >> state) & 63;
    return state == ACCEPT;
}

#if defined(QVN_UTF8_BLOCKS)

// Texts of 16 bytes and more, 16 bytes at a time (SSSE3's byte lookups): each byte is judged with
// the three bytes before it, without the byte-by-byte chain of the automaton. A pair of bytes is
// ill-formed when its error bits, looked up by the first byte's high and low nibble and the second
// byte's high nibble, have one in common; a continuation byte after a continuation byte is right
// exactly where the byte two or three before it opened a sequence of three or four.
enum PairError : uint8_t {
    TOO_SHORT = 1 << 0,       // a lead byte not followed by a continuation byte
    TOO_LONG = 1 << 1,        // a continuation byte after an ASCII byte
    OVERLONG_3 = 1 << 2,      // E0 80..9F
    TOO_LARGE = 1 << 3,       // F4 90..BF, F5..FF 90..BF
    SURROGATE = 1 << 4,       // ED A0..BF
    OVERLONG_2 = 1 << 5,      // C0, C1
    OVERLONG_4_OR_LARGE = 1 << 6,  // F0 80..8F, F5..FF 80..8F
    TWO_CONTINUATIONS = 1 << 7,
};

struct PairTables {
    uint8_t firstHigh[16];
    uint8_t firstLow[16];
    uint8_t secondHigh[16];
    constexpr PairTables() : firstHigh(), firstLow(), secondHigh() {
        for (int n = 0; n < 16; ++n) {
            uint8_t h = 0;
            if (n < 8) h = TOO_LONG;
            else if (n < 12) h = TWO_CONTINUATIONS;
            else if (n == 12) h = TOO_SHORT | OVERLONG_2;
            else if (n == 13) h = TOO_SHORT;
            else if (n == 14) h = TOO_SHORT | OVERLONG_3 | SURROGATE;
            else h = TOO_SHORT | TOO_LARGE | OVERLONG_4_OR_LARGE;
            firstHigh[n] = h;
            uint8_t l = TOO_SHORT | TOO_LONG | TWO_CONTINUATIONS;
            if (n <= 1) l |= OVERLONG_2;
            if (n == 0) l |= OVERLONG_3 | OVERLONG_4_OR_LARGE;
            if (n == 13) l |= SURROGATE;
            if (n >= 4) l |= TOO_LARGE;
            if (n >= 5) l |= OVERLONG_4_OR_LARGE;
            firstLow[n] = l;
            uint8_t c = TOO_SHORT;
            if (n >= 8 && n < 12) {
                c = TOO_LONG | OVERLONG_2 | TWO_CONTINUATIONS;
                if (n <= 9) c |= OVERLONG_3;
                if (n >= 9) c |= TOO_LARGE;
                if (n >= 10) c |= SURROGATE;
                if (n == 8) c |= OVERLONG_4_OR_LARGE;
            }
            secondHigh[n] = c;
        }
    }
};

constexpr PairTables PAIRS;

// The bytes of block judged, prev the 16 bytes before it; the faults found are or-ed into error.
[[gnu::target("ssse3")]] inline void JudgeBlock(__m128i block, __m128i prev, __m128i& error) {
    const __m128i nibble = _mm_set1_epi8(0x0F);
    const __m128i prev1 = _mm_alignr_epi8(block, prev, 15);
    const __m128i prev2 = _mm_alignr_epi8(block, prev, 14);
    const __m128i prev3 = _mm_alignr_epi8(block, prev, 13);
    const __m128i firstHigh = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(PAIRS.firstHigh)),
                                               _mm_and_si128(_mm_srli_epi16(prev1, 4), nibble));
    const __m128i firstLow = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(PAIRS.firstLow)),
                                              _mm_and_si128(prev1, nibble));
    const __m128i secondHigh = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(PAIRS.secondHigh)),
                                                _mm_and_si128(_mm_srli_epi16(block, 4), nibble));
    const __m128i faults = _mm_and_si128(_mm_and_si128(firstHigh, firstLow), secondHigh);
    // The third byte of a sequence of three or four (E0 and above two back), or the fourth (F0 and
    // above three back), must be a continuation byte after one.
    const __m128i third = _mm_subs_epu8(prev2, _mm_set1_epi8(static_cast<char>(0xE0 - 1)));
    const __m128i fourth = _mm_subs_epu8(prev3, _mm_set1_epi8(static_cast<char>(0xF0 - 1)));
    const __m128i expected = _mm_and_si128(_mm_cmpgt_epi8(_mm_or_si128(third, fourth), _mm_setzero_si128()),
                                           _mm_set1_epi8(static_cast<char>(TWO_CONTINUATIONS)));
    error = _mm_or_si128(error, _mm_xor_si128(faults, expected));
}

// Lane i of the table from offset 16 - r gives the index of the text's i-th last-but-r byte in a
// load of the 16 bytes that end the text, for i below r; zero bytes after them.
constexpr uint8_t TAIL_SHUFFLE[32] = {0,    1,    2,    3,    4,    5,    6,    7,    8,    9,    10,
                                      11,   12,   13,   14,   15,   0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
                                      0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80};

// n >= 16.
[[gnu::target("ssse3")]] bool WellFormedByBlocks(const uint8_t* p, size_t n) {
    __m128i error = _mm_setzero_si128();
    __m128i prev = _mm_setzero_si128();
    size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        JudgeBlock(block, prev, error);
        prev = block;
    }
    if (const size_t rest = n - i; rest != 0) {
        // The last bytes, moved to the front of a block of zeros.
        const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 16));
        const __m128i block =
            _mm_shuffle_epi8(last, _mm_loadu_si128(reinterpret_cast<const __m128i*>(TAIL_SHUFFLE + 16 - rest)));
        JudgeBlock(block, prev, error);
        prev = block;
    }
    // A block of zeros after the text: a sequence cut by its end shows as one not completed.
    JudgeBlock(_mm_setzero_si128(), prev, error);
    return _mm_movemask_epi8(_mm_cmpeq_epi8(error, _mm_setzero_si128())) == 0xFFFF;
}

bool HasByteLookups() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3");
}

const bool BYTE_LOOKUPS = HasByteLookups();

#endif

}  // namespace

bool IsWellFormedText(const uint8_t* p, size_t n) {
#if defined(QVN_UTF8_BLOCKS)
    if (n >= 16 && BYTE_LOOKUPS) return WellFormedByBlocks(p, n);
#endif
    return WellFormedByBytes(p, n);
}

size_t WellFormedPrefix(const uint8_t* p, size_t n) {
    size_t i = 0;
    while (i < n) {
        const uint8_t b = p[i];
        if (b < 0x80) {
            // Text is mostly ASCII: a run of it is taken eight bytes at a time.
            ++i;
            while (n - i >= 8) {
                uint64_t word = 0;
                std::memcpy(&word, p + i, 8);
                if ((word & 0x8080808080808080ull) != 0) break;
                i += 8;
            }
            continue;
        }
        // Each length checked in line: two-byte Latin and three-byte CJK text are common, and a
        // sequence is most often followed by another of its kind.
        if (b >= 0xE0 && b < 0xF0) {
            if (n - i < 3 || !IsContinuation(p[i + 2])) return i;
            const uint8_t c = p[i + 1];
            if (b == 0xE0 ? (c < 0xA0 || c > 0xBF) : b == 0xED ? (c < 0x80 || c > 0x9F) : !IsContinuation(c)) return i;
            i += 3;
        } else if (b < 0xE0) {
            if (b < 0xC2 || n - i < 2 || !IsContinuation(p[i + 1])) return i;
            i += 2;
        } else {
            const Lead lead = LeadOf(b);
            if (lead.length == 0 || n - i < 4 || FittingPart(p + i, 4, lead) != 4) return i;
            i += 4;
        }
    }
    return n;
}

size_t DecodeOne(const uint8_t* p, size_t n, char32_t& codePoint) {
    const uint8_t b = p[0];
    if (b < 0x80) {
        codePoint = b;
        return 1;
    }
    const Lead lead = LeadOf(b);
    if (lead.length == 0) {
        codePoint = REPLACEMENT;
        return 1;
    }
    const size_t fitting = FittingPart(p, n, lead);
    if (fitting != lead.length) {
        codePoint = REPLACEMENT;
        return fitting;
    }
    char32_t value = b & (0x7F >> lead.length);
    for (size_t k = 1; k < lead.length; ++k) value = (value << 6) | (p[k] & 0x3F);
    codePoint = value;
    return lead.length;
}

void AppendWellFormed(std::string& out, const uint8_t* p, size_t n) {
    static constexpr char REPLACEMENT_BYTES[] = "\xEF\xBF\xBD";
    size_t i = 0;
    while (i < n) {
        const size_t valid = WellFormedPrefix(p + i, n - i);
        out.append(reinterpret_cast<const char*>(p + i), valid);
        i += valid;
        if (i == n) break;
        // p[i] starts an ill-formed sequence: its maximal subpart becomes one replacement.
        const Lead lead = LeadOf(p[i]);
        out.append(REPLACEMENT_BYTES, 3);
        i += lead.length == 0 ? 1 : FittingPart(p + i, n - i, lead);
    }
}

std::string WellFormed(std::string_view text) {
    const auto* p = reinterpret_cast<const uint8_t*>(text.data());
    const size_t valid = WellFormedPrefix(p, text.size());
    if (valid == text.size()) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    out.append(text.data(), valid);
    AppendWellFormed(out, p + valid, text.size() - valid);
    return out;
}

}  // namespace tvrprotocol::utf8
