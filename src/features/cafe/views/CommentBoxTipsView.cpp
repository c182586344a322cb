/*
 * Shows queued remarks as bubbles, one growing at a time. ShowTips takes the next remark from the
 * model and clones the hidden template into mCurrent; Update advances that bubble, moves it to the
 * front of mList once it is ready and asks for the next. The bubbles in mList are advanced in the
 * same pass and dropped when marked to die. Model events either ask for a new bubble or mark those
 * with a given guid.
 */
#include "features/cafe/views/CommentBoxTipsView.h"

#include <string>
#include <utility>

#include "core/ModelManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "features/cafe/model/CommentBoxTipsModel.h"
#include "features/cafe/views/CommentBoxTips.h"

namespace client {

HOTFIX_EXPOSE(CommentBoxTipsView, BaseProxy_Awake, BaseProxy_Init, BaseProxy_Update, BaseProxy_OnDestroy);

CommentBoxTipsView::CommentBoxTipsView() { HOTFIX_CTOR(CommentBoxTipsView, 0); }

void CommentBoxTipsView::Awake() {
    HOTFIX_VOID(CommentBoxTipsView, Awake, 0);
    UIDialog::Awake();
    engine::GameObject* root = GetItem("Animator");
    mItemRoot = engine::Ref<engine::Transform>(root ? root->transform() : nullptr);
    mItemProto = engine::Ref<engine::GameObject>(GetItem("bkg_words"));
    // The template is only copied and measured with, so it stays hidden.
    if (mItemProto) mItemProto->SetActive(false);
    mModel = ModelManager::GetRequired<CommentBoxTipsModel>();
    // Registered under the view's GUID, the same key OnDestroy uses to remove it.
    mModel->AddDelegate(GetGUID(), [this](int32_t event, std::any param) { RefreshContent(event, std::move(param)); });
}

void CommentBoxTipsView::OnDestroy() {
    HOTFIX_VOID(CommentBoxTipsView, OnDestroy, 0);
    // The model outlives the view: its listener must not reach a destroyed one.
    if (mModel) mModel->RemoveDelegate(GetGUID());
    UIDialog::OnDestroy();
}

void CommentBoxTipsView::Init(std::any param) {
    HOTFIX_VOID(CommentBoxTipsView, Init, 0, param);
    UIDialog::Init(std::move(param));
    ShowTips();
}

void CommentBoxTipsView::ShowTips() {
    HOTFIX_VOID(CommentBoxTipsView, ShowTips, 0);
    // A bubble still growing blocks the next one. Its remark stays with the model, since GetData
    // isn't called until Update has cleared mCurrent.
    if (mCurrent || !mModel || !mItemProto) return;
    std::shared_ptr<CommentBoxTipsModel::CommentBoxTipsData> data = mModel->GetData();
    if (!data) return;
    engine::GameObject* copy = engine::Instantiate(mItemProto.get(), mItemProto->transform()->parent(), false);
    copy->SetActive(true);
    CommentBoxTips* tips = copy->GetComponent<CommentBoxTips>();
    if (!tips) tips = copy->AddComponent<CommentBoxTips>();
    tips->SetData(data);
    if (mItemRoot) copy->transform()->SetParent(mItemRoot.get(), false);
    // Starts at scale zero so that the bubble isn't seen at full size before its first
    // UpdateDelta.
    copy->transform()->SetLocalScale({0, 0, 0});
    mCurrent = engine::Ref<CommentBoxTips>(tips);
    // The new bubble isn't in mList yet, so this moves only the older ones up to make room.
    UpdateTipsPosition();
}

void CommentBoxTipsView::UpdateTipsPosition() {
    HOTFIX_VOID(CommentBoxTipsView, UpdateTipsPosition, 0);
    if (!mItemProto) return;
    engine::Transform* proto = mItemProto->transform();
    for (size_t i = 0; i < mList.size(); ++i) {
        if (!mList[i]) continue;
        // The hidden template serves as a ruler: it is given the local offset, and its world
        // position becomes the target of the move. Index 0 goes to 1.4 * 320 = 448 and index 1 to
        // 2.4 * 320 = 768.
        proto->SetLocalPosition({0, (static_cast<float>(i) + 1.4f) * kStep, 0});
        engine::Tweens::Move(mList[i]->transform(), proto->position(), 0.3f, false);
    }
}

void CommentBoxTipsView::RefreshContent(int32_t event, std::any param) {
    HOTFIX_VOID(CommentBoxTipsView, RefreshContent, 0, event, param);
    if (event == CommentBoxTipsModel::CLOSE_BUBBLE_TIPS) {
        // A param that holds no std::string gives null here, and the event is ignored.
        const std::string* key = std::any_cast<std::string>(&param);
        if (!key) return;
        // A growing bubble is only marked; GetTodie is read for mList alone, so it goes after it
        // has become ready.
        if (CheckEqual(mCurrent.get(), *key)) mCurrent->MarkToDie();
        for (const auto& tips : mList)
            if (CheckEqual(tips.get(), *key)) tips->MarkToDie();
    } else if (event == CommentBoxTipsModel::SHOW_BUBBLE_TIPS) {
        ShowTips();
    }
}

bool CommentBoxTipsView::CheckEqual(CommentBoxTips* tips, const std::string& key) {
    HOTFIX_FN(CommentBoxTipsView, CheckEqual, 0, tips, key);
    // Covers both an empty mCurrent and a bubble whose object has been destroyed.
    if (!engine::IsAlive(tips)) return false;
    auto data = tips->GetCachedData();
    return data && data->guid == key;
}

void CommentBoxTipsView::Update() {
    HOTFIX_VOID(CommentBoxTipsView, Update, 0);
    UIDialog::Update();
    const float d = engine::Time::deltaTime();
    if (mCurrent) {
        mCurrent->UpdateDelta(d);
        if (mCurrent->IsReady()) {
            // Front insertion keeps the newest at index 0, the lowest place. mCurrent must be
            // emptied before ShowTips, which would otherwise return at once.
            mList.insert(mList.begin(), mCurrent);
            mCurrent = engine::Ref<CommentBoxTips>();
            ShowTips();
        }
    }
    // Survivors are gathered in a second list, so nothing is erased from mList while it is being
    // walked.
    std::vector<engine::Ref<CommentBoxTips>> kept;
    for (const auto& tips : mList) {
        if (!tips) continue;
        if (tips->GetTodie()) {
            tips->OnFinished();
            continue;
        }
        kept.push_back(tips);
        // A bubble that marks itself during this call is still kept and is finished on the next
        // Update.
        tips->UpdateDelta(d);
    }
    mList = std::move(kept);
}

CommentBoxTips* CommentBoxTipsView::GetCurrent() {
    HOTFIX_FN(CommentBoxTipsView, GetCurrent, 0);
    return mCurrent.get();
}

std::vector<CommentBoxTips*> CommentBoxTipsView::GetStack() {
    HOTFIX_FN(CommentBoxTipsView, GetStack, 0);
    std::vector<CommentBoxTips*> out;
    for (const auto& tips : mList)
        if (tips) out.push_back(tips.get());
    return out;
}

}  // namespace client
