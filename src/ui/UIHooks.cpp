#include "ui/UIHooks.h"

#include "config/ConfigHooks.h"
#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CoreTables.h"
#include "core/GameStateManager.h"
#include "core/Hotfix.h"
#include "core/ItemNode.h"
#include "core/global/Global.h"
#include "core/global/TextConst.h"
#include "ui/BubbleTipsModel.h"
#include "ui/UICameraEffect.h"
#include "ui/layers/UIInterludeView.h"
#include "ui/widgets/UICameraEvent.h"
#include "ui/MsgBoxOkView.h"
#include "ui/input/CameraAdapter.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/input/EventTriggerListener.h"
#include "ui/input/GrayImage.h"
#include "ui/input/GrayRecursive.h"
#include "ui/input/GrayText.h"
#include "ui/input/ImageBottom.h"
#include "ui/tween/AntiCanvasScalerEffect.h"
#include "ui/tween/AttachColor.h"
#include "ui/tween/BackgroundMove.h"
#include "ui/tween/BackGroundConfig.h"
#include "ui/tween/CurtainMovement.h"
#include "ui/tween/DigitalWheel.h"
#include "ui/tween/DoTweenClass.h"
#include "ui/tween/DragSignalReceiver.h"
#include "ui/tween/DragSignalSender.h"
#include "ui/tween/PressTrigger.h"
#include "ui/tween/FaceToObject.h"
#include "ui/tween/RewardBoxBgStatus.h"
#include "ui/tween/AutoSetCanvasScaler.h"
#include "ui/tween/BkgAotoFit.h"
#include "ui/tween/ReposRelative.h"
#include "ui/widgets/CustomText.h"
#include "ui/widgets/MyMask.h"
#include "ui/widgets/Navigator.h"
#include "ui/widgets/SerializedInfo.h"
#include "ui/widgets/SetUIBatchMark.h"
#include "ui/widgets/SetCanvasBounds.h"
#include "ui/input/LinkParent4AutoDestroy.h"
#include "ui/input/LongPress.h"
#include "ui/input/ToggleComp.h"
#include "ui/input/ToggleGraphicEx.h"
#include "ui/input/ToggleGroupEx.h"
#include "ui/input/ToggleShowGameObject.h"
#include "ui/input/ButtonExtern.h"
#include "ui/bindings/GetAllComponent.h"
#include "ui/widgets/ThreeStatusNormalButton.h"
#include "ui/widgets/UIImageFillSound.h"
#include "ui/widgets/UISliderSound.h"
#include "ui/widgets/VerticalText.h"
#include "ui/input/ButtonText.h"
#include "ui/input/UISound.h"
#include "ui/input/UISoundClick.h"
#include "ui/lists/CommonItemCell.h"
#include "ui/lists/InfiniteLoopList.h"
#include "ui/lists/InfiniteLoopPageList.h"
#include "ui/lists/InfiniteLoopPageMask.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/lists/NormalTwoGameObjectsCircleMove.h"
#include "ui/lists/PlayerCircleList.h"
#include "ui/widgets/BIClick.h"
#include "ui/widgets/Gradient.h"
#include "ui/widgets/LoadingScrollPage.h"
#include "ui/widgets/LoadingScrollPageMark.h"
#include "ui/widgets/RendererSorter.h"
#include "ui/widgets/ScrollPage.h"
#include "ui/widgets/ScrollPageItem.h"
#include "ui/widgets/ScrollRectSnap.h"
#include "ui/widgets/TextLocalize.h"

