/*
 * Starts with two empty lists, so options can be added without creating them first.
 */
#include "ui/widgets/FilterViewInitParam.h"

#include "core/Hotfix.h"

namespace client {

FilterViewInitParam::FilterViewInitParam()
    : nodeList(std::make_shared<std::vector<Node>>()), nodestringList(std::make_shared<std::vector<NodeString>>()) {
    HOTFIX_CTOR(FilterViewInitParam, 0);
}

}  // namespace client
