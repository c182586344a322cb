#pragma once
// One gained item, the element of most reward lists.

#include <cstdint>
#include <memory>

#include "protocol/messages/RoleMessages.h"

namespace protocoltest {

inline std::shared_ptr<tvrprotocol::PBItemDis> GainedItem(uint32_t category, uint32_t id, uint32_t num,
                                                          bool newItem = false) {
    auto item = std::make_shared<tvrprotocol::PBItemDis>();
    item->category = category;
    item->id = id;
    item->num = num;
    item->new_item = newItem;
    return item;
}

}  // namespace protocoltest
