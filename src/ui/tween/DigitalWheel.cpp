/*
 * Spreads a non-negative number over digit wheels and reads it back from their scroll positions,
 * so the wheels themselves hold the value.
 */
#include "ui/tween/DigitalWheel.h"

#include <string>

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

DigitalWheel::DigitalWheel() { HOTFIX_CTOR(DigitalWheel, 0); }

void DigitalWheel::RegisterComponent() {
    HOTFIX_STATIC_VOID(DigitalWheel, RegisterComponent, 0);
    engine::ComponentFactory::Register<DigitalWheel>("DigitalWheel").Field("mDigitalArray", &DigitalWheel::mDigitalArray);
}

int32_t DigitalWheel::DigitalLength() {
    HOTFIX_FN(DigitalWheel, DigitalLength, 0);
    return static_cast<int32_t>(mDigitalArray.size());
}

bool DigitalWheel::CanDisplay(int32_t value) {
    HOTFIX_FN(DigitalWheel, CanDisplay, 0, value);
    // Three wheels can show 0 to 999; a negative number is refused because no wheel can show the
    // sign.
    if (value < 0 || mDigitalArray.empty()) return false;
    return std::to_string(value).size() <= mDigitalArray.size();
}

void DigitalWheel::SetValue(int32_t value) {
    HOTFIX_VOID(DigitalWheel, SetValue, 0, value);
    if (!CanDisplay(value)) return;
    std::string digits = std::to_string(value);
    // Leading zeros give every wheel a digit: 42 on four wheels is "0042". CanDisplay has already
    // ensured that the subtraction does not go below zero.
    digits.insert(0, mDigitalArray.size() - digits.size(), '0');
    for (size_t i = 0; i < mDigitalArray.size(); ++i)
        if (ScrollRectCorrect* wheel = mDigitalArray[i].get()) wheel->SetCurrentScrollIndex(digits[i] - '0', false);
}

int32_t DigitalWheel::Value() {
    HOTFIX_FN(DigitalWheel, Value, 0);
    int32_t total = 0;
    for (const auto& ref : mDigitalArray) {
        ScrollRectCorrect* wheel = ref.get();
        // A missing wheel counts as 0 but still takes its decimal place, so the other digits keep
        // their weight.
        total = total * 10 + (wheel ? wheel->GetCurrentScrollIndex(false) : 0);
    }
    return total;
}

}  // namespace client
