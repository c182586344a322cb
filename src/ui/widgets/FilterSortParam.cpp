/*
 * Pairs an option type with its value list; later edits to the list show here.
 */
#include "ui/widgets/FilterSortParam.h"

#include "core/Hotfix.h"

namespace client {

FilterSortParam::FilterSortParam(CardBagOptionType type, std::shared_ptr<std::vector<uint32_t>> param)
    : optionType(type), optionParam(param) {
    HOTFIX_CTOR(FilterSortParam, 0, type, param);
}

}  // namespace client
