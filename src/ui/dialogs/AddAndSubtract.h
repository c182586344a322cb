#pragma once
// A whole number between bounds chosen with minus and plus buttons (a click steps by one, a hold
// repeats ever faster) and optional minimum and maximum buttons; a text shows the number and each
// button shows a locked picture at the bound it moves towards. Every change of the whole number
// is reported with the caller's bundle ("value"; the min and max buttons first write "preValue").
#include <cstdint>
#include <memory>

#include "core/global/Delegate.h"
#include "engine/rendering/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/framework/Bundle.h"

namespace client {

class AddAndSubtract : public engine::Behaviour {
public:
    enum class DoingStatus : int32_t { None = 0, Add = 1, Subtract = 2, Max = 3 };
    using BundleCallback = Delegate<void(std::shared_ptr<Bundle>)>;

    AddAndSubtract();
    // Templates carry the counter by this name, with its buttons, text, pictures and speeds.
    static void RegisterComponent();

    // Set on the template.
    engine::Ref<engine::GameObject> addObj, subtractObj, maxObj, minObj, textObj;
    std::shared_ptr<engine::Sprite> AddLockSprite, AddUnLockSprite, SubLockSprite, SubUnLockSprite;
    std::shared_ptr<engine::Sprite> MaxLockSprite, MaxUnLockSprite, MinLockSprite, MinUnLockSprite;
    // Taken from the button nodes at Init when empty.
    engine::Ref<engine::Image> addImage, subImage, maxImage, minImage;
    int32_t minSpeed = 2;  // units per second
    int32_t maxSpeed = 10;
    int32_t AddSpeed = 2;  // gained per whole second of holding

    static void Set(engine::GameObject* node, float nowValue, int32_t max, int32_t min, int32_t existMax,
                    BundleCallback callback, std::shared_ptr<Bundle> bundle);
    static AddAndSubtract* GetAddAndSubtract(engine::GameObject* node);
    static uint32_t GetValue(engine::GameObject* node);

    void Init(float nowValue, int32_t max, int32_t min, int32_t exiatMax, BundleCallback callback,
              std::shared_ptr<Bundle> bundle);
    void RegisterEvent(BundleCallback minCallback, BundleCallback maxCallback, BundleCallback subCallback,
                       BundleCallback addCallback);
    int32_t GetMaxValue();

    float NowValue();
    void SetNowValue(float v);
    int32_t NowSpeed();
    void SetNowSpeed(int32_t v);
    DoingStatus GetDoingStatus();

    // The button reactions, as the input registrations call them.
    void onLongPressAddBeginCallback(engine::GameObject* go);
    void onLongPressSubtractBeginCallback(engine::GameObject* go);
    void onLongPressAddEndCallback(engine::GameObject* go);
    void onLongPressSubtractEndCallback(engine::GameObject* go);
    void OnButtonAddCallBack(engine::GameObject* go);
    void OnButtonSubtractCallBack(engine::GameObject* go);
    void OnButtonMaxCallBack(engine::GameObject* go);
    void OnButtonMinCallBack(engine::GameObject* go);

protected:
    void Awake() override;
    void Update() override;

private:
    void RegisterInput();
    void WriteValue();
    void SetPicture(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite);

    float nowValue = 0.0f;
    int32_t min = 0;
    int32_t max = 0;
    int32_t exiatMax = -1;
    int32_t nowSpeed = 0;
    float startTime = 0.0f;
    DoingStatus doingStatus = DoingStatus::None;
    BundleCallback changeCallback;
    std::shared_ptr<Bundle> bundle;
    BundleCallback minButtonCallback, maxButtonCallback, subButtonCallback, addButtonCallback;
};

}  // namespace client
