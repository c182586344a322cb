/*
 * Fills records with predictable test values and compares field values, describing where two of
 * them differ. A plan decides through SourceOf whether a field stays untouched, takes the value of
 * one fill, or holds what reading two fills in turn would leave; a key made from seed and field
 * number then decides the value. Nested records and lists of records get child plans derived from
 * their parent's, so the same plan gives the same tree each time. Comparisons write to the
 * caller's text only on a mismatch, and NoteElement and NoteField then extend that text from the
 * innermost value outward.
 */
#include "RecordFiller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "protocol/wire/WireWriter.h"

namespace protocoltest {

namespace {

// Deeper than any record of the schema nests; reaching it means a cycle among the records.
constexpr int MAX_FILL_DEPTH = 12;

// Where one field's value comes from under a plan.
enum class Source : uint8_t { None, First, Second, Both };

// A partial plan covers only even field numbers and required fields. In a merged plan that limit
// applies to the second fill alone, the first covering every field: when partial, optional field 5
// gives First and field 6 gives Both.
Source SourceOf(const FillPlan& plan, uint32_t number, bool required) {
    const bool chosen = !plan.partial || number % 2 == 0 || required;
    if (plan.merged) return chosen ? Source::Both : Source::First;
    return chosen ? Source::Second : Source::None;
}

// The value key of one field under one seed, never 0 or 1.
uint32_t KeyOf(const FillPlan& plan, Source source, uint32_t number) {
    // With first 1, seed 2 and field 6, First gives 1006 and the other sources give 2006. Both
    // takes the second fill's key because a scalar read twice keeps the later value. Keys of
    // different seeds stay apart while field numbers are below 1000.
    return (source == Source::First ? plan.first : plan.seed) * 1000 + number;
}

// Seed 1 gives children 4 and 5, seed 2 gives 7 and 8, so the two elements of a list never share a
// seed with those of a neighbour. An index of 3 would break this: seed 1 would reach 7 as well.
uint32_t ChildSeed(uint32_t seed, uint32_t index) { return seed * 3 + index + 1; }

// The plan of the nested record at index of a field whose value comes from source.
FillPlan ChildPlan(const FillPlan& plan, Source source, uint32_t index) {
    FillPlan child = plan;
    child.depth = plan.depth + 1;
    child.first = 0;
    child.merged = false;
    if (source == Source::First) {
        child.seed = ChildSeed(plan.first, index);
        // The first fill is complete even where the plan is partial, so everything below it is
        // filled in full.
        child.partial = false;
    } else {
        child.seed = ChildSeed(plan.seed, index);
        // A record present in both fills is merged in its turn: both child seeds go down together,
        // and SourceOf decides again for each nested field.
        if (source == Source::Both) {
            child.first = ChildSeed(plan.first, index);
            child.merged = true;
        }
    }
    return child;
}

// Four varint bytes hold 28 bits, so adding 2^28 pushes the value into a fifth.
void Set(uint32_t& v, uint32_t k) { v = 0x10000000u + k; }
void Set(int32_t& v, uint32_t k) { v = -static_cast<int32_t>(k); }
// The key sits in the upper and the lower half, so a value cut to 32 bits no longer matches.
void Set(uint64_t& v, uint32_t k) { v = (uint64_t{k} << 40) + k; }
// Flips what the field holds, so a default of true is filled with false. A second call on the same
// field would undo the first, so a merged bool must be set just once.
void Set(bool& v, uint32_t) { v = !v; }
// The quarter is exact in a float for keys below 2^22: 1002 becomes 1002.25 without rounding.
void Set(float& v, uint32_t k) { v = static_cast<float>(k) + 0.25f; }
void Set(double& v, uint32_t k) { v = static_cast<double>(k) + 0.125; }
void Set(std::string& v, uint32_t k) { v = "s" + std::to_string(k) + "\xC3\xA9"; }

// The second list element: one that a singular field would not write.
template <class V>
V Second() {
    // Negative zero equals zero under == and differs only in its sign bit, so it takes a bitwise
    // comparison such as SameBits to notice a lost sign.
    if constexpr (std::is_same_v<V, float>) {
        return -0.0f;
    } else if constexpr (std::is_same_v<V, double>) {
        return -0.0;
    } else {
        return V{};
    }
}

// Each call adds a keyed element and a default one: key 1002 appends -1002 and 0 to an int32 list.
// A merged list gets two calls and so four elements.
template <class V>
void AppendElements(std::vector<V>& list, uint32_t k) {
    V first{};
    Set(first, k);
    list.push_back(first);
    list.push_back(Second<V>());
}

template <class V>
void FillScalar(V& v, const FillPlan& plan, uint32_t number, bool required) {
    const Source source = SourceOf(plan, number, required);
    if (source != Source::None) Set(v, KeyOf(plan, source, number));
}

// Lists and bytes read twice add up: the merged value is the first fill's, then the second's.
template <class Append>
void FillAppending(const FillPlan& plan, uint32_t number, bool required, Append append) {
    const Source source = SourceOf(plan, number, required);
    if (source == Source::First || source == Source::Both) append(KeyOf(plan, Source::First, number));
    if (source == Source::Second || source == Source::Both) append(KeyOf(plan, Source::Second, number));
}

template <class V>
void FillList(std::vector<V>& v, const FillPlan& plan, uint32_t number, bool required) {
    FillAppending(plan, number, required, [&](uint32_t k) { AppendElements(v, k); });
}

std::vector<int32_t> MembersOf(bool (*isMember)(int32_t)) {
    std::vector<int32_t> members;
    // Only members from -64 to 256 are found. An enumeration with values outside this window is
    // filled from the part inside it, and the result is in ascending order.
    for (int32_t n = -64; n <= 256; ++n) {
        if (isMember(n)) members.push_back(n);
    }
    return members;
}

bool MayNest(const FillPlan& plan, std::string_view wireName) {
    // Filling recurses through nested records, so without this stop a cycle would never end. A
    // plan at depth 11 may still nest; one at depth 12 fails the test and the nested value is left
    // out.
    if (plan.depth < MAX_FILL_DEPTH) return true;
    ADD_FAILURE() << wireName << " nests deeper than " << MAX_FILL_DEPTH << " levels";
    return false;
}

template <class V>
bool SameScalar(const V& a, const V& b, std::string& where) {
    if (a == b) return true;
    where = " (" + std::to_string(a) + " against " + std::to_string(b) + ")";
    return false;
}

// Compares the stored bytes, so a NaN matches an identical NaN while 0.0 and -0.0 differ. The text
// can show equal numbers on both sides, since to_string rounds the decimals.
template <class V>
bool SameBits(V a, V b, std::string& where) {
    if (std::memcmp(&a, &b, sizeof(V)) == 0) return true;
    where = " (" + std::to_string(a) + " against " + std::to_string(b) + ")";
    return false;
}

template <class V, class Same>
bool SameList(const std::vector<V>& a, const std::vector<V>& b, std::string& where, Same same) {
    // The loop below indexes b by a's length, so the sizes must agree first.
    if (!SameSize(a.size(), b.size(), where)) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The element comparison runs before NoteElement's body, so where already holds the inner
        // text when the index is put in front of it.
        if (!NoteElement(same(a[i], b[i], where), i, where)) return false;
    }
    return true;
}

std::string Quoted(const NullableString& s) { return s ? "\"" + *s + "\"" : "null"; }

}  // namespace

