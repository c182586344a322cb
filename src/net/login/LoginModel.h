#pragma once
// The model behind the login screens. Stand-in (docs/stand-ins.md): the account name only.
#include <string>

#include "core/IModel.h"

namespace client {

class LoginModel : public IModel {
public:
    LoginModel();
    void SetLoginName(const std::string& loginName);
    std::string GetLoginName();

private:
    std::string mLoginName;
};

}  // namespace client
