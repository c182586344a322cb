/*
 * Declares the sender and receiver for the outing's messages; it has no data members, so state
 * lives in AccompanyModule.
 */
#pragma once
// The outing's requests, and the eight replies handed to AccompanyModule.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "net/IMsgProxy.h"

namespace tvrprotocol {
// Named here just inside a shared_ptr parameter, so a forward declaration is enough; a caller that
// builds the request needs the full message header.
struct PBAccompanySetoutREQ;
}

namespace client {

class AccompanyMsgProxy : public IMsgProxy {
public:
    AccompanyMsgProxy();
    // Must run before replies can arrive; a new reply needs a line there as well as a handler
    // below.
    void Register() override;
    void DestroyData();

    void SendPBGetAccompanyInfoREQ(uint32_t reqfrom);
    void SendPBRefreshEventREQ();
    // A null request is not sent.
    void SendPBAccompanySetoutREQ(std::shared_ptr<tvrprotocol::PBAccompanySetoutREQ> req);
    void SendPBEndMakeupREQ();
    void SendPBEnterAccompanyREQ();
    void SendPBEndAccompanyREQ(uint32_t finish_way);
    void SendPBEndStoryFinishREQ();
    void SendPBAccompanyBuyTimesREQ(uint32_t buy_amount);

    // The handlers share one signature because Register binds them through one member pointer
    // type.
    float OnPBGetAccompanyInfoACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPBRefreshEventACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPBAccompanySetoutACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPBEndMakeupACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPBEnterAccompanyACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPBEndAccompanyACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPBEndStoryFinishACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPBAccompanyBuyTimesACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
