/*
 * Shows one trigger-gift offer, counts its time down and leads the player through buying it.
 * TryShow queues the view with a gift from the model; Init takes that gift, fills the texts and
 * reward list, and starts a routine that ticks once a second. Buying goes through a question box
 * to the message proxy, and the result comes back as a model notice that OnModelUpdate matches by
 * gift id. The flags isBuying, isTimeOut and isShowingTimeOut keep the question, the expiry and
 * the closing message from overlapping.
 */
#include "features/shop/TriggerGiftsView.h"

#include <string>
#include <utility>

#include "config/tables/rows/GiftTables.h"
#include "core/DBItemDataBase.h"
#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "engine/scene/Routine.h"
#include "features/player/UserDataModel.h"
#include "features/shop/ShopCategory.h"
#include "features/shop/ShopModel.h"
#include "features/shop/ShopText.h"
#include "features/shop/TriggerGiftData.h"
#include "features/shop/TriggerGiftsModel.h"
#include "features/shop/TriggerGiftsMsgProxy.h"
#include "features/shop/TriggerGiftsRewardNode.h"
#include "net/MsgProxyManager.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

namespace {

constexpr uint32_t kTriggerGiftBuyAsk = 470;
constexpr uint32_t kTriggerGiftShortOfYuanbao = 471;
constexpr uint32_t kTriggerGiftTimeOut = 572;
constexpr uint32_t kTriggerGiftOkButton = 49;
constexpr uint32_t kTriggerGiftCashSubCategory = 101;
constexpr const char* kTriggerGiftCountDown = "TriggerGiftsCountDown";

// The view can be destroyed during the wait, so the reference is tested after each resume and
// before the tick. The loop has no end of its own: it stops when the view is gone or
// RestartCountDown stops it by name.
engine::Routine TriggerGiftsCountDownRoutine(engine::Ref<TriggerGiftsView> view) {
    while (true) {
        co_await engine::WaitForSeconds(1.0f);
        if (!view) co_return;
        view->CountDownTick();
    }
}

}  // namespace

HOTFIX_EXPOSE(TriggerGiftsView, BaseProxy_Awake, BaseProxy_Start, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable,
              remindSeconds, isTimeOut, isBuying, isShowingTimeOut);

TriggerGiftsView::TriggerGiftsView() { HOTFIX_CTOR(TriggerGiftsView, 0); }

void TriggerGiftsView::TryShow() {
    HOTFIX_STATIC_VOID(TriggerGiftsView, TryShow, 0);
    std::shared_ptr<TriggerGiftData> gift = ModelManager::GetRequired<TriggerGiftsModel>()->TryGetGiftData();
    if (!gift) {
        Log::LogError("Zero triger gift.");
        return;
    }
    // The gift travels as a shared_ptr<TriggerGiftData>. Init casts to exactly that type, so
    // passing another pointer type here would leave the view without data.
    UIManager::GetInstance()->PushWaitForShow(VIEW_NAME, gift);
}

void TriggerGiftsView::Awake() {
    HOTFIX_VOID(TriggerGiftsView, Awake, 0);
    model = ModelManager::GetRequired<TriggerGiftsModel>();
    UIDialog::Awake();
    if (engine::GameObject* bg = GetItem("AllBg"))
        RegisterButtonClick(bg, DelegateUtils::GameObjectDelegate::Method(this, &TriggerGiftsView::OnClickBg));
    if (engine::GameObject* buy = GetItem("ButtonOneYuan"))
        RegisterButtonClick(buy, DelegateUtils::GameObjectDelegate::Method(this, &TriggerGiftsView::OnClickBuy), 1.0f);
    engine::GameObject* scroll = GetItem("ScrollView");
    mList = scroll ? scroll->GetComponent<NormalCircleList>() : nullptr;
    if (mList)
        mList->RegisterCellRefresh([this](engine::GameObject* cell, int32_t index) { OnRewardCell(cell, index); });
}

void TriggerGiftsView::Start() {
    HOTFIX_VOID(TriggerGiftsView, Start, 0);
    UIDialog::Start();
}

