#pragma once
// The launch screen: a progress bar, the progress figure and a description line. Its elements are
// set in the template; any of them may be missing, and each operation skips what is missing.
#include <cstdint>
#include <memory>
#include <string>

#include "core/Hook.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace client {

class LaunchMainView : public engine::Behaviour {
public:
    LaunchMainView();
    static void RegisterComponent();

    // Capped at 1, no lower bound; the figure is the percent with one decimal ("50.0%").
    void SetProgressRatio(float percent);
    // Bytes; the figure is both sizes in MB with two decimals ("1.50M / 3.00M").
    void SetProgressValue(int64_t finishSize, int64_t totalSize);
    void SetProgressNull();
    void SetProgressDesc(const std::string& desc);
    void SetProgressRootVisible(bool isVisible);
    // Starts the launch music named by the launch configuration.
    void RefreshMusic();

    // "{0:P1}" and "{0:N2}" of one headless culture: "50.0%", "1,234.50".
    static std::string FormatPercent(double value);
    static std::string FormatNumber2(double value);

    // Plays a clip on the background-music group, no fades (features: AudioManager).
    using PlayMusicHook = Hook<void(std::shared_ptr<engine::AudioClip> clip)>;
    static inline PlayMusicHook sPlayMusicHook{"LaunchMainView:RefreshMusic"};

    engine::Ref<engine::Slider> mProgressSlider;
    engine::Ref<engine::Text> mProgressDesc;
    engine::Ref<engine::Text> mProgressText;
    engine::Ref<engine::GameObject> mProgressRoot;

protected:
    void Start() override;
    void OnEnable() override;
};

}  // namespace client
