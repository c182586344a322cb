/*
 * Builds a list of toggles by cloning a prototype, then reports the chosen ids. Init reads the
 * parameter, replaces the toggles of an earlier Init, sets their starting state and calls Register
 * for the two buttons; OnButtonConfirm later walks the same lists. mToggleList and mToggleIds run
 * in parallel, so index i in one belongs to index i in the other.
 */
#include "features/makeup/MakeUpFilterView.h"

#include <string>

#include "config/TextManager.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/GameActor.h"
#include "ui/widgets/TextLocalize.h"

namespace client {

MakeUpFilterView::MakeUpFilterView() { HOTFIX_CTOR(MakeUpFilterView, 0); }

void MakeUpFilterView::Init(std::any param) {
    HOTFIX_VOID(MakeUpFilterView, Init, 0, param);
    UIDialog::Init(param);
    UIFilterRoot = engine::Ref<engine::GameObject>(gameObject());
    ToggleGroup = engine::Ref<engine::GameObject>(GetItem("Toggle"));
    ToggleProto = engine::Ref<engine::GameObject>(GetItem("Toggle_Proto"));
    ButtonBack = engine::Ref<engine::GameObject>(GetItem("Back"));
    ButtonConfirm = engine::Ref<engine::GameObject>(GetItem("ButtonOK"));
    // Both accepted shapes end up in mParam: a shared pointer is shared with the caller, a plain
    // struct is copied. A shared pointer that is itself null is caught by the check below.
    if (const auto* shared = std::any_cast<std::shared_ptr<FilterViewInitParam>>(&param)) mParam = *shared;
    else if (const auto* plain = std::any_cast<FilterViewInitParam>(&param)) mParam = std::make_shared<FilterViewInitParam>(*plain);
    else mParam.reset();
    if (!mParam) {
        Log::LogError("$$$ FilterView:null init param");
        return;
    }
    // A repeated Init would otherwise add its toggles after the old ones, so the earlier clones
    // are destroyed and both lists emptied first.
    for (engine::Toggle* toggle : mToggleList)
        if (toggle) engine::Destroy(toggle->gameObject());
    mToggleList.clear();
    mToggleIds.clear();
    std::vector<bool> initial;
    engine::ToggleGroup* group = ToggleGroup ? ToggleGroup->GetComponent<engine::ToggleGroup>() : nullptr;
    auto addToggle = [&](uint32_t id, const std::string* literal, uint32_t languageID, bool colourful,
                         engine::Color32 colour, bool selected) {
        if (!ToggleProto) return;
        engine::Transform* parent = ToggleProto->transform()->parent();
        // Clones go under the prototype's own parent, so they stand beside it in the same
        // container.
        engine::GameObject* clone = InstantiateGameObject(ToggleProto.get(), parent);
        if (!clone) return;
        clone->transform()->SetParent(parent, false);
        clone->SetActive(true);
        if (engine::GameObject* label = FindChildObject(clone, "Label")) {
            if (literal) {
                // A literal text removes the label's TextLocalize component before it is set; a
                // text looked up by language id leaves that component in place.
                if (auto* localize = label->GetComponent<TextLocalize>()) engine::Destroy(localize);
                SetItemText(label, *literal);
            } else {
                SetItemText(label, TextManager::GetInstance()->GetLocalizationString(languageID, true));
            }
        }
        auto* toggle = clone->GetComponent<engine::Toggle>();
        // Only a single-choice filter joins the toggles to the group; with isMultiToggle each one
        // switches alone.
        if (toggle && !mParam->isMultiToggle && group) toggle->SetGroup(group);
        if (colourful)
            if (engine::GameObject* image = FindChildObject(clone, "image_toggle"))
                if (auto* graphic = image->GetComponent<engine::Graphic>()) graphic->SetColor(colour.ToColor());
        // A clone without a Toggle component is stored as null, which keeps the three lists
        // aligned; later loops skip it.
        mToggleList.push_back(toggle);
        mToggleIds.push_back(id);
        initial.push_back(selected);
    };
    // isLanguageID alone picks the source: when it is set and nodeList is missing, nodestringList
    // is not tried and no toggle is made.
    if (mParam->isLanguageID) {
        if (mParam->nodeList)
            for (const auto& node : *mParam->nodeList)
                addToggle(node.id, nullptr, node.languageID, node.isColorful, node.col, node.InitialSelected);
    } else if (mParam->nodestringList) {
        for (const auto& node : *mParam->nodestringList)
            addToggle(node.id, &node.str, 0, node.isColorful, node.col, node.InitialSelected);
    }
    // Starting states are set after all toggles exist and have joined their group, and without
    // notification, so building the list does not look like a player's choice.
    for (size_t i = 0; i < mToggleList.size(); ++i)
        if (mToggleList[i]) mToggleList[i]->SetIsOnWithoutNotify(initial[i]);
    Register();
}

void MakeUpFilterView::Register() {
    HOTFIX_VOID(MakeUpFilterView, Register, 0);
    if (ButtonConfirm)
        RegisterButtonClick(ButtonConfirm.get(), DelegateUtils::GameObjectDelegate::Method(this, &MakeUpFilterView::OnButtonConfirm));
    if (ButtonBack)
        RegisterButtonClick(ButtonBack.get(), DelegateUtils::GameObjectDelegate::Method(this, &MakeUpFilterView::OnButtonBack));
}

void MakeUpFilterView::OnButtonConfirm(engine::GameObject* go) {
    HOTFIX_VOID(MakeUpFilterView, OnButtonConfirm, 0, go);
    // Cleared first, so a second confirmation does not repeat the ids of the one before.
    outList.clear();
    for (size_t i = 0; i < mToggleList.size(); ++i)
        if (mToggleList[i] && mToggleList[i]->isOn()) outList.push_back(mToggleIds[i]);
    // The callback gets its own copy of the ids as a std::vector<uint32_t>, empty when no toggle
    // is on, and is called before the view is closed.
    if (mParam && mParam->selectCallBack) Global::SafelyInvoke(mParam->selectCallBack, std::any(outList));
    UIManager::GetInstance()->Close(VIEW_NAME);
}

void MakeUpFilterView::OnButtonBack(engine::GameObject* go) {
    HOTFIX_VOID(MakeUpFilterView, OnButtonBack, 0, go);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

const std::vector<engine::Toggle*>& MakeUpFilterView::Toggles() const {
    HOTFIX_FN(MakeUpFilterView, Toggles, 0);
    return mToggleList;
}

HOTFIX_EXPOSE(MakeUpFilterView, BaseProxy_Init);

}  // namespace client