void TriggerGiftsView::OnEnable() {
    HOTFIX_VOID(TriggerGiftsView, OnEnable, 0);
    UIDialog::OnEnable();
    // The listener is keyed by the view's GUID and removed under the same key in OnDisable, so
    // model notices reach the view only between the two calls.
    if (model) model->AddDelegate(GetGUID(), [this](int32_t ty, std::any param) { OnModelUpdate(ty, std::move(param)); });
}

void TriggerGiftsView::OnDisable() {
    HOTFIX_VOID(TriggerGiftsView, OnDisable, 0);
    UIDialog::OnDisable();
    if (model) model->RemoveDelegate(GetGUID());
}

void TriggerGiftsView::Init(std::any param) {
    HOTFIX_VOID(TriggerGiftsView, Init, 0, param);
    UIDialog::Init(param);
    // The pointer form of any_cast gives null for a wrong type instead of throwing.
    const auto* gift = std::any_cast<std::shared_ptr<TriggerGiftData>>(&param);
    data = gift ? *gift : nullptr;
    if (!data || !data->template_) {
        // A gift without its template row is dropped as a whole, so the other methods can test
        // data and return early.
        data = nullptr;
        return;
    }
    const tvrtemplate::TGIFT* row = data->template_;
    // The remaining time is read from the gift once here; after that CountDownTick lowers this
    // copy by one each second.
    remindSeconds = data->GetRemainSeconds();
    auto setText = [this](const char* node, const std::string& text) {
        dialog_support::SetNodeText(GetItem(GetItem(node), "ClassText"), text);
    };
    setText("TitleNode", shoptext::Text(row->txt_gift_name));
    setText("DescriptionNode", shoptext::Text(row->txt_gift_desc));
    setText("TenYuanNode", shoptext::Text(row->txt_gift_pdesc));
    dialog_support::SetNodeText(GetItem(GetItem("ButtonOneYuan"), "Text"), std::to_string(row->price));
    rewardNodes.clear();
    // OnRewardCell reads data to fill the cells, so data must be set before the list is refreshed.
    if (mList) mList->RefreshListByCellCount(static_cast<uint32_t>(row->product_count.size()), false, true);
    Refresh();
    RestartCountDown();
}

void TriggerGiftsView::RestartCountDown() {
    HOTFIX_VOID(TriggerGiftsView, RestartCountDown, 0);
    // The old routine is stopped before another starts. Two running at once would take two seconds
    // off for each real one.
    StopCoroutine(kTriggerGiftCountDown);
    Refresh();
    // With the object inactive in the hierarchy the time text is still refreshed, but no routine
    // is started.
    if (gameObject()->activeInHierarchy())
        StartCoroutine(kTriggerGiftCountDown, TriggerGiftsCountDownRoutine(engine::Ref<TriggerGiftsView>(this)));
}

void TriggerGiftsView::CountDownTick() {
    HOTFIX_VOID(TriggerGiftsView, CountDownTick, 0);
    --remindSeconds;
    Refresh();
}

// Zero still counts as time left, and expiry begins below it. With remindSeconds at 2, the ticks
// show 1 and then 0, and the third reaches -1 and reports the time-out. While isBuying is set an
// expired offer is left alone, and a later tick reports it once the flag is cleared.
void TriggerGiftsView::Refresh() {
    HOTFIX_VOID(TriggerGiftsView, Refresh, 0);
    if (isTimeOut || !data) return;
    if (remindSeconds >= 0) {
        dialog_support::SetNodeText(GetItem(GetItem("TimeNode"), "ClassText"),
                                    TimeUtil::DurationText(static_cast<uint32_t>(remindSeconds), ":"));
        return;
    }
    // The purchase question decides first; its answer checks the time itself.
    if (isBuying) return;
    // Set before the model is told, so later ticks, or a refresh made from within that call,
    // return at the top and the time-out is reported once.
    isTimeOut = true;
    if (model) model->OnCountDownTimeOut(GiftId());
}

