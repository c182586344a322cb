#pragma once
// "uiimessage_new": a pop-up list of one character's unfinished text threads, each row the
// preview of the thread's current line. Opened with the character's PEOPLE id; a row opens its
// thread and closes the list, the background closes it.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class UIIMessage_NewList_UIRoot;

class UIIMessage_NewListView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uiimessage_new";

    UIIMessage_NewListView();
    ~UIIMessage_NewListView() override;

    void Init(std::any param) override;
    void OnRefreshListCellCallback(engine::GameObject* cell, int32_t index);
    void OnInitListCellCallback(engine::GameObject* cell);
    void OnButtonCallBack(engine::GameObject* cell);
    void SetText(engine::GameObject* obj, const std::string& text);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetSprite(engine::GameObject* obj, uint32_t assetId);
    void SetSprite(engine::GameObject* obj, int32_t assetId);

    bool isInitData = false;
    std::unique_ptr<UIIMessage_NewList_UIRoot> mUIIMessage_NewList_UIRoot;
    uint32_t peopleId = 0;

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    HOTFIX_EXPOSED(UIIMessage_NewListView);
};

}  // namespace client
