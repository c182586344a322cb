#pragma once
// The growth funds' messages: the fund list, the pushes of one fund's data (the add push after a
// purchase carries the items given with it) and the reward reply, all handed to FundModel.
#include <cstdint>
#include <memory>
#include <vector>

#include "net/IMsgProxy.h"

namespace tvrprotocol {
struct PBItemDis;
}

namespace client {

class FundMsgProxy : public IMsgProxy {
public:
    FundMsgProxy();
    void Register() override;
    void SendFundInfoREQ();
    void SendCollectRewards(uint32_t fundTemplateId, uint32_t gear);
    float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);

private:
    void ShowFundItems(const std::vector<std::shared_ptr<tvrprotocol::PBItemDis>>& items);
};

}  // namespace client
