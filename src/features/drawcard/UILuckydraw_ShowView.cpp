/*
 * Reveals drawn items one at a time. Init takes the items from a draw reply or a bundle and starts
 * PlayByIndex at 0; it fills the card or item node, starts the sky and reveal animations and
 * records the index, and the end of the reveal calls it again with the next one. An index past the
 * last item ends the show. In a draw, a tap sets isPass, which passes over items that are not new;
 * in a bundle show (isSingleShow) each tap moves one step instead.
 */
#include "features/drawcard/UILuckydraw_ShowView.h"

#include <string>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/audio/AudioManager.h"
#include "features/drawcard/DrawCardModel.h"
#include "features/drawcard/DrawCardText.h"
#include "features/drawcard/UILuckydraw_ShowModel.h"
#include "features/drawcard/UILuckydraw_Show_UIRoot.h"
#include "features/player/CCardData.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"
#include "ui/tween/AnimatorManager.h"
#include "ui/widgets/ItemNode.h"

namespace client {

namespace {

constexpr uint32_t kShowCardCategory = 1;

// The number is appended to a fixed "0" without padding: 3 gives "FX_UI_level_01_fly_03" and 10
// gives "FX_UI_level_01_fly_010".
std::string ShowSkyState(int32_t flyNumber) { return "FX_UI_level_01_fly_0" + std::to_string(flyNumber); }

}  // namespace

UILuckydraw_ShowView::UILuckydraw_ShowView() { HOTFIX_CTOR(UILuckydraw_ShowView, 0); }

UILuckydraw_ShowView::~UILuckydraw_ShowView() = default;

void UILuckydraw_ShowView::Update() {
    HOTFIX_VOID(UILuckydraw_ShowView, Update, 0);
    UIDialog::Update();
    // A skip cuts the reveal of an item that is not new short.
    if (isPass && listPBItemDis.size() > 1 && nextIndex >= 0 && static_cast<size_t>(nextIndex) < listPBItemDis.size()) {
        // Despite its name, nextIndex is the item on screen now, so the following one is nextIndex
        // + 1.
        const auto& item = listPBItemDis[static_cast<size_t>(nextIndex)];
        if (!item || !item->new_item) PlayByIndex(std::any(nextIndex + 1));
    }
}

void UILuckydraw_ShowView::OnEnable() {
    HOTFIX_VOID(UILuckydraw_ShowView, OnEnable, 0);
    UIDialog::OnEnable();
    ModelManager::GetRequired<UILuckydraw_ShowModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &UILuckydraw_ShowView::UILuckydraw_ShowModelRefresh));
}

