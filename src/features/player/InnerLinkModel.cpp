/*
 * Turns link text into InnerLinkAtomItem objects and sends single links on their way. Path text
 * goes through InnerLinkAtomItem::Parse, either just to learn whether it holds a link or to build
 * the sorted list that the link view shows. A jump runs through TryJumpTo, which asks CheckParam
 * first and then hands the link to sJumpToHook; the check and the jump are both static hooks, so
 * no target screen is named here. Text from a web page is held back by game and network state,
 * reduced to its numbers, and then takes the same TryJumpTo route.
 */
#include "features/player/InnerLinkModel.h"

#include <utility>

#include "core/GameStateManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Strings.h"
#include "net/NetManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace client {

namespace {
// Every member, in increasing order, for the developer console.
constexpr InnerLinkType kInnerLinkAllTypes[] = {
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

void InnerLinkModelShowView(const std::string& name, std::any param = {}) { UIManager::GetInstance()->Show(name, std::move(param)); }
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
    // The view gets the raw path, not the parsed links, and parses it again itself.
    // InnerLinkUIView::Init casts the parameter to std::string, so passing another type here would
    // open an empty list.
    if (HasPathDropFrom(configPath)) InnerLinkModelShowView(LINK_VIEW, configPath);
}

std::optional<std::vector<std::shared_ptr<InnerLinkAtomItem>>> InnerLinkModel::GetInnerLinkDatas(
    const std::string& path) {
    HOTFIX_FN(InnerLinkModel, GetInnerLinkDatas, 0, path);
    // A blank path gives nullopt, while text that parses to no link gives an empty vector. Callers
    // have to handle both.
    if (strings::TrimView(path).empty()) return std::nullopt;
    std::vector<std::shared_ptr<InnerLinkAtomItem>> valid;
    std::vector<std::shared_ptr<InnerLinkAtomItem>> invalid;
    for (auto& link : InnerLinkAtomItem::Parse(path)) {
        // The status must be set before IsValid is read on the next line. Two lists keep the
        // path's order within the valid and the invalid group.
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

bool InnerLinkModel::CheckParam(std::shared_ptr<InnerLinkAtomItem> item) {
    HOTFIX_FN(InnerLinkModel, CheckParam, 0, item);
    if (!item) return false;
    return sCheckParamHook(std::move(item));
}

void InnerLinkModel::TryJumpTo(std::shared_ptr<InnerLinkAtomItem> item) {
    HOTFIX_VOID(InnerLinkModel, TryJumpTo, 0, item);
    // CheckParam takes its own copy of the pointer, so item still holds the link for the move into
    // the jump hook. A refused link ends here without a jump.
    if (!item || !CheckParam(item)) return;
    sJumpToHook(std::move(item));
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
    // inRun remembers whether the previous character was a digit, so a comma is written once,
    // where a run ends. "type=14&id=3" becomes "14,3,": the '&' closes 14, and the check after the
    // loop closes the 3 that ends the text. Signs and points are not kept, so "1.5" becomes
    // "1,5,".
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
    for (InnerLinkType type : kInnerLinkAllTypes) {
        // Semicolons part the links and a comma parts type from parameter, so the text runs
        // "0;1;2;" and so on, with "14;14,2;14,3;" up to "14,7;" at ALBUM. The separate member
        // Album (25) gets no parameters.
        path += std::to_string(static_cast<int32_t>(type)) + ";";
        if (type == InnerLinkType::ALBUM)
            for (uint32_t people = 2; people <= 7; ++people) path += "14," + std::to_string(people) + ";";
    }
    TryShowInnerLinkView(path);
}

HOTFIX_EXPOSE(InnerLinkModel, BaseProxy_Reset);

}  // namespace client
