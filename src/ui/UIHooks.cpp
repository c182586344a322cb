/*
 * Connects code that does not include the views to the views themselves: each hook receives a
 * lambda that finds or adds a component on a node, or calls a view or manager. Install runs the
 * whole sequence: config hooks, the hooks of Global, those of UIDialog and UIManager, then
 * component registration and dialog factories. From then on control arrives through the hooks. A
 * server result, for example, goes from the Global hook to ShowServerResult, which looks up its
 * row and picks a bubble or an OK box. Both the Global hooks and the UIDialog hooks write to the
 * same EventTriggerListener fields.
 */
#include "ui/UIHooks.h"

#include "config/ConfigHooks.h"
#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CoreTables.h"
#include "core/GameStateManager.h"
#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "core/global/TextConst.h"
#include "ui/UIEffectComponents.h"
#include "ui/bindings/GetAllComponent.h"
#include "ui/dialogs/AddAndSubtract.h"
#include "ui/dialogs/UIBuyItemConfirm.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/dialogs/UIItemPreview.h"
#include "ui/effects/ParticleSystemController.h"
#include "ui/effects/UICameraEffect.h"
#include "ui/framework/RendererSorter.h"
#include "ui/framework/UIDialog.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/BIClick.h"
#include "ui/input/ButtonExtern.h"
#include "ui/input/ButtonText.h"
#include "ui/input/CircleOutline.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/input/EventTriggerListener.h"
#include "ui/input/Gradient.h"
#include "ui/input/GrayImage.h"
#include "ui/input/GrayRecursive.h"
#include "ui/input/GrayText.h"
#include "ui/input/LinkParent4AutoDestroy.h"
#include "ui/input/LongPress.h"
#include "ui/input/LongPressEventTrigger.h"
#include "ui/input/ToggleComp.h"
#include "ui/input/ToggleGraphicEx.h"
#include "ui/input/ToggleGroupEx.h"
#include "ui/input/ToggleShowGameObject.h"
#include "ui/input/UISound.h"
#include "ui/input/UISoundClick.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/layers/BubbleTipsView.h"
#include "ui/layers/LoadingMainViewV2.h"
#include "ui/layers/MainUI.h"
#include "ui/layers/UIInterludeView.h"
#include "ui/layers/WaitingView.h"
#include "ui/lists/CommonItemCell.h"
#include "ui/lists/InfiniteLoopList.h"
#include "ui/lists/InfiniteLoopPageList.h"
#include "ui/lists/InfiniteLoopPageMask.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/lists/NormalTwoGameObjectsCircleMove.h"
#include "ui/lists/PlayerCircleList.h"
#include "ui/tween/AntiCanvasScalerEffect.h"
#include "ui/tween/AttachColor.h"
#include "ui/tween/AutoSetCanvasScaler.h"
#include "ui/tween/BackGroundConfig.h"
#include "ui/tween/BackgroundMove.h"
#include "ui/tween/BkgAotoFit.h"
#include "ui/tween/CameraAdapter.h"
#include "ui/tween/CurtainMovement.h"
#include "ui/tween/DigitalWheel.h"
#include "ui/tween/DoTweenClass.h"
#include "ui/tween/DragSignalReceiver.h"
#include "ui/tween/DragSignalSender.h"
#include "ui/tween/FaceToObject.h"
#include "ui/tween/ImageBottom.h"
#include "ui/tween/PressTrigger.h"
#include "ui/tween/ReposRelative.h"
#include "ui/tween/RewardBoxBgStatus.h"
#include "ui/tween/ScreenManager.h"
#include "ui/tween/SetCanvasBounds.h"
#include "ui/widgets/CustomText.h"
#include "ui/widgets/ItemNode.h"
#include "ui/widgets/LoadingScrollPage.h"
#include "ui/widgets/LoadingScrollPageMark.h"
#include "ui/widgets/MsgBoxBuyView.h"
#include "ui/widgets/MsgBoxCostView.h"
#include "ui/widgets/MsgBoxItemImage.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/widgets/MsgBoxView.h"
#include "ui/widgets/MyMask.h"
#include "ui/widgets/Navigator.h"
#include "ui/widgets/ScrollPage.h"
#include "ui/widgets/ScrollPageItem.h"
#include "ui/widgets/ScrollRectCorrect.h"
#include "ui/widgets/ScrollRectSnap.h"
#include "ui/widgets/SerializedInfo.h"
#include "ui/widgets/SetUIBatchMark.h"
#include "ui/widgets/TextLocalize.h"
#include "ui/widgets/ThreeStatusNormalButton.h"
#include "ui/widgets/UICameraEvent.h"
#include "ui/widgets/UIImageFillSound.h"
#include "ui/widgets/UISliderSound.h"
#include "ui/widgets/VerticalText.h"

