/*
 * Shows one ornament's details and, for a model, drives its turning. ShowOrnament fills the texts
 * and then loads a picture or asks for a model, which comes back through On3DModelArrived and
 * On3DModelLoaded; placing it starts the turning. Each timer tick turns the model and adds the
 * timer again, a press on the model stops this and the release resumes it. ornametTemplate tells
 * what is on show: OnOkClick clears it, which ends the ticks and makes late loads drop out.
 */
#include "features/cafe/views/CoffeeBuildOrnamentDetailView.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CafeSceneTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "engine/rendering/Camera.h"
#include "engine/input/EventData.h"
#include "engine/ui/RawImage.h"
#include "engine/scene/RectTransform.h"
#include "engine/rendering/RenderTexture.h"
#include "features/cafe/views/CoffeeBuildSceneView.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "features/cafe/views/CoffeeBuildReplacementView.h"
#include "ui/input/EventTriggerListener.h"
#include "ui/widgets/RenderTexturePool.h"

namespace client {

// The float 0.8f is really about 0.800000012, just above 0.8; one step towards zero gives about
// 0.79999995. A full turn takes about 450 ticks.
const float CoffeeBuildOrnamentDetailView::kTurnStep = std::nextafter(0.8f, 0.0f);

namespace {

std::string OrnamentDetailText(uint32_t id) {
    TextManager* texts = TextManager::GetInstance();
    return texts ? texts->GetLocalizationString(id, true) : std::string();
}

engine::GameObject* DetailAtPath(engine::GameObject* under, const std::string& path) {
    engine::Transform* t = under ? under->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void ShowDetailNode(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// Turns the object about its own axes.
void TurnLocal(engine::GameObject* go, float z) {
    if (!go) return;
    engine::Transform* t = go->transform();
    // The new turn has to stand on the right of the product to act in the object's own frame. On
    // the left it would turn about the parent's axes, and a tilted model would swing round instead
    // of spinning.
    t->SetLocalRotation(t->localRotation() * engine::Quaternion::Euler(0, 0, z));
}

}  // namespace

CoffeeBuildOrnamentDetailView::CoffeeBuildOrnamentDetailView(engine::GameObject* parentObject, UICoffeeBuild* root, int32_t id)
    : CoffeeBuildBaseView(parentObject, id), uiCoffeeBuild(root), mSelf(std::make_shared<CoffeeBuildOrnamentDetailView*>(this)) {
    // The callback holds only a weak pointer. The lock fails once mSelf is destroyed, and the null
    // test covers a callback that still holds the cell after the destructor has cleared it.
    std::weak_ptr<CoffeeBuildOrnamentDetailView*> self = mSelf;
    mTurnTimer = DelegateUtils::VoidDelegate([self] {
        if (auto view = self.lock(); view && *view) (*view)->OnTimerUpdate();
    });
    name = DetailAtPath(parentObject, "Bg/InfoNode/NameNode/CountValueText");
    luxury = DetailAtPath(parentObject, "Bg/InfoNode/LuxuryNode/CountValueText");
    desc = DetailAtPath(parentObject, "Bg/InfoNode/DescriptionNode/CountValueText");
    quality = DetailAtPath(parentObject, "Bg/InfoNode/QualityNode/StarNode");
    item2D = FindChildObject(parentObject, "Item");
    engine::GameObject* item3DObj = FindChildObject(parentObject, "Item3D");
    item3D = item3DObj ? item3DObj->GetComponent<engine::RawImage>() : nullptr;
    if (engine::GameObject* black = FindChildObject(parentObject, "BlackBg"))
        RegisterButtonClick(black, DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildOrnamentDetailView::OnOkClick), true);
    if (item3DObj) {
        // The press comes in through onDown, the release through the last handler of RegisterDrag.
        // Both are needed: the first stops the turning, the second starts it again.
        EventTriggerListener::GetEventTrigger(item3DObj)->onDown =
            DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildOrnamentDetailView::OnPress);
        using P = EventTriggerListener::PointerDelegate;
        RegisterDrag(item3DObj, P::Method(this, &CoffeeBuildOrnamentDetailView::OnDragStart),
                     P::Method(this, &CoffeeBuildOrnamentDetailView::OnDragMove),
                     P::Method(this, &CoffeeBuildOrnamentDetailView::OnDragEnd),
                     P::Method(this, &CoffeeBuildOrnamentDetailView::OnPressRelease));
    }
    CoffeeBuildSceneView* scene = root ? root->GetCoffeeBuildSceneView() : nullptr;
    camera3DTemp = scene ? scene->GetUIShowCamera() : nullptr;
    if (item3D) {
        auto* rect = dynamic_cast<engine::RectTransform*>(item3D->transform());
        const engine::Rect area = rect ? rect->rect() : engine::Rect{};
        // The texture takes the size the image has at construction, with fractions cut off: 512.7
        // by 300.2 becomes 512 by 300. A later change of layout does not resize it.
        rt3D = CoffeeBuildReplacementView::Create(static_cast<int>(area.width), static_cast<int>(area.height));
        item3D->SetTexture(rt3D);
    }
    HOTFIX_CTOR(CoffeeBuildOrnamentDetailView, 0, parentObject, root, id);
}

CoffeeBuildOrnamentDetailView::~CoffeeBuildOrnamentDetailView() {
    *mSelf = nullptr;
    // The timer manager keeps its own hold on the delegate, so a view destroyed in mid-turn takes
    // it out here.
    if (TimerManager* timers = TimerManager::GetInstance()) timers->RemoveTimer(mTurnTimer);
}

// The row is looked up before anything is touched, so an unknown id leaves the view, and whatever
// it was showing, as it was.
void CoffeeBuildOrnamentDetailView::ShowOrnament(uint32_t id) {
    HOTFIX_VOID(CoffeeBuildOrnamentDetailView, ShowOrnament, 0, id);
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::ORNAMENT* row = tables ? tables->GetOrnamentByID(id) : nullptr;
    if (!row) {
        Log::LogError("CoffeeBuildOrnamentDetailView.ShowOrnament: no ORNAMENT row " + std::to_string(id));
        return;
    }
    SetActive(true);
    // Set before the model is asked for, because On3DModelLoaded compares the ornament that
    // arrives with this row.
    ornametTemplate = row;
    if (name) SetItemText(name.get(), OrnamentDetailText(row->txt_name));
    if (desc) SetItemText(desc.get(), OrnamentDetailText(row->txt_desc));
    if (luxury) SetItemText(luxury.get(), std::to_string(row->luxury));
    if (quality) {
        uint32_t i = 0;
        // Lights the first stars in child order: with quality 3 and five stars, indexes 0, 1 and 2
        // go on, 3 and 4 go off. A quality above the number of children just lights them all.
        for (engine::Transform* star : quality->transform()->children()) star->gameObject()->SetActive(i++ < row->quality);
    }
    // The camera belongs to the scene view, so it is pointed at this view's texture at each
    // showing; Destory lets it go again.
    if (camera3DTemp) camera3DTemp->SetTargetTexture(rt3D);
    // Counted for pictures too, so that a picture also outdates a model still on its way. If
    // showing 4 asked for a model and showing 5 is a picture, the model arrives with 4, finds 5
    // and is dropped.
    const uint32_t ask = ++mModelAsked;
    // Both nodes go off first and one comes back below, so a show_type other than 1 or 2 leaves
    // just the texts.
    ShowDetailNode(item3D ? item3D->gameObject() : nullptr, false);
    ShowDetailNode(item2D.get(), false);
    if (row->show_type == 1) {
        ShowDetailNode(item3D ? item3D->gameObject() : nullptr, true);
        CoffeeBuildSceneView* scene = uiCoffeeBuild ? uiCoffeeBuild->GetCoffeeBuildSceneView() : nullptr;
        engine::GameObject* showRoot = scene ? scene->GetUIShowRoot() : nullptr;
        // Clears all children of the preview root and not only current3DobjIns, so anything else
        // left there does not appear beside the new model.
        if (showRoot)
            for (engine::Transform* child : showRoot->transform()->children()) engine::Destroy(child->gameObject());
        // With no current model IsSpinning is false, so a tick that falls due during the load ends
        // the timer chain instead of turning the old object.
        current3DobjIns.reset();
        // A row without a model is only logged: the view stays open with its texts and an emptied
        // preview.
        if (row->resource_id == 0) {
            Log::LogWarning("-----------无可用于显示的模型-------------ornament: " + std::to_string(id));
            return;
        }
        if (!uiCoffeeBuild) return;
        std::weak_ptr<CoffeeBuildOrnamentDetailView*> self = mSelf;
        engine::Ref<engine::GameObject> rootRef(showRoot);
        const int32_t asked = static_cast<int32_t>(row->resource_id);
        uiCoffeeBuild->LoadAssetAsync(
            asked,
            AssetLoader::LoadAssetCallback([self, ask, id, asked, rootRef](int32_t loadedId, engine::Object* asset, std::any) {
                // Only the answer for the resource asked for counts; the showing it belongs to is
                // checked in On3DModelArrived.
                if (loadedId != asked) return;
                if (auto view = self.lock(); view && *view) (*view)->On3DModelArrived(ask, id, asset, rootRef.get());
            }),
            engine::AssetKind::Any, std::any(showRoot));
    } else if (row->show_type == 2) {
        ShowDetailNode(item2D.get(), true);
        if (item2D) LoadAndSetImage(static_cast<int32_t>(row->icon), {}, item2D.get(), false);
    }
}

// Makes an instance of the loaded prefab, puts it under the preview root and sets the turning
// going. An asset that is not a game object is logged and leaves the preview empty.
void CoffeeBuildOrnamentDetailView::On3DModelLoaded(uint32_t ornamentId, engine::Object* asset, engine::GameObject* showRoot) {
    HOTFIX_VOID(CoffeeBuildOrnamentDetailView, On3DModelLoaded, 0, ornamentId, asset, showRoot);
    // A model that comes after the view closed or moved on to another ornament is not shown.
    if (!ornametTemplate || ornametTemplate->id != ornamentId || !uiCoffeeBuild) return;
    auto* prefab = dynamic_cast<engine::GameObject*>(asset);
    if (!prefab) {
        Log::LogError("CoffeeBuildOrnamentDetailView: no model for the ornament " + std::to_string(ornamentId));
        return;
    }
    engine::GameObject* model = uiCoffeeBuild->InstantiateGameObject(prefab, nullptr);
    if (!model) return;
    model->SetActive(true);
    if (showRoot) model->transform()->SetParent(showRoot->transform(), false);
    // Has to be set before SetIsDraging, whose DoAutoMove asks IsSpinning and would return at once
    // without a current model.
    current3DobjIns = model;
    SetIsDraging(false);
}

void CoffeeBuildOrnamentDetailView::On3DModelArrived(uint32_t ask, uint32_t ornamentId, engine::Object* asset, engine::GameObject* showRoot) {
    HOTFIX_VOID(CoffeeBuildOrnamentDetailView, On3DModelArrived, 0, ask, ornamentId, asset, showRoot);
    // A model asked for before the last showing (even of the same ornament) comes after the root
    // was cleared for that showing.
    if (ask != mModelAsked) return;
    // The ornament check in there is still needed: OnOkClick clears ornametTemplate without
    // raising mModelAsked, so a model that arrives after closing passes the count test and is
    // stopped by the missing row.
    On3DModelLoaded(ornamentId, asset, showRoot);
}

const tvrtemplate::ORNAMENT* CoffeeBuildOrnamentDetailView::GetOrnametTemplate() {
    HOTFIX_FN(CoffeeBuildOrnamentDetailView, GetOrnametTemplate, 0);
    return ornametTemplate;
}

engine::GameObject* CoffeeBuildOrnamentDetailView::GetCurrent3DObject() {
    HOTFIX_FN(CoffeeBuildOrnamentDetailView, GetCurrent3DObject, 0);
    return current3DobjIns.get();
}

const std::shared_ptr<engine::RenderTexture>& CoffeeBuildOrnamentDetailView::GetRenderTexture() {
    HOTFIX_FN(CoffeeBuildOrnamentDetailView, GetRenderTexture, 0);
    return rt3D;
}

// The one condition behind the timer, the press and the drag: a model is in place, an ornament is
// on show and its row has is_spin 1. After OnOkClick the model may still stand under the root, but
// the cleared row makes this false.
bool CoffeeBuildOrnamentDetailView::IsSpinning() {
    HOTFIX_FN(CoffeeBuildOrnamentDetailView, IsSpinning, 0);
    return current3DobjIns && ornametTemplate && ornametTemplate->is_spin == 1;
}

bool CoffeeBuildOrnamentDetailView::IsDraging() {
    HOTFIX_FN(CoffeeBuildOrnamentDetailView, get_IsDraging, 0);
    return isDraging;
}

// More than a setter: it stops the timer on true and starts it on false, even when the value does
// not change. A freshly placed model relies on this, passing false to begin turning.
void CoffeeBuildOrnamentDetailView::SetIsDraging(bool value) {
    HOTFIX_VOID(CoffeeBuildOrnamentDetailView, set_IsDraging, 0, value);
    isDraging = value;
    Log::log(std::string("-----------isDraging-------------- ") + (value ? "True" : "False"));
    if (value)
        DoStopAutoMove();
    else
        DoAutoMove();
}

void CoffeeBuildOrnamentDetailView::DoAutoMove() {
    HOTFIX_VOID(CoffeeBuildOrnamentDetailView, DoAutoMove, 0);
    if (!IsSpinning()) {
        Log::log("------DoAutoMove---------return------------");
        return;
    }
    TimerManager* timers = TimerManager::GetInstance();
    // Taken out before it is added, so two starts in a row, such as a model placed and then a
    // release, leave one timer and not two that would turn the model twice as fast.
    timers->RemoveTimer(mTurnTimer);
    timers->AddTimer(kTurnInterval, mTurnTimer, {});
}

void CoffeeBuildOrnamentDetailView::DoStopAutoMove() {
    HOTFIX_VOID(CoffeeBuildOrnamentDetailView, DoStopAutoMove, 0);
    TimerManager::GetInstance()->RemoveTimer(mTurnTimer);
}

void CoffeeBuildOrnamentDetailView::OnTimerUpdate() {
    HOTFIX_VOID(CoffeeBuildOrnamentDetailView, OnTimerUpdate, 0);
    // Returning without adding the timer again ends the chain; nothing ticks until the next
    // DoAutoMove.
    if (!IsSpinning()) {
        Log::log("---------------return------------");
        return;
    }
    TurnLocal(current3DobjIns.get(), kTurnStep);
    TimerManager::GetInstance()->AddTimer(kTurnInterval, mTurnTimer, {});
}

// Stops the automatic turning as soon as the model is touched, before any movement, so that it
// does not work against the drag. A model that does not spin ignores the press.
void CoffeeBuildOrnamentDetailView::OnPress(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildOrnamentDetailView, OnPress, 0, go);
    if (IsSpinning()) SetIsDraging(true);
}

