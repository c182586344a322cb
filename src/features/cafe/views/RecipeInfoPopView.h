#pragma once
// "uicafe_recipeInfo": the facts of one dish (icon, name, level, class, up to four tags, time,
// price, the equipment it needs) and one button that closes the pop-up and then tells the
// opener true.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "ui/framework/UIDialog.h"

namespace client {

class CoffeeBuildFoodData;

class RecipeInfoPopView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uicafe_recipeInfo";
    static constexpr uint32_t kLevelSuffixText = 143;
    static constexpr const char* kCookableFormat = "<color=#29458>{0}</color>";
    static constexpr const char* kNotCookableFormat = "<color=#FF0000>{0}</color>";

    // The opening parameter, shared.
    struct RecipeInfoParamData {
        std::shared_ptr<CoffeeBuildFoodData> coffeeBuildFoodData;
        uint32_t buttonTextId = 0;  // 0 keeps the layout's label
        DelegateUtils::BoolDelegate callback;
        bool mPlayAnimation = true;
    };

    RecipeInfoPopView();
    void Init(std::any param) override;
    void FreshText();
    void SetData();
    void OnButtonOk(engine::GameObject* go);

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    HOTFIX_EXPOSED(RecipeInfoPopView);

protected:
    void Awake() override;

private:
    RecipeInfoParamData* Param();

    engine::Ref<engine::GameObject> allBg, itemIcon, nameText, levelText, classText;
    engine::Ref<engine::GameObject> commonTextList[4];
    engine::Ref<engine::GameObject> timeValueText, costValueText;
    engine::Ref<engine::GameObject> equipTextList[2];
    engine::Ref<engine::GameObject> button, buttonText;
};

}  // namespace client
