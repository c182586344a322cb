#pragma once
// The stack traces that log messages carry.
//
// Naming the frames of a trace looks symbols up (each lookup scans a module's whole symbol
// table), so only errors, assertions and exceptions get named frames, each address looked up
// once and remembered; plain messages and warnings get their frames as module and offset,
// which a symbol tool turns into names later.
#include <cstdint>
#include <string>

#include "engine/base/Debug.h"

namespace engine {

// The trace of the calling point, one frame a line, without symbol lookups:
// "module(+0xoffset) [0xaddress]", the offset from the module's base.
std::string CaptureRawStackTrace();
// The trace a message of `type` carries: named (Debug::CaptureStackTrace) for errors,
// assertions and exceptions, raw for the others.
std::string StackTraceFor(LogType type);
// How many addresses have been looked up in symbol tables so far (each is looked up once).
uint64_t SymbolLookups();

}  // namespace engine
