#pragma once
// The id of the item an item node's icon was last asked to show (0 without an icon or item).
#include <cstdint>

#include "features/player/IconWidgets.h"
#include "ui/widgets/ItemNode.h"

namespace featuretest {

inline uint32_t ShownItemId(client::ItemNode* node) {
    auto* icon = node ? dynamic_cast<client::Icon::IconShown*>(node->m_Icon.get()) : nullptr;
    return icon && icon->mItem ? icon->mItem->ID : 0;
}

}  // namespace featuretest
