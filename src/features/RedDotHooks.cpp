/*
 * Connects red-dot badges and the red-dot model to the feature models that know the answers.
 * Install fills static hooks on RedDotModel and RedDotComp: one set answers whether a badge should
 * show and whether its module is open, and the listen hook subscribes a badge to the models whose
 * events can change it. When such a model raises an event that passes the listener's filter, the
 * badge refreshes its content. A kind's answer and its listeners are chosen by two separate
 * switches, so a change to one usually calls for a look at the other.
 */
#include "features/RedDotHooks.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/activity/AchievementModel.h"
#include "features/activity/ActivitySystemModel.h"
#include "features/activity/BonusSystemModel.h"
#include "features/activity/TalesSystemModel.h"
#include "features/blog/BlogModel.h"
#include "features/cafe/model/Cafe_HangUpModel.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleEquipment.h"
#include "features/cafe/model/CoffeeBuildModuleOrder.h"
#include "features/cafe/model/CoffeeBuildModuleVisit.h"
#include "features/card/CardBagModel.h"
#include "features/card/CardFragmentModel.h"
#include "features/dating/DateModel.h"
#include "features/drawcard/DrawCardModel.h"
#include "features/lobbystate/ModuleOpenModel.h"
#include "features/lobbystate/RedDotModel.h"
#include "features/makeup/MakeUpModel.h"
#include "features/phone/FaceTimeModel.h"
#include "features/player/UserDataModel.h"
#include "features/player/VIPModel.h"
#include "features/reddot/RedDotComp.h"
#include "features/shop/CertRewardModel.h"
#include "features/shop/ChannelGiftModel.h"
#include "features/shop/FirstPurchaseModel.h"
#include "features/shop/FundModel.h"
#include "features/shop/FundRewardData.h"
#include "features/shop/ShopModel.h"
#include "features/social/FriendModel.h"
#include "features/social/MailModel.h"
#include "features/stage/TollgateModel.h"
#include "features/tutorial/TutorialModel.h"

