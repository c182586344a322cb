#pragma once
// The model of the chapter story list: it holds nothing and never notifies; the view listens to it only while
// it is active.
#include "core/IModel.h"

namespace client {

enum class UILevel_StoryNameModelType : int32_t { None = 0 };

class UILevel_StoryNameModel : public IModel {
public:
    UILevel_StoryNameModel();
    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(UILevel_StoryNameModel);
};

}  // namespace client
