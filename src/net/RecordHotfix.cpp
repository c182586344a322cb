/*
 * Turns the constant tables of record types into script types and checks each value a script
 * writes into a record. Expose walks the entries and gives each type getters, setters, a size
 * function, WireName and New; the setters go through the conversion functions here, which return a
 * value of the field's kind or raise an error through Refuse. Nested tables recurse: RecordFrom
 * makes a record, FillRecord calls its setters, and these may come back to RecordFrom. A map from
 * C++ type to script type lets a record held as a plain Message appear as its own type.
 */
#include "net/RecordHotfix.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <typeindex>
#include <unordered_map>

#include "core/ScriptMemory.h"
#include "net/RecordHotfixImpl.h"
#include "protocol/messages/SessionMessages.h"

namespace tvrprotocol {

namespace scripting {

namespace {

// Numbers are quoted with their value, but strings, tables and functions only by kind, so their
// contents stay out of the error text.
std::string Describe(const Value& v) {
    const Value::Storage& s = v.storage();
    if (auto* i = std::get_if<int64_t>(&s)) return "the integer " + std::to_string(*i);
    if (auto* d = std::get_if<double>(&s)) {
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", *d);
        return std::string("the number ") + text;
    }
    if (std::holds_alternative<bool>(s)) return "a boolean";
    if (std::holds_alternative<std::string>(s)) return "a string";
    if (auto* o = std::get_if<hotfix::ObjectRef>(&s)) return o->type ? "an object of " + o->type->name : "an object";
    if (std::holds_alternative<std::shared_ptr<hotfix::Function>>(s)) return "a function";
    if (std::holds_alternative<std::shared_ptr<const Table>>(s)) return "a table";
    return "nil";
}

// A whole number held as a double, as Lua has them after arithmetic (3.0).
bool IsWhole(double d) { return std::isfinite(d) && std::trunc(d) == d; }

struct RecordType {
    const TypeInfo* info;
    // Casts from the base back to the record's own type; the two addresses need not be equal.
    void* (*fromMessage)(Message*);
};

// Filled before main (ExposeRecordsToScripts), read-only afterwards.
std::unordered_map<std::type_index, RecordType>& RecordTypes() {
    // A local static is built on first use, so registration before main does not depend on the
    // order in which sources are initialised.
    static std::unordered_map<std::type_index, RecordType> types;
    return types;
}

// The object must come in as a Message pointer. It is moved to the record's own address only when
// the type is found; otherwise it is left as it was and null is returned.
const TypeInfo* DynamicRecordType(void*& object) {
    auto* record = static_cast<Message*>(object);
    const auto& types = RecordTypes();
    auto it = types.find(typeid(*record));
    if (it == types.end()) return nullptr;
    object = it->second.fromMessage(record);
    return it->second.info;
}

}  // namespace

// Does not return, which is why the converters below can end with a call to it. A -1 written as
// the second element of a uint32 list reads as the record and member, then [2] takes an integer
// from 0 to 4294967295; got the integer -1.
void Refuse(const Where& where, std::string_view wanted, const Value& got) {
    std::string text = where.record->name + "." + std::string(where.member);
    if (where.index > 0) text += "[" + std::to_string(where.index) + "]";
    text += " takes " + std::string(wanted) + "; got " + Describe(got);
    throw hotfix::UsageError(text);
}

// Accepts 3 and 3.0 but refuses 3.5. The bounds are also compared as doubles, so they must be
// exactly representable there, as the 32-bit limits of the present callers are; INT64_MAX would
// round up to 2^63 and let an overflowing cast through.
int64_t IntegerIn(const Value& v, int64_t lo, int64_t hi, std::string_view wanted, const Where& where) {
    if (auto* i = std::get_if<int64_t>(&v.storage()); i && *i >= lo && *i <= hi) return *i;
    if (auto* d = std::get_if<double>(&v.storage());
        d && IsWhole(*d) && *d >= static_cast<double>(lo) && *d <= static_cast<double>(hi))
        return static_cast<int64_t>(*d);
    Refuse(where, wanted, v);
}

uint64_t Unsigned64(const Value& v, const Where& where) {
    // Lua integers are signed: values above 2^63 come as negative integers and go back unchanged.
    if (auto* i = std::get_if<int64_t>(&v.storage())) return static_cast<uint64_t>(*i);
    if (auto* d = std::get_if<double>(&v.storage()); d && IsWhole(*d)) {
        // The upper bound is 2^64, itself excluded because it does not fit.
        if (*d >= 0 && *d < 18446744073709551616.0) return static_cast<uint64_t>(*d);
        // Goes through int64_t because converting a negative double straight to an unsigned type
        // is undefined. -1.0 becomes 18446744073709551615, the same as the integer -1.
        if (*d < 0 && *d >= -9223372036854775808.0) return static_cast<uint64_t>(static_cast<int64_t>(*d));
    }
    Refuse(where, "an integer", v);
}

bool Boolean(const Value& v, const Where& where) {
    if (auto* b = std::get_if<bool>(&v.storage())) return *b;
    Refuse(where, "a boolean", v);
}

// Integers beyond 2^53 in size may be rounded, since a double cannot hold them all.
double Number(const Value& v, const Where& where) {
    if (auto* d = std::get_if<double>(&v.storage())) return *d;
    if (auto* i = std::get_if<int64_t>(&v.storage())) return static_cast<double>(*i);
    Refuse(where, "a number", v);
}

float Float(const Value& v, const Where& where) {
    double d = Number(v, where);
    // Outside a float's range the conversion is undefined; infinities and NaN carry over.
    if (std::isfinite(d) && std::fabs(d) > FLT_MAX) Refuse(where, "a number within the range of a float", v);
    return static_cast<float>(d);
}

int32_t EnumNumber(const Value& v, bool (*isMember)(int32_t), std::string_view enumName, const Where& where) {
    const std::string wanted = "the number of a member of " + std::string(enumName);
    // The 32-bit range is checked before narrowing, so a large number cannot wrap round to a valid
    // member.
    auto n = static_cast<int32_t>(IntegerIn(v, INT32_MIN, INT32_MAX, wanted, where));
    if (!isMember(n)) Refuse(where, wanted, v);
    return n;
}

std::string Text(const Value& v, const Where& where) {
    if (auto* s = std::get_if<std::string>(&v.storage())) return *s;
    Refuse(where, "a string", v);
}

NullableString NullableText(const Value& v, const Where& where) {
    if (v.IsNil()) return std::nullopt;
    if (auto* s = std::get_if<std::string>(&v.storage())) return *s;
    Refuse(where, "a string or nil", v);
}

Value BytesValue(const NullableBytes& v) {
    // Only absent bytes become nil; present but empty ones become an empty string, and Bytes keeps
    // the same distinction on the way back.
    if (!v) return Value();
    return Value(std::string(v->begin(), v->end()));
}

NullableBytes Bytes(const Value& v, const Where& where) {
    if (v.IsNil()) return std::nullopt;
    if (auto* s = std::get_if<std::string>(&v.storage())) return std::vector<uint8_t>(s->begin(), s->end());
    Refuse(where, "a string of bytes or nil", v);
}

// An empty table passes as an empty list, while one with any named key is refused. The reference
// points into the table that v holds, so v must outlive its use.
const Table& Sequence(const Value& v, const Where& where) {
    if (const Table* t = v.AsTable(); t && t->fields.empty()) return *t;
    Refuse(where, "a sequence (a table with the keys 1 to n)", v);
}

Value RecordValue(void* record, const TypeInfo& type, std::shared_ptr<void> owner) {
    if (!record) return Value();
    return Value(hotfix::ObjectRef{record, &type, std::move(owner)});
}

// An error part of the way leaves the earlier fields set. Both callers pass a record they have
// just made, so a half-filled one does not reach the program.
void FillRecord(const TypeInfo& type, void* record, const Table& fields) {
    if (!fields.array.empty()) throw hotfix::UsageError(type.name + " is made from a table of its fields by name");
    for (const auto& [key, value] : fields.fields) {
        const hotfix::MemberInfo* member = type.Find(key);
        if (!member || !member->set) throw hotfix::UsageError(type.name + " has no field " + key);
        member->set(record, value);
    }
}

std::shared_ptr<void> RecordFrom(const Value& v, const TypeInfo& type, std::shared_ptr<void> (*make)(),
                                 const Where& where) {
    if (v.IsNil()) return nullptr;
    if (const hotfix::ObjectRef* o = v.AsObject()) {
        if (void* p = hotfix::ObjectAs(*o, type)) {
            // Shares the owner's count but points at p, the converted address. The record is not
            // copied, so a later change to it shows in both places.
            if (o->owner) return std::shared_ptr<void>(o->owner, p);
            // Valid only for the call that handed it over: it cannot be kept in another record.
            Refuse(where, "a record the program shares (this one is lent for the call only)", v);
        }
    } else if (const Table* t = v.AsTable()) {
        return hotfix::ChargeToScript(make(), type, [&](void* record) { FillRecord(type, record, *t); });
    }
    Refuse(where, "a " + type.name + ", a table of its fields or nil", v);
}

namespace {

std::vector<Value> NewRecord(const TypeInfo& type, std::shared_ptr<void> (*make)(), const std::vector<Value>& args) {
    // A missing argument and nil both give a record with its default fields; arguments after the
    // first are ignored.
    const Value* fields = args.empty() ? nullptr : &args[0];
    if (fields && !fields->IsNil() && !fields->AsTable())
        throw hotfix::UsageError(type.name + ".New takes a table of fields or nothing; got " + Describe(*fields));
    const Table* table = fields ? fields->AsTable() : nullptr;
    std::shared_ptr<void> made = hotfix::ChargeToScript(make(), type, [&](void* record) {
        if (table) FillRecord(type, record, *table);
    });
    // Read before the call, because arguments may be evaluated in any order and made could already
    // be moved from, giving null.
    void* record = made.get();
    return {RecordValue(record, type, std::move(made))};
}

// Here self is the address of the record's own type, so it has to pass through toBase before it
// can be used as a Message.
Message& AsMessage(const TypeInfo& type, void* self) { return *static_cast<Message*>(type.toBase(self)); }

}  // namespace

// The lambdas keep pointers to the type and to the entries, so both must stay in place for as long
// as scripts can use them.
void Expose(const RecordEntry* entries, size_t count) {
    TypeInfo& base = hotfix::TypeOf<Message>();
    for (const RecordEntry* e = entries; e != entries + count; ++e) {
        // Enumerations in the type list have a null id and get no script type.
        if (!e->id) continue;
        TypeInfo& type = hotfix::TypeOf(e->id, e->name);
        const TypeInfo* t = &type;
        type.base = &base;
        type.toBase = e->toMessage;
        type.members.reserve(e->fieldCount);
        type.ownBytes = [t, e](const void* self) {
            const Message& record = AsMessage(*t, const_cast<void*>(self));
            // Counts the object plus what its fields hold outside it: a 64-byte record whose one
            // string has a capacity of 100 counts as 164.
            size_t bytes = e->size;
            for (const FieldEntry* f = e->fields; f != e->fields + e->fieldCount; ++f) bytes += f->bytes(record, f->member);
            return bytes;
        };
        // Each function holds two pointers, which it keeps in place: nothing is allocated for it.
        for (const FieldEntry* f = e->fields; f != e->fields + e->fieldCount; ++f) {
            type.members.push_back(hotfix::MemberInfo{
                std::string(f->name), [t, f](void* self) { return f->get(AsMessage(*t, self), f->member); },
                [t, f](void* self, const Value& v) { f->set(AsMessage(*t, self), f->member, v, Where{t, f->name}); }});
        }
        type.methods.push_back(hotfix::MethodInfo{"WireName", [t](void* self, const std::vector<Value>&) {
                                                      return std::vector<Value>{Value(std::string(AsMessage(*t, self).WireName()))};
                                                  }});
        type.functions.push_back(hotfix::MethodInfo{"New", [t, e](void*, const std::vector<Value>& args) {
                                                        return NewRecord(*t, e->make, args);
                                                    }});
        // emplace keeps the first entry if a type is registered twice.
        RecordTypes().emplace(std::type_index(*e->type), RecordType{&type, e->fromMessage});
    }
}

}  // namespace scripting

void ExposeRecordsToScripts() {
    // Initialising a local static runs the lambda once, and later calls find it done.
    static const bool exposed = [] {
        hotfix::TypeOf<Message>().dynamicType = &scripting::DynamicRecordType;
        scripting::ExposeRecordTypes();
        // The handshake's text carries the session id: a script neither reads nor writes it.
        for (hotfix::MemberInfo& m : hotfix::TypeOf<PBHandshakeREQ>().members) {
            if (m.name != "content") continue;
            m.get = [](void*) { return hotfix::Value(); };
            m.set = [](void*, const hotfix::Value&) {
                throw hotfix::UsageError("tvrprotocol.PBHandshakeREQ.content holds the session id: scripts may not write it");
            };
        }
        return true;
    }();
    (void)exposed;
}

}  // namespace tvrprotocol
