#pragma once
// The card record the card features work with, built from a bag item or from a character id.
// Stand-in (docs/stand-ins.md): the identity, level, star, upgrade, lock, quality, name and
// pictures are real; the five property values are what a test put in for the card's serial id
// (StandInSetPropertyValues), 0 otherwise; no level curve or food group.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/card/CardProperty.h"

namespace tvrprotocol {
struct PBItem;
}

namespace client {

class CCardData {
public:
    // Copies the item's identity and card part and keeps the item.
    explicit CCardData(std::shared_ptr<tvrprotocol::PBItem> item);
    // A card of that character at level 1 with the row's star level.
    explicit CCardData(uint32_t id);

    uint32_t GetID();
    uint32_t GetSID();
    // The bag item the card was built from; none for a card built from an id.
    std::shared_ptr<tvrprotocol::PBItem> GetPBItem();
    uint32_t GetCardLevel();
    uint32_t GetCardUpgradeLevel();
    uint32_t GetCardStarLevel();
    uint32_t GetCardQuality();
    bool IsLocked();
    std::string GetCardName();
    // The property of the highest value (the first of equal ones); ALL when every value is 0.
    CardProperty GetCardProperty();
    // The five properties from the highest value down (equal ones in property order).
    std::vector<CardProperty> GetCardPropertyList();
    uint32_t GetColor();
    uint32_t GetSmell();
    uint32_t GetTaste();
    uint32_t GetSense();
    uint32_t GetShape();
    // The sum of the five properties.
    uint32_t GetAllPropertyValue();
    // The character's first picture below star level 6, its second from 6 on; 0 without a row.
    uint32_t GetCardPictureID();
    // The icon of that picture; 0 without a row.
    uint32_t GetCardIcon();

    // Color, smell, taste, sense and shape of the cards with that serial id, from the next card
    // built on.
    static void StandInSetPropertyValues(uint32_t sid, std::array<uint32_t, 5> values);
    static void StandInClearPropertyValues();

private:
    // The CHARACTER row's values; a card built from an id takes the row's star level too.
    void ReadCharacter(bool fromId);
    void ComputeProperties();

    std::shared_ptr<tvrprotocol::PBItem> mPBItem;
    uint32_t mSID = 0;
    uint32_t mID = 0;
    uint32_t mLevel = 0;
    uint32_t mStar = 0;
    uint32_t mUpgrade = 0;
    bool mLocked = false;
    bool mHasCharacter = false;
    uint32_t mQuality = 0;
    uint32_t mNameKey = 0;
    uint32_t mCg1 = 0;
    uint32_t mCg2 = 0;
    std::array<uint32_t, 5> mProperties{};

    static inline std::map<uint32_t, std::array<uint32_t, 5>> sPropertyValues;
};

}  // namespace client
