#pragma once
// The showcase of a card pool: its pictures one after another, each resting in the centre, then
// sliding out to the left while the next slides in from the right, on two picture holders used
// in turn (the one out of the centre waits beside it, where the scene's mask keeps it from view);
// and the pool's name and showcase text.
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace client {

class RoundMoveIcon : public engine::Behaviour {
public:
    RoundMoveIcon();
    // Templates carry the component by this name, with its holders, labels and times.
    static void RegisterComponent();

    void SetIconList(uint32_t id, std::vector<uint32_t>* list);
    void SetData(uint32_t id);
    void Begin();
    void Stop();
    void Init();
    void ResetPos();
    void Move();
    void Callback();

    // The image id the incoming holder shows; -1 before the first start.
    int32_t GetIndex();

    float moveTime = 0.5f;
    float showTime = 2.0f;
    engine::Ref<engine::GameObject> obj1;
    engine::Ref<engine::GameObject> obj2;
    engine::Ref<engine::GameObject> itemName;
    engine::Ref<engine::GameObject> des;

private:
    void Schedule();
    void LoadInto(engine::GameObject* holder, uint32_t imageId);

    std::vector<engine::Vector3> posList;
    std::vector<uint32_t>* iconList = nullptr;
    std::vector<engine::Ref<engine::GameObject>> objList;
    bool isInit = false;
    int32_t index = -1;
};

}  // namespace client
