#pragma once
// One ornament of the player's collection: its ORNAMENT row, the server's item instance and how
// many copies the player owns. A list made for a view holds copies, where `count` is the number of
// copies the entry stands for and `partial` marks the entry of the copies not placed.
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"

namespace tvrprotocol {
struct PBItem;
}

namespace tvrtemplate {
struct ORNAMENT;
}

namespace client {

class CoffeeBuildModule;
struct DBItemDataBase;

class CoffeeBuildOrnamentData {
public:
    explicit CoffeeBuildOrnamentData(CoffeeBuildModule* cafeModel);
    // Copies everything but `partial`, which starts false.
    CoffeeBuildOrnamentData(const CoffeeBuildOrnamentData& other);
    CoffeeBuildOrnamentData& operator=(const CoffeeBuildOrnamentData&) = delete;

    // Takes the item's sid, id and count and clears the new mark; a different id is logged and
    // still taken.
    void CopyFrom(const tvrprotocol::PBItem& item);
    // Placed in the current cafe; never for a partial entry.
    bool isInUse();
    bool isEverOwned();
    std::shared_ptr<DBItemDataBase> GetDBItemDataBase();
    // Whether adding that many copies would pass the ornament's most copies; false without a row.
    static bool WillRecycle(uint32_t id, uint32_t count);

    uint32_t sid = 0;
    uint32_t id = 0;
    uint32_t count = 0;
    const tvrtemplate::ORNAMENT* templateData = nullptr;  // `template` is a keyword
    bool isNew = false;
    bool partial = false;
    CoffeeBuildModule* model = nullptr;

    HOTFIX_EXPOSED(CoffeeBuildOrnamentData);
};

}  // namespace client
