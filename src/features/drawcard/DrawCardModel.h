#pragma once
// The card draw: the card pools open now (SHOP rows by their timer), the server's per-pool draw
// records, the draw decision (free, ticket, the bonus-item question, payment) before a draw
// request, and the draw and chest replies handed to the open views as events.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hook.h"
#include "core/IModel.h"

namespace tvrprotocol {
enum class PBE_DrawType : int32_t;
struct PBItemDis;
struct PBShopDrawACK;
struct PBShopDrawData;
struct PBShopDrawRewardACK;
}  // namespace tvrprotocol

namespace client {

struct DBItemDataBase;
struct DrawCardCostClass;

// Events to the views: the draw reply (with the PBShopDrawACK) and the chest reply.
enum class DrawCardModelType : int32_t { PBShopDrawACK = 0, PBShopDrawRewardACK = 1 };

class DrawCardModel : public IModel {
public:
    static constexpr uint32_t MODULE_DRAWCARD = 10;
    static constexpr uint32_t RESOURCEITEM = 6;
    static constexpr uint32_t RESOURCE_COIN_ID = 4;
    static constexpr uint32_t DrawCard_Tips = 372;
    static constexpr uint32_t Card_Language_Common_Coin_NotEnough = 77;
    static constexpr uint32_t TEXT_MSGBOX_DEFAULT_OK = 49;
    static constexpr const char* UILuckyDraw = "uiluckydraw";
    static constexpr const char* UILuckydraw_Show = "uiluckydraw_show";
    static constexpr const char* UILuckydraw_MultiCollection = "uiluckydraw_multicollection";
    static constexpr const char* UICommon_BigCard = "uicommon_bigcard";

    // Whether a feature is unlocked, its tip shown when not (the unlock model, on this floor).
    using ModuleOpenWithTipsHook = Hook<bool(uint32_t moduleId)>;
    static inline ModuleOpenWithTipsHook sIsModuleOpenWithTipsHook{"DrawCardModel:IsModuleOpenWithTips"};

    using PBShopDrawDataList = std::vector<std::shared_ptr<tvrprotocol::PBShopDrawData>>;
    using PBItemDisList = std::vector<std::shared_ptr<tvrprotocol::PBItemDis>>;

    DrawCardModel();

    // None, a pool id or an inner link naming a pool: opens the draw view on that pool.
    void Enter(std::any param);
    // For 0, whether any pool is open; otherwise whether that pool is.
    bool IsOpen(uint32_t id);
    // Ascending ids of the listed pools whose timer is valid now.
    std::vector<uint32_t> GetOpenCardPoolIdList();
    // The pool's position in the open list; 0 when absent.
    int32_t GetOpenCardPoolMiddleIndexById(uint32_t id);
    // The open pool at that position; 0 outside the list.
    uint32_t GetOpenCardPoolMiddleIdByIndex(int32_t index);
    void SetDrawCardStatus(bool status);
    // The draw decision; sends at most one request until a reply or a view clears the flag.
    void SendPBShopDrawREQ(uint32_t id, tvrprotocol::PBE_DrawType drawType);
    bool IsCanFreeDraw(uint32_t id);
    bool IsCanFreeDrawById(uint32_t id);
    // Whole seconds until the free draw; 0 when ready or without one.
    int64_t GetFreeTimeCountDown(uint32_t id);
    // Three slots, ticket, single and multiple, each none when the pool lacks that way.
    std::vector<std::shared_ptr<DrawCardCostClass>> GetDrawCardCostInfoById(uint32_t id);
    std::shared_ptr<DBItemDataBase> GetItemCost(uint32_t id, int32_t index, uint32_t& count);
    // The price of drawing the reply's kind again; never none.
    std::shared_ptr<DBItemDataBase> GetItemCostByServerRet(std::shared_ptr<tvrprotocol::PBShopDrawACK> ack, uint32_t& count);
    uint32_t GetAlreadyDrawTimes(uint32_t id);
    bool IsCanGetBoxRewardById(uint32_t id);
    // A pool is open that opened after the player last looked at the draw view.
    bool IsShowRedPoint();
    // Replaces the records of known pools in place and appends the others.
    void SetPBShopDrawDataList(const PBShopDrawDataList& list);
    void UpdatePBShopDrawDataList(std::shared_ptr<tvrprotocol::PBShopDrawData> data);
    const PBShopDrawDataList& GetPBShopDrawDataList();
    // Closes the draw results and opens the cash shop's second page.
    void ShowShop();
    void ShowExtraReward(const PBItemDisList& list);
    void PBShopDrawACK(std::shared_ptr<tvrprotocol::PBShopDrawACK> ack);
    void PBShopDrawRewardACK(std::shared_ptr<tvrprotocol::PBShopDrawRewardACK> ack);
    bool CheckTime(const std::vector<uint32_t>& start, const std::vector<uint32_t>& end);
    void Reset() override;

    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(DrawCardModel);

private:
    std::shared_ptr<tvrprotocol::PBShopDrawData> FindRecord(uint32_t id);
    void SendDraw(uint32_t id, tvrprotocol::PBE_DrawType drawType);
    void PayAndSend(uint32_t id, tvrprotocol::PBE_DrawType drawType);

    bool isDrawCardStatus = false;
    PBShopDrawDataList mPBShopDrawDataList;
};

}  // namespace client
