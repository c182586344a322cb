#pragma once
// A smooth trail behind a moving object, drawn by the line renderer on the same object. The
// object's world position is sampled into key points that live for m_SegmentLife; between two key
// points the line follows a cubic Hermite curve (tangents from the neighbours), sampled by key
// point age; the oldest segment retracts as its first point runs out of life, and the line always
// ends at the object. Older key points may drift along a random noise and fall under m_Gravity.
#include <vector>

#include "core/Hotfix.h"
#include "engine/base/Matrix4x4.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/scene/GameObject.h"

namespace client {

class NewLineTrail : public engine::Behaviour {
public:
    struct KeyPoint {
        KeyPoint(engine::Vector3 pos, float lifeLeft, engine::Vector3 drift)
            : position(pos), life(lifeLeft), noise(drift) {}
        engine::Vector3 position;
        engine::Vector3 tangent;
        float life = 0;  // seconds left; dead at 0 or less
        engine::Vector3 noise;
    };

    NewLineTrail();
    static void RegisterComponent();

    void Tick(float deltaTime);
    void UpdateRenderPosition();
    void ShowKeyPointTrail();
    engine::Vector3 GetCurrentPosition();
    engine::Vector3 GenerateInitNoise(float passedTime);
    void Distortion(int idx);
    void RecalcTangents();
    void PrepareRenderData();
    void GenerateRenderData(int i, int j);
    engine::Vector3 Interpolate(int index, float t);
    // Not called by the frame step.
    void ApplyGravity();

    float m_SegmentLife = 3;
    float m_SamplePositionInterval = 0.1f;
    float m_SampleRenderFreq = 0.05f;  // seconds of key point age per drawn point; 0 or less: 0.05
    float m_StopTrailSpeed = 0.2f;
    bool m_ShowKeyPointTrail = false;
    bool m_Distort = true;
    engine::Vector3 m_DiffuseDirectionMin{1, 1, 1};
    engine::Vector3 m_DiffuseDirectionMax{1, 1, 1};
    float m_DiffuseSpeed = 1;
    bool m_SinNoise = true;
    float m_SinNoiseFrequence = 1;
    int m_SharedDiffuseSegments = 0;
    float m_Gravity = 0;

    engine::Ref<engine::LineRenderer> _lineRenderer;
    // Hermite basis: times (t^3, t^2, t, 1) gives the weights of start, end, start and end tangents.
    static const engine::Matrix4x4 _CoEffsMat4;
    std::vector<KeyPoint> _KeyPointList;  // oldest first; the dead stay in front until compaction
    std::vector<engine::Vector3> _positionRenderList;
    int _startIndex = 0;  // the oldest live key point
    float _KeyTickTime = 0;
    int _SharedDiffuseSegmentsCount = 0;

    HOTFIX_EXPOSED(NewLineTrail);

protected:
    void Start() override;
    void Update() override;

private:
    void HandToRenderer();
    float RenderFreq();
    bool mWarnedFreq = false;
};

}  // namespace client
