#pragma once
// The gifts of the Oppo and Meizu store builds: which CHANNEL_GIFT rows the build offers, what
// the server's claim state (PBHardCore) says was claimed, and the store VIP level, deposit and
// game-centre launch the SDK reports. The channel is the SDK's channel name compared with texts
// 636 (Oppo) and 637 (Meizu). Views hear 0 for a new claim state, 2 to 7 for the claim replies,
// 8 and 9 when the VIP level or the deposit is set. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "core/IModel.h"

namespace tvrprotocol {
struct PBHardCore;
struct PBHardCoreGetACK;
}  // namespace tvrprotocol
namespace tvrtemplate {
struct CHANNEL_GIFT;
}

namespace client {

enum class ChannelGiftState : int32_t { Receieved = 0, CanReceive = 1, NotOpen = 2 };

class ChannelGiftModel : public IModel {
public:
    using Row = std::shared_ptr<tvrtemplate::CHANNEL_GIFT>;
    using Rows = std::vector<Row>;
    static constexpr uint32_t kOppoNameText = 636;
    static constexpr uint32_t kMeizuNameText = 637;
    static constexpr uint32_t kOppoSwitch = 164;
    static constexpr uint32_t kMeizuSwitch = 165;
    static constexpr uint32_t kOppoChannelValue = 166;
    static constexpr uint32_t kMeizuChannelValue = 167;
    static constexpr uint32_t kDepositText = 632;
    static constexpr uint32_t kKindVip = 1;
    static constexpr uint32_t kKindDeposit = 2;
    static constexpr uint32_t kKindSevenDay = 3;
    static constexpr uint32_t kKindGameCenter = 4;
    static constexpr uint32_t kKindWeekly = 5;
    static constexpr const char* kOppoView = "uichannel_oppo";
    static constexpr const char* kMeizuView = "uichannel_meizu";

    ChannelGiftModel();
    std::string GetChannelName();
    bool IsOppo();
    bool IsMeizu();
    bool IsToShowChannelGiftBtn();
    void Enter();
    void OnPBHardCoreGetACK(std::shared_ptr<tvrprotocol::PBHardCoreGetACK> ack);
    void OnPBOppoSevenDayBonusGetACK(int32_t day);
    void OnPBOppoLaunchBonusGetACK();
    void OnPBOppoVIPBonusGetACK(int32_t vipLv);
    void OnPBMeiZuDayBonusGetACK(int32_t vipLv);
    void OnPBMeiZuWeekBonusGetACK(int32_t vipLv);
    void OnPBMeiZuDepositBonusGetACK(int32_t amount);
    std::shared_ptr<tvrprotocol::PBHardCore> GetPBHardCore();

    // Oppo
    Rows GetOppoSevenDaysTemplate();
    ChannelGiftState GetOppoSevenDaysStateByTag(uint32_t day);
    bool IsOppoSevenDaysReceievedToday();
    int32_t GetOppoSevenDaysReceieveDay();
    bool IsCanReceiveOppoSevenDays();
    Row GetOppoGameCenterTemplate();
    bool IsOppoGameCenterReceivedToday();
    bool IsEnterFromGameCenter();
    bool IsCanReceiveOppoGameCenter();
    Rows GetOppoVipTemplateList();
    Row GetOppoVipShowTemplate(uint32_t level);
    bool IsOppoVipLevelEnough(uint32_t level);
    bool IsOppoVipReceivedToday();
    bool IsCanReceiveOppoVip();

    // Meizu
    Rows GetMeizuVipDailyTemplateList();
    Row GetMeizuVipDailyShowTemplate(uint32_t level);
    bool IsMeizuVipDailyLevelEnough(uint32_t level);
    bool IsMeizuVipDailyReceivedToday();
    bool IsCanReceiveMeizuVipDaily();
    Rows GetMeizuVipWeeklyTemplateList();
    Row GetMeizuVipWeeklyShowTemplate(uint32_t level);
    bool IsMeizuVipWeeklyLevelEnough(uint32_t level);
    bool IsMeizuVipWeeklyReceivedToday();
    bool IsCanReceiveMeizuVipWeekly();
    Rows GetMeizuDepositTemplateList();
    int32_t GetMeizuDepositCurrentShowIndex();
    Row GetMeizuDepositShowTemplate();
    std::string GetMeizuDepositText();
    bool IsMeizuDepositMoneyEnough(float money);
    bool IsMeizuDepositReceivedToday();
    bool IsCanReceiveMeizuDeposit();

    // The highest tier the level reaches, or the lowest when it reaches none.
    Row GetVipShowTemplate(const Rows& rows, uint32_t level);
    int32_t GetChannelGiftCount();

    void AskForChannelVipLevel();
    void AskForChannelDeposit();
    // Whether the game was entered from the channel's game centre; no notice.
    void SetEnterType(bool fromGameCenter);
    // Stores the channel VIP level and notifies the event 8.
    void SetVipLevelDebug(uint32_t level);
    // Stores the channel deposit and notifies the event 9.
    void SetChannelDeposit(float amount);
    uint32_t GetChannelVipLevel();
    float GetChannelDeposit();
    void SendBI(const std::string& point);

    std::shared_ptr<tvrprotocol::PBHardCore> mPBData;
    uint32_t mVipLevel = 0;
    bool mIsFromGameCenter = false;
    float mDeposit = 0.0f;

    HOTFIX_EXPOSED(ChannelGiftModel);

private:
    Rows RowsOf(uint32_t channelValue, uint32_t kind);
};

}  // namespace client
