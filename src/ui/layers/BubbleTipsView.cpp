/*
 * Drives the tips on screen. A tip passes from the model into mCurrent, where it grows, and once
 * ready it moves to the front of mList, where it ages until it is due. ShowTips fills an empty
 * mCurrent, called from Init, on a notice from the model, or from Update when the place falls
 * free. Update is also the clock of the tips, which advance only through UpdateDelta.
 */
#include "ui/layers/BubbleTipsView.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Time.h"
#include "ui/tween/DoTweenUtil.h"

namespace client {

BubbleTipsView::BubbleTipsView() { HOTFIX_CTOR(BubbleTipsView, 0); }

void BubbleTipsView::Awake() {
    HOTFIX_VOID(BubbleTipsView, Awake, 0);
    UIDialog::Awake();
    if (engine::GameObject* area = GetItem("Animator"))
        mItemRoot = engine::Ref<engine::RectTransform>(area->GetComponent<engine::RectTransform>());
    mItemProto = engine::Ref<engine::GameObject>(GetItem("ItemProto"));
    // Hidden, as it serves only as the source of the copies and as the measuring point in
    // UpdateTipsPosition.
    if (mItemProto) mItemProto->SetActive(false);
    mModel = ModelManager::GetRequired<BubbleTipsModel>();
    mList.clear();
}

void BubbleTipsView::Init(std::any param) {
    HOTFIX_VOID(BubbleTipsView, Init, 0, param);
    ShowTips();
}

void BubbleTipsView::AddDelegateToModel() {
    HOTFIX_VOID(BubbleTipsView, AddDelegateToModel, 0);
    mModel = ModelManager::GetRequired<BubbleTipsModel>();
    mModel->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &BubbleTipsView::RefreshContent));
}

void BubbleTipsView::RefreshContent(int32_t type, std::any param) {
    HOTFIX_VOID(BubbleTipsView, RefreshContent, 0, type, param);
    if (type == BubbleTipsModel::SHOW_BUBBLE_TIPS) {
        ShowTips();
    } else if (type == BubbleTipsModel::CLOSE_BUBBLE_TIPS) {
        // The pointer form of any_cast gives null instead of throwing when param holds something
        // other than a std::string.
        const std::string* guid = std::any_cast<std::string>(&param);
        if (!guid) return;
        // CheckEqual is false for an empty mCurrent, so the dereference is reached only with a
        // live tip.
        if (CheckEqual(mCurrent.get(), *guid)) mCurrent->MarkToDie();
        for (const auto& tip : mList)
            if (CheckEqual(tip.get(), *guid)) tip->MarkToDie();
    }
}

void BubbleTipsView::ShowTips() {
    HOTFIX_VOID(BubbleTipsView, ShowTips, 0);
    // Tested before GetData, which takes the tip out of the queue: while mCurrent is occupied, the
    // next tip has to stay in the model.
    if (mCurrent || !mModel || !mItemProto) return;
    std::shared_ptr<BubbleTipsModel::BubbleTipsData> data = mModel->GetData();
    if (!data) return;
    engine::GameObject* copy = engine::Instantiate(mItemProto.get(), nullptr, false);
    if (!copy) return;
    copy->SetActive(true);
    auto* tip = Global::AddComponentIfNotExist<BubbleTips>(copy);
    tip->SetData(data);
    copy->transform()->SetParent(mItemRoot ? static_cast<engine::Transform*>(mItemRoot.get()) : transform(), false);
    // Starts at scale zero, so the tip is not seen at full size before its first UpdateDelta.
    copy->transform()->SetLocalScale(engine::Vector3{0, 0, 0});
    mCurrent = engine::Ref<BubbleTips>(tip);
    UpdateTipsPosition();
}

bool BubbleTipsView::CheckEqual(BubbleTips* tip, const std::string& guid) {
    HOTFIX_FN(BubbleTipsView, CheckEqual, 0, tip, guid);
    return engine::IsAlive(tip) && tip->cachedData && tip->cachedData->guid == guid;
}

void BubbleTipsView::UpdateTipsPosition() {
    HOTFIX_VOID(BubbleTipsView, UpdateTipsPosition, 0);
    if (!mItemProto) return;
    for (size_t i = 0; i < mList.size(); ++i) {
        if (!mList[i]) continue;
        // The prototype is placed on each slot in turn, and its position is read back as the
        // target of the move. Index 0, the newest in the list, goes to 1.4 * 130 = 182, index 1 to
        // 312.
        mItemProto->transform()->SetLocalPosition(
            engine::Vector3{0, (static_cast<float>(i) + FIRST_SLOT) * SLOT_SPACING, 0});
        engine::Vector3 slot = mItemProto->transform()->position();
        DoTweenUtil::MoveTo(mList[i]->gameObject(), slot, MOVE_SECONDS, {}, false);
    }
}

BubbleTips* BubbleTipsView::currentTip() {
    HOTFIX_FN(BubbleTipsView, currentTip, 0);
    return mCurrent.get();
}

std::vector<BubbleTips*> BubbleTipsView::shownTips() {
    HOTFIX_FN(BubbleTipsView, shownTips, 0);
    std::vector<BubbleTips*> tips;
    for (const auto& tip : mList)
        if (tip) tips.push_back(tip.get());
    return tips;
}

void BubbleTipsView::Update() {
    HOTFIX_VOID(BubbleTipsView, Update, 0);
    float d = engine::Time::deltaTime();
    if (mCurrent) {
        mCurrent->UpdateDelta(d);
        if (mCurrent->ready) {
            // Inserting at the front raises the index of each older tip by one, and with it the
            // slot. mCurrent must be empty before ShowTips, which otherwise returns at once.
            mList.insert(mList.begin(), mCurrent);
            mCurrent.reset();
            ShowTips();
        }
    }
    if (mList.empty()) return;
    // Survivors gather in a second list, so nothing is erased from mList while the loop and the
    // callbacks run by OnFinished are under way.
    std::vector<engine::Ref<BubbleTips>> kept;
    for (const auto& tip : mList) {
        if (!tip) continue;
        // Tested before advancing: a tip that runs out in the UpdateDelta below is removed on the
        // next pass.
        if (tip->todie()) {
            tip->OnFinished();
            continue;
        }
        kept.push_back(tip);
        tip->UpdateDelta(d);
    }
    mList = std::move(kept);
}

HOTFIX_EXPOSE(BubbleTipsView, BaseProxy_Init, BaseProxy_Awake, BaseProxy_Update);

}  // namespace client
