#pragma once
// Hands out the one model of each type, created (Reset, then Init) on first use and dropped by
// ClearAll. Callers that keep a model across a ClearAll keep the old one alive.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/Hotfix.h"
#include "core/IModel.h"
#include "core/TypeName.h"

namespace client {

class ModelManager {
public:
    template <class T>
    static std::shared_ptr<T> GetRequired() {
        HOTFIX_STATIC_FN(ModelManager, GetRequired, 0);
        (void)Factory<T>::registered;
        const std::string key = FullTypeName<T>();
        auto& dict = s_Dict();
        auto it = dict.find(key);
        if (it != dict.end()) return std::static_pointer_cast<T>(it->second);
        auto model = std::make_shared<T>();
        dict.emplace(key, model);
        model->Reset();
        model->Init();
        return model;
    }
    // The model of a type named at run time ("client.LoginModel"), for scripts. None when no
    // such model type is known to the program.
    static std::shared_ptr<IModel> GetRequired_Lua(const std::string& typeName);
    static void ClearAll();
    static void Final();

private:
    using Make = std::function<std::shared_ptr<IModel>()>;
    static std::unordered_map<std::string, std::shared_ptr<IModel>>& s_Dict();
    static bool RegisterFactory(const std::string& typeName, Make make);

    template <class T>
    struct Factory {
        static inline const bool registered = RegisterFactory(FullTypeName<T>(), [] {
            return std::static_pointer_cast<IModel>(GetRequired<T>());
        });
    };
};

}  // namespace client
