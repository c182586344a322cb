#pragma once
// Calls its listeners once per frame, in the order they were added.
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"

namespace Corvid {

class FrameUpdateHub : public engine::Behaviour {
public:
    static FrameUpdateHub* Instance();
    int AddListener(std::function<void()> callback);
    void RemoveListener(int id);
    void ClearListener();

protected:
    void Update() override;

private:
    static inline engine::Ref<FrameUpdateHub> s_Instance;
    static inline engine::Ref<engine::GameObject> s_SceneObject;
    std::vector<std::pair<int, std::function<void()>>> m_Callback;
    int mNextId = 1;
};

}  // namespace Corvid
