/*
 * Builds the floating name plate for one decoration place and keeps it over that place on screen.
 * The constructor copies the two templates, subscribes to the place data and shows the first name;
 * later ornament changes come back through the same subscription and rewrite the label and plate
 * width. Separately, the late step projects the place's anchor through the currently shown camera
 * and moves whichever copies are visible. The templates stay untouched, since titles share the
 * layer that holds them. Destory has to run while the title is still alive, because it ends the
 * subscription that points back at it.
 */
#include "features/cafe/views/CoffeeBuildSceneHudItem.h"

#include "config/TextManager.h"
#include "config/tables/rows/CafeSceneTables.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "features/cafe/model/CoffeeBuildPlaceData.h"
#include "features/cafe/views/CoffeeBuildCameraManager.h"
#include "features/cafe/views/CoffeeBuildSceneHudView.h"
#include "features/cafe/views/CoffeeBuildScenePlaceItem.h"
#include "features/cafe/views/CoffeeBuildSceneView.h"
#include "features/cafe/views/UICoffeeBuild.h"

namespace client {

namespace {

// A null layer or a missing child gives null, so the constructor can carry on and simply end up
// without that copy.
engine::GameObject* HudItemTemplate(engine::GameObject* layer, const char* name) {
    engine::Transform* t = layer ? GameActor::FindChildTransform(layer->transform(), name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

float HudItemWidth(engine::GameObject* go) {
    auto* rect = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
    return rect ? rect->rect().width : 0.0f;
}

// Measures the width the label wants for its present string, not the width of its rectangle, so
// the result changes as soon as the text does.
float HudItemTextWidth(engine::GameObject* go) {
    auto* label = go ? go->GetComponent<engine::Text>() : nullptr;
    return label ? label->preferredWidth() : 0.0f;
}

}  // namespace

CoffeeBuildSceneHudItem::CoffeeBuildSceneHudItem(engine::GameObject* hudTitle, CoffeeBuildSceneHudView* hudView,
                                                 CoffeeBuildScenePlaceItem* placeItem)
    : GameActor(hudTitle), coffeeBuildSceneHudView(hudView), coffeeBuildScenePlaceItem(placeItem) {
    image = HudItemTemplate(hudTitle, Image);
    text = HudItemTemplate(hudTitle, Text);
    // The margin is taken from the templates, whose text never changes here. A plate 200 wide over
    // a text 140 wide gives 60, so a name 90 wide later gets a plate of 150.
    deltaWidth = HudItemWidth(image.get()) - HudItemTextWidth(text.get());
    const std::string placeName = placeItem && placeItem->GetParent() ? placeItem->GetParent()->name() : std::string();
    image_copy = CopyTemplate(image.get(), placeName);
    if (image_copy)
        RegisterButtonClick(image_copy.get(), DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildSceneHudItem::OnButtonClick), true);
    text_copy = CopyTemplate(text.get(), placeName);
    mPlaceData = placeItem ? placeItem->GetCoffeeBuildPlaceData() : nullptr;
    if (mPlaceData) {
        auto handler = DelegateUtils::IntObjDelegate::Method(this, &CoffeeBuildSceneHudItem::OnCoffeeBuildPlaceDataUpdate);
        // Removing the handler before adding it keeps a single subscription, so one change never
        // updates the title twice.
        mPlaceData->OnDataChange -= handler;
        mPlaceData->OnDataChange += handler;
        // The subscription reports only later changes, so the name the place has now must be shown
        // here.
        UpdateItemShow();
    }
    HOTFIX_CTOR(CoffeeBuildSceneHudItem, 0, hudTitle, hudView, placeItem);
}

engine::GameObject* CoffeeBuildSceneHudItem::CopyTemplate(engine::GameObject* source, const std::string& placeName) {
    HOTFIX_FN(CoffeeBuildSceneHudItem, CopyTemplate, 0, source, placeName);
    CoffeeBuildSceneView* scene = coffeeBuildSceneHudView ? coffeeBuildSceneHudView->GetCoffeeBuildSceneView() : nullptr;
    UICoffeeBuild* dialog = scene ? scene->GetUICoffeeBuild() : nullptr;
    // The dialog would make a placeholder of a missing template; a title without it has no copy.
    if (!source || !dialog) return nullptr;
    // The copy becomes a sibling of its template, so both live in the same local coordinates,
    // which PlaceCopy writes to.
    engine::Transform* holder = source->transform()->parent();
    engine::GameObject* copy = dialog->InstantiateGameObject(source, holder);
    if (!copy) return nullptr;
    copy->SetActive(true);
    copy->transform()->SetParent(holder, false);
    // Scale, position and rotation are reset after the parent is set, so nothing of the template's
    // own placement remains; PlaceCopy then supplies the real position.
    copy->transform()->SetLocalScale({1, 1, 1});
    copy->transform()->SetLocalPosition({0, 0, 0});
    copy->transform()->SetLocalRotation(engine::Quaternion::identity());
    copy->SetName(source->name() + "_" + placeName);
    return copy;
}

// Leaves out the base call because the actor's own object is the shared title layer, and switching
// that would affect the other titles too.
void CoffeeBuildSceneHudItem::SetActive(bool isActive) {
    HOTFIX_VOID(CoffeeBuildSceneHudItem, SetActive, 0, isActive);
    if (image_copy) image_copy->SetActive(isActive);
    if (text_copy) text_copy->SetActive(isActive);
}

void CoffeeBuildSceneHudItem::SetDecorateName(const std::string& name) {
    HOTFIX_VOID(CoffeeBuildSceneHudItem, SetDecorateName, 0, name);
    if (!text_copy) return;
    // The text has to be set before the plate is sized, as the width below is measured from the
    // new string.
    SetItemText(text_copy.get(), name);
    auto* plate = image_copy ? dynamic_cast<engine::RectTransform*>(image_copy->transform()) : nullptr;
    if (!plate) return;
    // Only the horizontal size changes and the height is kept. The size delta equals the width
    // only while the plate's anchors do not stretch horizontally.
    plate->SetSizeDelta({HudItemTextWidth(text_copy.get()) + deltaWidth, plate->sizeDelta().y});
}

void CoffeeBuildSceneHudItem::UpdateItemShow() {
    HOTFIX_VOID(CoffeeBuildSceneHudItem, UpdateItemShow, 0);
    if (!mPlaceData) {
        SetActive(false);
        return;
    }
    // A place left without an ornament keeps the name it showed.
    if (const tvrtemplate::ORNAMENT* row = mPlaceData->GetOrnament())
        SetDecorateName(TextManager::GetInstance()->GetLocalizationString(row->txt_name, true));
}

void CoffeeBuildSceneHudItem::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildSceneHudItem, OnButtonClick, 0, go);
    if (OnHudItemClick) Global::SafelyInvoke(OnHudItemClick);
}

