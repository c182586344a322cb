/*
 * Shows the trend on offer and counts its window down. The constructor and the model's status
 * notices both lead to UpdateServerData, which shows or hides the node, writes the name and
 * restarts the timer. From then on the ticks rewrite just the time text, and the timer's end hides
 * the node. The listener and the timer both call back into this object: Destory takes them off,
 * while the destructor only turns late listener calls into no-ops.
 */
#include "features/cafe/views/PopularNodeItem.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CafeLevelTables.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleBusiness.h"
#include "features/cafe/model/CoffeeBuildTools.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "protocol/messages/CafeMessages.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

// A missing model or business component gives null, which UpdateServerData treats as no trend.
std::shared_ptr<tvrprotocol::PBCafeBusinessStatusACK> PopularNodeStatus(CoffeeBuildModule* model) {
    auto business = model ? model->GetModuleComponent<CoffeeBuildModuleBusiness>() : nullptr;
    return business ? business->GetPBCafeBusinessStatusACK() : nullptr;
}

}  // namespace

PopularNodeItem::PopularNodeItem(engine::GameObject* node, UICoffeeBuild* root)
    : GameActor(node), coffeeBuildModule(ModelManager::GetRequired<CoffeeBuildModule>()), uICoffeeBuild(root),
      mAlive(std::make_shared<PopularNodeItem*>(this)) {
    // The listener holds a weak reference to a shared cell, not a bare this, so a notice that
    // comes after the item is gone finds the lock failing or the cell empty and does nothing.
    std::weak_ptr<PopularNodeItem*> alive = mAlive;
    coffeeBuildModule->AddDelegate(GetGUID(), [alive](const std::any& type, const std::any& param) {
        // The pointer form of any_cast yields null instead of throwing, so a notice whose type is
        // not an int32_t is dropped.
        const auto* t = std::any_cast<int32_t>(&type);
        if (auto p = alive.lock(); p && *p && t) (*p)->OnModelDataUpdate(*t, param);
    });
    InitAsset();
    HOTFIX_CTOR(PopularNodeItem, 0, node, root);
}

// A call that has locked the cell can keep it alive past this object, so the cell is emptied
// before the members go.
PopularNodeItem::~PopularNodeItem() { *mAlive = nullptr; }

void PopularNodeItem::InitAsset() {
    HOTFIX_VOID(PopularNodeItem, InitAsset, 0);
    engine::GameObject* node = GetParent();
    bg = FindChildObject(node, "Bg");
    popularTitleText = FindChildObject(node, "Label");
    popularTimeText = FindChildObject(node, "TimeRemaining");
    if (bg) RegisterButtonClick(bg.get(), DelegateUtils::GameObjectDelegate::Method(this, &PopularNodeItem::OnButtonClick), true);
    // The first refresh uses the status the model already has, without waiting for a notice.
    ResetActiveState();
}

void PopularNodeItem::ResetActiveState() {
    HOTFIX_VOID(PopularNodeItem, ResetActiveState, 0);
    UpdateServerData(PopularNodeStatus(coffeeBuildModule.get()));
}

void PopularNodeItem::UpdateServerData(std::shared_ptr<tvrprotocol::PBCafeBusinessStatusACK> ack) {
    HOTFIX_VOID(PopularNodeItem, UpdateServerData, 0, ack);
    const int32_t id = ack ? ack->popular_ia : 0;
    using BuildMode = CoffeeBuildConfig::BuildMode;
    // With no root, no board or no stored mode the node counts as being in normal mode, so only
    // the trend id decides whether it shows.
    TBlackBoard* board = uICoffeeBuild ? uICoffeeBuild->GetBlackBoard() : nullptr;
    const BuildMode mode = board ? board->GetValue(CoffeeBuildConfig::BlackBoardKeys::BuildMode, BuildMode::Normal) : BuildMode::Normal;
    engine::GameObject* node = GetParent();
    if (id == 0 || mode != BuildMode::Normal) {
        if (node) node->SetActive(false);
        if (popularTitleText) SetItemText(popularTitleText.get(), TextManager::GetInstance()->GetLocalizationString(kNoTrendText, true));
        if (popularTimeText) SetItemText(popularTimeText.get(), "");
        return;
    }
    if (node) node->SetActive(true);
    // An id without a table row still shows the node, with a blank name.
    tvrtemplate::POPULAR* row = TemplateManager::GetInstance()->GetPopularById(static_cast<uint32_t>(id));
    if (popularTitleText)
        SetItemText(popularTitleText.get(), row ? TextManager::GetInstance()->GetLocalizationString(row->txt_popular_name, true) : "");
    const int64_t remind = CoffeeBuildTools::GetPopularRemindTime();
    // A time above 2147483647 seconds leaves the time text and the timer as they are; the name and
    // visibility are already updated by now.
    if (remind > std::numeric_limits<int32_t>::max()) return;
    if (popularTimeText) SetItemText(popularTimeText.get(), RemindTimeText(static_cast<uint32_t>(remind)));
    auto end = DelegateUtils::ObjectDelegate::Method(this, &PopularNodeItem::OnTimerCallBack);
    // The end callback identifies the timer. Removing it first keeps repeated status updates from
    // running several countdowns side by side.
    TimerManager::GetInstance()->RemoveTimer(end);
    TimerManager::GetInstance()->AddTimer(static_cast<float>(remind), std::any(), end,
                                          DelegateUtils::ObjectDelegate::Method(this, &PopularNodeItem::OnTimerTick));
}

