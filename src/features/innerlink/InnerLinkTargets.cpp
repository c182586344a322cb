/*
 * Decides whether an inner link may be followed and, as a separate step, follows it. Both entry
 * points switch on the item's LinkType and read its Param, whose meaning depends on the type: a
 * stage, a scenario or an activity, for instance. CheckParam asks the feature models about the
 * types that have a condition and lets the rest through; JumpTo passes the link to a model, a shop
 * category, a request or a named view. JumpTo does not run the check itself, so a caller that
 * wants closed targets refused must call CheckParam first.
 */
#include "features/innerlink/InnerLinkTargets.h"

#include <any>
#include <string>
#include <utility>

#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/TextConst.h"
#include "features/activity/AchievementModel.h"
#include "features/activity/ActivitySingleSystem_RootUIView.h"
#include "features/activity/ActivitySystemModel.h"
#include "features/blog/BlogModel.h"
#include "features/cafe/model/Cafe_HangUpModel.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/dating/AccompanyModule.h"
#include "features/drawcard/DrawCardModel.h"
#include "features/lobbystate/ModuleOpenModel.h"
#include "features/makeup/MakeUpModel.h"
#include "features/shop/ShopModel.h"
#include "features/social/RankMsgProxy.h"
#include "features/stage/TollgateModel.h"
#include "net/MsgProxyManager.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {
constexpr uint32_t kDrawCardModule = 10;
constexpr uint32_t kCafeIdleModule = 11;
constexpr uint32_t kOkButtonText = 49;

void InnerLinkTargetsShowView(const std::string& name, std::any param = {}) { UIManager::GetInstance()->Show(name, std::move(param)); }
}  // namespace

// Returns false in every case, so that a check can end in "condition || Refuse(key)": the message
// box appears just when the condition fails, and the whole expression is then false.
bool InnerLinkTargets::Refuse(uint32_t textKey) {
    HOTFIX_STATIC_FN(InnerLinkTargets, Refuse, 0, textKey);
    MsgBoxOkView::Show(TextManager::GetInstance()->GetLocalizationString(textKey, true), {}, true, kOkButtonText);
    return false;
}

bool InnerLinkTargets::CheckStage(uint32_t tollgateId) {
    HOTFIX_STATIC_FN(InnerLinkTargets, CheckStage, 0, tollgateId);
    auto scenario = ModelManager::GetRequired<TollgateModel>()->GetTollgateDataRoot()->GetSingleScenarioDataByStageId(
        tollgateId);
    // A stage id without a scenario is refused with the same message as a stage that is still
    // locked.
    if (scenario && scenario->CheckEnterTollgateCondition(false)) return true;
    return Refuse(TextConst::InnerLink_Battle_StageNotOpen);
}

bool InnerLinkTargets::CheckParam(std::shared_ptr<InnerLinkAtomItem> item) {
    HOTFIX_STATIC_FN(InnerLinkTargets, CheckParam, 0, item);
    // A missing item is refused without a message, unlike a closed target.
    if (!item) return false;
    const uint32_t param = item->Param;
    switch (static_cast<InnerLinkType>(item->LinkType)) {
        case InnerLinkType::BATTLE_MAIN:
            // Param 0 names no particular stage, so the link passes without a lookup. The personal
            // type below has no such exception: there 0 is looked up like any other id.
            return param == 0 || CheckStage(param);
        case InnerLinkType::BATTLE_PERSONAL:
            return CheckStage(param);
        case InnerLinkType::SHOP_LUCKY:
            // The module is asked before the draw itself. Its failure returns plain false instead
            // of going through Refuse, which would put a message box on top of whatever tip the
            // model gives.
            if (!ModelManager::GetRequired<ModuleOpenModel>()->IsModuleOpenWithTips(kDrawCardModule)) return false;
            return ModelManager::GetRequired<DrawCardModel>()->IsOpen(param) || Refuse(TextConst::InnerLink_DrawCard);
        case InnerLinkType::BATTLE_SCEID: {
            // Here Param is a scenario's own id, not a stage id, so CheckStage can't be reused;
            // the lookup and the refusal text both differ.
            auto scenario = ModelManager::GetRequired<TollgateModel>()->GetTollgateDataRoot()->GetSingleScenarioData(param);
            if (scenario && scenario->CheckEnterTollgateCondition(false)) return true;
            return Refuse(TextConst::InnerLink_Battle_SCENotOpen);
        }
        case InnerLinkType::ACTIVITY_ByACTIVITYID:
            // Evaluated left to right: 0 passes at once, a valid activity passes next, and Refuse
            // runs when both fail.
            return param == 0 || ModelManager::GetRequired<ActivitySystemModel>()->IsValidActivity(param) ||
                   Refuse(TextConst::InnerLink_Activity);
        case InnerLinkType::UICafe_HangUp:
            return ModelManager::GetRequired<ModuleOpenModel>()->IsModuleOpenWithTips(kCafeIdleModule);
        default:
            // Unknown types pass too; they are caught later by JumpTo, which logs them. A new type
            // with a condition therefore needs a case here as well as in JumpTo.
            return true;
    }
}