void CoffeeBuildOrnamentDetailView::OnPressRelease(engine::GameObject* go, engine::PointerEventData* data) {
    HOTFIX_VOID(CoffeeBuildOrnamentDetailView, OnPressRelease, 0, go, data);
    if (IsSpinning())
        SetIsDraging(false);
    else
        Log::log("------OnPressRelease---------return------------");
}

// Has nothing to do, since OnPress has already stopped the timer by the time a drag begins.
void CoffeeBuildOrnamentDetailView::OnDragStart(engine::GameObject* go, engine::PointerEventData* data) {
    HOTFIX_VOID(CoffeeBuildOrnamentDetailView, OnDragStart, 0, go, data);
}

void CoffeeBuildOrnamentDetailView::OnDragMove(engine::GameObject* go, engine::PointerEventData* data) {
    HOTFIX_VOID(CoffeeBuildOrnamentDetailView, OnDragMove, 0, go, data);
    if (!data || !IsSpinning()) return;
    // Drops moves that are more vertical than horizontal. A delta of (10, 4) turns the model by
    // -0.5 * 10 = -5 degrees, (3, 8) does nothing, and equal parts such as (5, 5) still turn it,
    // by -2.5.
    if (std::fabs(data->delta.x) < std::fabs(data->delta.y)) return;
    TurnLocal(current3DobjIns.get(), kDragTurnFactor * data->delta.x);
}

