#pragma once
// The pay settings of the global value file, read by the purchase call.
#include <cstdint>
#include <string>

namespace client {

struct GlobalPayValue {
    int32_t mExchangeRate = -1;  // -1 until the file gives one
    std::string mCompany;
    std::string mCurrencyName;
};

}  // namespace client
