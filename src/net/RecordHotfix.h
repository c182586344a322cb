#pragma once
// Protocol records in patch scripts. Every record type becomes a script type whose members are
// the record's fields under their schema names (a keyword's trailing underscore dropped:
// `double_` is `double`), read and written with checked kinds:
//
//   numbers, bools        Lua numbers (integers for the integer kinds) and booleans, range-checked
//   enumerations          their numbers; only members of the enumeration may be written
//   strings, bytes        Lua strings; nil when absent (NullableString, NullableBytes)
//   nested records        the nested record as an object, nil when absent; written from a record
//                         of that type, a table of its fields (a new record) or nil
//   lists                 a Lua sequence by value; writing one replaces the whole list
//
// A wrong value raises a script error naming the record, the member and the expected kind, and
// leaves the record as it was. A record crosses as its own type even where the program holds
// it as a tvrprotocol::Message (a handler's argument), and converts back to a Message or to its
// own type. Scripts make new records with `tvrprotocol.PBHeader.New()` or
// `tvrprotocol.PBHeader.New({ uid = "u1" })`; `rec:WireName()` gives the type's wire name.
//
// A uint64 value above 2^63 appears as a negative integer, Lua's integers being signed, and
// writes back unchanged.

namespace tvrprotocol {

// Registers every record type of the protocol's type table with the patch scripts. The network
// layer calls it once before main (NetManager.cpp); later calls do nothing.
void ExposeRecordsToScripts();

}  // namespace tvrprotocol