void UILuckydraw_ShowView::OnDisable() {
    HOTFIX_VOID(UILuckydraw_ShowView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<UILuckydraw_ShowModel>()->RemoveDelegate(GetGUID());
}

void UILuckydraw_ShowView::Init(std::any param) {
    HOTFIX_VOID(UILuckydraw_ShowView, Init, 0, param);
    UIDialog::Init(param);
    // Nodes and the click handler are bound once; a later Init only brings new items.
    if (!isInitData) {
        isInitData = true;
        mUILuckydraw_Show_UIRoot = std::make_unique<UILuckydraw_Show_UIRoot>(gameObject());
        RegisterButtonClick(gameObject(), DelegateUtils::GameObjectDelegate::Method(this, &UILuckydraw_ShowView::OnClickShow));
    }
    if (!param.has_value()) return;
    if (const auto* ack = std::any_cast<std::shared_ptr<tvrprotocol::PBShopDrawACK>>(&param); ack && *ack) {
        mPBShopDrawACK = *ack;
        listPBItemDis = (*ack)->cards;
    } else if (const auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
               bundle && *bundle && (*bundle)->Contains(UICommonCollectionConfirm::list_pbitemdis)) {
        // A bundle without this key never gets here and leaves the list as it was;
        // ObtainCardShowView relies on that when it passes only a card id.
        listPBItemDis = (*bundle)->GetValue<UICommonCollectionConfirm::PBItemDisList>(UICommonCollectionConfirm::list_pbitemdis);
        isSingleShow = true;
    }
    RefreshShowUI();
    ModelManager::GetRequired<DrawCardModel>()->SetDrawCardStatus(false);
}

void UILuckydraw_ShowView::RefreshShowUI() {
    HOTFIX_VOID(UILuckydraw_ShowView, RefreshShowUI, 0);
    const size_t flyNumbers = mUILuckydraw_Show_UIRoot ? mUILuckydraw_Show_UIRoot->GetRandomList().size() : 11;
    // Each item needs its own fly number, so a list longer than the numbers isn't started: with 11
    // numbers, 11 items play and 12 do not.
    if (!listPBItemDis.empty() && listPBItemDis.size() <= flyNumbers) PlayByIndex(std::any(int32_t{0}));
}

void UILuckydraw_ShowView::PlayByIndex(std::any index) {
    HOTFIX_VOID(UILuckydraw_ShowView, PlayByIndex, 0, index);
    // The boxed value must be exactly int32_t; an index boxed as another integer type is ignored.
    const auto* boxed = std::any_cast<int32_t>(&index);
    if (!boxed) return;
    const int32_t i = *boxed;
    UIManager* ui = UIManager::GetInstance();
    // The sign is tested before the cast, since -1 as size_t would be huge and would count as past
    // the end.
    if (i >= 0 && static_cast<size_t>(i) >= listPBItemDis.size()) {
        nextIndex = 0;
        isPass = false;
        // Set before any view is shown or closed, so that a reveal still being watched can't
        // restart the list when it finishes.
        isShowEnd = true;
        if (!isSingleShow) {
            if (listPBItemDis.size() == 1) {
                // With one item this view stays open under the big card, and this flag lets the
                // next tap leave for the draw screen.
                isSingleComplete = true;
                ui->Show(DrawCardModel::UICommon_BigCard, std::any(mPBShopDrawACK));
            } else {
                ui->Show(DrawCardModel::UILuckydraw_MultiCollection, std::any(mPBShopDrawACK));
                ui->Close(GetWindowName());
            }
            return;
        }
        // Copied before closing, because the view may not survive Close; from here on only locals
        // are used.
        const std::any param = mInitParam;
        ui->Close(GetWindowName());
        if (const auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
            bundle && *bundle && (*bundle)->Contains(UICommonCollectionConfirm::UICommonCollectionConfirmCallbackStr) &&
            (*bundle)->Contains(UICommonCollectionConfirm::bundle)) {
            // Runs after the view is closed, and only when the bundle holds both the callback and
            // the inner bundle it is given.
            auto callback =
                (*bundle)->GetValue<UICommonCollectionConfirm::FinishCallback>(UICommonCollectionConfirm::UICommonCollectionConfirmCallbackStr);
            Global::SafelyInvoke(callback, (*bundle)->GetValue<std::shared_ptr<Bundle>>(UICommonCollectionConfirm::bundle));
        }
        return;
    }
    isSingleComplete = false;
    isShowEnd = false;
    ui->Close(DrawCardModel::UICommon_BigCard);
    const std::vector<int32_t> flies = mUILuckydraw_Show_UIRoot ? mUILuckydraw_Show_UIRoot->GetRandomList() : std::vector<int32_t>{};
    // Items take fly numbers by position, with 0 when there is none for this one.
    const int32_t fly = i >= 0 && static_cast<size_t>(i) < flies.size() ? flies[static_cast<size_t>(i)] : 0;
    if (i < 0) return;
    const auto& item = listPBItemDis[static_cast<size_t>(i)];
    if (!item) return;
    // Passes over known items in a single call: of five items with only index 3 new, a tap during
    // index 0 leads to 1, then 2, and stops at 3. That reveal plays to its end, and then index 4
    // is passed over and the show ends.
    if (isPass && !item->new_item) {
        PlayByIndex(std::any(i + 1));
        return;
    }
    UILuckydraw_Show_UI_GameObjects* nodes = mUILuckydraw_Show_UIRoot->GetUILuckydraw_Show_UI_GameObjects();
    // Cards and other items use different nodes. Both are switched in each branch, because the
    // previous item may have been of the other kind.
    if (item->category == kShowCardCategory) {
        sCardInfoShowHook(nodes->BigCardNode.get(), item->id, true, item->new_item);
        Global::ShowItem(GetItem("HugeCard"), true);
        Global::ShowItem(GetItem("ItemIcon"), false);
    } else {
        if (auto* icon = nodes->BigCardNode ? nodes->BigCardNode->GetComponent<ItemNode>() : nullptr) icon->SetPBItemDis(item);
        Global::ShowItem(GetItem("HugeCard"), false);
        Global::ShowItem(GetItem("ItemIcon"), true);
    }
    PlaySky(GetLevel(item), fly, true);
    if (GetFxGameObject* fx = nodes->mGetFxGameObject.get()) {
        // The last item gets its own reveal state: of ten items, index 9 gives 9 + 1 == 10. A
        // bundle show treats each item as last, since it waits for a tap and not for the
        // animation.
        const bool last = isSingleShow || listPBItemDis.size() == 1 || static_cast<size_t>(i) + 1 == listPBItemDis.size();
        AnimatorManager::GetInstance()->Play(fx->CardAnimator.get(), last ? REVEAL_STATE : REVEAL_NEXT_STATE,
                                             DelegateUtils::VoidDelegate::Method(this, &UILuckydraw_ShowView::AnimatorPlayFinishCallback));
    }
    // No audio manager before the launch has made one.
    if (AudioManager* audio = AudioManager::GetInstance()) audio->Play(SoundGroupType::Effect, SHOW_SOUND, 0, 0);
    // Recorded at the end, as Update, the finish callback and the tap handler count on from here.
    nextIndex = i;
}

void UILuckydraw_ShowView::PlaySky(int32_t level, int32_t flyNumber, bool showLevelOne) {
    HOTFIX_VOID(UILuckydraw_ShowView, PlaySky, 0, level, flyNumber, showLevelOne);
    if (!mUILuckydraw_Show_UIRoot) return;
    GetFxGameObject* fx = mUILuckydraw_Show_UIRoot->GetUILuckydraw_Show_UI_GameObjects()->mGetFxGameObject.get();
    if (!fx) return;
    // Both effects are hidden first, so the one left on by the previous item doesn't stay beside
    // the new one.
    Global::ShowItem(fx->FX_level_01.get(), false);
    Global::ShowItem(fx->FX_level_04.get(), false);
    // showLevelOne affects only levels below the top; the top level's effect is shown either way.
    if (level < TOP_LEVEL && showLevelOne) Global::ShowItem(fx->FX_level_01.get(), true);
    if (level == TOP_LEVEL) Global::ShowItem(fx->FX_level_04.get(), true);
    engine::Animator* sky = level == TOP_LEVEL ? fx->SkyAnimatorLevel4.get() : fx->SkyAnimatorLevel1.get();
    // Both sky animators use the same state name, so each must have a state for every fly number
    // in use.
    AnimatorManager::GetInstance()->Play(sky, ShowSkyState(flyNumber), {});
}

void UILuckydraw_ShowView::AnimatorPlayFinishCallback() {
    HOTFIX_VOID(UILuckydraw_ShowView, AnimatorPlayFinishCallback, 0);
    // A skip to the end leaves the reveal it cut short still watched: its end must not start
    // the list again.
    if (isSingleShow || isShowEnd || !mUILuckydraw_Show_UIRoot) return;
    GetFxGameObject* fx = mUILuckydraw_Show_UIRoot->GetUILuckydraw_Show_UI_GameObjects()->mGetFxGameObject.get();
    // A reveal cut short by the next one still holds its registration: only a finished one moves on.
    if (fx && AnimatorManager::GetInstance()->isExist(fx->CardAnimator.get())) return;
    PlayByIndex(std::any(nextIndex + 1));
}

void UILuckydraw_ShowView::OnClickShow(engine::GameObject* go) {
    HOTFIX_VOID(UILuckydraw_ShowView, OnClickShow, 0, go);
    if (isSingleShow) {
        // Closes at once when no valid item is on screen. Otherwise the tap steps on: with two
        // items, a tap on the first shows index 1 and a tap on that asks for index 2, which ends
        // the show and runs the callback.
        if (nextIndex < 0 || static_cast<size_t>(nextIndex) >= listPBItemDis.size() || listPBItemDis.empty())
            UIManager::GetInstance()->Close(GetWindowName());
        else
            PlayByIndex(std::any(nextIndex + 1));
        return;
    }
    // Only sets the flag; the next Update does the skipping when there are several items.
    isPass = true;
    if (isSingleComplete) LeaveToDrawView();
}

void UILuckydraw_ShowView::OnButton_BackCallBack(engine::GameObject* go) {
    HOTFIX_VOID(UILuckydraw_ShowView, OnButton_BackCallBack, 0, go);
    LeaveToDrawView();
}

void UILuckydraw_ShowView::LeaveToDrawView() {
    HOTFIX_VOID(UILuckydraw_ShowView, LeaveToDrawView, 0);
    UIManager* ui = UIManager::GetInstance();
    // Passes the pool id so the draw screen can open on the same pool; without a reply it gets an
    // empty parameter.
    ui->Show(DrawCardModel::UILuckyDraw, mPBShopDrawACK ? std::any(mPBShopDrawACK->id) : std::any());
    ui->Close(GetWindowName());
    // The big card is a separate window opened by the end of a single draw, so closing this view
    // alone would leave it up.
    ui->Close(DrawCardModel::UICommon_BigCard);
}

void UILuckydraw_ShowView::UILuckydraw_ShowModelRefresh(int32_t ty, std::any param) {
    HOTFIX_VOID(UILuckydraw_ShowView, UILuckydraw_ShowModelRefresh, 0, ty, param);
}

int32_t UILuckydraw_ShowView::GetNextIndex() {
    HOTFIX_FN(UILuckydraw_ShowView, GetNextIndex, 0);
    return nextIndex;
}

int32_t UILuckydraw_ShowView::GetLevel(const std::shared_ptr<tvrprotocol::PBItemDis>& item) {
    HOTFIX_STATIC_FN(UILuckydraw_ShowView, GetLevel, 0, item);
    // A null item or one that isn't a card counts as level 1, whatever its quality.
    if (!item || item->category != kShowCardCategory) return 1;
    // Levels run one below the card quality, so quality 5 gives level 4; PlaySky compares the
    // result with TOP_LEVEL.
    return static_cast<int32_t>(CCardData(item->id).GetCardQuality()) - 1;
}

void UILuckydraw_ShowView::SetText(engine::GameObject* obj, const std::string& des) {
    HOTFIX_VOID(UILuckydraw_ShowView, SetText, 0, obj, des);
    // A dead or missing object is skipped, so callers may pass a node that wasn't found.
    if (engine::IsAlive(obj)) Global::SetItemText(obj, des);
}

void UILuckydraw_ShowView::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_VOID(UILuckydraw_ShowView, SetText, 1, obj, languageId);
    if (engine::IsAlive(obj)) Global::SetItemText(obj, drawcardtext::Localized(languageId));
}

void UILuckydraw_ShowView::SetSprite(engine::GameObject* obj, uint32_t assistId) {
    HOTFIX_VOID(UILuckydraw_ShowView, SetSprite, 0, obj, assistId);
    if (engine::IsAlive(obj)) UIAssetSpecify::LoadAndSetSprite(obj, static_cast<int32_t>(assistId), false, {});
}

void UILuckydraw_ShowView::SetSprite(engine::GameObject* obj, int32_t assistId) {
    HOTFIX_VOID(UILuckydraw_ShowView, SetSprite, 1, obj, assistId);
    if (engine::IsAlive(obj)) UIAssetSpecify::LoadAndSetSprite(obj, assistId, false, {});
}

HOTFIX_EXPOSE(UILuckydraw_ShowView, BaseProxy_Init, BaseProxy_Update, BaseProxy_OnEnable, BaseProxy_OnDisable, nextIndex, isPass,
              isSingleShow, isSingleComplete, isInitData, isShowEnd);

}  // namespace client