namespace client {

namespace {

// Looks the model up at every call, so no hook below keeps a model pointer from the time of
// Install. Callers dereference the result without a test and rely on GetRequired to deliver a
// model.
template <class T>
std::shared_ptr<T> RedDotOwner() {
    return ModelManager::GetRequired<T>();
}

// Brings yes/no answers to the same int32_t as the counted kinds: a flag gives 1 or 0, while a
// counted kind passes its own number through.
int32_t RedDotFlag(bool on) { return on ? 1 : 0; }

// The answers of the kinds whose models RedDotModel cannot reach from its own floor.
int32_t FeatureRedDot(ERedDotType type, uint32_t a, uint32_t b) {
    using T = ERedDotType;
    // The meaning of a and b depends on the kind. BONUSSHOP, ACTIVITY_TOGGLE, ACTIVITY_BANNER and
    // STAGE_ENTRY_Toggle read a alone, BONUSSHOP_TOGGLE and STAGE_ENTRY_SingleBoxReward read both,
    // and the remaining kinds ignore them.
    switch (type) {
        case T::TASK_DAILY: return RedDotOwner<AchievementModel>()->GetShowDailyRedCount();
        case T::TASK_ACHIEVEMENT: return RedDotOwner<AchievementModel>()->GetShowAchievementRedCount();
        case T::CARD_UPSTAR_UPGRADE: return RedDotFlag(RedDotOwner<CardBagModel>()->IsShowBagRedDot());
        case T::CHANNEL_GIFT: return RedDotOwner<ChannelGiftModel>()->GetChannelGiftCount();
        case T::FRIEND: return RedDotFlag(RedDotOwner<FriendModel>()->GetRedDot());
        case T::BLOG: return RedDotOwner<BlogModel>()->GetShowRedCountOutside();
        case T::SHOP_ENTRY: return RedDotFlag(RedDotOwner<ShopModel>()->IsShowRedPoint());
        case T::DRAWCARD_ENTRY: return RedDotFlag(RedDotOwner<DrawCardModel>()->IsShowRedPoint());
        case T::STAGE_ENTRY: return RedDotFlag(RedDotOwner<TollgateModel>()->IsShowRedPoint());
        // The module component may be null, and the badge then answers 0. The visit and order
        // kinds below guard their components in the same way.
        case T::CAFE_NEW_EQUIPMENT: {
            auto equipment = RedDotOwner<CoffeeBuildModule>()->GetModuleComponent<CoffeeBuildModuleEquipment>();
            return RedDotFlag(equipment && equipment->ExistEquipmentUnlockableOrUpgradable());
        }
        case T::ACTIVITY_ENTRY: return RedDotFlag(RedDotOwner<ActivitySystemModel>()->IsShowRedPoint());
        case T::CARD_FRAGMENT_TAB: return RedDotFlag(RedDotOwner<CardFragmentModel>()->CanCoumpond());
        case T::BONUSSHOP: return RedDotFlag(RedDotOwner<BonusSystemModel>()->IsShowRedPoint(a));
        case T::ACTIVITY_TOGGLE: return RedDotFlag(RedDotOwner<ActivitySystemModel>()->IsShowRedPointByTab(a));
        case T::ACTIVITY_BANNER: return RedDotFlag(RedDotOwner<ActivitySystemModel>()->IsShowRedPointByActivityId(a));
        // Calls the two-argument overload of IsShowRedPoint; BONUSSHOP above uses the one that
        // takes a alone.
        case T::BONUSSHOP_TOGGLE: return RedDotFlag(RedDotOwner<BonusSystemModel>()->IsShowRedPoint(a, b));
        case T::FUND_LEVEL: return RedDotFlag(RedDotOwner<FundModel>()->AnyRewardAvaliable(FundType::Level));
        case T::FUND_LOGIN: return RedDotFlag(RedDotOwner<FundModel>()->AnyRewardAvaliable(FundType::Login));
        case T::FirstPurchase_Reward: return RedDotFlag(RedDotOwner<FirstPurchaseModel>()->reward_avalible);
        case T::MakeUp_NewItemLobby: return RedDotFlag(RedDotOwner<MakeUpModel>()->HasNewItemLobby());
        // Reduced to a flag, so 7 unread mails answer 1 and not 7.
        case T::Mail_Unread: return RedDotFlag(RedDotOwner<MailModel>()->GetUnreadMailNum() > 0);
        // Both FACETIME kinds ask the same counter and differ only in the first argument; the
        // count is returned as it is, not reduced to a flag.
        case T::FACETIME_TELEPHONE: return RedDotOwner<FaceTimeModel>()->GetNewStoryCount(52, 0);
        case T::FACETIME_MESSAGE: return RedDotOwner<FaceTimeModel>()->GetNewStoryCount(55, 0);
        case T::REWARD_USER_REALINFO_CERT: return RedDotFlag(RedDotOwner<CertRewardModel>()->UserCertAwardExist());
        case T::REWARD_USER_PHONE_BIND: return RedDotFlag(RedDotOwner<CertRewardModel>()->PhoneBindAwardExist());
        case T::STAGE_ENTRY_Toggle: return RedDotFlag(RedDotOwner<TollgateModel>()->IsShowRedPointBySceId(a));
        case T::STAGE_ENTRY_SingleBoxReward:
            return RedDotFlag(RedDotOwner<TollgateModel>()->IsShowRedPointBySceIdAndIndex(a, b));
        case T::Tales_Reward: return RedDotFlag(RedDotOwner<TalesSystemModel>()->IsShowRedPoint());
        case T::CAFE_DISHANDEQUIPMENT: return RedDotOwner<CoffeeBuildModule>()->GetFoodAndEquipmentCanUnLockCount();
        case T::CAFE_VISIT_REWARD: {
            auto visit = RedDotOwner<CoffeeBuildModule>()->GetModuleComponent<CoffeeBuildModuleVisit>();
            return RedDotFlag(visit && visit->IsHaveVisitReward());
        }
        case T::CAFE_ORDER: {
            auto order = RedDotOwner<CoffeeBuildModule>()->GetModuleComponent<CoffeeBuildModuleOrder>();
            return RedDotFlag(order && order->IsHaveOrderToFinish());
        }
        case T::CAFE_MAKEFOODFINISH: return RedDotFlag(RedDotOwner<Cafe_HangUpModel>()->IsShowRedPoint());
        case T::CAFE_CAPBOARDUPLEVEL: return RedDotFlag(RedDotOwner<Cafe_HangUpModel>()->IsCanUpLevelCapboard());
        // A kind without a case answers 0. DATE_ENTRY and VIP_REWARD have listeners below but no
        // case here, so this function is not where their answer comes from.
        default: return 0;
    }
}

// The cafe model's events that can change a cafe kind.
bool RedDotCafeFilter(int32_t ty) {
    // Membership is all that counts, not position: event 8 is in the table and passes, event 10 is
    // not and is dropped.
    static constexpr int32_t kEvents[] = {0, 5, 6, 7, 8, 9, 14, 16, 23, 26, 27, 28, 29, 35, 36, 41, 43, 44, 46, 47};
    return std::find(std::begin(kEvents), std::end(kEvents), ty) != std::end(kEvents);
}

// Selects the test a listener applies to an event number: none, its own list, or the shared table
// in RedDotCafeFilter.
enum class RedDotEvents { Any, List, Cafe };

// One model a badge listens to, refreshing on the listed events, on any, or on the cafe filter.
struct RedDotListener {
    std::shared_ptr<IModel> model;
    RedDotEvents which;
    // Read only when which is List; the Any and Cafe listeners leave it empty.
    std::vector<int32_t> events;
};

// Subscribes under the badge's GUID, which is the key for removing the delegate again. The
// callback holds a plain pointer to the badge, so the subscription must be gone before the badge
// is destroyed.
void RedDotListen(RedDotComp& comp, const RedDotListener& l) {
    RedDotComp* badge = &comp;
    const RedDotEvents which = l.which;
    // Copied because the callback outlives the listener, which is a temporary of the caller's
    // loop.
    const std::vector<int32_t> events = l.events;
    l.model->AddDelegate(comp.GetGUID(), [badge, which, events](int32_t ty, const std::any&) {
        // With CHANNEL_GIFT's list {1, 8, 9}, event 8 refreshes the badge and event 2 does not.
        const bool passes = which == RedDotEvents::Any ||
                            (which == RedDotEvents::Cafe ? RedDotCafeFilter(ty)
                                                         : std::find(events.begin(), events.end(), ty) != events.end());
        if (passes) badge->RefreshContent();
    });
}

// The listeners of one setting kind, in order.
std::vector<RedDotListener> RedDotListenersOf(ERedDotType type) {
    using T = ERedDotType;
    // These are lambdas so that a model is looked up only when the chosen case calls for it; a
    // badge of another kind does not touch the player or cafe models.
    auto player = [] { return std::shared_ptr<IModel>(RedDotOwner<UserDataModel>()); };
    auto cafe = [] { return std::shared_ptr<IModel>(RedDotOwner<CoffeeBuildModule>()); };
    auto cabinet = [] { return std::shared_ptr<IModel>(RedDotOwner<Cafe_HangUpModel>()); };
    auto any = [](std::shared_ptr<IModel> m) { return RedDotListener{std::move(m), RedDotEvents::Any, {}}; };
    switch (type) {
        case T::TASK_DAILY:
        case T::TASK_ACHIEVEMENT: return {{RedDotOwner<AchievementModel>(), RedDotEvents::List, {1}}};
        case T::CARD_UPSTAR_UPGRADE:
        // Both card kinds listen to the player model, although CardBagModel and CardFragmentModel
        // give their answers.
        case T::CARD_FRAGMENT_TAB: return {{player(), RedDotEvents::List, {99}}};
        case T::CHANNEL_GIFT: return {{RedDotOwner<ChannelGiftModel>(), RedDotEvents::List, {1, 8, 9}}};
        case T::FRIEND: return {{RedDotOwner<FriendModel>(), RedDotEvents::List, {2, 8, 9}}};
        case T::BLOG: return {{RedDotOwner<BlogModel>(), RedDotEvents::List, {1}}};
        case T::DATE_ENTRY: return {any(RedDotOwner<DateModel>())};
        case T::SHOP_ENTRY: return {any(RedDotOwner<ShopModel>())};
        case T::STAGE_ENTRY: return {{RedDotOwner<TollgateModel>(), RedDotEvents::List, {5}}};
        case T::CAFE_NEW_EQUIPMENT: return {{player(), RedDotEvents::Cafe, {}}, {cafe(), RedDotEvents::Cafe, {}}};
        case T::FUND_LEVEL:
        case T::FUND_LOGIN: return {any(RedDotOwner<FundModel>())};
        case T::VIP_REWARD: return {any(RedDotOwner<VIPModel>())};
        case T::FirstPurchase_Reward: return {any(RedDotOwner<FirstPurchaseModel>())};
        case T::MakeUp_NewItemLobby: return {any(RedDotOwner<MakeUpModel>())};
        case T::Mail_Unread: return {any(RedDotOwner<MailModel>())};
        case T::REWARD_USER_REALINFO_CERT:
        case T::REWARD_USER_PHONE_BIND: return {any(RedDotOwner<CertRewardModel>())};
        case T::CAFE_DISHANDEQUIPMENT:
        case T::CAFE_VISIT_REWARD:
        case T::CAFE_ORDER:
            // Each model has its own filter, and the numbers are not interchangeable: event 7 from
            // the player model refreshes the badge, event 7 from the cabinet model does not.
            return {{cafe(), RedDotEvents::Cafe, {}}, {player(), RedDotEvents::List, {7, 11}},
                    {cabinet(), RedDotEvents::List, {0, 4, 5}}};
        case T::CAFE_MAKEFOODFINISH: return {{cabinet(), RedDotEvents::List, {0, 4, 5}}};
        case T::CAFE_CAPBOARDUPLEVEL:
            return {{player(), RedDotEvents::List, {7, 11}}, {cabinet(), RedDotEvents::List, {0, 4, 5}}};
        // No listeners means no refresh by this route. DRAWCARD_ENTRY, for example, has an answer
        // above but none here.
        default: return {};
    }
}

}  // namespace

// The lambdas given to the hooks capture nothing and look their models up when called, so Install
// itself needs no model to exist.
void RedDotHooks::Install() {
    HOTFIX_STATIC_VOID(RedDotHooks, Install, 0);
    RedDotModel::sFeatureRedDotHook.Install(FeatureRedDot);
    RedDotComp::sGetRedDotHook.Install(
        [](ERedDotType type, const std::any& param) { return RedDotOwner<RedDotModel>()->GetRedDot(type, param); });
    RedDotComp::sGetServerRedDotHook.Install([](uint32_t id) { return RedDotOwner<RedDotModel>()->GetServerRedDot(id); });
    // Module id 0 means that no module gates this kind, so it counts as open. Any other id is
    // decided by IsModuleOpen.
    RedDotComp::sKindOpenHook.Install([](ERedDotType type) {
        auto modules = RedDotOwner<ModuleOpenModel>();
        const uint32_t module = modules->GetModuleIdByCRedType(static_cast<uint32_t>(type));
        return module == 0 || modules->IsModuleOpen(module);
    });
    // Same rule as for kinds, but the module is found from the server's red-dot id through a
    // different lookup.
    RedDotComp::sServerIdOpenHook.Install([](uint32_t id) {
        auto modules = RedDotOwner<ModuleOpenModel>();
        const uint32_t module = modules->GetModuleIdBySRedDotId(id);
        return module == 0 || modules->IsModuleOpen(module);
    });
    RedDotComp::sIsNewPlayerHook.Install([] { return RedDotOwner<TutorialModel>()->IsNewPlayer(); });
    // Returns the models it subscribed to, so that the badge can find them again to unsubscribe.
    // The pointers are weak, so the list keeps no model alive.
    RedDotComp::sListenHook.Install([](RedDotComp& comp) {
        std::vector<std::weak_ptr<IModel>> used;
        auto listen = [&](const RedDotListener& l) {
            RedDotListen(comp, l);
            used.push_back(l.model);
        };
        // Nothing removes duplicates: a badge set to both FUND_LEVEL and FUND_LOGIN subscribes to
        // FundModel twice and gets it twice in the returned list.
        for (const RedDotSetting& setting : comp.settings)
            for (const RedDotListener& l : RedDotListenersOf(setting.type)) listen(l);
        // Server red dots add one listener on RedDotModel for the whole badge, however many ids it
        // holds, and refresh on any event.
        if (!comp.serverRedDot.empty()) listen({RedDotOwner<RedDotModel>(), RedDotEvents::Any, {}});
        return used;
    });
}

}  // namespace client
