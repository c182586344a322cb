#pragma once
// The story actions as the action generator makes them: each holds the data computed for its
// row. Until each action's own behaviour is built, they succeed at their first tick, so a story
// plays through; the dialogue action already shows and types its line.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "features/story/StoryTree.h"
#include "features/story/StoryTypes.h"

namespace tvrtemplate {
struct OPTION;
}
namespace engine {
class Text;
}

namespace client {
class TextTyperEffect;
}

namespace client::Story {

#define STORY_ACTION_TITLE(N) \
    std::string Title() const override { return #N; }

// Base of the actions that do nothing yet but succeed.
class StoryActionPlaceholder : public StoryAction {
public:
    using StoryAction::StoryAction;
    BevTree::RunningStatus OnTick(BevTree::Context& context) override {
        (void)context;
        return BevTree::RunningStatus::Success;
    }
};

class StoryAction_Begin : public StoryActionPlaceholder {
public:
    using StoryActionPlaceholder::StoryActionPlaceholder;
    STORY_ACTION_TITLE(StoryAction_Begin)
    bool hideItemIcon = false;
    bool hideRole = false;
    bool hideFaceTime = false;
    bool hideDialogBox = false;
    bool hideEffectRoot = false;
    std::optional<BackgroundBlur> blur;
    MusicData music;
};

// The members of a scene switch share their construction data.
class StoryAction_SwitchScene : public StoryActionPlaceholder {
public:
    StoryAction_SwitchScene(StoryView* view, uint32_t bg, uint32_t maskTypeValue, std::string maskColorValue,
                            BackgroundBlur blurValue)
        : StoryActionPlaceholder(view), bgId(bg), maskType(maskTypeValue), maskColor(std::move(maskColorValue)), blur(blurValue) {}
    uint32_t bgId;
    uint32_t maskType;
    std::string maskColor;
    BackgroundBlur blur;
};

#define STORY_SWITCH_MEMBER(N)                                         \
    class N : public StoryAction_SwitchScene {                         \
    public:                                                            \
        using StoryAction_SwitchScene::StoryAction_SwitchScene;        \
        STORY_ACTION_TITLE(N)

STORY_SWITCH_MEMBER(StoryAction_SwitchSceneDirectly)
};
STORY_SWITCH_MEMBER(StoryAction_SwitchSceneFadeIn)
};
STORY_SWITCH_MEMBER(StoryAction_SwitchSceneShutter)
};
STORY_SWITCH_MEMBER(StoryAction_SwitchSceneRadialBlur)
};
STORY_SWITCH_MEMBER(StoryAction_SwitchSceneMove)
    bool isWhite = false;
    Direction direction = Direction::None;
};
STORY_SWITCH_MEMBER(StoryAction_SwitchSceneFadeCross)
    float fadeInDuration = 0;
};
STORY_SWITCH_MEMBER(StoryAction_SwitchSceneScreenEffect)
    uint32_t effectAssetId = 0;
    float effectInTime = 0;
};
STORY_SWITCH_MEMBER(StoryAction_SwitchSceneCameraEffect)
    uint32_t effectAssetId = 0;
    float showBgDelay = 0;
    float effectTime = 0;
};
#undef STORY_SWITCH_MEMBER

class StoryAction_SwitchSceneTimePass : public StoryActionPlaceholder {
public:
    StoryAction_SwitchSceneTimePass(StoryView* view, int32_t before, int32_t after, uint32_t maskTypeValue,
                                    std::string maskColorValue, BackgroundBlur blurValue, float fade)
        : StoryActionPlaceholder(view), beforeTime(before), afterTime(after), maskType(maskTypeValue),
          maskColor(std::move(maskColorValue)), blur(blurValue), fadeTime(fade) {}
    STORY_ACTION_TITLE(StoryAction_SwitchSceneTimePass)
    int32_t beforeTime;
    int32_t afterTime;
    uint32_t maskType;
    std::string maskColor;
    BackgroundBlur blur;
    float fadeTime;
};

class StoryAction_FaceTime : public StoryActionPlaceholder {
public:
    StoryAction_FaceTime(StoryView* view, uint32_t people) : StoryActionPlaceholder(view), peopleId(people) {}
    STORY_ACTION_TITLE(StoryAction_FaceTime)
    uint32_t peopleId;
};

class StoryAction_ShowRole : public StoryActionPlaceholder {
public:
    using StoryActionPlaceholder::StoryActionPlaceholder;
    STORY_ACTION_TITLE(StoryAction_ShowRole)
    EAssetType AssetType = EAssetType::None;
    bool roleChanged = false;
    bool sceneChanged = false;
    bool needFadeIn = false;
    uint32_t AssetID = 0;
    uint32_t PrevAssetID = 0;
    uint32_t mutexPartIndex = 0;
    uint32_t IdleCtrl = 0;
    std::string MotionName;
    std::string MotionName2;
    std::string Expression;
    float AssetSize = 0;
    float PrevAssetSize = 0;
    bool AutoBlur = false;
};

// Shows the line in its dialogue box layout and types it; a "go on" completes the typing.
class StoryAction_PlayDialog : public StoryAction {
public:
    using StoryAction::StoryAction;
    STORY_ACTION_TITLE(StoryAction_PlayDialog)
    void OnOpen(BevTree::Context& context) override;
    BevTree::RunningStatus OnTick(BevTree::Context& context) override;
    void ForceFinish(BevTree::Context& context) override;
    void OnPause() override {}
    void OnResume() override {}
    // The layout object's name for the row's dlg_type and speaker.
    std::string LayoutName() const;