// The automatic turning resumes in OnPressRelease and not here, so a press without a drag starts
// it again too.
void CoffeeBuildOrnamentDetailView::OnDragEnd(engine::GameObject* go, engine::PointerEventData* data) {
    HOTFIX_VOID(CoffeeBuildOrnamentDetailView, OnDragEnd, 0, go, data);
}

// Closes the view from the dark background. The model stays under the preview root until the next
// showing of a model clears it; only the row is forgotten, which is enough to end the turning.
void CoffeeBuildOrnamentDetailView::OnOkClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildOrnamentDetailView, OnOkClick, 0, go);
    SetActive(false);
    ornametTemplate = nullptr;
}

void CoffeeBuildOrnamentDetailView::OnSelfVisible(bool isActive) {
    HOTFIX_VOID(CoffeeBuildOrnamentDetailView, OnSelfVisible, 0, isActive);
    GameActor::OnSelfVisible(isActive);
    // The preview camera goes on and off with the view, so it does not go on drawing into the
    // texture while the view is hidden.
    if (camera3DTemp) camera3DTemp->gameObject()->SetActive(isActive);
}

void CoffeeBuildOrnamentDetailView::Destory() {
    HOTFIX_VOID(CoffeeBuildOrnamentDetailView, Destory, 0);
    // The camera can outlive this view, so it lets go of the texture before that goes back to the
    // pool; otherwise it would keep drawing into a texture that is no longer this view's.
    if (camera3DTemp) camera3DTemp->SetTargetTexture(nullptr);
    TimerManager::GetInstance()->RemoveTimer(mTurnTimer);
    if (rt3D) {
        RenderTexturePool::GetInstance()->UncatchTexture(rt3D);
        // Dropping the pointer makes a second call skip the pool, so the texture is not handed
        // back twice.
        rt3D.reset();
    }
}

HOTFIX_EXPOSE(CoffeeBuildOrnamentDetailView, BaseProxy_OnSelfVisible, BaseProxy_Destory, name, luxury, desc, quality, item2D,
              item3D, ornametTemplate, camera3DTemp, rt3D, current3DobjIns, isDraging);

}  // namespace client