namespace client {

namespace {
enum ErrorType : uint32_t { OK_BOX = 0, OK_BOX_RESTART = 1, BUBBLE_TIP = 2 };
}  // namespace

void UIHooks::Install() {
    HOTFIX_STATIC_VOID(UIHooks, Install, 0);
    ConfigHooks::Install();
    Global::sServerResultHook.Install([](uint32_t ret) { ShowServerResult(ret); });
    Global::sButtonClickHook.Install([](engine::GameObject* obj, DelegateUtils::GameObjectDelegate callback, bool isIgnoreDrag,
                                        std::optional<float> intervalTime) {
        if (intervalTime)
            EventTriggerClick::Register(obj, std::move(callback), *intervalTime, isIgnoreDrag);
        else
            EventTriggerClick::Register(obj, std::move(callback), isIgnoreDrag);
    });
    // The listener's drag slots take (object, event); these callbacks take the object only.
    auto dropEvent = [](DelegateUtils::GameObjectDelegate callback) {
        return EventTriggerListener::PointerDelegate(
            [callback](engine::GameObject* go, engine::PointerEventData*) { Global::SafelyInvoke(callback, go); });
    };
    Global::sBeginDragEventHook.Install([dropEvent](engine::GameObject* obj, DelegateUtils::GameObjectDelegate callback) {
        if (EventTriggerListener* listener = EventTriggerListener::GetEventTrigger(obj))
            listener->onBeginDrag = dropEvent(std::move(callback));
    });
    Global::sEndDragEventHook.Install([dropEvent](engine::GameObject* obj, DelegateUtils::GameObjectDelegate callback) {
        if (EventTriggerListener* listener = EventTriggerListener::GetEventTrigger(obj))
            listener->onEndDrag = dropEvent(std::move(callback));
    });
    Global::sLongPressHook.Install([](engine::GameObject* obj, float holdTime, DelegateUtils::GameObjectDelegate onPress,
                                      DelegateUtils::GameObjectDelegate onRelease) {
        EventTriggerListener* listener = EventTriggerListener::GetEventTrigger(obj);
        if (!listener) return;
        listener->mInternal = holdTime;
        listener->onPress = std::move(onPress);
        listener->onPressRelease = std::move(onRelease);
    });
    Global::sButtonInteractableHook.Install([](engine::GameObject* obj, bool flag) {
        EventTriggerClick* click = obj->GetComponent<EventTriggerClick>();
        if (!click) return false;
        click->SetInteractable(flag);
        return true;
    });
    Global::sTextLocalizeHook.Install([](engine::GameObject* obj) {
        if (TextLocalize* label = obj->GetComponent<TextLocalize>()) label->isUseDefaultValue = false;
    });
    RegisterComponents();
}

void UIHooks::RegisterComponents() {
    HOTFIX_STATIC_VOID(UIHooks, RegisterComponents, 0);
    BIClick::RegisterComponent();
    ItemNode::RegisterComponent();
    RendererSorter::RegisterComponent();
    Gradient::RegisterComponent();
    EventTriggerClick::RegisterComponent();
    EventTriggerListener::RegisterComponent();
    LongPress::RegisterComponent();
    ToggleComp::RegisterComponent();
    ToggleGroupEx::RegisterComponent();
    ToggleGraphicEx::RegisterComponent();
    ToggleShowGameObject::RegisterComponent();
    UISoundClick::RegisterComponent();
    UISound::RegisterComponent();
    ButtonText::RegisterComponent();
    ButtonExtern::RegisterComponent();
    GetAllComponent::RegisterComponent();
    ThreeStatusNormalButton::RegisterComponent();
    UIImageFillSound::RegisterComponent();
    UISliderSound::RegisterComponent();
    VerticalText::RegisterComponent();
    ScrollPageItemCell::RegisterComponent();
    NormalCircleList::RegisterComponent();
    NormalTwoGameObjectsCircleMove::RegisterComponent();
    PlayerCircleList::RegisterComponent();
    InfiniteLoopList::RegisterComponent();
    InfiniteLoopPageList::RegisterComponent();
    InfiniteLoopPageMask::RegisterComponent();
    CommonItemCell::RegisterComponent();
    ScrollPage::RegisterComponent();
    ScrollRectSnap::RegisterComponent();
    LoadingScrollPage::RegisterComponent();
    LoadingScrollPageMark::RegisterComponent();
    CameraAdapter::RegisterComponent();
    GrayImage::RegisterComponent();
    GrayRecursive::RegisterComponent();
    GrayText::RegisterComponent();
    ImageBottom::RegisterComponent();
    LinkParent4AutoDestroy::RegisterComponent();
    UICameraEvent::RegisterComponent();
    UICameraEffect::RegisterComponent();
    UIInterludeView::RegisterComponent();
    AutoSetCanvasScaler::RegisterComponent();
    AntiCanvasScalerEffect::RegisterComponent();
    BkgAotoFit::RegisterComponent();
    ReposRelative::RegisterComponent();
    SetCanvasBounds::RegisterComponent();
    MyMask::RegisterComponent();
    DigitalWheel::RegisterComponent();
    RewardBoxBgStatus::RegisterComponent();
    AttachColor::RegisterComponent();
    FaceToObject::RegisterComponent();
    CurtainMovement::RegisterComponent();
    BackGroundConfig::RegisterComponent();
    PressTrigger::RegisterComponent();
    DragSignalReceiver::RegisterComponent();
    DragSignalSender::RegisterComponent();
    CustomText::RegisterComponent();
    Navigator::RegisterComponent();
    SetUIBatchMark::RegisterComponent();
    SerializedInfo::RegisterComponent();
    DoTweenClass::RegisterComponent();
    BackgroundMove::RegisterComponent();
}

void UIHooks::ShowServerResult(uint32_t ret) {
    HOTFIX_STATIC_VOID(UIHooks, ShowServerResult, 0, ret);
    uint32_t textId = 0, type = 0;
    if (const tvrtemplate::ERROR_CODE* row = TemplateManager::GetInstance()->GetErrorCodeData(ret)) {
        textId = row->txt_language_id;
        type = row->error_type;
    }
    std::string message = textId != 0 ? TextManager::GetInstance()->GetLocalizationString(textId, true) : std::to_string(ret);
    switch (type) {
        case BUBBLE_TIP:
            BubbleTipsModel::Show(message, nullptr);
            break;
        case OK_BOX_RESTART: {
            // The restart callback of fatal results, made once.
            static const DelegateUtils::BoolDelegate restart([](bool confirmed) {
                if (confirmed) GameStateManager::GetInstance()->ChangeState(EGAMESTATE::EMPTY);
            });
            MsgBoxOkView::Show(message, restart, true, TextConst::MAKEUP_CONFIRM);
            break;
        }
        case OK_BOX:
            MsgBoxOkView::Show(message, nullptr, true, TextConst::MAKEUP_CONFIRM);
            break;
        default:
            break;
    }
}

}  // namespace client