void CoffeeBuildSceneHudItem::OnCoffeeBuildPlaceDataUpdate(int32_t type, std::any obj) {
    HOTFIX_VOID(CoffeeBuildSceneHudItem, OnCoffeeBuildPlaceDataUpdate, 0, type, obj);
    Log::log("--------------OnCoffeeBuildPlaceDataUpdate----------------------");
    // Other kinds of change are ignored, and so is the payload: the name is read again from the
    // place data.
    if (type == CoffeeBuildPlaceData::CoffeeBuildPlaceDataChangeType::OrnamentChange) UpdateItemShow();
}

// The main camera is only a condition for running; the projection uses the camera of the lens now
// shown, so titles follow a change of lens.
void CoffeeBuildSceneHudItem::LateUpdate() {
    HOTFIX_VOID(CoffeeBuildSceneHudItem, LateUpdate, 0);
    if (!coffeeBuildScenePlaceItem || !coffeeBuildSceneHudView || !coffeeBuildSceneHudView->GetMainCamera()) return;
    auto lens = CoffeeBuildCameraManager::GetInstance()->GetCurrentShowCameraInitData();
    engine::GameObject* lensObj = lens ? lens->GetCameraObject() : nullptr;
    engine::Camera* camera = lensObj ? lensObj->GetComponent<engine::Camera>() : nullptr;
    // A lens without its camera leaves the titles where they were.
    if (!camera) return;
    engine::GameObject* anchor = coffeeBuildScenePlaceItem->GetHudAnchor();
    if (!anchor || !coffeeBuildSceneHudView->GetThiscanvas() || !coffeeBuildSceneHudView->GetThisCanvasScaller()) {
        // Nothing in this method shows the copies again, so after this they stay hidden until
        // SetActive(true) is called.
        SetActive(false);
        return;
    }
    const engine::Vector3 world = anchor->transform()->position();
    // Each copy is tested by itself, and a hidden one keeps its last position.
    if (image_copy && image_copy->activeInHierarchy()) PlaceCopy(image_copy.get(), camera, world);
    if (text_copy && text_copy->activeInHierarchy()) PlaceCopy(text_copy.get(), camera, world);
}

