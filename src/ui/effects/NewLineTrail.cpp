/*
 * Ages a list of sampled positions and turns the live part of it into the points of a line each
 * frame. Tick moves and expires key points, then may append one and refresh the tangents;
 * PrepareRenderData reads the result, interpolates between neighbours into _positionRenderList,
 * and HandToRenderer passes that on. Tick therefore runs before the drawing step in Update. The
 * methods share _startIndex, which separates expired key points from live ones and may equal the
 * list's size when all have expired.
 */
#include "ui/effects/NewLineTrail.h"

#include <cmath>
#include <string>

#include "core/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

// Each row is one weight as a polynomial in t. At t = 0.5 the rows give 0.5, 0.5, 0.125 and
// -0.125; the first two add up to 1 for every t, so the curve stays anchored to its two end
// positions.
const engine::Matrix4x4 NewLineTrail::_CoEffsMat4{{{2, -3, 0, 1}, {-2, 3, 0, 0}, {1, -2, 1, 0}, {1, -1, 0, 0}}};

NewLineTrail::NewLineTrail() { HOTFIX_CTOR(NewLineTrail, 0); }

void NewLineTrail::RegisterComponent() {
    HOTFIX_STATIC_VOID(NewLineTrail, RegisterComponent, 0);
    engine::ComponentFactory::Register<NewLineTrail>("NewLineTrail")
        .Field("m_SegmentLife", &NewLineTrail::m_SegmentLife)
        .Field("m_SamplePositionInterval", &NewLineTrail::m_SamplePositionInterval)
        .Field("m_SampleRenderFreq", &NewLineTrail::m_SampleRenderFreq)
        .Field("m_StopTrailSpeed", &NewLineTrail::m_StopTrailSpeed)
        .Field("m_ShowKeyPointTrail", &NewLineTrail::m_ShowKeyPointTrail)
        .Field("m_Distort", &NewLineTrail::m_Distort)
        .Field("m_DiffuseDirectionMin", &NewLineTrail::m_DiffuseDirectionMin)
        .Field("m_DiffuseDirectionMax", &NewLineTrail::m_DiffuseDirectionMax)
        .Field("m_DiffuseSpeed", &NewLineTrail::m_DiffuseSpeed)
        .Field("m_SinNoise", &NewLineTrail::m_SinNoise)
        .Field("m_SinNoiseFrequence", &NewLineTrail::m_SinNoiseFrequence)
        .Field("m_SharedDiffuseSegments", &NewLineTrail::m_SharedDiffuseSegments)
        .Field("m_Gravity", &NewLineTrail::m_Gravity);
}

void NewLineTrail::Start() {
    HOTFIX_VOID(NewLineTrail, Start, 0);
    _lineRenderer = gameObject()->GetComponent<engine::LineRenderer>();
    // The points handed over are world positions; in local space the object's own transform would
    // be applied to them a second time.
    if (_lineRenderer) _lineRenderer->useWorldSpace = true;
}

void NewLineTrail::Update() {
    HOTFIX_VOID(NewLineTrail, Update, 0);
    Tick(engine::Time::deltaTime());
    if (m_ShowKeyPointTrail)
        ShowKeyPointTrail();
    else
        UpdateRenderPosition();
}

void NewLineTrail::Tick(float deltaTime) {
    HOTFIX_VOID(NewLineTrail, Tick, 0, deltaTime);
    const int count = static_cast<int>(_KeyPointList.size());
    for (int i = 0; i < count; ++i) {
        KeyPoint& k = _KeyPointList[static_cast<size_t>(i)];
        // Expired key points are still visited and keep counting down. As the list is oldest
        // first, the last expired index found sets where the live part begins. With distortion on,
        // the two newest key points do not drift but only fall, which keeps the line steady near
        // the object.
        k.life -= deltaTime;
        if (k.life <= 0)
            _startIndex = i + 1;
        else if (m_Distort && i < count - 2)
            Distortion(i);
        else
            k.position.y -= m_Gravity * deltaTime;
    }
    // Dead key points go in batches, so that the list is not shifted every frame.
    if (_KeyPointList.size() > 256 && _startIndex > count / 2) {
        // With 300 key points of which 151 have expired, the 151 are removed and 149 remain. The
        // index has to be reset along with this, or live key points would be skipped.
        _KeyPointList.erase(_KeyPointList.begin(), _KeyPointList.begin() + _startIndex);
        _startIndex = 0;
    }
    _KeyTickTime += deltaTime;
    if (_KeyTickTime <= m_SamplePositionInterval) return;
    // The timer restarts from zero and drops the excess: at 0.03 s a frame and an interval of 0.1
    // s, a sample is due every fourth frame, after 0.12 s. It restarts even if the distance test
    // below rejects the sample, so the next attempt waits a full interval.
    _KeyTickTime = 0;
    const engine::Vector3 p = GetCurrentPosition();
    // Compares a distance, not a speed: the object must be at least m_StopTrailSpeed away from the
    // newest key point's present position, which may have moved since it was sampled.
    if (!_KeyPointList.empty() && engine::Vector3::Distance(_KeyPointList.back().position, p) < m_StopTrailSpeed) return;
    engine::Vector3 noise;
    if (m_Distort) {
        if (m_SharedDiffuseSegments < 2) {
            noise = GenerateInitNoise(engine::Time::realtimeSinceStartup());
        } else if (_SharedDiffuseSegmentsCount < 1) {
            noise = GenerateInitNoise(engine::Time::realtimeSinceStartup());
            // The count is of the copies to follow, not of the whole group: with 3, one fresh
            // noise is used by four key points in a row, the first and three copies.
            _SharedDiffuseSegmentsCount = m_SharedDiffuseSegments;
        } else if (_KeyPointList.empty()) {
            _SharedDiffuseSegmentsCount = 0;
        } else {
            noise = _KeyPointList.back().noise;
            _SharedDiffuseSegmentsCount = _SharedDiffuseSegmentsCount - 1;
        }
    }
    _KeyPointList.emplace_back(p, m_SegmentLife, noise);
    // The new key point needs a tangent, and the one before it now has a successor. Between
    // samples the tangents stay as they are, even while positions drift.
    RecalcTangents();
}

