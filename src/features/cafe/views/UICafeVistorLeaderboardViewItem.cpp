/*
 * Draws one friend's row in the leaderboard and handles its visit button. The constructor finds
 * the child objects and hooks the button once for the life of the wrapper; SetData swaps the
 * friend whenever the list reuses the cell. The click handler reads the friend from data, so a tap
 * acts on the friend the cell shows at that moment. Destory drops the friend and unhooks the
 * button.
 */
#include "features/cafe/views/UICafeVistorLeaderboardViewItem.h"

#include <string>
#include <utility>

#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CafeText.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "features/cafe/views/VisitorAvatar.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/FriendMessages.h"

namespace client {

namespace {

constexpr uint32_t kTextVisits = 620;

// Tolerates a child object that the cell does not have.
void LeaderboardItemShow(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

UICafeVistorLeaderboardViewItem::UICafeVistorLeaderboardViewItem(engine::GameObject* cell) : GameActor(cell) {
    rankNumeber = FindChildObject(cell, "RankNumeber");
    // The rank parts are searched under the rank node, and the head and name under the player
    // node, so the parent nodes have to be found first.
    priceText = FindChildObject(rankNumeber.get(), "PriceText");
    imageBG = FindChildObject(rankNumeber.get(), "ImageBG");
    priceIcon = FindChildObject(rankNumeber.get(), "PriceIcon");
    playerNode = FindChildObject(cell, "PlayerNode");
    head = FindChildObject(playerNode.get(), "HeadNode");
    nameText = FindChildObject(playerNode.get(), "NameText");
    objectNode = FindChildObject(cell, "ObjectNode");
    objectText = FindChildObject(objectNode.get(), "ObjectText");
    buttonVisit = FindChildObject(cell, "ButtonVisit");
    // Prepares the head node once here, ahead of the cafeavatar::Show calls that SetData makes on
    // it.
    cafeavatar::Ensure(head.get());
    if (buttonVisit)
        RegisterButtonClick(buttonVisit.get(),
                            DelegateUtils::GameObjectDelegate::Method(this, &UICafeVistorLeaderboardViewItem::OnButtonClick), true);
    HOTFIX_CTOR(UICafeVistorLeaderboardViewItem, 0, cell);
}

void UICafeVistorLeaderboardViewItem::SetData(std::shared_ptr<tvrprotocol::PBFriend> friendData, int32_t rank) {
    HOTFIX_VOID(UICafeVistorLeaderboardViewItem, SetData, 0, friendData, rank);
    data = std::move(friendData);
    const auto& images = CoffeeBuildConfig::rankImageAssetIds;
    // A rank has an image while it lies between 1 and the number of images. With three images,
    // rank 3 uses images[2] and rank 4 is written as "4".
    const bool asImage = rank >= 1 && static_cast<size_t>(rank) <= images.size();
    // Both forms are switched each time, since a recycled cell may have shown the other one.
    LeaderboardItemShow(imageBG, asImage);
    LeaderboardItemShow(priceIcon, asImage);
    LeaderboardItemShow(priceText, !asImage);
    if (asImage) {
        if (priceIcon) LoadAndSetImage(images[static_cast<size_t>(rank - 1)], {}, priceIcon.get(), false);
    } else if (priceText) {
        SetItemText(priceText.get(), std::to_string(rank));
    }
    // The rank is already drawn at this point; with no friend, the head, name and count keep their
    // earlier content and the button does nothing.
    if (!data) return;
    cafeavatar::Show(head.get(), data->avatar);
    if (nameText) SetItemText(nameText.get(), data->name.value_or(""));
    if (objectText)
        SetItemText(objectText.get(), cafetext::Format(TextManager::GetInstance()->GetLocalizationString(kTextVisits, true),
                                                       {std::to_string(data->interviewTimes)}));
}

void UICafeVistorLeaderboardViewItem::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(UICafeVistorLeaderboardViewItem, OnButtonClick, 0, go);
    // Accepts the visit button alone, and only while a friend is set.
    if (!go || go != buttonVisit.get() || !data) return;
    // The request goes out before the dialog closes, because closing can lead to Destory, which
    // drops data. A friend without a uid sends an empty one.
    MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBCafeVisitGetREQ(data->uid.value_or(""),
                                                                               CoffeeBuildConfig::VisitFromCoffee);
    ModelManager::GetRequired<CoffeeBuildModule>()->CloseUICafeVistorUI();
}

// Does not pass on to GameActor::Destory, since the cell object is not this wrapper's to destroy.
void UICafeVistorLeaderboardViewItem::Destory() {
    HOTFIX_VOID(UICafeVistorLeaderboardViewItem, Destory, 0);
    data.reset();
    // The cell object outlives this wrapper; its button must not call back into it.
    if (buttonVisit) UnRegisterButtonClick(buttonVisit.get(), true);
}

std::shared_ptr<tvrprotocol::PBFriend> UICafeVistorLeaderboardViewItem::GetData() {
    HOTFIX_FN(UICafeVistorLeaderboardViewItem, GetData, 0);
    return data;
}

HOTFIX_EXPOSE(UICafeVistorLeaderboardViewItem, BaseProxy_Destory, data);

}  // namespace client
