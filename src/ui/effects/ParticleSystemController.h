#pragma once
// The controller on the root of a particle effect: resizes the whole effect by one factor. It
// saves, per particle system of its subtree, the values a resize touches and writes them back
// times the scale (the emission rate over distance divided by it), so scaling never compounds.
#include <memory>
#include <optional>
#include <vector>

#include "core/Hotfix.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "ui/effects/SaveMinMaxCurve.h"
#include "ui/effects/ScaleParticleInfo.h"

namespace client {

class ParticleSystemController : public engine::Behaviour {
public:
    ParticleSystemController();
    static void RegisterComponent();

    // A changed scale is applied at once; a scale of 0 or less is refused (logged).
    void SetScale(float scale);
    void UpdateScale();
    // Starts every saved particle system that is not playing; no list logs "mArray is NULL!!".
    void Play();
    // The live values become the saved ones and the scale returns to 1; nothing is written.
    void Init();
    // Re-saves (Init) and answers true when the live systems no longer match the saved records.
    bool Fix();
    // The saved form of a value; none for a mode outside 0 to 3.
    std::shared_ptr<SaveMinMaxCurve> GetSaveMinMaxCurve(const engine::MinMaxCurve& curve);
    std::shared_ptr<ScaleParticleInfo> CreateScaleParticleInfo(engine::ParticleSystem* particle);
    // The editor's reset of the component.
    void Reset();

    float mScale = 1;
    // One record per particle system of the subtree, in its order; none when it has none.
    std::optional<std::vector<std::shared_ptr<ScaleParticleInfo>>> mArray;
    float mOldScale = 1;

    HOTFIX_EXPOSED(ParticleSystemController);

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<engine::ParticleSystem*> CollectParticleSystems();
};

}  // namespace client