// A field the plan leaves out keeps the value the record was built with, which need not be zero.
void FillMember(uint32_t& v, const FillPlan& plan, uint32_t number, bool required) {
    FillScalar(v, plan, number, required);
}
void FillMember(int32_t& v, const FillPlan& plan, uint32_t number, bool required) {
    FillScalar(v, plan, number, required);
}
void FillMember(uint64_t& v, const FillPlan& plan, uint32_t number, bool required) {
    FillScalar(v, plan, number, required);
}
void FillMember(bool& v, const FillPlan& plan, uint32_t number, bool required) {
    FillScalar(v, plan, number, required);
}
void FillMember(float& v, const FillPlan& plan, uint32_t number, bool required) {
    FillScalar(v, plan, number, required);
}
void FillMember(double& v, const FillPlan& plan, uint32_t number, bool required) {
    FillScalar(v, plan, number, required);
}

void FillMember(NullableString& v, const FillPlan& plan, uint32_t number, bool required) {
    const Source source = SourceOf(plan, number, required);
    if (source == Source::None) return;
    std::string text;
    Set(text, KeyOf(plan, source, number));
    v = std::move(text);
}

void FillMember(NullableBytes& v, const FillPlan& plan, uint32_t number, bool required) {
    FillAppending(plan, number, required, [&](uint32_t k) {
        // Bytes already held are kept and appended to, which lets the second fill of a merged plan
        // follow the first.
        if (!v) v.emplace();
        // Only the low byte of the key is stored: 1002 is 0x3EA, so the second byte is 0xEA.
        const uint8_t mark[] = {0x00, static_cast<uint8_t>(k), 0xFF, 0x80};
        v->insert(v->end(), std::begin(mark), std::end(mark));
    });
}

