/*
 * Fills a dialog with the figures behind the visit bonus. Awake binds the four text nodes and Init
 * calls SetData, which takes three percentages from CoffeeBuildModuleVisit and builds the last
 * text from the global values and the limited card table. Figures are read only when SetData runs,
 * so an event that starts or ends while the dialog is open doesn't change the text by itself.
 */
#include "features/cafe/views/CoffeeBuildPlayerRewardDes.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/GuestTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "features/cafe/model/CafeText.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleVisit.h"
#include "ui/widgets/GameActor.h"

namespace client {

namespace {

constexpr uint32_t kRewardDesQuality4Bonus = 174;
constexpr uint32_t kRewardDesQuality5Bonus = 175;

// Gives an empty string when there is no TextManager, so callers can use the result unchecked.
std::string Localized(uint32_t id) {
    TextManager* texts = TextManager::GetInstance();
    return texts ? texts->GetLocalizationString(id, true) : std::string();
}

}  // namespace

CoffeeBuildPlayerRewardDes::CoffeeBuildPlayerRewardDes() { HOTFIX_CTOR(CoffeeBuildPlayerRewardDes, 0); }

void CoffeeBuildPlayerRewardDes::Awake() {
    HOTFIX_VOID(CoffeeBuildPlayerRewardDes, Awake, 0);
    UIDialog::Awake();
    bgCollider = GetItem("BgCollider");
    engine::Ref<engine::GameObject>* lines[] = {&visitValueText1, &visitValueText2, &visitValueText3, &visitValueText4};
    // The text nodes share one name, so each is found inside its numbered parent: i = 0 fills
    // visitValueText1 from "ItemNode_1", i = 3 fills visitValueText4 from "ItemNode_4".
    for (int i = 0; i < 4; ++i) *lines[i] = FindChildObject(GetItem("ItemNode_" + std::to_string(i + 1)), "VisitValueText");
    if (bgCollider)
        RegisterButtonClick(bgCollider.get(), DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildPlayerRewardDes::OnButtonClick));
}

void CoffeeBuildPlayerRewardDes::Init(std::any param) {
    HOTFIX_VOID(CoffeeBuildPlayerRewardDes, Init, 0, param);
    UIDialog::Init(param);
    SetData();
}

void CoffeeBuildPlayerRewardDes::SetData() {
    HOTFIX_VOID(CoffeeBuildPlayerRewardDes, SetData, 0);
    auto visit = ModelManager::GetRequired<CoffeeBuildModule>()->GetModuleComponent<CoffeeBuildModuleVisit>();
    if (!visit) return;
    auto line = [](uint32_t textId, std::vector<float> values) {
        std::vector<std::string> args;
        for (float v : values) args.push_back(cafetext::Single(v));
        return cafetext::Format(Localized(textId), args);
    };
    // The visit component gives fractions, so 0.25 is passed on as 25.
    if (visitValueText1) SetItemText(visitValueText1.get(), line(kTextTotal, {visit->GetTotalVisitAddPercent() * 100.0f}));
    if (visitValueText2) SetItemText(visitValueText2.get(), line(kTextBase, {visit->GetBaseVisitAddPercent() * 100.0f}));
    if (visitValueText3) SetItemText(visitValueText3.get(), line(kTextExtra, {visit->GetExtraVisitAddPercent() * 100.0f}));
    if (!visitValueText4) return;
    TemplateManager* tables = TemplateManager::GetInstance();
    // The global values are whole thousandths: 150 becomes 0.15 and then 15. The cast to float
    // comes before the division, as integer division would turn 150 / 1000 into 0.
    auto percent = [tables](uint32_t globalId) {
        return static_cast<float>(tables->GetGlobalValueUint(globalId)) / 1000.0f * 100.0f;
    };
    std::string text = line(kTextQualities, {percent(kRewardDesQuality4Bonus), percent(kRewardDesQuality5Bonus)});
    // Event lines count from 2, and the number rises only for rows whose timer is valid, so
    // skipped rows leave no gap: of three rows with the middle one expired, the others get 2 and
    // 3.
    int number = 2;
    for (const auto& [id, row] : tables->GetSocialLimitCardDic()) {
        if (!row || !TimeUtil::IsTimerValid(row->timer_id)) continue;
        text += "\n" + std::to_string(number++) + "." + Localized(row->txt_desc);
    }
    SetItemText(visitValueText4.get(), text);
}

void CoffeeBuildPlayerRewardDes::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildPlayerRewardDes, OnButtonClick, 0, go);
    if (go && go == bgCollider.get()) ModelManager::GetRequired<CoffeeBuildModule>()->CloseCoffeeBuildPlayerRewardDes();
}

HOTFIX_EXPOSE(CoffeeBuildPlayerRewardDes, BaseProxy_Awake, BaseProxy_Init);

}  // namespace client
