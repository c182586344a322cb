#include "features/player/InnerLinkModel.h"

#include <utility>

#include "config/TextManager.h"
#include "core/GameStateManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Strings.h"
#include "core/global/TextConst.h"
#include "features/activity/AchievementModel.h"
#include "features/activity/ActivitySingleSystem_RootUIView.h"
#include "features/activity/ActivitySystemModel.h"
#include "features/blog/BlogModel.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/Cafe_HangUpModel.h"
#include "features/dating/AccompanyModule.h"
#include "features/drawcard/DrawCardModel.h"
#include "features/lobbystate/ModuleOpenModel.h"
#include "features/makeup/MakeUpModel.h"
#include "features/shop/ShopModel.h"
#include "features/social/RankMsgProxy.h"
#include "features/stage/TollgateModel.h"
#include "net/MsgProxyManager.h"
#include "net/NetManager.h"
#include "ui/MsgBoxOkView.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {
constexpr uint32_t kDrawCardModule = 10;
constexpr uint32_t kCafeIdleModule = 11;
constexpr uint32_t kOkButtonText = 49;

// Every member, in increasing order, for the developer console.
constexpr InnerLinkType kAllTypes[] = {
    InnerLinkType::NONE,          InnerLinkType::BATTLE_MAIN,      InnerLinkType::BATTLE_PERSONAL,
    InnerLinkType::SHOP_LUCKY,    InnerLinkType::SHOP_TOKEN,       InnerLinkType::SHOP_YUANBAO,
    InnerLinkType::SHOP_MARKET,   InnerLinkType::COFFEE_SHOP,      InnerLinkType::ACCOMPANY,
    InnerLinkType::CARDBAG,       InnerLinkType::TASK_DAILY,       InnerLinkType::TASK_ACHIEVEMENT,
    InnerLinkType::WEIBO,         InnerLinkType::ALBUM,            InnerLinkType::FACETIME,
    InnerLinkType::IMESSAGE,      InnerLinkType::MAKEUP,           InnerLinkType::BATTLE_SCEID,
    InnerLinkType::BONUS_SHOP,    InnerLinkType::BONUS_RANK,       InnerLinkType::ACTIVITY_ByACTIVITYID,
    InnerLinkType::SHOP_ORNAMENT, InnerLinkType::Tales,            InnerLinkType::DrawCard,
    InnerLinkType::Album,         InnerLinkType::SpecialList,      InnerLinkType::ACTIVITY_MAIN,
    InnerLinkType::UICafe_HangUp,
};

void ShowView(const std::string& name, std::any param = {}) { UIManager::GetInstance()->Show(name, std::move(param)); }
}  // namespace

InnerLinkModel::InnerLinkModel() { HOTFIX_CTOR(InnerLinkModel, 0); }

void InnerLinkModel::Reset() {
    HOTFIX_VOID(InnerLinkModel, Reset, 0);
    IModel::Reset();
}

bool InnerLinkModel::HasPathDropFrom(const std::string& path) {
    HOTFIX_FN(InnerLinkModel, HasPathDropFrom, 0, path);
    return !InnerLinkAtomItem::Parse(path).empty();
}

void InnerLinkModel::TryShowInnerLinkView(const std::string& configPath) {
    HOTFIX_VOID(InnerLinkModel, TryShowInnerLinkView, 0, configPath);
    if (HasPathDropFrom(configPath)) ShowView(LINK_VIEW, configPath);
}

std::optional<std::vector<std::shared_ptr<InnerLinkAtomItem>>> InnerLinkModel::GetInnerLinkDatas(
    const std::string& path) {
    HOTFIX_FN(InnerLinkModel, GetInnerLinkDatas, 0, path);
    if (strings::TrimView(path).empty()) return std::nullopt;
    std::vector<std::shared_ptr<InnerLinkAtomItem>> valid;
    std::vector<std::shared_ptr<InnerLinkAtomItem>> invalid;
    for (auto& link : InnerLinkAtomItem::Parse(path)) {
        SetInnerLinkAtomItemStatus(link);
        (link->IsValid ? valid : invalid).push_back(link);
    }
    valid.insert(valid.end(), invalid.begin(), invalid.end());
    return valid;
}

bool InnerLinkModel::SetInnerLinkAtomItemStatus(std::shared_ptr<InnerLinkAtomItem> item) {
    HOTFIX_FN(InnerLinkModel, SetInnerLinkAtomItemStatus, 0, item);
    if (!item) return false;
    item->IsValid = true;
    return true;
}

bool InnerLinkModel::Refuse(uint32_t textKey) {
    HOTFIX_STATIC_FN(InnerLinkModel, Refuse, 0, textKey);
    MsgBoxOkView::Show(TextManager::GetInstance()->GetLocalizationString(textKey, true), {}, true, kOkButtonText);
    return false;
}

bool InnerLinkModel::CheckStage(uint32_t tollgateId) {
    HOTFIX_FN(InnerLinkModel, CheckStage, 0, tollgateId);
    auto scenario = ModelManager::GetRequired<TollgateModel>()->GetTollgateDataRoot()->GetSingleScenarioDataByStageId(
        tollgateId);
    if (scenario && scenario->CheckEnterTollgateCondition(false)) return true;
    return Refuse(TextConst::InnerLink_Battle_StageNotOpen);
}

