#pragma once
// The one-yuan gift: cash good 8, bought once with real money; its items come from the RGIFT row
// the good names. Whether it was bought follows the shop's purchase records. Views hear
// SuccessfullyBuy when the server reports the gift paid. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "core/IModel.h"

namespace tvrprotocol {
struct PBItemDis;
struct PBPayGiftNotify;
}  // namespace tvrprotocol

namespace client {

class OneYuanGiftModel : public IModel {
public:
    enum class OneYuanRefreshType : int32_t { SuccessfullyBuy = 0 };
    static constexpr uint32_t kOneYuanCashId = 8;
    static constexpr uint32_t kCashGiftBuyType = 2;
    static constexpr uint32_t kCashTemplateType = 65;
    static constexpr const char* kBoughtText = "您已购买过该礼包";

    OneYuanGiftModel();
    void Init() override;
    void InitRewardList();
    std::vector<std::shared_ptr<tvrprotocol::PBItemDis>>& ListOneYuanRewards();
    bool HasBoughtOneYuanGift();
    void TryBuyOneYuanGift();
    void OnPBPayGiftNotify(std::shared_ptr<tvrprotocol::PBPayGiftNotify> protocol);

    std::vector<std::shared_ptr<tvrprotocol::PBItemDis>> mListOneYuanRewards;

    void BaseProxy_Init() { IModel::Init(); }
    HOTFIX_EXPOSED(OneYuanGiftModel);
};

}  // namespace client
