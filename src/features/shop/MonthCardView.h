#pragma once
// "UICharge_Monthly": the two month cards the yuanbao shop sells (its goods 2 and 3) side by
// side, refreshed every 5 s and on every notice of the month card model.
#include <any>
#include <array>
#include <memory>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class MonthCardModel;
class MonthCardViewNode;

class MonthCardView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICharge_Monthly";
    static constexpr float kAutoRefreshSeconds = 5.0f;

    MonthCardView();
    ~MonthCardView() override;
    void Init(std::any param) override;
    void Refresh();
    void OnDataRefresh(int32_t type, std::any param);
    void OnClickBg(engine::GameObject* go);

    std::shared_ptr<MonthCardModel> model;
    std::array<std::unique_ptr<MonthCardViewNode>, 2> cardNodes;

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(MonthCardView);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace client