bool InnerLinkModel::CheckParam(std::shared_ptr<InnerLinkAtomItem> item) {
    HOTFIX_FN(InnerLinkModel, CheckParam, 0, item);
    if (!item) return false;
    const uint32_t param = item->Param;
    switch (static_cast<InnerLinkType>(item->LinkType)) {
        case InnerLinkType::BATTLE_MAIN:
            return param == 0 || CheckStage(param);
        case InnerLinkType::BATTLE_PERSONAL:
            return CheckStage(param);
        case InnerLinkType::SHOP_LUCKY:
            if (!ModelManager::GetRequired<ModuleOpenModel>()->IsModuleOpenWithTips(kDrawCardModule)) return false;
            return ModelManager::GetRequired<DrawCardModel>()->IsOpen(param) || Refuse(TextConst::InnerLink_DrawCard);
        case InnerLinkType::BATTLE_SCEID: {
            auto scenario = ModelManager::GetRequired<TollgateModel>()->GetTollgateDataRoot()->GetSingleScenarioData(param);
            if (scenario && scenario->CheckEnterTollgateCondition(false)) return true;
            return Refuse(TextConst::InnerLink_Battle_SCENotOpen);
        }
        case InnerLinkType::ACTIVITY_ByACTIVITYID:
            return param == 0 || ModelManager::GetRequired<ActivitySystemModel>()->IsValidActivity(param) ||
                   Refuse(TextConst::InnerLink_Activity);
        case InnerLinkType::UICafe_HangUp:
            return ModelManager::GetRequired<ModuleOpenModel>()->IsModuleOpenWithTips(kCafeIdleModule);
        default:
            return true;
    }
}

void InnerLinkModel::TryJumpTo(std::shared_ptr<InnerLinkAtomItem> item) {
    HOTFIX_VOID(InnerLinkModel, TryJumpTo, 0, item);
    if (!item || !CheckParam(item)) return;
    const uint32_t param = item->Param;
    switch (static_cast<InnerLinkType>(item->LinkType)) {
        case InnerLinkType::BATTLE_MAIN:
        case InnerLinkType::BATTLE_PERSONAL:
        case InnerLinkType::BATTLE_SCEID:
            ModelManager::GetRequired<TollgateModel>()->Enter(item);
            break;
        case InnerLinkType::SHOP_LUCKY:
            ModelManager::GetRequired<DrawCardModel>()->Enter(item);
            break;
        case InnerLinkType::SHOP_TOKEN:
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
            ShowView("uicard_inventory");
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
            if (param != 0)
                ShowView("album_photoset", param);
            else
                ShowView("album_character");
            break;
        case InnerLinkType::FACETIME:
            ShowView("uifacetime_recordList");
            break;
        case InnerLinkType::IMESSAGE:
            ShowView("uiimessage_recordlist");
            break;
        case InnerLinkType::MAKEUP:
            ModelManager::GetRequired<MakeUpModel>()->Enter(std::any(), false);
            break;
        case InnerLinkType::BONUS_SHOP:
            ShowView("uievent_pointsitemlist", item);
            break;
        case InnerLinkType::BONUS_RANK:
            MsgProxyManager::GetRequired<RankMsgProxy>()->SendPBRankInfoREQ(param);
            break;
        case InnerLinkType::ACTIVITY_ByACTIVITYID:
            ActivitySingleSystem_RootUIView::Show(param);
            break;
        case InnerLinkType::Tales:
            ShowView("UITales");
            break;
        case InnerLinkType::DrawCard:
            ModelManager::GetRequired<DrawCardModel>()->Enter(std::any());
            break;
        case InnerLinkType::Album:
            ShowView("UICompany_Album_CharacterList");
            break;
        case InnerLinkType::SpecialList:
            ShowView("UICharge_SpecialList");
            break;
        case InnerLinkType::ACTIVITY_MAIN:
            ShowView("uievent_main", item);
            break;
        case InnerLinkType::UICafe_HangUp:
            ModelManager::GetRequired<Cafe_HangUpModel>()->Enter(item);
            break;
        default:
            Log::LogError("unsupport inner link type : " + std::to_string(item->LinkType));
            break;
    }
}

bool InnerLinkModel::GameStateValid() {
    HOTFIX_FN(InnerLinkModel, GameStateValid, 0);
    const EGAMESTATE state = GameStateManager::GetInstance()->GetCurrentStateType();
    return state == EGAMESTATE::LOBBY || state == EGAMESTATE::TUTORIAL;
}

void InnerLinkModel::WebViewLinkJumpTo(const std::string& jumpParam) {
    HOTFIX_VOID(InnerLinkModel, WebViewLinkJumpTo, 0, jumpParam);
    if (!GameStateValid()) {
        Log::LogWarning("current state is invalid.");
        return;
    }
    NetManager* net = NetManager::GetInstance();
    if (!net || !net->IsRunning()) {
        Log::LogWarning("current net state is invalid.");
        return;
    }
    // Every run of digits, each followed by a comma: the first is the type, the second the parameter.
    std::string joined;
    bool inRun = false;
    for (char c : jumpParam) {
        const bool digit = c >= '0' && c <= '9';
        if (digit) joined += c;
        if (inRun && !digit) joined += ',';
        inRun = digit;
    }
    if (inRun) joined += ',';
    TryJumpTo(std::make_shared<InnerLinkAtomItem>(joined));
}

void InnerLinkModel::DebugTest() {
    HOTFIX_VOID(InnerLinkModel, DebugTest, 0);
    std::string path;
    for (InnerLinkType type : kAllTypes) {
        path += std::to_string(static_cast<int32_t>(type)) + ";";
        if (type == InnerLinkType::ALBUM)
            for (uint32_t people = 2; people <= 7; ++people) path += "14," + std::to_string(people) + ";";
    }
    TryShowInnerLinkView(path);
}

HOTFIX_EXPOSE(InnerLinkModel, BaseProxy_Reset);

}  // namespace client
