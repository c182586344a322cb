#pragma once
// A card's read-only face, through which the filters, sorts and the serving contest read it:
// owned cards, fragments and the album's card pictures answer alike.
#include <cstdint>
#include <memory>
#include <vector>

#include "features/player/CardProperty.h"

namespace tvrprotocol {
struct PBItem;
}

namespace client {

class ICardFilterable {
public:
    virtual ~ICardFilterable() = default;

    virtual uint32_t GetSID() = 0;
    virtual uint32_t GetID() = 0;
    virtual bool IsLocked() = 0;
    virtual uint32_t GetCardLevel() = 0;
    virtual uint32_t GetCardStarLevel() = 0;
    virtual uint32_t GetCardUpgradeLevel() = 0;
    virtual uint32_t GetCardExp() = 0;
    virtual std::shared_ptr<tvrprotocol::PBItem> GetPBItem() = 0;
    virtual bool IsCardCommonItem() = 0;
    virtual uint32_t GetCardQuality() = 0;
    virtual uint32_t GetCardGroupID() = 0;
    virtual CardProperty GetCardProperty() = 0;
    virtual std::vector<CardProperty> GetCardPropertyList() = 0;
    virtual uint32_t GetColor() = 0;
    virtual uint32_t GetSmell() = 0;
    virtual uint32_t GetTaste() = 0;
    virtual uint32_t GetSense() = 0;
    virtual uint32_t GetShape() = 0;
    virtual uint32_t GetPropertyValueByPropertyList(const std::vector<int32_t>& propertyList) = 0;
};

}  // namespace client