void TriggerGiftsView::OnRewardCell(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(TriggerGiftsView, OnRewardCell, 0, cell, index);
    if (!cell || !data || !data->template_ || index < 0) return;
    const tvrtemplate::TGIFT* row = data->template_;
    const size_t i = static_cast<size_t>(index);
    // The three lists are parallel; a short one leaves the cell empty rather than reading past it.
    if (i >= row->product_count.size() || i >= row->product_type.size() || i >= row->product_id.size()) return;
    // The wrapper is kept per cell object and not per index, so a cell that is refreshed again,
    // even for another reward, reuses the ItemNode already found for it.
    std::shared_ptr<TriggerGiftsRewardNode>& node = rewardNodes[cell];
    if (!node) node = std::make_shared<TriggerGiftsRewardNode>(cell);
    std::shared_ptr<DBItemDataBase> item = ItemDataManager::GetInstance()->GetItem(row->product_type[i], row->product_id[i], 0);
    if (item) item->count = row->product_count[i];
    node->SetItem(item);
}

void TriggerGiftsView::OnClickBuy(engine::GameObject* go) {
    HOTFIX_VOID(TriggerGiftsView, OnClickBuy, 0, go);
    if (!data || !data->template_) return;
    // Holds back the expiry in Refresh while a question is open. The seconds keep falling
    // meanwhile.
    isBuying = true;
    const uint32_t price = data->template_->price;
    // The answer may come after the view is destroyed, so the callbacks capture a reference they
    // can test instead of a bare this.
    engine::Ref<TriggerGiftsView> self(this);
    // A balance equal to the price is enough: at a price of 100, 99 leads to the shortage message
    // and 100 to the purchase question.
    if (ModelManager::GetRequired<UserDataModel>()->GetRoleYuanbao() < price) {
        MsgBoxView::Show(
            kTriggerGiftShortOfYuanbao,
            [self](bool yes) {
                if (!self) return;
                if (yes) {
                    UIManager::GetInstance()->Close(self->GetWindowName());
                    ShopModel::Enter(ShopCategory::Cash, kTriggerGiftCashSubCategory, nullptr);
                } else {
                    // Declining keeps the view open, so the flag is cleared to let the next tick
                    // handle an expiry. Accepting closes the view instead.
                    self->isBuying = false;
                }
            },
            true, "", "");
        return;
    }
    // The gift is captured on its own, so the answer buys the offer that was asked about even if
    // the view is gone or has been given other data since.
    std::shared_ptr<TriggerGiftData> offer = data;
    MsgBoxView::Show(
        shoptext::Format(kTriggerGiftBuyAsk, {std::to_string(price)}),
        [self, offer](bool yes) {
            // Cleared for either answer and before the checks below, since each early return must
            // also let the count-down expire again.
            if (self) self->isBuying = false;
            // An answer after the offer's end buys nothing.
            if (!yes || !offer->template_ || offer->GetRemainSeconds() <= 0) return;
            MsgProxyManager::GetRequired<TriggerGiftsMsgProxy>()->SendBuy(offer->template_->id);
        },
        true, "", "");
}

void TriggerGiftsView::OnClickBg(engine::GameObject* go) {
    HOTFIX_VOID(TriggerGiftsView, OnClickBg, 0, go);
    UIManager::GetInstance()->Close(mWindowName);
}

// Notices without a uint32_t id, or with the id of another gift, are ignored. The cast needs that
// exact type, so an id sent as a signed integer would not match.
void TriggerGiftsView::OnModelUpdate(int32_t ty, std::any param) {
    HOTFIX_VOID(TriggerGiftsView, OnModelUpdate, 0, ty, param);
    const auto* id = std::any_cast<uint32_t>(&param);
    if (!id || !data || *id != GiftId()) return;
    if (ty == TriggerGiftsModel::UPDATE_BOUGHT) {
        UIManager::GetInstance()->Close(mWindowName);
    } else if (ty == TriggerGiftsModel::UPDATE_GONE && !isShowingTimeOut) {
        // Keeps a repeated notice from stacking a second message box. The view itself closes when
        // the box is answered.
        isShowingTimeOut = true;
        engine::Ref<TriggerGiftsView> self(this);
        MsgBoxOkView::Show(
            shoptext::Text(kTriggerGiftTimeOut),
            [self](bool) {
                if (self) UIManager::GetInstance()->Close(self->GetWindowName());
            },
            true, kTriggerGiftOkButton);
    }
}

// Gives 0 when there is no gift; OnModelUpdate tests data first, so that 0 is not compared with a
// notice's id.
uint32_t TriggerGiftsView::GiftId() {
    HOTFIX_FN(TriggerGiftsView, GiftId, 0);
    return data && data->template_ ? data->template_->id : 0;
}

}  // namespace client
