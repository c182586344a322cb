#pragma once
// "uigiftcode": a field for a reward code and a send button. The code is trimmed and sent as
// typed; the server judges it. A successful exchange empties the field.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class GiftCodeExchangeModel;

class GiftCodeExchangeView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uigiftcode";

    GiftCodeExchangeView();
    void Init(std::any param) override;
    void OnModelDataRefreshDelegate(int32_t ty, std::any param);
    void OnClickButtonSend(engine::GameObject* gobj);
    void OnClickButtonClose(engine::GameObject* gobj);

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Start() { UIDialog::Start(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    HOTFIX_EXPOSED(GiftCodeExchangeView);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<GiftCodeExchangeModel> m_model;
    engine::Ref<engine::GameObject> m_BtnSend;
    engine::Ref<engine::InputField> m_InputField;
};

}  // namespace client
