#pragma once
// Bounds on the numbers a server sends, applied where a record's field becomes a time, a count,
// an index or a size. A number out of bounds is clamped and logged once, naming the record and
// the field, so that a damaged or hostile record still leaves the client in a sound state.
#include <cstdint>
#include <string_view>

namespace client::records {

// The longest countdown that the float timers keep to a fraction of a second: 2^20 s, some 12
// days (their deadlines, start-up time included, stay below 2^21 s, a step of 1/4 s, for the
// next 12 days of play).
inline constexpr uint32_t kMaxTimerSeconds = 1048576;
// A count that is taken as a signed 32-bit number and then moved on by one.
inline constexpr uint32_t kMaxSignedCount = 2147483646;

// value, or most when it is larger (logged as "<record>.<field>: <value> is out of range, taken as <most>").
uint32_t AtMost(uint32_t value, uint32_t most, std::string_view record, std::string_view field);
uint64_t AtMost64(uint64_t value, uint64_t most, std::string_view record, std::string_view field);
// value clamped into [least, most], logged the same way.
int64_t Within(int64_t value, int64_t least, int64_t most, std::string_view record, std::string_view field);
// value, or 0 when it is not a finite number (logged the same way).
float Finite(float value, std::string_view record, std::string_view field);
// A product or sum of a server's numbers, taken into [least, most] of the integer type it
// becomes; NaN is taken as least.
double IntoRange(double value, double least, double most, std::string_view record, std::string_view field);
// How many of size list entries a view builds when it shows at most `most`: the rest is logged as
// "<record>.<field>: <size> entries, the first <most> shown".
size_t Shown(size_t size, size_t most, std::string_view record, std::string_view field);

}  // namespace client::records