void FillMember(std::vector<uint32_t>& v, const FillPlan& plan, uint32_t number, bool required) {
    FillList(v, plan, number, required);
}
void FillMember(std::vector<int32_t>& v, const FillPlan& plan, uint32_t number, bool required) {
    FillList(v, plan, number, required);
}
void FillMember(std::vector<uint64_t>& v, const FillPlan& plan, uint32_t number, bool required) {
    FillList(v, plan, number, required);
}
void FillMember(std::vector<float>& v, const FillPlan& plan, uint32_t number, bool required) {
    FillList(v, plan, number, required);
}
void FillMember(std::vector<double>& v, const FillPlan& plan, uint32_t number, bool required) {
    FillList(v, plan, number, required);
}
void FillMember(std::vector<std::string>& v, const FillPlan& plan, uint32_t number, bool required) {
    FillList(v, plan, number, required);
}
void FillMember(std::vector<bool>& v, const FillPlan& plan, uint32_t number, bool required) {
    // The key plays no part here: each fill adds true and false, and a merged list reads true,
    // false, true, false.
    FillAppending(plan, number, required, [&](uint32_t) {
        v.push_back(true);
        v.push_back(false);
    });
}

// A member other than the one held, chosen by the value key among the others.
void FillEnum(int32_t& v, bool (*isMember)(int32_t), const FillPlan& plan, uint32_t number, bool required) {
    const Source source = SourceOf(plan, number, required);
    if (source == Source::None) return;
    std::vector<int32_t> others = MembersOf(isMember);
    // Removing the held value guarantees a visible change. With members 0 to 3 and 0 held, key
    // 1002 picks index 1002 % 3 = 0 of the rest, which is 1. The result depends on v, so
    // repeatable fills need a freshly made record.
    others.erase(std::remove(others.begin(), others.end(), v), others.end());
    if (others.empty()) {
        ADD_FAILURE() << "an enumeration of field " << number << " has no second member";
        return;
    }
    v = others[KeyOf(plan, source, number) % others.size()];
}

// Two members in a row, the initial one among them where it comes up.
void FillEnumList(std::vector<int32_t>& v, bool (*isMember)(int32_t), const FillPlan& plan, uint32_t number,
                  bool required) {
    const std::vector<int32_t> members = MembersOf(isMember);
    // Two members are needed for the pair to differ, and an empty list would make the modulo below
    // divide by zero. The check comes before the plan is consulted, so it also fails for a field
    // the plan leaves out.
    if (members.size() < 2) {
        ADD_FAILURE() << "an enumeration of field " << number << " has no second member";
        return;
    }
    FillAppending(plan, number, required, [&](uint32_t k) {
        v.push_back(members[k % members.size()]);
        // The index wraps: with three members, key 1001 takes the third and then the first.
        v.push_back(members[(k + 1) % members.size()]);
    });
}

std::shared_ptr<tvrprotocol::Message> RecordMaker::operator()(bool cleared) const {
    // Storage and construction are separate steps because the record's type is known only through
    // size and construct. If construct throws, no object exists, so the block alone is released
    // before rethrowing.
    void* memory = ::operator new(size);
    tvrprotocol::Message* record = nullptr;
    try {
        record = construct(memory, cleared);
    } catch (...) {
        ::operator delete(memory);
        throw;
    }
    // The deleter keeps the original block address, as the Message base need not lie at its start.
    // Destruction goes through the base, so it reaches the derived record only if that destructor
    // is virtual. Should shared_ptr fail to allocate its own bookkeeping, it runs this deleter
    // itself.
    return std::shared_ptr<tvrprotocol::Message>(record, [memory](tvrprotocol::Message* r) {
        r->~Message();
        ::operator delete(memory);
    });
}

