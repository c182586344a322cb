#pragma once
// The display records of what a player can own or receive: an item of a type and id with the
// text ids, picture, quality and obtain link its table row gives, and a reward gift bag.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tvrprotocol {
struct PBItemDis;
}  // namespace tvrprotocol

namespace client {

struct DBItemDataBase {
    uint32_t itemType = 0;
    uint32_t ID = 0;
    uint32_t icon = 0;  // asset id of the picture, 0 for none
    int32_t quality = 0;
    uint32_t NameKey = 0;
    uint32_t typeKey = 0;
    uint32_t descKey = 0;
    std::string path{};  // the obtain link the item tip follows
    uint32_t count = 0;
};

struct DBRGIFT {
    uint32_t id = 0;
    uint32_t text_gift_name = 0;
    uint32_t icon = 0;
    uint32_t text_desc = 0;
    std::vector<std::shared_ptr<tvrprotocol::PBItemDis>> list{};
};

}  // namespace client
