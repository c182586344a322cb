#pragma once
// The serving screen's talk layer under "Talks": the customer's story lines before a serving
// event, the customer's comment after a choice, and the score meter while a card is chosen. A
// right bubble speaks for everyone but the player, a left one (with the heroine's portrait) for
// the player; a full-screen tap area advances the current bubble. Auto-play is the story
// player's flag.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "features/battle/BattleServingTalkBase.h"
#include "ui/framework/Bundle.h"

namespace client {

class BattleServingTalks;
class Live2DRender;
class TextTyperEffect;
class UIBattleServing;

// What the right and left bubbles share: the nodes, the lines still to show and the typewriter.
class BattleServingTalkName : public BattleServingTalkBase {
public:
    BattleServingTalkName(engine::GameObject* root, BattleServingTalks* talks, bool isLeft);
    ~BattleServingTalkName() override;
    void SetData(std::shared_ptr<Bundle> bd);
    void StartPlayContent();
    void FinishPlayContent();
    void OnButtonClick(engine::GameObject* go) override;
    bool IsTyping();

    void BaseProxy_OnButtonClick(engine::GameObject* go) { BattleServingTalkBase::OnButtonClick(go); }
    HOTFIX_EXPOSED(BattleServingTalkName);

    engine::Ref<engine::GameObject> bkgWords;
    engine::Ref<engine::GameObject> bkgWordsVoiceover;
    engine::Ref<engine::GameObject> mTextWordsVoiceover;
    engine::Ref<engine::GameObject> mTextWords;
    engine::Ref<engine::GameObject> mTextName;
    BattleServingTalks* battleServingTalks = nullptr;
    engine::Ref<TextTyperEffect> currentTextTyperEffect;
    std::vector<std::string> currentContentList;
    std::shared_ptr<Bundle> bd;

protected:
    virtual void OnLineShown(engine::GameObject* shownBg, engine::GameObject* shownText);
    virtual void OnNameShown();
    bool isLeft = false;
    // Read by the typewriter's end, which may come after the bubble is gone.
    std::shared_ptr<BattleServingTalkName*> mSelf;
};

class BattleServingTalkNameRight : public BattleServingTalkName {
public:
    BattleServingTalkNameRight(engine::GameObject* root, BattleServingTalks* talks);
    // The right bubble keeps its nodes.
    void Destory() override;

    void BaseProxy_Destory() { GameActor::Destory(); }
    void BaseProxy_OnLineShown(engine::GameObject* shownBg, engine::GameObject* shownText) {
        BattleServingTalkName::OnLineShown(shownBg, shownText);
    }
    HOTFIX_EXPOSED(BattleServingTalkNameRight);

protected:
    // The background's colour component tints the name and the line.
    void OnLineShown(engine::GameObject* shownBg, engine::GameObject* shownText) override;
};

class BattleServingTalkNameLeft : public BattleServingTalkName {
public:
    BattleServingTalkNameLeft(engine::GameObject* root, BattleServingTalks* talks);
    // Releases the heroine's model render.
    void Destory() override;
    Live2DRender* GetNvzhuRender();

    void BaseProxy_Destory() { GameActor::Destory(); }
    void BaseProxy_OnNameShown() { BattleServingTalkName::OnNameShown(); }
    HOTFIX_EXPOSED(BattleServingTalkNameLeft);

    engine::Ref<engine::GameObject> portraitImage;
    engine::Ref<Live2DRender> m_NvzhuRender;

protected:
    void OnNameShown() override;
};

// The score meter: the remark, a slider against the third threshold and marks at the other two.
class BattleServingTalkSlider : public BattleServingTalkBase {
public:
    static constexpr float kSliderTime = 0.5f;

