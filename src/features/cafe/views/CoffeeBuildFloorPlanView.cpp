/*
 * Drives the floor plan menu, from collecting its nodes to jumping to a chosen camera lens.
 * InitAsset looks up the nodes, subscribes to page changes and registers the clicks; after that a
 * page change rewrites the floor text, and a camera click goes through name parsing and a lock
 * check to the scene view. A successful jump closes the menu by the same path as the back button.
 * The page subscription is tied to scrollId and mSelf, so both must be kept in step with the
 * scroll component.
 */
#include "features/cafe/views/CoffeeBuildFloorPlanView.h"

#include <memory>
#include <sstream>
#include <string>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleBaseBuild.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "features/cafe/views/CoffeeBuildMainView.h"
#include "features/cafe/views/CoffeeBuildSceneView.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "features/stage/ScrollRectMove.h"

namespace client {

namespace {

void ShowFloorNode(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// The parts of the name between "_", empty ones dropped.
std::vector<std::string> SplitName(const std::string& name) {
    // Because empty parts are dropped, "Camera__12" gives "Camera" and "12" just as "Camera_12"
    // does, while "_12" gives the single part "12".
    std::vector<std::string> parts;
    std::stringstream in(name);
    for (std::string part; std::getline(in, part, '_');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// A lens id in decimal; false for anything else.
bool ParseId(const std::string& text, uint32_t& id) {
    // Ten digits are enough for the largest uint32_t, 4294967295, and keep the sum far below the
    // uint64_t limit, so the loop cannot overflow.
    if (text.empty() || text.size() > 10) return false;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    // Ten digits can still be too large: "4294967296" passes the length check and is refused here.
    // The caller's id is written only on success.
    if (value > UINT32_MAX) return false;
    id = static_cast<uint32_t>(value);
    return true;
}

}  // namespace

// mSelf is built in the initializer list because InitAsset, called from the body, hands a weak
// copy of it to the scroll listener.
CoffeeBuildFloorPlanView::CoffeeBuildFloorPlanView(engine::GameObject* parentObject, UICoffeeBuild* root, int32_t id)
    : CoffeeBuildBaseView(parentObject, id), uICoffeeBuild(root), mSelf(std::make_shared<CoffeeBuildFloorPlanView*>(this)) {
    InitAsset();
    HOTFIX_CTOR(CoffeeBuildFloorPlanView, 0, parentObject, root, id);
}

// Clearing the shared slot makes a listener that still manages to lock it see null instead of a
// destroyed view.
CoffeeBuildFloorPlanView::~CoffeeBuildFloorPlanView() { *mSelf = nullptr; }

// Looks below the view's parent node and returns null when either the parent or the named child is
// missing, so callers test the result.
engine::GameObject* CoffeeBuildFloorPlanView::Find(const char* name) {
    HOTFIX_FN(CoffeeBuildFloorPlanView, Find, 0, name);
    engine::Transform* found = parent ? FindChildTransform(parent->transform(), name) : nullptr;
    return found ? found->gameObject() : nullptr;
}

void CoffeeBuildFloorPlanView::InitAsset() {
    HOTFIX_VOID(CoffeeBuildFloorPlanView, InitAsset, 0);
    floorTitleText = Find(FloorTitleText);
    floorText = Find(FloorText);
    buttonLeft = Find(ButtonLeft);
    buttonRight = Find(ButtonRight);
    map = Find(Map);
    // The id belongs to the component currently held, so the old subscription has to go before
    // scrollRectMove is replaced; otherwise a repeated call would leave two listeners.
    if (scrollRectMove && scrollId != 0) scrollRectMove->currentIndexChange.Remove(scrollId);
    scrollId = 0;
    scrollRectMove = map ? map->GetComponent<ScrollRectMove>() : nullptr;
    if (scrollRectMove) {
        // The listener holds only a weak reference, so the subscription does not keep the slot
        // alive, and it checks both the lock and the pointer inside.
        std::weak_ptr<CoffeeBuildFloorPlanView*> self = mSelf;
        scrollId = scrollRectMove->currentIndexChange.Add([self](int index) {
            if (auto view = self.lock(); view && *view) (*view)->OnScrollRectMove(index);
        });
    }
    content = Find(Content);
    floorList.clear();
    cameraList.clear();
    if (content) {
        auto onCamera = DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildFloorPlanView::OnCameraButtonClick);
        // The layout is read by depth: direct children of the content node are floors, and the
        // direct children of each floor are taken as camera buttons, whatever their names. Names
        // matter only on click.
        for (int32_t i = 0; i < content->transform()->childCount(); ++i) {
            engine::GameObject* floor = content->transform()->GetChild(i)->gameObject();
            floorList.emplace_back(floor);
            for (int32_t j = 0; j < floor->transform()->childCount(); ++j) {
                engine::GameObject* button = floor->transform()->GetChild(j)->gameObject();
                cameraList.emplace_back(button);
                RegisterButtonClick(button, onCamera, true);
            }
        }
    }
    buttonBack = Find(ButtonBack);
    if (buttonBack)
        RegisterButtonClick(buttonBack.get(), DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildFloorPlanView::OnButtonBackClick),
                            true);
}

void CoffeeBuildFloorPlanView::OnScrollRectMove(int32_t index) {
    HOTFIX_VOID(CoffeeBuildFloorPlanView, OnScrollRectMove, 0, index);
    if (floorText) SetItemText(floorText.get(), std::to_string(index));
}

// Takes the lens id from the second part of the button's name, so "Camera_12" leads to lens 12.
// The first part is not compared with anything, and a name without a valid number is ignored.
void CoffeeBuildFloorPlanView::OnCameraButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildFloorPlanView, OnCameraButtonClick, 0, go);
    if (!go) return;
    const std::vector<std::string> parts = SplitName(go->name());
    uint32_t lensId = 0;
    if (parts.size() < 2 || !ParseId(parts[1], lensId)) return;
    auto baseBuild = ModelManager::GetRequired<CoffeeBuildModule>()->GetModuleComponent<CoffeeBuildModuleBaseBuild>();
    // A missing build component counts as locked. The debug flag lets the jump through in either
    // case.
    const bool locked = !baseBuild || baseBuild->IsCameraLocked(lensId);
    if (locked && !CoffeeBuildConfig::IsDebug) {
        Log::LogWarning("------------Locked-------------");
        return;
    }
    if (CoffeeBuildSceneView* scene = uICoffeeBuild ? uICoffeeBuild->GetCoffeeBuildSceneView() : nullptr)
        scene->SetCameraShow(lensId);
    // Closes the menu even when there was no scene view to move.
    OnButtonBackClick(nullptr);
}

