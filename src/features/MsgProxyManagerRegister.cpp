// MsgProxyManager::Register knows every feature's proxy, so it is defined with the features
// (docs/layers.md).
#include "core/Hotfix.h"
#include "features/activity/AchievementMsgProxy.h"
#include "features/activity/BonusSystemMsgProxy.h"
#include "features/activity/TalesSystemMsgProxy.h"
#include "features/audio/GameSettingMsgProxy.h"
#include "features/audio/MusicMsgProxy.h"
#include "features/battle/CoffeeShopBattleNetMessageProxy.h"
#include "features/blog/BlogMsgProxy.h"
#include "features/blog/BlogSendMsgProxy.h"
#include "features/cafe/CoffeeBuildMsgProxy.h"
#include "features/cafeguest/FGuestMsgProxy.h"
#include "features/cafeidle/Cafe_HangUpMsgProxy.h"
#include "features/card/CardBagMsgProxy.h"
#include "features/card/CardFosterMsgProxy.h"
#include "features/card/CardFragmentMsgProxy.h"
#include "features/common/CommonMsgProxy.h"
#include "features/dating/AccompanyMsgProxy.h"
#include "features/dating/Company_Album_CharactorListMsgProxy.h"
#include "features/dating/DateMsgProxy.h"
#include "features/drawcard/DrawCardMsgProxy.h"
#include "features/lobby/LobbyMsgProxy.h"
#include "features/lobby/RedDotProxy.h"
#include "features/makeup/MakeUpMsgProxy.h"
#include "features/phone/Contacts_IndividualInfoMsgProxy.h"
#include "features/phone/FaceTimeMsgProxy.h"
#include "features/player/GlobalMsgProxy.h"
#include "features/player/QuickBuyMsgProxy.h"
#include "features/player/RebateMsgProxy.h"
#include "features/player/VIPMsgProxy.h"
#include "features/share/ShareMsgProxy.h"
#include "features/shop/ChannelGiftMsgProxy.h"
#include "features/shop/FirstPurchaseMsgProxy.h"
#include "features/shop/FundMsgProxy.h"
#include "features/shop/GiftBagMsgProxy.h"
#include "features/shop/GiftCodeMsgProxy.h"
#include "features/shop/MonthCardMsgProxy.h"
#include "features/shop/OneYuanGiftMsgProxy.h"
#include "features/shop/ShopMsgProxy.h"
#include "features/shop/SignInMsgProxy.h"
#include "features/shop/TriggerGiftsMsgProxy.h"
#include "features/social/FriendChatMsgProxy.h"
#include "features/social/FriendMsgProxy.h"
#include "features/social/MailMsgProxy.h"
#include "features/social/RankMsgProxy.h"
#include "features/stage/TollgateMsgProxy.h"
#include "features/story/StoryMsgProxy.h"
#include "features/tutorial/TutorialMsgProxy.h"
#include "net/MsgProxyManager.h"

namespace client {

// Fetches each proxy through GetRequired and runs that proxy's own Register, which shares only its
// name with this method. A first call finds s_Dict empty, skips UnRegister and goes straight
// through the 46 proxies; a call made while entries remain clears them first and then runs the
// same 46. The list is written out by hand, so a new proxy needs both its include above and a line
// here, or this method passes it by.
void MsgProxyManager::Register() {
    HOTFIX_STATIC_VOID(MsgProxyManager, Register, 0);
    // Registering again without UnRegister (the login state entered again while on the stack)
    // starts from an empty registry instead of failing at the first record type.
    if (!s_Dict().empty()) UnRegister();
    // The order of these lines is the order in which the proxies register, and it follows the
    // login, so a new line belongs at its place in that sequence and not beside its feature folder
    // or in alphabetical order. GetRequired's result is used without a test, so each proxy type
    // must be obtainable by the time this runs. An exception from one line leaves the proxies
    // after it unregistered.
    GetRequired<GlobalMsgProxy>()->Register();
    GetRequired<CommonMsgProxy>()->Register();
    GetRequired<GameSettingMsgProxy>()->Register();
    GetRequired<LobbyMsgProxy>()->Register();
    GetRequired<RedDotProxy>()->Register();
    GetRequired<DateMsgProxy>()->Register();
    // Neither this class nor RedDotProxy above has MsgProxy in its name, so a text search for that
    // word does not find every line of the list.
    GetRequired<CoffeeShopBattleNetMessageProxy>()->Register();
    GetRequired<TollgateMsgProxy>()->Register();
    GetRequired<CardFosterMsgProxy>()->Register();
    GetRequired<CardBagMsgProxy>()->Register();
    GetRequired<CardFragmentMsgProxy>()->Register();
    GetRequired<AchievementMsgProxy>()->Register();
    GetRequired<BlogMsgProxy>()->Register();
    // Registered apart from BlogMsgProxy because each proxy class answers for its own Register
    // only. The three card proxies and the two friend proxies are listed one by one for the same
    // reason, so dropping one line is not made good by its neighbour.
    GetRequired<BlogSendMsgProxy>()->Register();
    GetRequired<TutorialMsgProxy>()->Register();
    GetRequired<MakeUpMsgProxy>()->Register();
    GetRequired<FaceTimeMsgProxy>()->Register();
    GetRequired<CoffeeBuildMsgProxy>()->Register();
    GetRequired<DrawCardMsgProxy>()->Register();
    GetRequired<MailMsgProxy>()->Register();
    GetRequired<GiftCodeMsgProxy>()->Register();
    GetRequired<AccompanyMsgProxy>()->Register();
    GetRequired<Cafe_HangUpMsgProxy>()->Register();
    GetRequired<TalesSystemMsgProxy>()->Register();
    GetRequired<StoryMsgProxy>()->Register();
    GetRequired<ShopMsgProxy>()->Register();
    GetRequired<Contacts_IndividualInfoMsgProxy>()->Register();
    GetRequired<QuickBuyMsgProxy>()->Register();
    GetRequired<FriendMsgProxy>()->Register();
    GetRequired<FriendChatMsgProxy>()->Register();
    GetRequired<BonusSystemMsgProxy>()->Register();
    GetRequired<SignInMsgProxy>()->Register();
    GetRequired<GiftBagMsgProxy>()->Register();
    GetRequired<FirstPurchaseMsgProxy>()->Register();
    GetRequired<OneYuanGiftMsgProxy>()->Register();
    GetRequired<VIPMsgProxy>()->Register();
    GetRequired<FundMsgProxy>()->Register();
    GetRequired<TriggerGiftsMsgProxy>()->Register();
    GetRequired<MonthCardMsgProxy>()->Register();
    GetRequired<Company_Album_CharactorListMsgProxy>()->Register();
    GetRequired<RebateMsgProxy>()->Register();
    GetRequired<RankMsgProxy>()->Register();
    GetRequired<ShareMsgProxy>()->Register();
    GetRequired<FGuestMsgProxy>()->Register();
    GetRequired<ChannelGiftMsgProxy>()->Register();
    // The last proxy to register; once it returns, the whole list has run and the method has
    // nothing left to do.
    GetRequired<MusicMsgProxy>()->Register();
}

}  // namespace client
