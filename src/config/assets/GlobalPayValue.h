#pragma once
// The pay settings of the global value file.
#include <cstdint>
#include <string>

namespace client {

struct GlobalPayValue {
    int32_t mExchangeRate = 0;
    std::string mCompany;
    std::string mCurrencyName;
};

}  // namespace client
