#include "features/story/StoryActions.h"

#include "core/global/Global.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "features/story/DialogBoxItem.h"
#include "features/story/StoryView.h"
#include "features/story/TextTyperEffect.h"

namespace client::Story {

std::string StoryAction_PlayDialog::LayoutName() const {
    switch (static_cast<DlgType>(dlg_type)) {
        case DlgType::DLG_N: return StoryView::DLGBOX_NAME_N;
        case DlgType::DLG_L2: return StoryView::DLGBOX_NAME_L2;
        case DlgType::DLG_FREE: return StoryView::DLGBOX_NAME_FREE;
        default: break;
    }
    if (!name) return StoryView::DLGBOX_NAME_N;
    return speaker_id == 1 ? StoryView::DLGBOX_NAME_L : StoryView::DLGBOX_NAME_R;  // the heroine sits left
}

void StoryAction_PlayDialog::OnOpen(BevTree::Context& context) {
    (void)context;
    mTyped = false;
    if (!storyView) {
        mTyped = true;
        return;
    }
    storyView->DialogBox_Visiable(true);
    const std::string layout = LayoutName();
    for (const char* each : {StoryView::DLGBOX_NAME_R, StoryView::DLGBOX_NAME_L, StoryView::DLGBOX_NAME_L2,
                             StoryView::DLGBOX_NAME_N, StoryView::DLGBOX_NAME_FREE})
        if (engine::GameObject* go = GetItem(each)) go->SetActive(layout == each);
    engine::GameObject* box = GetItem(layout);
    DialogBoxItem* item = box ? Global::AddComponentIfNotExist<DialogBoxItem>(box) : nullptr;
    if (item) storyView->m_DlgBoxDict[layout] = item;
    if (storyView->m_AutoButton) storyView->m_AutoButton->SetActive(true);
    if (storyView->m_ReviewButton) storyView->m_ReviewButton->SetActive(true);
    if (!item || !item->m_words) {
        mTyped = true;
        return;
    }
    if (item->m_name) item->m_name->SetText(name.value_or(""));
    auto done = std::make_shared<bool>(false);
    mDone = done;
    TextTyperEffect* typer = TextTyperEffect::Do(item->m_words.get(), words, DelegateUtils::VoidDelegate([done] { *done = true; }),
                                                 true, {}, false);
    mTyper = engine::Ref<TextTyperEffect>(typer);
    if (!typer) mTyped = true;
}

BevTree::RunningStatus StoryAction_PlayDialog::OnTick(BevTree::Context& context) {
    (void)context;
    if (mDone && *mDone) mTyped = true;
    return mTyped ? BevTree::RunningStatus::Success : BevTree::RunningStatus::Running;
}

void StoryAction_PlayDialog::ForceFinish(BevTree::Context& context) {
    (void)context;
    if (mTyped || (mDone && *mDone)) return;
    if (mTyper) mTyper->ForceComplete();
    mTyped = true;
}

}  // namespace client::Story
