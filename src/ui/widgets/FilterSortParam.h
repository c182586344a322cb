#pragma once
// One setting of the card bag's filter and sort: for Sort the first value is the sort key, for the
// filters the chosen values. The record shares the caller's list rather than copying it.
#include <cstdint>
#include <memory>
#include <vector>

namespace client {

enum class CardBagOptionType : int32_t {
    none = 0,
    Filter_character = 1,
    Filter_star = 2,
    Filter_quality = 3,
    Filter_attribute = 4,
    Sort = 5,
};

class FilterSortParam {
public:
    FilterSortParam(CardBagOptionType type, std::shared_ptr<std::vector<uint32_t>> param);

    CardBagOptionType optionType = CardBagOptionType::none;
    std::shared_ptr<std::vector<uint32_t>> optionParam;
};

}  // namespace client