    uint32_t dlg_type = 0;
    uint32_t speaker_id = 0;
    std::optional<std::string> name;
    std::string words;
    uint32_t anchor = 0;
    uint32_t voice = 0;
    uint32_t dlg_window_id = 0;
    uint32_t dlg_window_pos = 0;
    bool enter_animation = false;
    std::string iconMotion;

private:
    engine::Ref<TextTyperEffect> mTyper;
    std::shared_ptr<bool> mDone;  // set by the typewriter, which may outlive the action
    bool mTyped = false;
};

class StoryAction_ShakeStoryView : public StoryActionPlaceholder {
public:
    StoryAction_ShakeStoryView(StoryView* view, ShakeData data) : StoryActionPlaceholder(view), shake(data) {}
    STORY_ACTION_TITLE(StoryAction_ShakeStoryView)
    ShakeData shake;
};

class StoryAction_ShakeDialogBox : public StoryActionPlaceholder {
public:
    StoryAction_ShakeDialogBox(StoryView* view, ShakeData data) : StoryActionPlaceholder(view), shake(data) {}
    STORY_ACTION_TITLE(StoryAction_ShakeDialogBox)
    ShakeData shake;
};

class StoryAction_DisplayItemIcon : public StoryActionPlaceholder {
public:
    StoryAction_DisplayItemIcon(StoryView* view, uint32_t icon, engine::Vector3 position, float iconScale)
        : StoryActionPlaceholder(view), iconId(icon), pos(position), scale(iconScale) {}
    STORY_ACTION_TITLE(StoryAction_DisplayItemIcon)
    uint32_t iconId;
    engine::Vector3 pos;
    float scale;
};

class StoryAction_Interaction : public StoryActionPlaceholder {
public:
    StoryAction_Interaction(StoryView* view, std::shared_ptr<InteractionData> interaction)
        : StoryActionPlaceholder(view), data(std::move(interaction)) {}
    STORY_ACTION_TITLE(StoryAction_Interaction)
    std::shared_ptr<InteractionData> data;
};

class StoryAction_SelectOptions : public StoryActionPlaceholder {
public:
    StoryAction_SelectOptions(StoryView* view, tvrtemplate::OPTION* optionRow) : StoryActionPlaceholder(view), option(optionRow) {}
    STORY_ACTION_TITLE(StoryAction_SelectOptions)
    tvrtemplate::OPTION* option;  // owned by the table manager
};

class StoryAction_SetName : public StoryActionPlaceholder {
public:
    using StoryActionPlaceholder::StoryActionPlaceholder;
    STORY_ACTION_TITLE(StoryAction_SetName)
};

class StoryAction_InsertStory : public StoryActionPlaceholder {
public:
    StoryAction_InsertStory(StoryView* view, tvrtemplate::OPTION* optionRow) : StoryActionPlaceholder(view), option(optionRow) {}
    STORY_ACTION_TITLE(StoryAction_InsertStory)
    tvrtemplate::OPTION* option;
};

class StoryAction_DisplayEffect : public StoryActionPlaceholder {
public:
    StoryAction_DisplayEffect(StoryView* view, EffectData data, bool changed)
        : StoryActionPlaceholder(view), effect(data), effectChanged(changed) {}
    STORY_ACTION_TITLE(StoryAction_DisplayEffect)
    EffectData effect;
    bool effectChanged;
};

class StoryAction_InverseBgColor : public StoryActionPlaceholder {
public:
    StoryAction_InverseBgColor(StoryView* view, float stay) : StoryActionPlaceholder(view), stayTime(stay) {}
    STORY_ACTION_TITLE(StoryAction_InverseBgColor)
    float stayTime;
};

class StoryAction_CancelInverseBgColor : public StoryActionPlaceholder {
public:
    StoryAction_CancelInverseBgColor(StoryView* view, float fadeOut) : StoryActionPlaceholder(view), fadeOutTime(fadeOut) {}
    STORY_ACTION_TITLE(StoryAction_CancelInverseBgColor)
    float fadeOutTime;
};

class StoryAction_CafeSceneLoad : public StoryActionPlaceholder {
public:
    StoryAction_CafeSceneLoad(StoryView* view, int32_t scene, int32_t tvPicture, int32_t tvText)
        : StoryActionPlaceholder(view), sceneAssetId(scene), tvPictureId(tvPicture), tvTextId(tvText) {}
    STORY_ACTION_TITLE(StoryAction_CafeSceneLoad)
    int32_t sceneAssetId;
    int32_t tvPictureId;
    int32_t tvTextId;
};

class StoryAction_CafeSceneUnload : public StoryActionPlaceholder {
public:
    StoryAction_CafeSceneUnload(StoryView* view, int32_t scene) : StoryActionPlaceholder(view), sceneAssetId(scene) {}
    STORY_ACTION_TITLE(StoryAction_CafeSceneUnload)
    int32_t sceneAssetId;
};

class StoryAction_ChangeCafeTVImage : public StoryActionPlaceholder {
public:
    StoryAction_ChangeCafeTVImage(StoryView* view, int32_t picture) : StoryActionPlaceholder(view), pictureId(picture) {}
    STORY_ACTION_TITLE(StoryAction_ChangeCafeTVImage)
    int32_t pictureId;
};

class StoryAction_ChangeCafeTVText : public StoryActionPlaceholder {
public:
    StoryAction_ChangeCafeTVText(StoryView* view, int32_t text) : StoryActionPlaceholder(view), textId(text) {}
    STORY_ACTION_TITLE(StoryAction_ChangeCafeTVText)
    int32_t textId;
};

#undef STORY_ACTION_TITLE

}  // namespace client::Story