void PopularNodeItem::OnModelDataUpdate(int32_t type, std::any param) {
    HOTFIX_VOID(PopularNodeItem, OnModelDataUpdate, 0, type, param);
    if (type != static_cast<int32_t>(CoffeeBuildRefreshType::OnBusinessStatusUpdate)) return;
    const auto* ack = std::any_cast<std::shared_ptr<tvrprotocol::PBCafeBusinessStatusACK>>(&param);
    // A notice whose payload is of another type passes null on, and so hides the node.
    UpdateServerData(ack ? *ack : nullptr);
}

void PopularNodeItem::OnTimerCallBack(std::any param) {
    HOTFIX_VOID(PopularNodeItem, OnTimerCallBack, 0, param);
    // The node stays hidden until a later UpdateServerData finds a trend and shows it again.
    if (engine::GameObject* node = GetParent()) node->SetActive(false);
}

void PopularNodeItem::OnTimerTick(std::any param) {
    HOTFIX_VOID(PopularNodeItem, OnTimerTick, 0, param);
    if (popularTimeText) SetItemText(popularTimeText.get(), TickText(param));
}

void PopularNodeItem::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(PopularNodeItem, OnButtonClick, 0, go);
    if (!go || go != bg.get()) return;
    // The status is fetched at the moment of the tap, so the details match the model and not the
    // last refresh; it may be null.
    UIManager::GetInstance()->Show(kDetailView, PopularNodeStatus(coffeeBuildModule.get()));
    Log::log("----------OnButtonClick--------------------");
}

void PopularNodeItem::Destory() {
    HOTFIX_VOID(PopularNodeItem, Destory, 0);
    // The node's object stays; it goes with the bar that holds it.
    if (TimerManager::HasInstance())
        TimerManager::GetInstance()->RemoveTimer(DelegateUtils::ObjectDelegate::Method(this, &PopularNodeItem::OnTimerCallBack));
    // Must be the same GUID the constructor registered under, or the listener stays in the model.
    if (coffeeBuildModule) coffeeBuildModule->RemoveDelegate(GetGUID());
}

std::string PopularNodeItem::RemindTimeText(uint32_t seconds) {
    HOTFIX_STATIC_FN(PopularNodeItem, RemindTimeText, 0, seconds);
    // 90061 seconds is 1 day, 1 hour, 1 minute and 1 second and gives "1.01:01:01"; 86399 has no
    // whole day and gives "23:59:59".
    const uint32_t days = seconds / 86400;
    char buf[48];
    if (days > 0)
        std::snprintf(buf, sizeof buf, "%u.%02u:%02u:%02u", days, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    else
        std::snprintf(buf, sizeof buf, "%02u:%02u:%02u", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return buf;
}

std::string PopularNodeItem::TickText(const std::any& remaining) {
    HOTFIX_STATIC_FN(PopularNodeItem, TickText, 0, remaining);
    const auto* f = std::any_cast<float>(&remaining);
    // Written as a negated comparison so that NaN shows zero too.
    if (!f || !(*f > 0.0f)) return RemindTimeText(0);
    const double whole = std::trunc(static_cast<double>(*f));
    // The cap is checked in double, where 4294967295 is exact, because converting a larger value
    // to uint32_t is undefined. A tick of 59.9 becomes 59 and shows "00:00:59".
    return RemindTimeText(whole >= 4294967295.0 ? 4294967295u : static_cast<uint32_t>(whole));
}

HOTFIX_EXPOSE(PopularNodeItem, BaseProxy_Destory);

}  // namespace client