namespace client {

namespace {
// ShowServerResult compares these with the error_type of an error-code row, so the numbers must
// match the config data. OK_BOX is 0, which is also the type used when a code has no row.
enum ErrorType : uint32_t { OK_BOX = 0, OK_BOX_RESTART = 1, BUBBLE_TIP = 2 };

// The view framework (UIDialog, UIManager) reaches the controls, effects and layers above it.
void InstallFrameworkHooks() {
    using Slot = UIDialog::PointerSlot;
    // Serves the two slots whose callback takes only the object. Any other slot leaves the
    // listener unchanged, and setting a slot again replaces the earlier callback.
    UIDialog::sPointerObjectSlotHook.Install([](engine::GameObject* go, Slot slot, DelegateUtils::GameObjectDelegate callback) {
        EventTriggerListener* listener = EventTriggerListener::GetEventTrigger(go);
        // Without a listener the callback is dropped silently; the caller gets no result to test.
        if (!listener) return;
        if (slot == Slot::Down)
            listener->onDown = std::move(callback);
        else if (slot == Slot::Press)
            listener->onPress = std::move(callback);
    });
    // Serves the slots whose callback also takes the pointer event. They need a hook of their own
    // because the two delegate types differ.
    UIDialog::sPointerEventSlotHook.Install([](engine::GameObject* go, Slot slot, UIDialog::PointerDelegate callback) {
        EventTriggerListener* listener = EventTriggerListener::GetEventTrigger(go);
        if (!listener) return;
        switch (slot) {
            case Slot::Up: listener->onUp = std::move(callback); break;
            case Slot::BeginDrag: listener->onBeginDrag = std::move(callback); break;
            case Slot::Drag: listener->onDrag = std::move(callback); break;
            case Slot::EndDrag: listener->onEndDrag = std::move(callback); break;
            // Down and Press end up here and are ignored, since their callbacks come through the
            // object-only hook above.
            default: break;
        }
    });
    // Removes the click component itself, unlike the clear-clicks hook below, which keeps the
    // component and empties its callback.
    UIDialog::sRemoveClickHook.Install([](engine::GameObject* go, bool destroyImmediately) {
        EventTriggerClick* click = go->GetComponent<EventTriggerClick>();
        if (!click) return;
        if (destroyImmediately)
            engine::DestroyImmediate(click);
        else
            engine::Destroy(click);
    });
    // Looks at the node itself for a controller. The result is false when there is none, so the
    // caller can tell that nothing was played.
    UIDialog::sPlayParticlesHook.Install([](engine::GameObject* go) {
        ParticleSystemController* controller = go->GetComponent<ParticleSystemController>();
        if (controller) controller->Play();
        return controller != nullptr;
    });
    // A null scroll also answers false, because dynamic_cast of a null pointer yields null.
    UIDialog::sIsScrollRectCorrectHook.Install(
        [](engine::ScrollRect* scroll) { return dynamic_cast<ScrollRectCorrect*>(scroll) != nullptr; });
    // The return type is spelled out because the body returns both nullptr and a ScrollRectCorrect
    // pointer, which could not be deduced as one type.
    UIDialog::sAddScrollRectCorrectHook.Install([](engine::GameObject* owner, int32_t rows, int32_t columns) -> engine::ScrollRect* {
        ScrollRectCorrect* correct = owner->AddComponent<ScrollRectCorrect>();
        if (!correct) return nullptr;
        // The grid size is set before the pointer is handed back, so the caller receives a
        // component that already knows its rows and columns.
        correct->mRowCount = rows;
        correct->mColumnCount = columns;
        return correct;
    });
    // Each call makes a new MainUI and wraps its methods in a link, so UIManager can drive it
    // through the link's functions. The functions capture a raw pointer; one copied out of the
    // link must not be called after the last owner of mainUI is gone.
    UIManager::sMainUIHook.Install([] {
        UIManager::MainUILink link;
        link.mainUI = std::make_shared<MainUI>();
        MainUI* layers = link.mainUI.get();  // lives as long as the link that holds it
        link.init = [layers] { layers->Init(); };
        link.finial = [layers] { layers->Finial(); };
        link.gameLoginStateEnter = [layers](DelegateUtils::VoidDelegate callback) {
            layers->GameLoginStateEnter(std::move(callback));
        };
        link.pushWaitForShow = [layers](const std::string& dlgName, std::any param) {
            layers->PushWaitForShow(dlgName, std::move(param));
        };
        link.update = [layers] { layers->Update(); };
        link.setLoadingShowType = [layers](const std::string& showType) { layers->SetLoadingShowType(showType); };
        return link;
    });
    // ScreenManager is fetched on each call, so installing the hook does not touch the singleton.
    UIManager::sChangeOrientationHook.Install(
        [](ClientOrientation orientation) { ScreenManager::GetInstance()->ChangeOrientation(orientation); });
    UIManager::sClearClicksHook.Install([](engine::GameObject* view) {
        // Disabled click components are skipped and keep their callback.
        for (EventTriggerClick* click : view->GetComponentsInChildren<EventTriggerClick>(false))
            if (click->enabled()) click->onClick = nullptr;
    });
}
}  // namespace

// Installing builds no MainUI and no dialog: those are made inside lambdas that run when their
// hook or factory is called.
void UIHooks::Install() {
    HOTFIX_STATIC_VOID(UIHooks, Install, 0);
    ConfigHooks::Install();
    Global::sServerResultHook.Install([](uint32_t ret) { ShowServerResult(ret); });
    // The optional interval selects the overload of Register. Absent means the one without an
    // interval argument, which leaves the choice to EventTriggerClick; an interval of 0 counts as
    // present and is passed on as 0.
    Global::sButtonClickHook.Install([](engine::GameObject* obj, DelegateUtils::GameObjectDelegate callback, bool isIgnoreDrag,
                                        std::optional<float> intervalTime) {
        if (intervalTime)
            EventTriggerClick::Register(obj, std::move(callback), *intervalTime, isIgnoreDrag);
        else
            EventTriggerClick::Register(obj, std::move(callback), isIgnoreDrag);
    });
    // The listener's drag slots take (object, event); these callbacks take the object only.
    auto dropEvent = [](DelegateUtils::GameObjectDelegate callback) {
        // The wrapper holds its own copy of the callback, because it is stored in the listener and
        // runs long after the hook call has returned.
        return EventTriggerListener::PointerDelegate(
            [callback](engine::GameObject* go, engine::PointerEventData*) { Global::SafelyInvoke(callback, go); });
    };
    // dropEvent is captured by value: it is a local of Install, and a reference would dangle once
    // Install returns while the hook lives on.
    Global::sBeginDragEventHook.Install([dropEvent](engine::GameObject* obj, DelegateUtils::GameObjectDelegate callback) {
        // This is the same field that the BeginDrag slot of UIDialog fills, so on a shared
        // listener the later assignment wins.
        if (EventTriggerListener* listener = EventTriggerListener::GetEventTrigger(obj))
            listener->onBeginDrag = dropEvent(std::move(callback));
    });
    // Begin and end are set separately, so registering one leaves the other's callback in place.
    Global::sEndDragEventHook.Install([dropEvent](engine::GameObject* obj, DelegateUtils::GameObjectDelegate callback) {
        if (EventTriggerListener* listener = EventTriggerListener::GetEventTrigger(obj))
            listener->onEndDrag = dropEvent(std::move(callback));
    });
    // Replaces both the press and the release callback, even when one passed in is empty. onPress
    // is also the target of UIDialog's Press slot, so on a shared listener the later registration
    // wins.
    Global::sLongPressHook.Install([](engine::GameObject* obj, std::optional<float> holdTime,
                                      DelegateUtils::GameObjectDelegate onPress, DelegateUtils::GameObjectDelegate onRelease) {
        EventTriggerListener* listener = EventTriggerListener::GetEventTrigger(obj);
        if (!listener) return;
        // A given time of 0.5 sets mInternal to 0.5; with no time the listener keeps the value it
        // has.
        if (holdTime) listener->mInternal = *holdTime;
        listener->onPress = std::move(onPress);
        listener->onPressRelease = std::move(onRelease);
    });
    // The result tells the caller whether a click component was there to take the flag; false
    // means nothing was changed.
    Global::sButtonInteractableHook.Install([](engine::GameObject* obj, bool flag) {
        EventTriggerClick* click = obj->GetComponent<EventTriggerClick>();
        if (!click) return false;
        click->SetInteractable(flag);
        return true;
    });
    // Only clears the flag; the label's text is not changed here, and a node without the component
    // is left alone.
    Global::sTextLocalizeHook.Install([](engine::GameObject* obj) {
        if (TextLocalize* label = obj->GetComponent<TextLocalize>()) label->isUseDefaultValue = false;
    });
    // Makes sure the toggle has a ToggleComp, then hands it the callback together with the node's
    // Toggle.
    Global::sToggleValueChangedHook.Install([](engine::GameObject* obj, DelegateUtils::BoolDelegate func) {
        ToggleComp* comp = obj->GetComponent<ToggleComp>();
        // The two effect flags are set only on a component added here. One that came with the
        // template keeps its own settings, so moving these lines out of the branch would override
        // them.
        if (!comp) {
            comp = obj->AddComponent<ToggleComp>();
            comp->m_EnableColorEffect = false;
            comp->m_EnableAudioEffect = true;
        }
        comp->RegisterToggleValueChanged(obj->GetComponent<engine::Toggle>(), std::move(func));
    });
    Global::sToggleCompHook.Install([](engine::GameObject* obj) { return obj->GetComponent<ToggleComp>() != nullptr; });
    // Only recolours an existing outline and adds none; false tells the caller that the node has
    // no CircleOutline.
    Global::sOutlineColorHook.Install([](engine::GameObject* obj, engine::Color color) {
        CircleOutline* outline = obj->GetComponent<CircleOutline>();
        if (!outline) return false;
        outline->SetEffectColor(color);
        return true;
    });
    // Unlike the outline hook, this one adds the Gradient when the node has none, so it reports no
    // result.
    Global::sGradientHook.Install([](engine::GameObject* obj, engine::Color32 top, engine::Color32 bottom) {
        if (Gradient* gradient = Global::AddComponentIfNotExist<Gradient>(obj)) gradient->SetColors(top, bottom);
    });
    InstallFrameworkHooks();
    RegisterComponents();
    RegisterDialogs();
}

// Ties each dialog name to a factory that adds the view class to the object it is given. The
// object comes from the caller; the factory only attaches the component.
void UIHooks::RegisterDialogs() {
    HOTFIX_STATIC_VOID(UIHooks, RegisterDialogs, 0);
    auto fill = [](const char* name, UIPaths::DialogFactory factory) { UIPaths::SetDialogFactory(name, std::move(factory)); };
    // The explicit UIDialog* return type converts the derived pointer, so the factories below all
    // share one signature whatever view they add.
    fill(UIPaths::UI_MSG_BOX, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<MsgBoxView>(); });
    fill(UIPaths::UILOADING_MAIN, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<LoadingMainViewV2>(); });
    fill(UIPaths::UI_BUBBLE_TIPS, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<BubbleTipsView>(); });
    fill(UIPaths::UI_WAITING, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<WaitingView>(); });
    fill(UIPaths::UI_MSG_BOX_OK, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<MsgBoxOkView>(); });
    fill(UIPaths::UI_MSG_BOX_COST, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<MsgBoxCostView>(); });
    fill(UIPaths::UIMsgBoxBuy, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<MsgBoxBuyView>(); });
    fill(UIPaths::UIMsgBox_ItemImage, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<MsgBoxItemImage>(); });
    fill(UIPaths::UICommon_CollectionConfirm,
         [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<UICommonCollectionConfirm>(); });
    fill(UIPaths::UIItemPreview, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<UIItemPreview>(); });
    fill(UIPaths::UIBuyItemConfirm, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<UIBuyItemConfirm>(); });
}

