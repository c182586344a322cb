/*
 * Shows one link as a row and follows it when its button is pressed. Awake finds the row's nodes,
 * so it has to run before Init, which stores the link, writes its title and chooses between the
 * button and the note for an invalid link. The title is worked out from the link's type, with the
 * parameter used as a table id where the type calls for one. A press goes to OnGO, which closes
 * the list and leaves the jump to InnerLinkModel.
 */
#include "features/player/InnerLinkItemCell.h"

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/ActivityTables.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/RankingTables.h"
#include "config/tables/rows/StageTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/ui/Button.h"
#include "features/player/InnerLinkModel.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {
// The tales book's row: without a title of its own a player cannot tell where its go leads.
constexpr uint32_t kTalesLinkTitle = 38104;

std::string InnerLinkItemText(uint32_t key) { return TextManager::GetInstance()->GetLocalizationString(key, true); }

// The text of `key` with every "{0}" replaced by the value.
std::string InnerLinkItemText(uint32_t key, const std::string& value) {
    std::string format = InnerLinkItemText(key);
    // The search goes on behind the inserted value, so a value that itself contains "{0}" cannot
    // keep the loop running. With "{0}-{0}" and "ab" the first pass gives "ab-{0}", and the search
    // resumes at 2 and finds the second mark at 3.
    for (size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + value.size()))
        format.replace(at, 3, value);
    return format;
}
}  // namespace

InnerLinkItemCell::InnerLinkItemCell() { HOTFIX_CTOR(InnerLinkItemCell, 0); }

void InnerLinkItemCell::Awake() {
    HOTFIX_VOID(InnerLinkItemCell, Awake, 0);
    mTitle = Global::GetComponent<engine::Text>(gameObject(), "text_link_title");
    // The button may sit on the row itself or on a child; the row's own one is preferred. What is
    // kept is its game object, which Init switches on and off.
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button) button = gameObject()->GetComponentInChildren<engine::Button>(true);
    mBtn = button ? button->gameObject() : nullptr;
    // The note is optional, so it is looked up with the variant that logs no error.
    mInvalid = Global::GetGameObjectNoErrorLog(gameObject(), "text_link_invalid");
}

void InnerLinkItemCell::Init(std::shared_ptr<InnerLinkAtomItem> data, std::any winData) {
    HOTFIX_VOID(InnerLinkItemCell, Init, 0, data, winData);
    mData = data;
    // Without a link only the title is emptied; button and note keep their state, and a press ends
    // in OnGO's check.
    if (!mData) {
        SetTitleText("");
        return;
    }
    SetTitleText(StringValue());
    SetActive(mInvalid.get(), !mData->IsValid);
    SetActive(mBtn.get(), mData->IsValid);
    if (engine::IsAlive(mBtn.get()))
        Global::RegisterButtonClick(mBtn.get(), DelegateUtils::GameObjectDelegate::Method(this, &InnerLinkItemCell::OnGO),
                                    true);
}

void InnerLinkItemCell::SetTitleText(const std::string& value) {
    HOTFIX_VOID(InnerLinkItemCell, SetTitleText, 0, value);
    if (engine::IsAlive(mTitle.get())) mTitle->SetText(value);
}