void CoffeeBuildSceneHudItem::PlaceCopy(engine::GameObject* copy, engine::Camera* camera, engine::Vector3 anchorWorld) {
    HOTFIX_VOID(CoffeeBuildSceneHudItem, PlaceCopy, 0, copy, camera, anchorWorld);
    engine::Canvas* root = coffeeBuildSceneHudView->GetThiscanvas();
    engine::CanvasScaler* scaler = coffeeBuildSceneHudView->GetThisCanvasScaller();
    const engine::Vector2 pixels = CoffeeBuildSceneHudView::CanvasPixelSize(root);
    // The size is zero when the canvas has no rectangle, and the height is a divisor below.
    if (pixels.y <= 0) return;
    // Screen points count from the bottom left corner, while the copies are placed from the
    // centre, hence the shift by half the canvas.
    canvas_Offset = {-0.5f * pixels.x, -0.5f * pixels.y, 0};
    // Turns pixels into reference units. With a canvas of 2400 by 1200 pixels and a reference
    // height of 600, the factor is 0.5; screen point (1500, 900) shifts to (300, 300) and lands at
    // (150, 150).
    const float s = scaler->referenceResolution().y / pixels.y;
    const engine::Vector3 screen = camera->WorldToScreenPoint(anchorWorld + damageOffset);
    const engine::Vector3 p = (screen + canvas_Offset) * s;
    // The depth from the projection is dropped. offsetY is added after scaling and so is in
    // reference units, whereas damageOffset is in world units.
    copy->transform()->SetLocalPosition({p.x, p.y + offsetY, 0});
}

void CoffeeBuildSceneHudItem::Destory() {
    HOTFIX_VOID(CoffeeBuildSceneHudItem, Destory, 0);
    // The place data is shared and can outlive this title, so the handler must go before the
    // reference is released.
    if (mPlaceData)
        mPlaceData->OnDataChange -= DelegateUtils::IntObjDelegate::Method(this, &CoffeeBuildSceneHudItem::OnCoffeeBuildPlaceDataUpdate);
    mPlaceData.reset();
    // With the place item cleared, a late step that still comes returns at its first test.
    coffeeBuildScenePlaceItem = nullptr;
    OnHudItemClick = nullptr;
    if (image_copy) engine::Destroy(image_copy.get());
    if (text_copy) engine::Destroy(text_copy.get());
    // Emptying the references makes a repeated call, or a later SetActive, skip the destroyed
    // copies.
    image_copy = engine::Ref<engine::GameObject>();
    text_copy = engine::Ref<engine::GameObject>();
}

engine::GameObject* CoffeeBuildSceneHudItem::GetImageCopy() {
    HOTFIX_FN(CoffeeBuildSceneHudItem, GetImageCopy, 0);
    return image_copy.get();
}

engine::GameObject* CoffeeBuildSceneHudItem::GetTextCopy() {
    HOTFIX_FN(CoffeeBuildSceneHudItem, GetTextCopy, 0);
    return text_copy.get();
}

float CoffeeBuildSceneHudItem::GetDeltaWidth() {
    HOTFIX_FN(CoffeeBuildSceneHudItem, GetDeltaWidth, 0);
    return deltaWidth;
}

HOTFIX_EXPOSE(CoffeeBuildSceneHudItem, BaseProxy_SetActive, BaseProxy_Destory);

}  // namespace client