// Registers the input, list, tween and widget components one by one, then the effect components
// through UIEffectComponents. It is public and needs nothing from Install's locals, so it can be
// called by itself.
void UIHooks::RegisterComponents() {
    HOTFIX_STATIC_VOID(UIHooks, RegisterComponents, 0);
    BIClick::RegisterComponent();
    CircleOutline::RegisterComponent();
    ItemNode::RegisterComponent();
    AddAndSubtract::RegisterComponent();
    RendererSorter::RegisterComponent();
    Gradient::RegisterComponent();
    // This component and EventTriggerListener below carry the click, drag and press callbacks that
    // the hooks assign.
    EventTriggerClick::RegisterComponent();
    EventTriggerListener::RegisterComponent();
    LongPress::RegisterComponent();
    LongPressEventTrigger::RegisterComponent();
    // The toggle hook adds this component by type when a node lacks it; registration here covers
    // templates that name it.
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
    // The effect and label components (localized labels, blurs, masks...) any view template may carry.
    UIEffectComponents::RegisterAll();
}

// Turns a result code into a message and a way to show it. A code 7 without a row leaves text id
// and type at 0, so an OK box shows "7". A row with text id 120 and type 2 shows the localized
// text 120 as a bubble tip.
void UIHooks::ShowServerResult(uint32_t ret) {
    HOTFIX_STATIC_VOID(UIHooks, ShowServerResult, 0, ret);
    uint32_t textId = 0, type = 0;
    if (const tvrtemplate::ERROR_CODE* row = TemplateManager::GetInstance()->GetErrorCodeData(ret)) {
        textId = row->txt_language_id;
        type = row->error_type;
    }
    // Text id 0 means the row names no text, or there is no row; the bare number is shown so that
    // the player can still report it.
    std::string message = textId != 0 ? TextManager::GetInstance()->GetLocalizationString(textId, true) : std::to_string(ret);
    switch (type) {
        case BUBBLE_TIP:
            BubbleTipsModel::Show(message, nullptr);
            break;
        case OK_BOX_RESTART: {
            // The restart callback of fatal results, made once.
            static const DelegateUtils::BoolDelegate restart([](bool confirmed) {
                // Only a confirmed box changes the state to EMPTY; a false answer leaves the game
                // state as it is.
                if (confirmed) GameStateManager::GetInstance()->ChangeState(EGAMESTATE::EMPTY);
            });
            MsgBoxOkView::Show(message, restart, true, TextConst::MAKEUP_CONFIRM);
            break;
        }
        // Also reached by codes without a row, since type starts at 0. With no callback, answering
        // the box triggers nothing further.
        case OK_BOX:
            MsgBoxOkView::Show(message, nullptr, true, TextConst::MAKEUP_CONFIRM);
            break;
        // A row with a type other than the three above, such as 5, shows nothing, although its
        // message was already built.
        default:
            break;
    }
}

}  // namespace client
