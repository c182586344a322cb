#pragma once
// A read-only view of one card fragment item joined with its CHARACTER_PIECE row and the row of
// the card it makes, so that the card filter and sort work on fragments as on cards. Built for a
// moment from the player's own item record, which it reads live.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/player/ICardFilterable.h"

namespace tvrtemplate {
struct CHARACTER;
struct CHARACTER_PIECE;
}  // namespace tvrtemplate

namespace client {

class CardFragmentData : public ICardFilterable {
public:
    explicit CardFragmentData(std::shared_ptr<tvrprotocol::PBItem> item);

    uint32_t GetSID() override;
    // The fragment's own table id, not the card's.
    uint32_t GetID() override;
    uint32_t GetCount();
    std::shared_ptr<tvrprotocol::PBItem> GetPBItem() override;
    std::string GetName();
    std::string GetCardName();
    // 4294967295 without a piece row: such a fragment is never enough.
    uint32_t GetMinCompoundCount();
    bool CanCompound();
    std::string GetInnerLinkPath();
    uint32_t GetCardPictureID();
    uint32_t GetCardQuality() override;
    uint32_t GetCardStarLevel() override;
    uint32_t GetCardGroupID() override;
    bool IsCardCommonItem() override;
    CardProperty GetCardProperty() override;
    std::vector<CardProperty> GetCardPropertyList() override;
    uint32_t GetColor() override;
    uint32_t GetSmell() override;
    uint32_t GetTaste() override;
    uint32_t GetSense() override;
    uint32_t GetShape() override;
    uint32_t GetPropertyValueByPropertyList(const std::vector<int32_t>& propertyList) override;
    bool IsLocked() override;
    uint32_t GetCardLevel() override;
    uint32_t GetCardUpgradeLevel() override;
    uint32_t GetCardExp() override;
    std::string GetCardUpgradeLevelString();

private:
    // The five values of the template card the fragment makes (level 1, initial star).
    uint32_t TemplateValue(CardProperty property);

    std::shared_ptr<tvrprotocol::PBItem> mPBItem;
    const tvrtemplate::CHARACTER_PIECE* mPieceTemplate = nullptr;
    const tvrtemplate::CHARACTER* mCharacterTemplate = nullptr;
};

}  // namespace client
