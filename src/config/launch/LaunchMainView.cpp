/*
 * Shows launch progress on a slider and two text lines, and starts the launch music.
 * RegisterComponent exposes the element fields by name, and the setters then write to whichever
 * elements are present. Progress comes either as a ratio, shown as a percent, or as two byte
 * counts, shown in MB; both figures are built by Grouped. OnEnable puts the display back to its
 * starting values, while the music is started from Start through a hook.
 */
#include "config/launch/LaunchMainView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "config/assets/ResourceManager.h"
#include "config/launch/ConfigManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

namespace {

// Fixed decimals with a comma between groups of three digits.
std::string Grouped(double value, int decimals) {
    char buf[64];
    // Formatted without the sign, so the grouping below counts digits only; the minus is put back
    // at the end.
    std::snprintf(buf, sizeof(buf), "%.*f", decimals, std::fabs(value));
    std::string digits(buf);
    // With zero decimals there is no point: whole then takes the entire text and rest stays empty.
    size_t dot = digits.find('.');
    std::string whole = digits.substr(0, dot);
    std::string rest = dot == std::string::npos ? "" : digits.substr(dot);
    std::string out;
    for (size_t i = 0; i < whole.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three. For 1234.5 with
        // two decimals, whole is "1234", three digits remain at i = 1, and the result is
        // "1,234.50".
        if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
        out += whole[i];
    }
    // A negative value that rounds to zero loses its minus: -0.004 with two decimals gives "0.00".
    bool zero = std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0' || c == '.'; });
    return (value < 0 && !zero ? "-" : "") + out + rest;
}

}  // namespace

LaunchMainView::LaunchMainView() { HOTFIX_CTOR(LaunchMainView, 0); }

void LaunchMainView::RegisterComponent() {
    HOTFIX_STATIC_VOID(LaunchMainView, RegisterComponent, 0);
    engine::ComponentFactory::Register<LaunchMainView>("LaunchMainView")
        .Field("mProgressSlider", &LaunchMainView::mProgressSlider)
        .Field("mProgressDesc", &LaunchMainView::mProgressDesc)
        .Field("mProgressText", &LaunchMainView::mProgressText)
        .Field("mProgressRoot", &LaunchMainView::mProgressRoot);
}

std::string LaunchMainView::FormatPercent(double value) {
    HOTFIX_STATIC_FN(LaunchMainView, FormatPercent, 0, value);
    return Grouped(value * 100.0, 1) + "%";
}

std::string LaunchMainView::FormatNumber2(double value) {
    HOTFIX_STATIC_FN(LaunchMainView, FormatNumber2, 0, value);
    return Grouped(value, 2);
}

void LaunchMainView::Start() {
    HOTFIX_VOID(LaunchMainView, Start, 0);
    RefreshMusic();
}

void LaunchMainView::OnEnable() {
    HOTFIX_VOID(LaunchMainView, OnEnable, 0);
    if (mProgressSlider) {
        // The range is set before the value, and the other methods rely on it: they give the
        // slider a ratio from this 0 to 1 scale.
        mProgressSlider->SetMinValue(0);
        mProgressSlider->SetMaxValue(1);
        mProgressSlider->SetValue(0);
    }
    if (mProgressDesc) mProgressDesc->SetText("");
    if (mProgressText) mProgressText->SetText("0%");
}

void LaunchMainView::SetProgressRatio(float percent) {
    HOTFIX_VOID(LaunchMainView, SetProgressRatio, 0, percent);
    float value = std::min(percent, 1.0f);
    if (mProgressSlider) mProgressSlider->SetValue(value);
    if (mProgressText) mProgressText->SetText(FormatPercent(value));
}

void LaunchMainView::SetProgressValue(int64_t finishSize, int64_t totalSize) {
    HOTFIX_VOID(LaunchMainView, SetProgressValue, 0, finishSize, totalSize);
    // An unknown total of 0 gives an empty bar and avoids a division by zero.
    float ratio = totalSize == 0 ? 0.0f : static_cast<float>(finishSize) / static_cast<float>(totalSize);
    if (mProgressSlider) mProgressSlider->SetValue(std::min(ratio, 1.0f));
    // Only the bar is capped; the figure shows both sizes as they are. 1572864 of 3145728 bytes
    // sets the bar to 0.5 and reads "1.50M / 3.00M".
    if (mProgressText)
        mProgressText->SetText(FormatNumber2(static_cast<double>(finishSize) / 1048576.0) + "M / " +
                               FormatNumber2(static_cast<double>(totalSize) / 1048576.0) + "M");
}

void LaunchMainView::SetProgressNull() {
    HOTFIX_VOID(LaunchMainView, SetProgressNull, 0);
    if (mProgressSlider) mProgressSlider->SetValue(0);
    // Blank and not "0%", for phases that have no measurable progress.
    if (mProgressText) mProgressText->SetText("");
}

void LaunchMainView::SetProgressDesc(const std::string& desc) {
    HOTFIX_VOID(LaunchMainView, SetProgressDesc, 0, desc);
    if (mProgressDesc) mProgressDesc->SetText(desc);
}

void LaunchMainView::SetProgressRootVisible(bool isVisible) {
    HOTFIX_VOID(LaunchMainView, SetProgressRootVisible, 0, isVisible);
    if (mProgressRoot) mProgressRoot->SetActive(isVisible);
}

void LaunchMainView::RefreshMusic() {
    HOTFIX_VOID(LaunchMainView, RefreshMusic, 0);
    std::string name = ConfigManager::GetInstance()->GetLaunchMusicName();
    if (name.empty()) {
        Log::LogError("=== UILaunch:RefreshMusic error, launchMusicName is null!");
        return;
    }
    engine::Object* asset = ResourceManager::GetInstance()->LoadAssetImm(name);
    // The cast gives null when the asset is not an audio clip. The hook is called in that case
    // too, and also when loading gave nothing, so its handler must accept a null clip.
    std::shared_ptr<engine::AudioClip> clip =
        asset ? std::dynamic_pointer_cast<engine::AudioClip>(engine::AssetStore::Share(asset)) : nullptr;
    sPlayMusicHook(std::move(clip));
}

}  // namespace client