// The meaning of the parameter depends on the type: a battle, chapter, ranking group, activity or
// person id, or just zero against non-zero for SHOP_LUCKY. Types that need no parameter ignore it.
std::string InnerLinkItemCell::StringValue() {
    HOTFIX_FN(InnerLinkItemCell, StringValue, 0);
    if (!mData) return "";
    const uint32_t param = mData->Param;
    auto* tables = TemplateManager::GetInstance();
    switch (static_cast<InnerLinkType>(mData->LinkType)) {
        case InnerLinkType::BATTLE_MAIN: {
            // Parameter 0 means no particular battle and takes the general title. An id without a
            // row falls back to the same title, with a warning in the log.
            if (param == 0) return InnerLinkItemText(201);
            if (const auto* battle = tables->GetBattleById(param)) return InnerLinkItemText(202, InnerLinkItemText(battle->txt_language_list));
            Log::LogWarning("InnerLink: can not find the battle by id=" + std::to_string(param));
            return InnerLinkItemText(201);
        }
        case InnerLinkType::BATTLE_PERSONAL: return InnerLinkItemText(203);
        case InnerLinkType::SHOP_LUCKY: return InnerLinkItemText(param == 0 ? 204 : 205);
        case InnerLinkType::SHOP_TOKEN: return InnerLinkItemText(206);
        case InnerLinkType::SHOP_YUANBAO: return InnerLinkItemText(207);
        case InnerLinkType::SHOP_MARKET: return InnerLinkItemText(208);
        case InnerLinkType::COFFEE_SHOP: return InnerLinkItemText(209);
        case InnerLinkType::ACCOMPANY: return InnerLinkItemText(210);
        case InnerLinkType::CARDBAG: return InnerLinkItemText(211);
        case InnerLinkType::TASK_DAILY: return InnerLinkItemText(212);
        case InnerLinkType::TASK_ACHIEVEMENT: return InnerLinkItemText(213);
        case InnerLinkType::WEIBO: return InnerLinkItemText(214);
        case InnerLinkType::ALBUM: {
            // Parameter 0 gives the plain album title. Otherwise the person's name is put before
            // it, or the bare number if the person has no row: 7 would read "7" followed by text
            // 215.
            if (param == 0) return InnerLinkItemText(215);
            const auto* people = tables->GetPeople(param);
            return (people ? InnerLinkItemText(people->txt_name) : std::to_string(param)) + InnerLinkItemText(215);
        }
        case InnerLinkType::FACETIME: return InnerLinkItemText(242);
        case InnerLinkType::IMESSAGE: return InnerLinkItemText(223);
        case InnerLinkType::MAKEUP: return InnerLinkItemText(224);
        case InnerLinkType::BATTLE_SCEID: {
            // A chapter without a row gives an empty title and no log entry; the ranking group and
            // activity cases below do the same.
            const auto* chapter = tables->GetCHAPTERById(param);
            return chapter ? InnerLinkItemText(155, InnerLinkItemText(chapter->txt_scenario_title)) : "";
        }
        case InnerLinkType::BONUS_SHOP: return InnerLinkItemText(323);
        case InnerLinkType::BONUS_RANK: {
            const auto* group = tables->GetRANKING_GROUPById(param);
            return group ? InnerLinkItemText(324, InnerLinkItemText(group->txt_ranking_name)) : "";
        }
        case InnerLinkType::ACTIVITY_ByACTIVITYID: {
            const auto* activity = tables->GetACTIVITY(param);
            return activity ? InnerLinkItemText(activity->txt_type_name) : "";
        }
        case InnerLinkType::SHOP_ORNAMENT: return InnerLinkItemText(631);
        case InnerLinkType::Tales: return InnerLinkItemText(kTalesLinkTitle);
        // NONE and types without a case get an empty title, so a new link type needs a case here
        // to be named in the list.
        default: return "";
    }
}

void InnerLinkItemCell::SetActive(engine::GameObject* obj, bool active) {
    HOTFIX_VOID(InnerLinkItemCell, SetActive, 0, obj, active);
    if (engine::IsAlive(obj)) obj->SetActive(active);
}

void InnerLinkItemCell::OnGO(engine::GameObject* obj) {
    HOTFIX_VOID(InnerLinkItemCell, OnGO, 0, obj);
    // Tested again at the press, because the link is shared and its IsValid can change after Init
    // chose what to show.
    if (!mData || !mData->IsValid) {
        Log::LogError("can not jump to the path");
        return;
    }
    // Closed first: a link that fails its test leaves the player on the screen below the list.
    UIManager::GetInstance()->Close(InnerLinkModel::LINK_VIEW);
    ModelManager::GetRequired<InnerLinkModel>()->TryJumpTo(mData);
}

// With the link dropped, StringValue gives an empty text and OnGO only logs.
void InnerLinkItemCell::Destroy() {
    HOTFIX_VOID(InnerLinkItemCell, Destroy, 0);
    mData = nullptr;
    mTitle = nullptr;
    mBtn = nullptr;
}

}  // namespace client
