// Table files of any table from arbitrary bytes: decoding never reads out of bounds, a decoded
// file always writes back, and what it writes is a fixed point of decoding and writing again.
//
// The first two bytes choose the type (any of the 372 keys, rows included); the rest is the file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "config/tables/TovarinTemplSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const tvrtemplate::TovarinTemplSerializer model;
    const int32_t key = static_cast<int32_t>((data[0] | (data[1] << 8)) % tvrtemplate::TovarinTemplSerializer::TYPE_COUNT);
    const std::span<const uint8_t> file(data + 2, size - 2);

    auto decoded = model.Decode(key, file);
    if (!decoded.Ok()) {
        if (decoded.value != nullptr || decoded.error.Message().empty()) std::abort();
        return 0;
    }
    auto written = model.Encode(key, *decoded.value);
    if (!written.Ok()) std::abort();
    auto again = model.Decode(key, written.bytes);
    if (!again.Ok()) std::abort();
    auto rewritten = model.Encode(key, *again.value);
    if (!rewritten.Ok() || rewritten.bytes != written.bytes) std::abort();
    return 0;
}