void CoffeeBuildFloorPlanView::OnButtonBackClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildFloorPlanView, OnButtonBackClick, 0, go);
    if (uICoffeeBuild) uICoffeeBuild->SetAllMenuToggleOff();
    SetActive(false);
}

// The income and popularity nodes of the main bar are shown exactly when this view is not, so they
// come back when the plan closes.
void CoffeeBuildFloorPlanView::OnSelfVisible(bool isActive) {
    HOTFIX_VOID(CoffeeBuildFloorPlanView, OnSelfVisible, 0, isActive);
    GameActor::OnSelfVisible(isActive);
    if (CoffeeBuildMainView* bar = uICoffeeBuild ? uICoffeeBuild->GetCoffeeBuildMainView() : nullptr) {
        ShowFloorNode(bar->GetMainIncomeNode(), !isActive);
        ShowFloorNode(bar->GetPopularNode(), !isActive);
    }
}

void CoffeeBuildFloorPlanView::Destory() {
    HOTFIX_VOID(CoffeeBuildFloorPlanView, Destory, 0);
    if (scrollRectMove && scrollId != 0) scrollRectMove->currentIndexChange.Remove(scrollId);
    // Zero marks the subscription as removed, so a second call skips the removal.
    scrollId = 0;
    CoffeeBuildBaseView::Destory();
}

HOTFIX_EXPOSE(CoffeeBuildFloorPlanView, BaseProxy_OnSelfVisible, BaseProxy_Destory, floorTitleText, floorText, map, content,
              floorList, cameraList, buttonLeft, buttonRight, buttonBack, Find);

}  // namespace client
