#pragma once
// Interface sounds without the audio manager: sound id n is asset 1000 + n (0 and ids above 900
// have no row), and every play and stop request is kept, with its callbacks, so a test can play
// the audio manager's part.
#include <string>
#include <vector>

#include "core/SoundUtil.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "ui/framework/UIAudio.h"
#include "ui/input/InputFixture.h"

namespace uitest {

struct PlayRequest {
    client::SoundGroupType group;
    int32_t assetId;
    client::OnSoundStartCallback start;
    client::OnSoundCompleteCallback complete;
};

class SoundTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        client::SoundUtil::sSoundAssetHook.Install(
            [](uint32_t id) { return id == 0 || id > 900 ? 0 : static_cast<int32_t>(1000 + id); });
        client::UIAudio::sPlayHook.Install([this](client::SoundGroupType group, int32_t assetId,
                                                  client::OnSoundStartCallback start,
                                                  client::OnSoundCompleteCallback complete) {
            plays.push_back({group, assetId, std::move(start), std::move(complete)});
        });
        client::UIAudio::sStopHook.Install([this](int32_t handle, float fade) {
            stops.push_back(std::to_string(handle) + "/" + std::to_string(fade).substr(0, 4));
        });
    }
    void TearDown() override {
        client::UIAudio::sPlayHook.Install(nullptr);
        client::UIAudio::sStopHook.Install(nullptr);
        client::SoundUtil::sSoundAssetHook.Install(nullptr);
        client::TimerManager::DeleteSelf();
        InputTest::TearDown();
    }
    // "group:asset" of every play so far.
    std::vector<std::string> Played() const {
        std::vector<std::string> out;
        for (const PlayRequest& p : plays) out.push_back(std::to_string(static_cast<int>(p.group)) + ":" + std::to_string(p.assetId));
        return out;
    }
    // The audio manager's start and end of request i.
    void Start(size_t i, int32_t handle) {
        client::Global::SafelyInvoke(plays.at(i).start, handle, plays[i].assetId, nullptr, std::any());
    }
    void End(size_t i) { client::Global::SafelyInvoke(plays.at(i).complete, plays[i].assetId, nullptr, std::any()); }

    std::vector<PlayRequest> plays;
    std::vector<std::string> stops;
};

}  // namespace uitest
