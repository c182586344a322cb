/*
 * Each check passes a number within bounds through unchanged and without logging. Otherwise it
 * writes one error line and returns a usable replacement, so callers go on with the result and
 * need no failure path. No state is kept between calls.
 */
#include "core/RecordBounds.h"

#include <cmath>
#include <string>

#include "core/Log.h"

namespace client::records {

namespace {

void Clamped(std::string_view record, std::string_view field, const std::string& value, const std::string& taken) {
    Log::LogError(std::string(record) + "." + std::string(field) + ": " + value + " is out of range, taken as " + taken);
}

}  // namespace

uint32_t AtMost(uint32_t value, uint32_t most, std::string_view record, std::string_view field) {
    if (value <= most) return value;
    Clamped(record, field, std::to_string(value), std::to_string(most));
    return most;
}

uint64_t AtMost64(uint64_t value, uint64_t most, std::string_view record, std::string_view field) {
    if (value <= most) return value;
    Clamped(record, field, std::to_string(value), std::to_string(most));
    return most;
}

int64_t Within(int64_t value, int64_t least, int64_t most, std::string_view record, std::string_view field) {
    if (value >= least && value <= most) return value;
    // The value is known to be outside here, so not below least means above most: for 0 to 10, -3
    // gives 0 and 12 gives 10.
    const int64_t taken = value < least ? least : most;
    Clamped(record, field, std::to_string(value), std::to_string(taken));
    return taken;
}

float Finite(float value, std::string_view record, std::string_view field) {
    if (std::isfinite(value)) return value;
    Clamped(record, field, std::to_string(value), "0");
    return 0.0f;
}

double IntoRange(double value, double least, double most, std::string_view record, std::string_view field) {
    if (value >= least && value <= most) return value;
    // NaN fails both comparisons above and this one too, which is how it ends at least.
    const double taken = value > most ? most : least;
    // The bound is logged as a whole number, so it must fit int64_t.
    Clamped(record, field, std::to_string(value), std::to_string(static_cast<int64_t>(taken)));
    return taken;
}

size_t Shown(size_t size, size_t most, std::string_view record, std::string_view field) {
    // With most 100, a list of 130 gives 100 and a list of 40 gives 40.
    if (size <= most) return size;
    Log::LogError(std::string(record) + "." + std::string(field) + ": " + std::to_string(size) + " entries, the first " +
                  std::to_string(most) + " shown");
    return most;
}

}  // namespace client::records
