#pragma once
// A shop entry: what the shop lists and sells. Stand-in (docs/stand-ins.md): the fields the item
// records read.
#include <cstdint>
#include <vector>

namespace client {

struct ShopItemData {
    // One of the items an entry sells.
    struct Item {
        uint32_t type = 0;
        uint32_t id = 0;
    };
    uint32_t id = 0;
    uint32_t templateType = 0;
    uint32_t icon = 0;  // asset id of the entry's own picture, 0 for none
    uint32_t nameKey = 0;
    std::vector<Item> itemList;
};

}  // namespace client
