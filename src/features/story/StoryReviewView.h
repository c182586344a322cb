#pragma once
// "ui_story_review": the lines played so far, with their speakers and a button to hear a line's
// voice again. The story is paused while it is open; its close button runs "CloseCallback" (the
// story's resume) and closes it.
#include <any>
#include <cstdint>
#include <memory>

#include "core/global/DelegateUtils.h"
#include "engine/base/Object.h"
#include "ui/framework/UIDialog.h"

namespace engine {
class ScrollRect;
}

namespace client::Story {

class StoryView;
class UniformStoryData;

class StoryReviewView : public UIDialog {
public:
    static constexpr const char* SPEAKER_NODE = "Speaker";
    static constexpr const char* VOICEOVER_NODE = "VoiceOver";

    StoryReviewView();
    void Init(std::any param) override;
    void OnClickVoiceCallBack(engine::GameObject* obj);
    void OnClickCloseCallBack(engine::GameObject* obj);
    void InitDialogueData(engine::GameObject* obj, const UniformStoryData& data);

    engine::Ref<engine::GameObject> mContentPanel;
    engine::Ref<engine::GameObject> mScrollView;
    engine::Ref<engine::ScrollRect> mScrollRect;
    engine::Ref<StoryView> storyView;
    DelegateUtils::VoidDelegate closeCallback;

protected:
    void Start() override;

private:
    void FillList();
};

}  // namespace client::Story
