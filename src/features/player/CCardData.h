#pragma once
// The record of one character card: the server's item record of the card joined with its
// CHARACTER row. Built afresh from the item on every card list, so it always reads the item as
// the server left it; a card built from a template id alone stands for a card not owned.
// Its five property values are computed once, at construction.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"

#include "features/player/CardProperty.h"
#include "features/player/CardRewardItem.h"
#include "features/player/ICardFilterable.h"

namespace tvrprotocol {
struct PBItem;
}

namespace tvrtemplate {
struct CHARACTER;
struct CHARALVCURVE;
struct FGROUP;
struct FOOD;
}  // namespace tvrtemplate

namespace client {

class CCardData : public ICardFilterable {
public:
    // The bag's cards that can feed this card's star-up; the card bag above installs it.
    using UpStarMaterialCountHook = Hook<size_t(CCardData*)>;
    static inline UpStarMaterialCountHook sUpStarMaterialCountHook{"CCardData:GetUpStarNotSortList"};

    // An owned card, from its item record (kept, not copied).
    explicit CCardData(std::shared_ptr<tvrprotocol::PBItem> itemData);
    // A template card: level 1, the row's initial star, no upgrade, no item.
    explicit CCardData(uint32_t charactorId);

    uint32_t GetSID() override;
    uint32_t GetID() override;
    bool IsLocked() override;
    uint32_t GetCardLevel() override;
    uint32_t GetCardStarLevel() override;
    uint32_t GetCardUpgradeLevel() override;
    uint32_t GetCardExp() override;
    std::shared_ptr<tvrprotocol::PBItem> GetPBItem() override;
    bool IsCardCommonItem() override;
    uint32_t GetCardQuality() override;
    uint32_t GetCardGroupID() override;
    CardProperty GetCardProperty() override;
    std::vector<CardProperty> GetCardPropertyList() override;
    uint32_t GetColor() override;
    uint32_t GetSmell() override;
    uint32_t GetTaste() override;
    uint32_t GetSense() override;
    uint32_t GetShape() override;
    uint32_t GetPropertyValueByPropertyList(const std::vector<int32_t>& propertyList) override;

    // The row lives in the table manager; none without a row.
    const tvrtemplate::CHARACTER* GetTemplateCharacter();
    uint32_t GetRarity();
    std::string GetCardName();
    // cg1 below star 6, cg2 from star 6 on; 0 without a row.
    uint32_t GetCardPictureID();
    uint32_t GetCardImage();
    uint32_t GetCardIcon();
    uint32_t GetCardDishIcon();
    std::string GetCardDishesName();
    // One entry per id of the dish group, none where an id has no row.
    std::vector<const tvrtemplate::FOOD*> GetCardFoodList();
    std::string GetCardLevelString();
    std::string GetCardUpgradeLevelString();

    uint32_t GetPropertyValueByType(CardProperty type);
    uint32_t GetAllPropertyValue();
    std::vector<uint32_t> GetPropertyValueList();
    uint32_t GetCardMainProperty();

    uint32_t GetCardMaxLevel(uint32_t starLevel);
    bool IsCardLevelMax(uint32_t starLevel, uint32_t level);
    uint32_t GetCurveNumByStarAndLevel(uint32_t starLevel, uint32_t level);
    // Experience from level to level + 1 at that star; 0 at the cap, 99999999 without a curve.
    uint32_t GetCardFullExpByStarAndLevel(uint32_t starLevel, uint32_t level);
    uint32_t GetCardLackExpOfMaxLevelByStarAndLevel(uint32_t starLevel, uint32_t level);
    // A new copy of the item record as the card would be after gaining AllEXP.
    std::shared_ptr<tvrprotocol::PBItem> GetCardNewPBItemByAddExp(uint32_t AllEXP);
    bool IsShowUpLevelPlus();
    std::string GetCardPlusLevel();
    uint32_t GetCardMaxStarLevel();
    bool IsCardStarMax();
    uint32_t GetUpStarCost();
    uint32_t GetUpgradeCost();
    uint32_t GetCardUpgradeCommonItemID();
    uint32_t GetCardMaxUpgradeLevel();
    bool IsCardUpgradeLevelMax();
    bool IsCardCurrentUpgradeLevelMax();

    std::vector<CardRewardItem> GetCardRewardList();
    bool IsCardCanUpStarRedDot();
    bool IsCardCanUpgradeRedDot();

private:
    void ComputeProperties();
    uint32_t ComputeProperty(const char* base, const char* growth, size_t k);
    const tvrtemplate::FOOD* FirstFood();

    uint32_t mSID = 0;
    uint32_t mID = 0;
    uint32_t mLevel = 0;
    uint32_t mExp = 0;
    uint32_t mStarLevel = 0;
    uint32_t mUpgradeLevel = 0;
    bool mIsLock = false;
    std::shared_ptr<tvrprotocol::PBItem> mPBItem;
    // Rows of the table manager, read while the card lives.
    const tvrtemplate::CHARACTER* mTemplateCharacter = nullptr;
    const tvrtemplate::CHARALVCURVE* mTemplateCharacterLevelCurve = nullptr;
    const tvrtemplate::FGROUP* mTemplateFGroup = nullptr;
    uint32_t mColor = 0;
    uint32_t mSmell = 0;
    uint32_t mTaste = 0;
    uint32_t mSense = 0;
    uint32_t mShape = 0;
};

}  // namespace client