void NewLineTrail::Distortion(int idx) {
    HOTFIX_VOID(NewLineTrail, Distortion, 0, idx);
    if (idx < 0 || idx >= static_cast<int>(_KeyPointList.size())) return;
    KeyPoint& k = _KeyPointList[static_cast<size_t>(idx)];
    // Moves by a fixed step per call: with noise (1, 1, 1) and m_DiffuseSpeed 1, that is 0.01
    // units on each axis.
    k.position = k.position + k.noise * (m_DiffuseSpeed * 0.01f) + engine::Vector3{0, -0.005f * m_Gravity, 0};
}

engine::Vector3 NewLineTrail::GenerateInitNoise(float passedTime) {
    HOTFIX_FN(NewLineTrail, GenerateInitNoise, 0, passedTime);
    float strength = 1;
    // Maps the sine from -1..1 to 0..1, so the drift swells and fades without reversing. With
    // frequency 1 the sine runs over 10 * time, a cycle of about 0.63 s.
    if (m_SinNoise) strength = (std::sin(m_SinNoiseFrequence * passedTime * 10) + 1) * 0.5f;
    const float x = engine::Random::Range(m_DiffuseDirectionMin.x, m_DiffuseDirectionMax.x);
    const float y = engine::Random::Range(m_DiffuseDirectionMin.y, m_DiffuseDirectionMax.y);
    const float z = engine::Random::Range(m_DiffuseDirectionMin.z, m_DiffuseDirectionMax.z);
    return engine::Vector3{x, y, z} * strength;
}

void NewLineTrail::RecalcTangents() {
    HOTFIX_VOID(NewLineTrail, RecalcTangents, 0);
    const int n = static_cast<int>(_KeyPointList.size());
    if (n < 2 || _startIndex >= n) return;
    const auto P = [this](int i) { return _KeyPointList[static_cast<size_t>(i)].position; };
    // Starts at the first live key point so that expired ones do not bend the curve. For positions
    // 0, 1 and 3 on one axis the tangents are 0.5, 1.5 and 1.
    for (int a = _startIndex; a < n; ++a) {
        engine::Vector3& tangent = _KeyPointList[static_cast<size_t>(a)].tangent;
        if (a == _startIndex) {
            // A lone live key point has no successor yet: its tangent stays as it is (zero).
            if (a + 1 < n) tangent = (P(a + 1) - P(a)) * 0.5f;
        } else if (a == n - 1) {
            tangent = (P(n - 1) - P(n - 2)) * 0.5f;
        } else {
            tangent = (P(a + 1) - P(a - 1)) * 0.5f;
        }
    }
}

engine::Vector3 NewLineTrail::Interpolate(int index, float t) {
    HOTFIX_FN(NewLineTrail, Interpolate, 0, index, t);
    const int n = static_cast<int>(_KeyPointList.size());
    if (index >= n || index < 0) {
        Log::LogWarning("Interpolate() Index out of bounds");
        return {};
    }
    const KeyPoint& a = _KeyPointList[static_cast<size_t>(index)];
    // The last key point has no successor to curve toward, so its own position is returned for any
    // t.
    if (index + 1 == n || t == 0) return a.position;
    const KeyPoint& b = _KeyPointList[static_cast<size_t>(index + 1)];
    if (t == 1) return b.position;
    const float powers[4] = {t * t * t, t * t, t, 1};
    float h[4] = {0, 0, 0, 0};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) h[r] += _CoEffsMat4(r, c) * powers[c];
    return a.position * h[0] + b.position * h[1] + a.tangent * h[2] + b.tangent * h[3];
}

