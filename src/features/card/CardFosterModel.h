#pragma once
// The model behind the card foster views: the card being raised, the one chosen list that the
// level-up, star-up, upgrade and destroy screens fill, and what chosen or owned items are worth.
// It keeps no copy of the cards or items: it reads the player's item list each time.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/IModel.h"

namespace tvrprotocol {
struct PBItem;
struct PBSubItem;
}  // namespace tvrprotocol

namespace client {

class CCardData;

enum class CardFosterRefreshType : int32_t {
    UpLevelSuccess = 0,
    UpStarSuccess = 1,
    UpgradeSuccess = 2,
    UpLevelLongPressing = 3,
    ChosenChange = 4,
    CardBagClickFosterItem = 5,
};

class CardFosterModel : public IModel {
public:
    using ItemList = std::vector<std::shared_ptr<tvrprotocol::PBItem>>;
    using SubItemList = std::vector<std::shared_ptr<tvrprotocol::PBSubItem>>;

    CardFosterModel();

    void ClearChosenItemDic();
    // A card: one more of it (the record itself is kept, its count set to 1 the first time).
    void AddChosenItem(std::shared_ptr<tvrprotocol::PBItem> item);
    // An experience item: the entry's count becomes the item's count.
    void SetChosenItem(std::shared_ptr<tvrprotocol::PBItem> item);
    void RemoveChosenItem(uint32_t sid);
    bool isItemInChosenItemDic(uint32_t sid);
    uint32_t GetChosenItemListCount();
    ItemList GetChosenPBItemList();
    SubItemList GetChosenSubItemList();
    SubItemList GetChosenSubItemListWithoutZero();
    // What an item cell shows as still available.
    uint32_t GetItemRemainNumByPBItem(std::shared_ptr<tvrprotocol::PBItem> item);
    // Star-up takes as many material cards as the card's star level.
    bool isUpStarItemInChosenFull(uint32_t starLevel);

    uint32_t GetCurrentCardSID();
    void SetCurrentCardSID(uint32_t sid);

    uint32_t GetAllChosenItemsEXP();
    uint32_t GetAllExpByList(const ItemList& list);
    uint32_t GetAllExpByList(const SubItemList& list);
    // The most of the item a long press may choose: no more than the card needs to its cap.
    uint32_t GetMaxUpLevelNumByItem(std::shared_ptr<tvrprotocol::PBItem> item, std::shared_ptr<CCardData> card);
    bool IsExperienceZero();
    bool IsUpLevelOneCanUpLevel();
    SubItemList GetUpLevelOneList();
    SubItemList GetUpLevelAllList();
    // The greedy quick selection: the most valuable experience items first.
    SubItemList GetUpLevelListByEXP(uint32_t needExp);
    void SendQuickUpLevelOne();
    void SendQuickUpLevelAll();

    ItemList GetAllRewardItems(std::shared_ptr<tvrprotocol::PBItem> item);
    ItemList GetDestroyRewardByChosenList();
    bool isListRare(const ItemList& list);
    bool isDestroyListRare();

private:
    uint32_t mCurrentCardSID = 0;
    // In the order the entries were added.
    std::vector<std::pair<uint32_t, std::shared_ptr<tvrprotocol::PBItem>>> mChosenItemDic;
};

}  // namespace client
