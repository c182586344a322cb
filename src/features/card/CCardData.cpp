/*
 * Builds a card record in the constructor and then answers getters from the stored values. Both
 * constructors set the id first, then read the character row for that id, then copy the property
 * values kept under the serial id in the static sPropertyValues map. The ranking and sum getters
 * work from that copy, while the name and the icon are looked up through the managers at call
 * time.
 */
#include "features/card/CCardData.h"

#include <algorithm>
#include <numeric>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

namespace {

// From star level 6 on a card shows its second picture.
constexpr uint32_t kSecondPictureStar = 6;

}  // namespace

// A null item, or one without a card part, leaves the matching fields at their default 0 or false;
// the row lookup still runs with whatever id is set.
CCardData::CCardData(std::shared_ptr<tvrprotocol::PBItem> item) : mPBItem(item) {
    if (mPBItem) {
        mSID = mPBItem->sid;
        mID = mPBItem->id;
        if (const auto& card = mPBItem->itemCard) {
            mLevel = card->level;
            mStar = card->star;
            mUpgrade = card->upgrade;
            mLocked = card->locked;
        }
    }
    // Needs mID and mSID from above. Passing false keeps the star level the item brought instead
    // of the row's.
    ReadCharacter(false);
    ComputeProperties();
    HOTFIX_CTOR(CCardData, 0, item);
}

// mSID stays 0 here, so the property values are those kept under serial id 0, if there are any.
CCardData::CCardData(uint32_t id) : mID(id), mLevel(1) {
    ReadCharacter(true);
    ComputeProperties();
    HOTFIX_CTOR(CCardData, 1, id);
}

void CCardData::ReadCharacter(bool fromId) {
    HOTFIX_VOID(CCardData, ReadCharacter, 0, fromId);
    tvrtemplate::CHARACTER* row = TemplateManager::GetInstance()->GetCharacterByID(mID);
    // Without a row mHasCharacter stays false, so the name comes back empty and the picture and
    // icon as 0.
    if (!row) {
        Log::LogError(std::string(fromId ? "@@@CCardData get templateCharacter is null!!! id is "
                                         : "@@@CCardData get templateCharacter is null!!! id is: ") +
                      std::to_string(mID));
        return;
    }
    mHasCharacter = true;
    mQuality = row->quality;
    mNameKey = row->txt_name;
    mCg1 = row->cg1;
    mCg2 = row->cg2;
    if (fromId) mStar = row->star;
}

void CCardData::ComputeProperties() {
    HOTFIX_VOID(CCardData, ComputeProperties, 0);
    auto it = sPropertyValues.find(mSID);
    // A copy, so values set or cleared later do not reach a card already built.
    mProperties = it == sPropertyValues.end() ? std::array<uint32_t, 5>{} : it->second;
}

uint32_t CCardData::GetID() {
    HOTFIX_FN(CCardData, GetID, 0);
    return mID;
}

uint32_t CCardData::GetSID() {
    HOTFIX_FN(CCardData, GetSID, 0);
    return mSID;
}

std::shared_ptr<tvrprotocol::PBItem> CCardData::GetPBItem() {
    HOTFIX_FN(CCardData, GetPBItem, 0);
    return mPBItem;
}

uint32_t CCardData::GetCardLevel() {
    HOTFIX_FN(CCardData, GetCardLevel, 0);
    return mLevel;
}

uint32_t CCardData::GetCardUpgradeLevel() {
    HOTFIX_FN(CCardData, GetCardUpgradeLevel, 0);
    return mUpgrade;
}

uint32_t CCardData::GetCardStarLevel() {
    HOTFIX_FN(CCardData, GetCardStarLevel, 0);
    return mStar;
}

uint32_t CCardData::GetCardQuality() {
    HOTFIX_FN(CCardData, GetCardQuality, 0);
    return mQuality;
}

bool CCardData::IsLocked() {
    HOTFIX_FN(CCardData, IsLocked, 0);
    return mLocked;
}

std::string CCardData::GetCardName() {
    HOTFIX_FN(CCardData, GetCardName, 0);
    return mHasCharacter ? TextManager::GetInstance()->GetLocalizationString(mNameKey, false) : std::string();
}

CardProperty CCardData::GetCardProperty() {
    HOTFIX_FN(CCardData, GetCardProperty, 0);
    // Tested first because the sorted list would put Color in front when all five are 0.
    if (GetAllPropertyValue() == 0) return CardProperty::ALL;
    return GetCardPropertyList().front();
}

std::vector<CardProperty> CCardData::GetCardPropertyList() {
    HOTFIX_FN(CCardData, GetCardPropertyList, 0);
    std::vector<CardProperty> list = {CardProperty::Color, CardProperty::Smell, CardProperty::Taste, CardProperty::Sense,
                                      CardProperty::Shape};
    // The - 1 maps a property to its array slot, which needs color to shape numbered 1 to 5 in
    // slot order. Values {3, 9, 9, 0, 5} give Smell, Taste, Shape, Color, Sense; the stable sort
    // keeps Smell ahead of its equal Taste.
    std::stable_sort(list.begin(), list.end(), [this](CardProperty a, CardProperty b) {
        return mProperties[static_cast<size_t>(a) - 1] > mProperties[static_cast<size_t>(b) - 1];
    });
    return list;
}

uint32_t CCardData::GetColor() {
    HOTFIX_FN(CCardData, GetColor, 0);
    return mProperties[0];
}

uint32_t CCardData::GetSmell() {
    HOTFIX_FN(CCardData, GetSmell, 0);
    return mProperties[1];
}

uint32_t CCardData::GetTaste() {
    HOTFIX_FN(CCardData, GetTaste, 0);
    return mProperties[2];
}

uint32_t CCardData::GetSense() {
    HOTFIX_FN(CCardData, GetSense, 0);
    return mProperties[3];
}

uint32_t CCardData::GetShape() {
    HOTFIX_FN(CCardData, GetShape, 0);
    return mProperties[4];
}

uint32_t CCardData::GetAllPropertyValue() {
    HOTFIX_FN(CCardData, GetAllPropertyValue, 0);
    return std::accumulate(mProperties.begin(), mProperties.end(), 0u);
}

uint32_t CCardData::GetCardPictureID() {
    HOTFIX_FN(CCardData, GetCardPictureID, 0);
    if (!mHasCharacter) return 0;
    return mStar < kSecondPictureStar ? mCg1 : mCg2;
}

uint32_t CCardData::GetCardIcon() {
    HOTFIX_FN(CCardData, GetCardIcon, 0);
    uint32_t picture = GetCardPictureID();
    // Picture 0 stands for none, so no row is looked up for it.
    if (picture == 0) return 0;
    tvrtemplate::PICTURE* row = TemplateManager::GetInstance()->GetPictureByID(picture);
    return row ? row->icon : 0;
}

void CCardData::StandInSetPropertyValues(uint32_t sid, std::array<uint32_t, 5> values) {
    HOTFIX_STATIC_VOID(CCardData, StandInSetPropertyValues, 0, sid, values);
    sPropertyValues[sid] = values;
}

void CCardData::StandInClearPropertyValues() {
    HOTFIX_STATIC_VOID(CCardData, StandInClearPropertyValues, 0);
    sPropertyValues.clear();
}

}  // namespace client
