#pragma once
// The red dots: the client's kinds, each asked of its feature's model when a badge wants it, and
// the server's counters, pushed with PBServerEventNOTIFY and cleared by the features once the
// player has looked. Nothing of the features is cached here.
#include <any>
#include <cstdint>
#include <map>
#include <memory>

#include "core/Hook.h"
#include "core/IModel.h"
#include "features/reddot/ERedDotType.h"

namespace tvrprotocol {
struct PBServerEventNOTIFY;
}

namespace client {

// The server red dots that client code names; the server may push other ids too.
enum class ServerRedDotType : int32_t { CAFE_EQUIPMENT = 100, POPULAR = 101, CAFE_COIN_MAX = 102, ORDER_REWARD_NOTIFY = 103 };

class RedDotModel : public IModel {
public:
    // The answer of a kind whose model stands beside or above this floor (tasks, cards, shop,
    // social, blog, stage, activities, phone, make-up, cafe), with its parameter already read
    // (an id in `a`; a bundle's two keys in `a` and `b`); 0 for a kind it does not know.
    using FeatureRedDotHook = Hook<int32_t(ERedDotType type, uint32_t a, uint32_t b)>;
    static inline FeatureRedDotHook sFeatureRedDotHook{"RedDotModel:FeatureRedDot"};

    // Raised after every stored push and every change of a stored counter.
    static constexpr int32_t kServerRedDotChanged = 100;
    static constexpr uint32_t kAlbumModule = 7;
    static constexpr uint32_t kCafeModule = 1;

    RedDotModel();
    void Reset() override;

    // Above 0 means show: a count or a 1/0 flag, as the kind is. A kind that needs a parameter
    // answers 0 without one of the right shape (a uint32 id, or a Bundle with the kind's keys).
    int32_t GetRedDot(ERedDotType type, std::any param);
    // 0 when none was received.
    int32_t GetServerRedDot(uint32_t id);
    // A push replaces the earlier one of its id; a missing record is ignored.
    void OnServerEventNOTIFY(const std::shared_ptr<tvrprotocol::PBServerEventNOTIFY>& notify);
    // Only a counter the server has pushed can change; the client never makes one.
    void SetServerRedDot(uint32_t id, uint32_t num);
    void SetServerRedDot(ServerRedDotType id, uint32_t num);

    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(RedDotModel);

private:
    std::map<uint32_t, std::shared_ptr<tvrprotocol::PBServerEventNOTIFY>> m_Dict;
};

}  // namespace client