    BattleServingTalkSlider(engine::GameObject* root, BattleServingTalks* talks);
    void SetData(std::shared_ptr<Bundle> bd);
    void SetLinesPos(const std::vector<uint32_t>& thresholds);
    void StartPlayContent();
    void SetSliderPercent(float p);
    void FinishPlay();
    void FinishPlayContent();
    void OnSliderValueChange(float v);
    void OnSliderClick(engine::GameObject* go);
    // Removes every listener of the slider's value change.
    void Destory() override;

    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(BattleServingTalkSlider);

    engine::Ref<engine::GameObject> bkgWords;
    engine::Ref<engine::GameObject> mTextWords;
    engine::Ref<engine::GameObject> slider;
    engine::Ref<engine::GameObject> line_1;
    engine::Ref<engine::GameObject> line_2;
    engine::Ref<engine::GameObject> fX_UI_xinman_01;
    BattleServingTalks* battleServingTalks = nullptr;
    std::vector<std::string> currentContentList;
    std::shared_ptr<Bundle> bd;
    int32_t finishCount = 3;
    int32_t currentFinishCount = 0;

private:
    void Listen();
};

class BattleServingTalks : public GameActor {
public:
    // Values of the bag's "type".
    static constexpr uint32_t kTypeStory = 0;
    static constexpr uint32_t kTypeMeter = 1;
    static constexpr uint32_t kTypeRight = 3;
    static constexpr uint32_t kTypeLeft = 4;
    // The global row whose value is the text key of the inner-voice marker.
    static constexpr uint32_t kVoiceoverMarkerGlobal = 94;

    BattleServingTalks(engine::GameObject* root, UIBattleServing* serving);
    ~BattleServingTalks() override;
    void SetData(std::shared_ptr<Bundle> bd);
    void InitTalkData(std::shared_ptr<Bundle> bd);
    void StartTalk(int32_t talkIndex, std::shared_ptr<Bundle> bd);
    void SetModel(int32_t talkIndex);
    BattleServingTalkBase* GetCurrentBattleServingTalk();
    void OnButtonClick(engine::GameObject* go);
    void OnButtonAutoPlayClick(bool isOn);
    void SetAutomaticTalks(bool on);
    void PlayFinishCallback();
    void AutomaticTalks();
    void RefreshAutoPlayButtonStatus(bool isOn);
    void OnButtonSkipClick(engine::GameObject* go);
    void Destory() override;

    engine::GameObject* GetTalkBg();
    BattleServingTalkNameRight* GetRight();
    BattleServingTalkNameLeft* GetLeft();
    BattleServingTalkSlider* GetSlider();
    bool IsAutomaticTalkDoing();

    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(BattleServingTalks);

    engine::Ref<engine::GameObject> talkBg;
    engine::Ref<engine::GameObject> dialogBox_1_NameRight;
    engine::Ref<engine::GameObject> dialogBox_2_NameLeft;
    engine::Ref<engine::GameObject> dialogBox_3_NoName;
    engine::Ref<engine::GameObject> AutoPlayLeft;
    engine::Ref<engine::GameObject> AutoPlayRight;
    engine::Ref<engine::GameObject> skipLeft;
    engine::Ref<engine::GameObject> skipRight;
    std::unique_ptr<BattleServingTalkNameRight> battleServingTalkNameRight;
    std::unique_ptr<BattleServingTalkNameLeft> battleServingTalkNameLeft;
    std::unique_ptr<BattleServingTalkSlider> battleServingTalkSlider;
    BattleServingTalkBase* battleServingTalkBase = nullptr;
    UIBattleServing* uIBattleServing = nullptr;
    bool isAutomaticTalkDoing = false;
    std::vector<std::string> contentList;
    std::vector<std::string> nameList;
    std::vector<std::string> motionNameList;
    std::vector<std::string> expressionNameList;
    int32_t currentTalkIndex = 0;
    std::shared_ptr<Bundle> mInitTalkDataBundle;

private:
    // The story lines' end is reported once per start, also when skip reported it first.
    std::shared_ptr<bool> mInitFinishReported;
    void ReportInitFinish(const std::shared_ptr<Bundle>& bd);
};

}  // namespace client
