#pragma once
// The loading bar: a slider and its percentage text.
#include <cstdint>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/layers/AbstractLoadingView.h"

namespace client {

enum class LoadingBarImageType : int32_t { Stage = 0, Level = 1 };

class LoadingBarLevelView : public AbstractLoadingView {
public:
    LoadingBarLevelView(engine::GameObject* element, LoadingMainView* owner);

    void OnOpen() override;
    void Close() override;
    void Destory() override;
    // The text reads the progress in whole percent (halves to the even neighbour) while the
    // slider moves there over 0.1 s.
    void ShowLoadingProgress(float progress) override;
    void SetTextAndImage(LoadingBarImageType type);
    void InitLoadingProgress();
    void ResetLoadingProgress();
    void InitSelectImageByStage();
    void InitSelectImageByLevel();

    void BaseProxy_OnOpen() { AbstractLoadingView::OnOpen(); }
    void BaseProxy_Close() { AbstractLoadingView::Close(); }
    void BaseProxy_Destory() { AbstractLoadingView::Destory(); }
    HOTFIX_EXPOSED(LoadingBarLevelView);

    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Text> progressText;

private:
    void InitAsset();
};

}  // namespace client
