#pragma once
// The empty models of the cabinet's dish choice, cooking and cooking finished views: those views
// work with Cafe_HangUpModel; these hold nothing and nothing creates them.
#include <cstdint>

#include "core/Hotfix.h"
#include "core/IModel.h"

namespace client {

enum class Cafe_HangUp_ChooseModelType : int32_t { None = 0 };
enum class Cafe_HangUp_MakeModelType : int32_t { None = 0 };
enum class Cafe_HangUp_FinishModelType : int32_t { None = 0 };

class Cafe_HangUp_ChooseModel : public IModel {
public:
    Cafe_HangUp_ChooseModel();
    void Reset() override;

    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(Cafe_HangUp_ChooseModel);
};

class Cafe_HangUp_MakeModel : public IModel {
public:
    Cafe_HangUp_MakeModel();
    void Reset() override;

    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(Cafe_HangUp_MakeModel);
};

class Cafe_HangUp_FinishModel : public IModel {
public:
    Cafe_HangUp_FinishModel();
    void Reset() override;

    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(Cafe_HangUp_FinishModel);
};

}  // namespace client
