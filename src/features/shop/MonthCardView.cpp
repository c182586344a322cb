/*
 * Runs the month card dialog with one MonthCardViewNode per panel. Awake fetches the model and
 * builds the nodes from the cards held at that moment; a panel whose card is unknown then is not
 * filled later. Init, the timed loop and the model's delegate all end in Refresh, which has the
 * nodes read again the card objects they share with the model. The subscription lasts from
 * OnEnable to OnDisable.
 */
#include "features/shop/MonthCardView.h"

#include <string>
#include <utility>

#include "config/TemplateManager.h"
#include "config/tables/rows/ShopTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "engine/scene/Routine.h"
#include "features/shop/MonthCardData.h"
#include "features/shop/MonthCardModel.h"
#include "features/shop/MonthCardViewNode.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

constexpr const char* kMonthCardAutoRefresh = "MonthCardAutoRefresh";
// Paired by index with the panel names below: good 2 fills MonthlyCard_1 and good 3 MonthlyCard_2.
// Reordering one array alone swaps the cards between the panels.
constexpr uint32_t kMonthCardPanelGoods[2] = {2, 3};
constexpr const char* kMonthCardPanelNames[2] = {"MonthlyCard_1", "MonthlyCard_2"};

// Refreshes at once and then after each wait, so with 5 seconds at about 0, 5 and 10. The
// condition is tested again after every wait, as the view may have been closed or hidden
// meanwhile.
engine::Routine MonthCardAutoRefreshRoutine(engine::Ref<MonthCardView> view, float seconds) {
    while (view && view->gameObject()->activeInHierarchy()) {
        view->Refresh();
        co_await engine::WaitForSeconds(seconds);
    }
}

// The card the model holds under the first product of the yuanbao-shop good.
std::shared_ptr<MonthCardData> MonthCardOfGood(MonthCardModel& model, uint32_t goods) {
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::SHOP_YUANBAO* row = tables ? tables->GetShopYuanbao(goods) : nullptr;
    if (!row || row->product_id.empty()) return nullptr;
    // MonthCardModel::Init stores a card by way of the same first product, so the id asked for
    // here matches its key; the two lookups have to change together.
    return model.GetCard(row->product_id.front());
}

}  // namespace

HOTFIX_EXPOSE(MonthCardView, BaseProxy_Awake, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable);

MonthCardView::MonthCardView() { HOTFIX_CTOR(MonthCardView, 0); }

// Defined here because the header only declares MonthCardViewNode, and destroying the unique_ptr
// array needs the complete type.
MonthCardView::~MonthCardView() = default;

void MonthCardView::Awake() {
    HOTFIX_VOID(MonthCardView, Awake, 0);
    UIDialog::Awake();
    model = ModelManager::GetRequired<MonthCardModel>();
    if (engine::GameObject* bg = GetItem("AllBg"))
        RegisterButtonClick(bg, DelegateUtils::GameObjectDelegate::Method(this, &MonthCardView::OnClickBg));
    for (size_t i = 0; i < cardNodes.size(); ++i) {
        engine::GameObject* panel = GetItem(kMonthCardPanelNames[i]);
        std::shared_ptr<MonthCardData> card = MonthCardOfGood(*model, kMonthCardPanelGoods[i]);
        // A panel without its object or its card stays empty rather than showing nothing as a card.
        if (!panel || !card) {
            Log::LogError("MonthCardView: no card for " + std::string(kMonthCardPanelNames[i]));
            continue;
        }
        cardNodes[i] = std::make_unique<MonthCardViewNode>(panel, std::move(card));
    }
}

void MonthCardView::Init(std::any param) {
    HOTFIX_VOID(MonthCardView, Init, 0, param);
    UIDialog::Init(param);
    // Stopped first, so that a repeated Init leaves one loop running and not two.
    StopCoroutine(kMonthCardAutoRefresh);
    if (gameObject()->activeInHierarchy())
        StartCoroutine(kMonthCardAutoRefresh, MonthCardAutoRefreshRoutine(engine::Ref<MonthCardView>(this), kAutoRefreshSeconds));
    // Fills the panels even when the object is inactive and no loop was started.
    Refresh();
}

void MonthCardView::Refresh() {
    HOTFIX_VOID(MonthCardView, Refresh, 0);
    for (auto& node : cardNodes)
        if (node) node->Refresh();
}

void MonthCardView::OnDataRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(MonthCardView, OnDataRefresh, 0, type, param);
    // The type and param are not looked at: whatever the model reports, both panels are redrawn.
    Refresh();
}

void MonthCardView::OnEnable() {
    HOTFIX_VOID(MonthCardView, OnEnable, 0);
    UIDialog::OnEnable();
    // The model keeps a lambda holding a plain this, so OnDisable has to remove it under the same
    // GUID.
    if (model) model->AddDelegate(GetGUID(), [this](int32_t type, std::any param) { OnDataRefresh(type, std::move(param)); });
}

void MonthCardView::OnDisable() {
    HOTFIX_VOID(MonthCardView, OnDisable, 0);
    UIDialog::OnDisable();
    if (model) model->RemoveDelegate(GetGUID());
}

void MonthCardView::OnClickBg(engine::GameObject* go) {
    HOTFIX_VOID(MonthCardView, OnClickBg, 0, go);
    UIManager::GetInstance()->Close(mWindowName);
}

}  // namespace client
