#pragma once
// One comment bubble: the customer's name, a comment and portrait picked by the evaluation flag,
// the gold and experience earned and five food slots. It grows in over 0.3 s, stays, fades out
// over its last 0.4 s and is then to be removed.
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "core/MonoBase.h"
#include "features/cafe/model/CommentBoxTipsModel.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace client {

class CommentBoxTipsGridItem;

class CommentBoxTips : public MonoBase {
public:
    static constexpr float enterTime = 0.3f;
    static constexpr float outerTime = 0.4f;

    CommentBoxTips();
    ~CommentBoxTips() override;
    static void RegisterComponent();

    void SetData(std::shared_ptr<CommentBoxTipsModel::CommentBoxTipsData> data);
    void ReinitComponent(engine::GameObject* node);
    void UpdateDelta(float delta);
    void UpdateAlpha(float value);
    void MarkToDie();
    void OnFinished();
    bool GetTodie();
    void SetTodie(bool value);
    bool IsReady();
    float GetCurrent();
    std::shared_ptr<CommentBoxTipsModel::CommentBoxTipsData> GetCachedData();
    std::vector<CommentBoxTipsGridItem*> GetGridItems();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Text> tipContent, guestNameText, moneyText, eXPText;
    engine::Ref<engine::Image> portraitImage;
    std::vector<std::unique_ptr<CommentBoxTipsGridItem>> commentBoxTipsGridItemList;
    float current = 0;
    float duration = 1;
    engine::Ref<engine::CanvasGroup> mCanvasGroup;
    bool ready = false;
    bool todie = false;
    engine::Ref<engine::RectTransform> rectTrans;
    std::shared_ptr<CommentBoxTipsModel::CommentBoxTipsData> cachedData;
};

}  // namespace client
