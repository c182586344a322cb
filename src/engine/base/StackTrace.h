#pragma once
// The stack traces that log messages carry.
//
// Errors, assertions and exceptions carry a trace of named frames ("module(Class::Method()+0x1c)
// [0xaddress]"): the executable's own functions by its symbol table, read once, the others by the
// loader's; each address is named once and remembered. Plain messages and warnings logged on the
// main thread carry none, so that the log's many ordinary lines cost no capture and keep the file
// readable.
#include <cstdint>
#include <string>

#include "engine/base/Debug.h"

namespace engine {

// The trace of the calling point, one frame a line, without symbol lookups:
// "module(+0xoffset) [0xaddress]", the offset from the module's base.
std::string CaptureRawStackTrace();
// The trace a main-thread message of `type` carries: named (Debug::CaptureStackTrace) for
// errors, assertions and exceptions, none for the others (the test's fixed trace where one is set).
std::string StackTraceFor(LogType type);
// How many addresses have been looked up in symbol tables so far (each is looked up once).
uint64_t SymbolLookups();

}  // namespace engine