float NewLineTrail::RenderFreq() {
    HOTFIX_FN(NewLineTrail, RenderFreq, 0);
    if (m_SampleRenderFreq > 0) return m_SampleRenderFreq;
    if (!mWarnedFreq) {
        mWarnedFreq = true;
        Log::LogError("NewLineTrail:GenerateRenderData error, m_SampleRenderFreq must be above 0, got " +
                      std::to_string(m_SampleRenderFreq) + "; 0.05 is used");
    }
    return 0.05f;
}

void NewLineTrail::GenerateRenderData(int i, int j) {
    HOTFIX_VOID(NewLineTrail, GenerateRenderData, 0, i, j);
    const int n = static_cast<int>(_KeyPointList.size());
    if (i < 0 || j < 0 || i >= n || j >= n) return;
    const float gap = std::fabs(_KeyPointList[static_cast<size_t>(i)].life - _KeyPointList[static_cast<size_t>(j)].life);
    // The added 1 gives at least one point even for a zero gap. A gap of 0.12 s at 0.05 s per
    // point gives 3.4, cut to 3: t = 0, 1/3 and 2/3. The end position is left out because the next
    // segment starts with it.
    const int m = static_cast<int>(gap / RenderFreq() + 1);
    for (int k = 0; k < m; ++k)
        _positionRenderList.push_back(Interpolate(i, static_cast<float>(k) / static_cast<float>(m)));
}

void NewLineTrail::PrepareRenderData() {
    HOTFIX_VOID(NewLineTrail, PrepareRenderData, 0);
    _positionRenderList.clear();
    const int s = _startIndex;
    const int n = static_cast<int>(_KeyPointList.size());
    if (n - s > 1) {
        GenerateRenderData(s, s + 1);
        // The oldest segment shrinks toward its far end over the last of its first point's life.
        const float first = _KeyPointList[static_cast<size_t>(s)].life;
        const float gap = _KeyPointList[static_cast<size_t>(s + 1)].life - first;
        // Nothing is cut while the first point's remaining life is at least the gap. With 3
        // points, a gap of 0.12 and 0.03 left, c is 3 * 0.75 = 2.25, cut to 2, and one point goes;
        // erasing c - 1 keeps at least one.
        const int c = static_cast<int>(static_cast<float>(_positionRenderList.size()) * (1 - first / gap));
        if (c >= 2) _positionRenderList.erase(_positionRenderList.begin(), _positionRenderList.begin() + (c - 1));
    }
    for (int i = s + 1; i < n - 1; ++i) GenerateRenderData(i, i + 1);
    // The newest key point itself is not drawn; the line runs straight from the last interpolated
    // point to the object. With fewer than two live key points this is the only point.
    _positionRenderList.push_back(GetCurrentPosition());
}

void NewLineTrail::HandToRenderer() {
    HOTFIX_VOID(NewLineTrail, HandToRenderer, 0);
    if (!_lineRenderer) return;
    _lineRenderer->SetPositionCount(static_cast<int>(_positionRenderList.size()));
    _lineRenderer->SetPositions(_positionRenderList);
}

void NewLineTrail::UpdateRenderPosition() {
    HOTFIX_VOID(NewLineTrail, UpdateRenderPosition, 0);
    PrepareRenderData();
    HandToRenderer();
}

void NewLineTrail::ShowKeyPointTrail() {
    HOTFIX_VOID(NewLineTrail, ShowKeyPointTrail, 0);
    _positionRenderList.clear();
    // Draws the live key points joined directly, without the curve and without the object's
    // current position, so the line ends at the newest sample.
    for (size_t i = static_cast<size_t>(std::max(0, _startIndex)); i < _KeyPointList.size(); ++i)
        _positionRenderList.push_back(_KeyPointList[i].position);
    HandToRenderer();
}

engine::Vector3 NewLineTrail::GetCurrentPosition() {
    HOTFIX_FN(NewLineTrail, GetCurrentPosition, 0);
    return transform()->position();
}

void NewLineTrail::ApplyGravity() {
    HOTFIX_VOID(NewLineTrail, ApplyGravity, 0);
    for (engine::Vector3& p : _positionRenderList) p = p + engine::Vector3{0, m_Gravity * 0.1f, 0};
}

HOTFIX_EXPOSE(NewLineTrail, m_SegmentLife, m_SamplePositionInterval, m_SampleRenderFreq, m_StopTrailSpeed,
              m_ShowKeyPointTrail, m_Distort, m_DiffuseSpeed, m_SinNoise, m_SinNoiseFrequence, m_SharedDiffuseSegments,
              m_Gravity, _startIndex, _KeyTickTime, Tick, RecalcTangents, PrepareRenderData, Interpolate);

}  // namespace client
