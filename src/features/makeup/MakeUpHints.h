#pragma once
// The glow that shows the player where to apply make-up: the category's glow parts of the
// heroine's model pulse (a dark second, a second up to 0.8, a second down) until killed.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Tweener;
}

namespace client {

class Live2DComponent;

enum class HintType : int32_t {
    YanXian_Left = 0, YanXian_Right = 1, YanXian_Both = 2,
    MeiTong_Left = 3, MeiTong_Right = 4, MeiTong_Both = 5,
    YanYing_Left = 6, YanYing_Right = 7, YanYing_Both = 8,
    MeiXing_Left = 9, MeiXing_Right = 10, MeiXing_Both = 11,
    SaiHong_Left = 12, SaiHong_Right = 13, SaiHong_Both = 14,
    ChunSe = 15, FaSe = 16, TiaoRan = 17,
    ErShi_Left = 18, ErShi_Right = 19, ErShi_Both = 20,
    XiangLian = 21,
};

class MakeUpHints {
public:
    static constexpr float maxOpacity = 0.8f;
    static constexpr float Duration1 = 1.0f, Duration2 = 1.0f, Duration3 = 1.0f;

    MakeUpHints();
    ~MakeUpHints();
    void SetComponent(Live2DComponent* comp);
    // Stops the running pulse, clears every glow, and starts this type's pulse with its dark second.
    void ShowHint(HintType type);
    // Stops the pulse without completing it and sets every glow to 0.
    void KillHint();
    void LoopHint();
    bool isPlaying() const;
    // The current type's glow part (a Both type: the left, then the right) to the opacity.
    void setter(float opacity);
    void SetAllHintsOpacity(float opacity);
    HintType CurrentHint() const;

private:
    // A tween of the glow from one opacity to another, then the phase `next` (0 the dark
    // pause, 1 the rise, 2 the fall).
    void Step(float from, float to, float duration, int32_t next);
    void StepUp();
    void StepDown();
    std::shared_ptr<engine::Tweener> t;
    HintType mHintType = HintType::YanXian_Left;
    Live2DComponent* m_comp = nullptr;
    std::map<HintType, std::string> mDictHintStr;
    float mOpacity = 0;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace client
