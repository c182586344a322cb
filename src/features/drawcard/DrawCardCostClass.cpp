/*
 * Fills in one draw price; the default constructor keeps the header's values: no item, with a
 * count and times of 1.
 */
#include "features/drawcard/DrawCardCostClass.h"

#include "core/Hotfix.h"

namespace client {

DrawCardCostClass::DrawCardCostClass() { HOTFIX_CTOR(DrawCardCostClass, 0); }

DrawCardCostClass::DrawCardCostClass(uint32_t costType, uint32_t costId, uint32_t costCount, uint32_t drawTimes)
    : type(costType), id(costId), count(costCount), times(drawTimes) {
    HOTFIX_CTOR(DrawCardCostClass, 1, costType, costId, costCount, drawTimes);
}

}  // namespace client
