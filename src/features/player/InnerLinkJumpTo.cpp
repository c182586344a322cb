/*
 * Makes a game object jump to an inner link when it is clicked. The link comes either from the two
 * registered fields, read in Start, or from text passed to SetInnerLinkAtomItem. Both end up in
 * innerLinkAtomItem, the one place the click reads, and InnerLinkModel carries out the jump.
 */
#include "features/player/InnerLinkJumpTo.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/scene/ComponentFactory.h"
#include "features/player/InnerLinkModel.h"

namespace client {

InnerLinkJumpTo::InnerLinkJumpTo() { HOTFIX_CTOR(InnerLinkJumpTo, 0); }

void InnerLinkJumpTo::RegisterComponentType() {
    HOTFIX_STATIC_VOID(InnerLinkJumpTo, RegisterComponentType, 0);
    // Ties the enumerators to the names by which the innerLinkEnumType field can be given. Names
    // differ by case too: ALBUM and Album are separate entries. A new link type needs its own line
    // here.
    engine::ComponentFactory::RegisterEnum<InnerLinkType>({
        {"NONE", InnerLinkType::NONE},
        {"BATTLE_MAIN", InnerLinkType::BATTLE_MAIN},
        {"BATTLE_PERSONAL", InnerLinkType::BATTLE_PERSONAL},
        {"SHOP_LUCKY", InnerLinkType::SHOP_LUCKY},
        {"SHOP_TOKEN", InnerLinkType::SHOP_TOKEN},
        {"SHOP_YUANBAO", InnerLinkType::SHOP_YUANBAO},
        {"SHOP_MARKET", InnerLinkType::SHOP_MARKET},
        {"COFFEE_SHOP", InnerLinkType::COFFEE_SHOP},
        {"ACCOMPANY", InnerLinkType::ACCOMPANY},
        {"CARDBAG", InnerLinkType::CARDBAG},
        {"TASK_DAILY", InnerLinkType::TASK_DAILY},
        {"TASK_ACHIEVEMENT", InnerLinkType::TASK_ACHIEVEMENT},
        {"WEIBO", InnerLinkType::WEIBO},
        {"ALBUM", InnerLinkType::ALBUM},
        {"FACETIME", InnerLinkType::FACETIME},
        {"IMESSAGE", InnerLinkType::IMESSAGE},
        {"MAKEUP", InnerLinkType::MAKEUP},
        {"BATTLE_SCEID", InnerLinkType::BATTLE_SCEID},
        {"BONUS_SHOP", InnerLinkType::BONUS_SHOP},
        {"BONUS_RANK", InnerLinkType::BONUS_RANK},
        {"ACTIVITY_ByACTIVITYID", InnerLinkType::ACTIVITY_ByACTIVITYID},
        {"SHOP_ORNAMENT", InnerLinkType::SHOP_ORNAMENT},
        {"Tales", InnerLinkType::Tales},
        {"DrawCard", InnerLinkType::DrawCard},
        {"Album", InnerLinkType::Album},
        {"SpecialList", InnerLinkType::SpecialList},
        {"ACTIVITY_MAIN", InnerLinkType::ACTIVITY_MAIN},
        {"UICafe_HangUp", InnerLinkType::UICafe_HangUp},
    });
    engine::ComponentFactory::Register<InnerLinkJumpTo>("InnerLinkJumpTo")
        .Field("innerLinkEnumType", &InnerLinkJumpTo::innerLinkEnumType)
        .Field("param", &InnerLinkJumpTo::param);
}

InnerLinkType InnerLinkJumpTo::GetInnerLinkType() {
    HOTFIX_FN(InnerLinkJumpTo, GetInnerLinkType, 0);
    return innerLinkEnumType;
}

void InnerLinkJumpTo::Start() {
    HOTFIX_VOID(InnerLinkJumpTo, Start, 0);
    // NONE leaves the link as it is, so one that was set from text is not lost.
    if (innerLinkEnumType != InnerLinkType::NONE)
        innerLinkAtomItem = std::make_shared<InnerLinkAtomItem>(innerLinkEnumType, param);
    Global::RegisterButtonClick(gameObject(), DelegateUtils::GameObjectDelegate::Method(this, &InnerLinkJumpTo::ButtonCallback),
                                true);
}

// The fields are updated together with the link because Start builds the link from them: "4,2" set
// before Start stores type 4 and parameter 2, and Start then makes the same link again. Text of
// type 0 replaces the link but leaves the fields alone.
void InnerLinkJumpTo::SetInnerLinkAtomItem(const std::string& paramStr) {
    HOTFIX_VOID(InnerLinkJumpTo, SetInnerLinkAtomItem, 0, paramStr);
    innerLinkAtomItem = std::make_shared<InnerLinkAtomItem>(paramStr);
    if (innerLinkAtomItem->LinkType != 0) {
        innerLinkEnumType = static_cast<InnerLinkType>(innerLinkAtomItem->LinkType);
        param = innerLinkAtomItem->Param;
    }
}

void InnerLinkJumpTo::ButtonCallback(engine::GameObject* obj) {
    HOTFIX_VOID(InnerLinkJumpTo, ButtonCallback, 0, obj);
    // With type NONE and no text set there is no link, and the click does nothing.
    if (innerLinkAtomItem) ModelManager::GetRequired<InnerLinkModel>()->TryJumpTo(innerLinkAtomItem);
}

}  // namespace client
