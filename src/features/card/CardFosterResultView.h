#pragma once
// What the results of a star-up and of an upgrade share: the card before the step, given as the
// parameter, and after it, read again by its server id; a press on the mask closes. Each result
// draws its own texts.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class CCardData;

class CardFosterResultView : public UIDialog {
public:
    std::shared_ptr<CCardData> mOldCardData;
    std::shared_ptr<CCardData> mNewCardData;

    virtual void RefreshAll() = 0;
    virtual void OnClickMask(engine::GameObject* go) = 0;

protected:
    // `logName`: the view's class name, which its log lines carry.
    explicit CardFosterResultView(const char* logName);

    // The card's picture.
    std::vector<LoadAssetDesc> ResultPreloadList(std::any param);
    // The mask's press, both cards, then RefreshAll.
    void ResultInit(std::any param);

private:
    std::string mLogName;
};

}  // namespace client
