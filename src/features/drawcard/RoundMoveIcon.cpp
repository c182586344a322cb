/*
 * Runs a two-holder picture carousel on a timer. Begin puts the holders in place, loads the first
 * two pictures and schedules Callback; each Callback swaps the holders' roles, advances the index
 * and calls Move, which starts the slides and schedules the next Callback. SetIconList has to
 * supply the pictures before Begin, and Stop breaks the chain by removing the timer.
 */
#include "features/drawcard/RoundMoveIcon.h"

#include "config/TemplateManager.h"
#include "config/tables/rows/ShopTables.h"
#include "core/Hotfix.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "features/drawcard/DrawCardText.h"
#include "ui/framework/UIAssetSpecify.h"

namespace client {

RoundMoveIcon::RoundMoveIcon() { HOTFIX_CTOR(RoundMoveIcon, 0); }

void RoundMoveIcon::RegisterComponent() {
    HOTFIX_STATIC_VOID(RoundMoveIcon, RegisterComponent, 0);
    engine::ComponentFactory::Register<RoundMoveIcon>("RoundMoveIcon")
        .Field("moveTime", &RoundMoveIcon::moveTime)
        .Field("showTime", &RoundMoveIcon::showTime)
        .Field("obj1", &RoundMoveIcon::obj1)
        .Field("obj2", &RoundMoveIcon::obj2)
        .Field("itemName", &RoundMoveIcon::itemName)
        .Field("des", &RoundMoveIcon::des);
}

void RoundMoveIcon::SetIconList(uint32_t id, std::vector<uint32_t>* list) {
    HOTFIX_VOID(RoundMoveIcon, SetIconList, 0, id, list);
    // The pending Callback belongs to the old list; Begin has to be called to start the new one.
    TimerManager::GetInstance()->RemoveTimer(DelegateUtils::VoidDelegate::Method(this, &RoundMoveIcon::Callback));
    // Only the pointer is kept, so the caller's vector must outlive its use here.
    iconList = list;
}

void RoundMoveIcon::SetData(uint32_t id) {
    HOTFIX_VOID(RoundMoveIcon, SetData, 0, id);
    TemplateManager* tables = TemplateManager::GetInstance();
    tvrtemplate::SHOP* row = tables ? tables->GetShopById(id) : nullptr;
    if (!row) return;
    if (itemName) Global::SetItemText(itemName.get(), drawcardtext::Localized(row->txt_name));
    if (des) Global::SetItemText(des.get(), drawcardtext::Localized(row->shop_image_text_id));
}

void RoundMoveIcon::Begin() {
    HOTFIX_VOID(RoundMoveIcon, Begin, 0);
    if (!isInit) Init();
    ResetPos();
    index = 0;
    if (!iconList || iconList->empty()) return;
    LoadInto(obj1.get(), (*iconList)[0]);
    // A single picture has nothing to slide to, so it stays in the centre and no timer is left
    // running.
    if (iconList->size() == 1) {
        TimerManager::GetInstance()->RemoveTimer(DelegateUtils::VoidDelegate::Method(this, &RoundMoveIcon::Callback));
        return;
    }
    LoadInto(obj2.get(), (*iconList)[1]);
    // Reversed on purpose: Callback swaps before it moves, so the first slide gets {obj1, obj2},
    // with obj1 leaving the centre and obj2 coming in.
    objList = {obj2, obj1};
    Schedule();
}

void RoundMoveIcon::Stop() {
    HOTFIX_VOID(RoundMoveIcon, Stop, 0);
    TimerManager::GetInstance()->RemoveTimer(DelegateUtils::VoidDelegate::Method(this, &RoundMoveIcon::Callback));
}

void RoundMoveIcon::Init() {
    HOTFIX_VOID(RoundMoveIcon, Init, 0);
    isInit = true;
    // The places are left, centre and right of where obj1 stands, one width apart: x = 0 and width
    // 300 give -300, 0 and 300. They are measured once, before any slide has moved obj1. If a
    // holder is missing posList stays empty, and Move and ResetPos then place nothing.
    if (obj1 && obj2) {
        posList.clear();
        const engine::Vector3 p = obj1->transform()->localPosition();
        auto* rect = obj1->GetComponent<engine::RectTransform>();
        const float w = rect ? rect->rect().width : 0.0f;
        posList.push_back({p.x - w, p.y, p.z});
        posList.push_back(p);
        posList.push_back({p.x + w, p.y, p.z});
    }
    objList = {obj1, obj2};
}

void RoundMoveIcon::ResetPos() {
    HOTFIX_VOID(RoundMoveIcon, ResetPos, 0);
    // A slide still running would carry a holder off its place again.
    for (const auto& holder : {obj1, obj2})
        if (holder) engine::Tweens::Kill(holder->transform());
    if (posList.size() == 3) {
        if (obj1) obj1->transform()->SetLocalPosition(posList[1]);
        if (obj2) obj2->transform()->SetLocalPosition(posList[2]);
    }
    objList = {obj1, obj2};
}

void RoundMoveIcon::Move() {
    HOTFIX_VOID(RoundMoveIcon, Move, 0);
    if (objList.size() != 2 || !objList[0] || !objList[1] || posList.size() != 3) return;
    engine::Transform* leaving = objList[0]->transform();
    engine::Transform* coming = objList[1]->transform();
    // Both start from exact places. The incoming holder left to the left in the slide before, so
    // it has to jump back to the right first.
    leaving->SetLocalPosition(posList[1]);
    coming->SetLocalPosition(posList[2]);
    if (iconList && index >= 0 && static_cast<size_t>(index) < iconList->size())
        LoadInto(objList[1].get(), (*iconList)[static_cast<size_t>(index)]);
    const engine::Vector3 left = posList[0], centre = posList[1];
    // Only x changes; each holder keeps its own y and z.
    engine::Tweens::LocalMove(leaving, {left.x, leaving->localPosition().y, leaving->localPosition().z}, moveTime);
    engine::Tweens::LocalMove(coming, {centre.x, coming->localPosition().y, coming->localPosition().z}, moveTime);
    Schedule();
}

void RoundMoveIcon::Callback() {
    HOTFIX_VOID(RoundMoveIcon, Callback, 0);
    if (objList.size() == 2) std::swap(objList[0], objList[1]);
    const int32_t count = iconList ? static_cast<int32_t>(iconList->size()) : 0;
    // Wraps after the last picture: with three the index goes 0, 1, 2, 0. With no list count is 0
    // and the index stays 0.
    index = index < count - 1 ? index + 1 : 0;
    Move();
}

int32_t RoundMoveIcon::GetIndex() {
    HOTFIX_FN(RoundMoveIcon, GetIndex, 0);
    // A position in iconList, which is -1 until Begin has run.
    return index;
}

void RoundMoveIcon::Schedule() {
    HOTFIX_VOID(RoundMoveIcon, Schedule, 0);
    TimerManager* timers = TimerManager::GetInstance();
    // Removing first keeps one pending Callback even if Begin is called again while the carousel
    // runs.
    timers->RemoveTimer(DelegateUtils::VoidDelegate::Method(this, &RoundMoveIcon::Callback));
    // The wait covers the slide and the rest after it: with the default times 2.0 + 0.5 = 2.5, of
    // which a picture rests 2.0.
    timers->AddTimer(showTime + moveTime, DelegateUtils::VoidDelegate::Method(this, &RoundMoveIcon::Callback), {});
}

void RoundMoveIcon::LoadInto(engine::GameObject* holder, uint32_t imageId) {
    HOTFIX_VOID(RoundMoveIcon, LoadInto, 0, holder, imageId);
    if (engine::IsAlive(holder)) UIAssetSpecify::LoadAndSetSprite(holder, static_cast<int32_t>(imageId), true, {});
}

}  // namespace client