void InnerLinkTargets::JumpTo(std::shared_ptr<InnerLinkAtomItem> item) {
    HOTFIX_STATIC_VOID(InnerLinkTargets, JumpTo, 0, item);
    if (!item) return;
    const uint32_t param = item->Param;
    switch (static_cast<InnerLinkType>(item->LinkType)) {
        case InnerLinkType::BATTLE_MAIN:
        case InnerLinkType::BATTLE_PERSONAL:
        case InnerLinkType::BATTLE_SCEID:
            // The whole item goes along, so the model still has the link type and can tell these
            // three apart.
            ModelManager::GetRequired<TollgateModel>()->Enter(item);
            break;
        case InnerLinkType::SHOP_LUCKY:
            ModelManager::GetRequired<DrawCardModel>()->Enter(item);
            break;
        case InnerLinkType::SHOP_TOKEN:
            // The shop types differ just in the category; Param is handed on unchanged.
            ShopModel::Enter(ShopCategory::Token, param, nullptr);
            break;
        case InnerLinkType::SHOP_YUANBAO:
            ShopModel::Enter(ShopCategory::Yuanbao, param, nullptr);
            break;
        case InnerLinkType::SHOP_MARKET:
            ShopModel::Enter(ShopCategory::Cash, param, nullptr);
            break;
        case InnerLinkType::SHOP_ORNAMENT:
            ShopModel::Enter(ShopCategory::Ornament, param, nullptr);
            break;
        case InnerLinkType::COFFEE_SHOP:
            ModelManager::GetRequired<CoffeeBuildModule>()->Enter(false);
            break;
        case InnerLinkType::ACCOMPANY:
            ModelManager::GetRequired<AccompanyModule>()->Enter(1, false);
            break;
        case InnerLinkType::CARDBAG:
            InnerLinkTargetsShowView("uicard_inventory");
            break;
        case InnerLinkType::TASK_DAILY:
            ModelManager::GetRequired<AchievementModel>()->SetViewKey("uitask_daily", false);
            break;
        case InnerLinkType::TASK_ACHIEVEMENT:
            ModelManager::GetRequired<AchievementModel>()->SetViewKey("uiachievement", false);
            break;
        case InnerLinkType::WEIBO:
            ModelManager::GetRequired<BlogModel>()->Enter(false);
            break;
        case InnerLinkType::ALBUM:
            // With a Param the photo set view opens and receives it as a uint32_t inside std::any,
            // so the view has to cast to exactly that type. With 0 the character album opens
            // without a parameter.
            if (param != 0)
                InnerLinkTargetsShowView("album_photoset", param);
            else
                InnerLinkTargetsShowView("album_character");
            break;
        case InnerLinkType::FACETIME:
            InnerLinkTargetsShowView("uifacetime_recordList");
            break;
        case InnerLinkType::IMESSAGE:
            InnerLinkTargetsShowView("uiimessage_recordlist");
            break;
        case InnerLinkType::MAKEUP:
            ModelManager::GetRequired<MakeUpModel>()->Enter(std::any(), false);
            break;
        case InnerLinkType::BONUS_SHOP:
            // The view's std::any holds the shared_ptr to the item itself, not its Param.
            InnerLinkTargetsShowView("uievent_pointsitemlist", item);
            break;
        case InnerLinkType::BONUS_RANK:
            // This one opens no view here: it sends a ranking request with Param.
            MsgProxyManager::GetRequired<RankMsgProxy>()->SendPBRankInfoREQ(param);
            break;
        case InnerLinkType::ACTIVITY_ByACTIVITYID:
            ActivitySingleSystem_RootUIView::Show(param);
            break;
        case InnerLinkType::Tales:
            InnerLinkTargetsShowView("UITales");
            break;
        case InnerLinkType::DrawCard:
            // Unlike SHOP_LUCKY, which passes its item, this enters the same model with an empty
            // parameter.
            ModelManager::GetRequired<DrawCardModel>()->Enter(std::any());
            break;
        // A different enumerator from ALBUM above, despite the name; the two lead to different
        // views.
        case InnerLinkType::Album:
            InnerLinkTargetsShowView("UICompany_Album_CharacterList");
            break;
        case InnerLinkType::SpecialList:
            InnerLinkTargetsShowView("UICharge_SpecialList");
            break;
        case InnerLinkType::ACTIVITY_MAIN:
            InnerLinkTargetsShowView("uievent_main", item);
            break;
        case InnerLinkType::UICafe_HangUp:
            ModelManager::GetRequired<Cafe_HangUpModel>()->Enter(item);
            break;
        default:
            Log::LogError("unsupport inner link type : " + std::to_string(item->LinkType));
            break;
    }
}

}  // namespace client