std::shared_ptr<tvrprotocol::Message> FilledRecord(const FillPlan& plan, uint32_t number, std::string_view wireName,
                                                   const RecordMaker& make, FillFunction fill) {
    // Nested records are never treated as required, so a partial plan drops those with odd
    // numbers. Null therefore means either left out or nested too deep.
    const Source source = SourceOf(plan, number, false);
    if (source == Source::None || !MayNest(plan, wireName)) return nullptr;
    auto record = make();
    fill(*record, ChildPlan(plan, source, 0));
    return record;
}

// List elements are never merged: the merged list holds the first fill's elements, then the
// second's under its own partial plan.
std::vector<std::shared_ptr<tvrprotocol::Message>> FilledList(const FillPlan& plan, uint32_t number,
                                                              std::string_view wireName, const RecordMaker& make,
                                                              FillFunction fill) {
    std::vector<std::shared_ptr<tvrprotocol::Message>> records;
    const Source source = SourceOf(plan, number, false);
    if (source == Source::None || !MayNest(plan, wireName)) return records;
    const auto add = [&](const FillPlan& from, Source as) {
        for (uint32_t i = 0; i < 2; ++i) {
            records.push_back(make());
            fill(*records.back(), ChildPlan(from, as, i));
        }
    };
    // With first 1 and seed 2, a merged list holds records with child seeds 4 and 5, then 7 and 8.
    // The first pair is filled in full, the second follows the plan's partial setting.
    if (source == Source::First || source == Source::Both) add(plan, Source::First);
    if (source == Source::Second) add(plan, Source::Second);
    if (source == Source::Both) {
        FillPlan second = plan;
        second.merged = false;
        add(second, Source::Second);
    }
    return records;
}

std::vector<std::vector<uint8_t>> UnknownFieldsAround(std::span<const uint32_t> declared) {
    using tvrprotocol::WireType;
    std::array<uint32_t, 3> free{};
    size_t found = 0;
    // Takes the three lowest undeclared numbers: with 1, 2 and 4 declared they are 3, 5 and 6. Low
    // numbers place the unknown fields among the declared ones.
    for (uint32_t n = 1; found < free.size(); ++n) {
        if (std::find(declared.begin(), declared.end(), n) == declared.end()) free[found++] = n;
    }
    // Each field gets its own buffer, so a caller can put them in different places of a message or
    // join them. Together they cover four wire types.
    std::vector<std::vector<uint8_t>> fields(4);
    tvrprotocol::WireWriter w;
    w.WriteFieldHeader(free[0], WireType::Varint);
    // Bit 63 is set, so the varint takes the full ten bytes.
    w.WriteVarint(0x8000000000000005ull);
    fields[0] = w.TakeBuffer();
    w = {};
    w.WriteFieldHeader(free[1], WireType::Fixed64);
    w.WriteFixed64(0x0123456789ABCDEFull);
    fields[1] = w.TakeBuffer();
    w = {};
    const uint8_t body[] = {0x08, 0x01, 0xFF};
    w.WriteFieldHeader(free[2], WireType::LengthDelimited);
    w.WriteBytes(body);
    fields[2] = w.TakeBuffer();
    w = {};
    // The highest number is used without looking at the declared ones, so no record passed here
    // may declare it.
    w.WriteFieldHeader(tvrprotocol::MAX_FIELD_NUMBER, WireType::Fixed32);
    w.WriteFixed32(0xDEADBEEFu);
    fields[3] = w.TakeBuffer();
    return fields;
}

