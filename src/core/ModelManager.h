#pragma once
// Hands out the one model of each type, created (Reset, then Init) on first use and dropped by
// ClearAll. Callers that keep a model across a ClearAll keep the old one alive.
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "core/Hotfix.h"
#include "core/IModel.h"
#include "core/TypeName.h"

namespace client {

class ModelManager {
public:
    // The lookup, the making and the registry are compiled once in the .cpp; per model type there
    // is only its key and a plain maker, since more than a thousand call sites instantiate this.
    template <class T>
    static std::shared_ptr<T> GetRequired() {
        HOTFIX_STATIC_FN(ModelManager, GetRequired, 0);
        (void)Factory<T>::registered;
        return std::static_pointer_cast<T>(Obtain(hotfix::TypeOf<T>().name, &Factory<T>::New));
    }
    // The model of a type named at run time ("client.LoginModel"), for scripts. None when no
    // such model type is known to the program.
    static std::shared_ptr<IModel> GetRequired_Lua(const std::string& typeName);
    static void ClearAll();
    static void Final();

private:
    using Make = std::shared_ptr<IModel> (*)();
    static std::unordered_map<std::string, std::shared_ptr<IModel>>& s_Dict();
    static bool RegisterFactory(const std::string& typeName, Make make);
    // The model under typeName, made by `make` (then Reset and Init) when there is none.
    static std::shared_ptr<IModel> Obtain(const std::string& typeName, IModel* (*make)());

    template <class T>
    struct Factory {
        // Owned as IModel: a type that shares itself would find no owner of its own type.
        static_assert(!std::is_base_of_v<std::enable_shared_from_this<T>, T>);
        static IModel* New() { return new T(); }
        // For GetRequired_Lua: through GetRequired, so that a patch of it applies there too.
        static std::shared_ptr<IModel> Lua() { return GetRequired<T>(); }
        static inline const bool registered = RegisterFactory(hotfix::TypeOf<T>().name, &Lua);
    };
};

}  // namespace client
