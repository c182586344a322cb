#pragma once
// The shop's model: the four categories' tabs of goods built from the goods tables, the buy
// records the server pushes, the answer to a purchase, the red dots of new goods, and Enter,
// the one way every feature opens the shop ("uimall_main").
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/IModel.h"
#include "features/shop/ShopCategory.h"

namespace tvrtemplate {
class TableRecord;
}
namespace tvrprotocol {
struct PBShopBuyData;
struct PBShopBuyACK;
struct PBShopBuyRecordNOTIFY;
}  // namespace tvrprotocol

namespace client {

struct ShopItemData;

// Tabs other features open by number.
enum class ShopSubCategory : uint32_t {
    Token_Item = 1,
    Token_Ornament = 2,
    Cash_YueGuangShi = 101,
    Cash_XingZuan = 201,
    YuanBao_HotSale = 301
};

// What the model tells its views.
enum class ShopRefreshType : int32_t { None = 0, BuyRecordNotify = 1, ShopBuyAck = 2, RebuildShopItems = 3 };

class ShopModel : public IModel {
public:
    // Whether buying this many of an ornament would pass its limit and be recycled (the cafe above
    // installs it).
    using OrnamentWillRecycleHook = Hook<bool(uint32_t, uint32_t)>;
    static inline OrnamentWillRecycleHook sOrnamentWillRecycleHook{"ShopModel:OrnamentWillRecycle"};

    // One tab: the goods of one `label_order`, in display order.
    struct SubCategoryShopItemList {
        uint32_t SubCategory = 0;
        uint32_t SubCategoryName = 0;  // text key
        std::vector<std::shared_ptr<ShopItemData>> ItemList;
    };
    using SubCategoryMap = std::map<uint32_t, std::shared_ptr<SubCategoryShopItemList>>;

    static constexpr const char* VIEW_NAME = "uimall_main";

    ShopModel();
    void Init() override;
    void BaseProxy_Init() { IModel::Init(); }

    void RebuildAllShopItemData();
    // Opens "uimall_main" on the category and tab; closeCallback (may be empty) runs when the
    // player leaves by the back button.
    static void Enter(ShopCategory category, uint32_t subCategory, std::function<void()> closeCallback);

    uint32_t GetSubCategoryCount(ShopCategory category);
    // The index-th tab in ascending order, 0 when there is none.
    uint32_t GetSubCategoryId(ShopCategory category, uint32_t index);
    std::string GetSubCategoryName(ShopCategory category, uint32_t subCategory);
    uint32_t GetShopItemDataCount(ShopCategory category, uint32_t subCategory);
    std::shared_ptr<ShopItemData> GetShopItemData(ShopCategory category, uint32_t subCategory, uint32_t index);
    // The first record of that row in any tab.
    std::shared_ptr<ShopItemData> GetShopItemData(uint32_t templateType, uint32_t id);
    uint32_t GetRecordBuyTimes(uint32_t templateType, uint32_t id);
    // Purchases left; 4294967295 when unlimited.
    uint32_t GetCanBuyTimes(const std::shared_ptr<ShopItemData>& item);
    std::vector<std::shared_ptr<ShopItemData>> SortShopItemDataList(
        uint32_t templateType, const std::vector<std::shared_ptr<ShopItemData>>& list);
    void Buy(uint32_t templateType, uint32_t id, uint32_t num);
    // True when buying would recycle ornaments: the player is asked first and handleBuy runs on yes.
    bool OnPreBuyCheckOrnament(const std::shared_ptr<ShopItemData>& item, uint32_t num, std::function<void()> handleBuy);
    void OnShopBuyRecordNotify(const std::shared_ptr<tvrprotocol::PBShopBuyRecordNOTIFY>& notify);
    void OnShopBuyAck(const std::shared_ptr<tvrprotocol::PBShopBuyACK>& ack);

    bool IsShowRedPoint();
    bool IsShowRedPoint(ShopCategory category);
    bool IsShowRedPoint(ShopCategory category, uint32_t subCategory);
    void HideRedPoint(ShopCategory category, uint32_t subCategory);

    // The text key of a goods row's tab name; 0 for a row of another table.
    static uint32_t GetLabelNameKey(const tvrtemplate::TableRecord* row);

    HOTFIX_EXPOSED(ShopModel);

private:
    void CheckCashRecordChanged(uint32_t category, uint32_t id, uint32_t num);
    bool OnPostBuyCheckOrnament(const std::shared_ptr<tvrprotocol::PBShopBuyACK>& ack);
    std::shared_ptr<SubCategoryShopItemList> FindList(ShopCategory category, uint32_t subCategory);

    std::map<uint32_t, std::map<uint32_t, std::shared_ptr<tvrprotocol::PBShopBuyData>>> _buyRecords;
    std::map<ShopCategory, SubCategoryMap> _subCategoryShopItemListDic;
};

}  // namespace client