std::vector<uint8_t> Joined(const std::vector<std::vector<uint8_t>>& parts) {
    std::vector<uint8_t> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Replaces the unknown bytes the record held rather than adding to them. The order is that of
// UnknownFieldsAround, which matters because SameUnknownFields compares raw bytes.
void SetUnknownFields(tvrprotocol::Message& record, std::span<const uint32_t> declared) {
    *record.GetExtensionObject(true) = Joined(UnknownFieldsAround(declared));
}

bool SameValue(uint32_t a, uint32_t b, std::string& where) { return SameScalar(a, b, where); }
bool SameValue(int32_t a, int32_t b, std::string& where) { return SameScalar(a, b, where); }
bool SameValue(uint64_t a, uint64_t b, std::string& where) { return SameScalar(a, b, where); }
bool SameValue(bool a, bool b, std::string& where) { return SameScalar(a, b, where); }
// Floating-point values go through SameBits, so the negative zeros that Second puts into lists are
// really checked.
bool SameValue(float a, float b, std::string& where) { return SameBits(a, b, where); }
bool SameValue(double a, double b, std::string& where) { return SameBits(a, b, where); }
bool SameNumber(int32_t a, int32_t b, std::string& where) { return SameScalar(a, b, where); }

bool SameValue(const NullableString& a, const NullableString& b, std::string& where) {
    if (a == b) return true;
    where = " (" + Quoted(a) + " against " + Quoted(b) + ")";
    return false;
}

bool SameValue(const NullableBytes& a, const NullableBytes& b, std::string& where) {
    if (a == b) return true;
    where = " (" + (a ? std::to_string(a->size()) + " bytes" : std::string("null")) + " against " +
            (b ? std::to_string(b->size()) + " bytes" : std::string("null")) + ")";
    return false;
}

bool SameValue(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, std::string& where) {
    return SameList(a, b, where, SameScalar<uint32_t>);
}
bool SameValue(const std::vector<int32_t>& a, const std::vector<int32_t>& b, std::string& where) {
    return SameList(a, b, where, SameScalar<int32_t>);
}
bool SameValue(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b, std::string& where) {
    return SameList(a, b, where, SameScalar<uint64_t>);
}
bool SameValue(const std::vector<float>& a, const std::vector<float>& b, std::string& where) {
    return SameList(a, b, where, SameBits<float>);
}
bool SameValue(const std::vector<double>& a, const std::vector<double>& b, std::string& where) {
    return SameList(a, b, where, SameBits<double>);
}
bool SameValue(const std::vector<std::string>& a, const std::vector<std::string>& b, std::string& where) {
    // Wrapping the elements reuses the nullable comparison and its quoted output.
    return SameList(a, b, where, [](const std::string& x, const std::string& y, std::string& w) {
        return SameValue(NullableString(x), NullableString(y), w);
    });
}
bool SameValue(const std::vector<bool>& a, const std::vector<bool>& b, std::string& where) {
    if (!SameSize(a.size(), b.size(), where)) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!NoteElement(SameScalar<bool>(a[i], b[i], where), i, where)) return false;
    }
    return true;
}
bool SameNumbers(const std::vector<int32_t>& a, const std::vector<int32_t>& b, std::string& where) {
    return SameValue(a, b, where);
}

bool SamePresence(bool a, bool b, std::string& where) {
    if (a == b) return true;
    where = std::string(" (") + (a ? "present" : "absent") + " against " + (b ? "present" : "absent") + ")";
    return false;
}

bool SameSize(size_t a, size_t b, std::string& where) {
    if (a == b) return true;
    where = " (" + std::to_string(a) + " elements against " + std::to_string(b) + ")";
    return false;
}

namespace {

// Puts a dot only between two path parts. Text that starts with a space is a value note and text
// that starts with a bracket is an index, and both attach directly.
std::string Joint(const std::string& inner) {
    return inner.empty() || inner[0] == ' ' || inner[0] == '[' ? inner : "." + inner;
}

}  // namespace

// The path grows from the inside out: " (5 against 6)" at index 1 becomes "[1] (5 against 6)",
// then field 3 makes it "3[1] (5 against 6)", and an enclosing field 2 makes it "2.3[1] (5 against
// 6)".
bool NoteElement(bool same, size_t index, std::string& where) {
    if (!same) where = "[" + std::to_string(index) + "]" + Joint(where);
    return same;
}

bool NoteField(bool same, uint32_t number, std::string& where) {
    if (!same) where = std::to_string(number) + Joint(where);
    return same;
}

bool SameUnknownFields(const tvrprotocol::Message& a, const tvrprotocol::Message& b, std::string& where) {
    const auto* x = a.GetExtensionObject();
    const auto* y = b.GetExtensionObject();
    const size_t nx = x == nullptr ? 0 : x->size();
    const size_t ny = y == nullptr ? 0 : y->size();
    // No extension object and an empty one count as equal. Testing nx for zero first also keeps
    // the null pointers from being dereferenced. The bytes must match in order, so the same fields
    // in another order are a mismatch, reported with equal sizes.
    if (nx == ny && (nx == 0 || *x == *y)) return true;
    where = "unknown fields (" + std::to_string(nx) + " bytes against " + std::to_string(ny) + ")";
    return false;
}

}  // namespace protocoltest
