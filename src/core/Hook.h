#pragma once
// A hook: how a lower layer hands a piece of work to a higher one without linking to it. The
// lower class declares the hook (the work as a function type, a static member); the higher layer
// installs the function at start-up, and a layer's installer installs those of the layers below
// it too (docs/layers.md lists every hook and its installer). A call of a hook that nobody
// installed logs one error naming the hook and gives the result type's neutral value (0, false,
// "", none, null).
//
//     class SoundUtil {
//     public:
//         using SoundAssetHook = Hook<int32_t(uint32_t soundId)>;
//         static inline SoundAssetHook sSoundAssetHook{"SoundUtil:GetSoundAssetID"};
//     };
//     SoundUtil::sSoundAssetHook.Install([](uint32_t id) { ... });   // config, at start-up
//
// Installing and calling are safe from any thread; an installed function runs on the caller's.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>

#include "core/Log.h"

namespace client {

template <class Sig>
class Hook;

template <class R, class... A>
class Hook<R(A...)> {
public:
    using Function = std::function<R(A...)>;

    // `name` ("Class:Method") is what the error line of an uninstalled call names.
    explicit constexpr Hook(const char* name) : mName(name) {}
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

    // Replaces the installed function; an empty one uninstalls the hook.
    void Install(Function fn) {
        std::shared_ptr<const Function> installed;
        if (fn) installed = std::make_shared<const Function>(std::move(fn));
        std::lock_guard<std::mutex> guard(mLock);
        mFn.swap(installed);
    }
    bool Installed() const {
        std::lock_guard<std::mutex> guard(mLock);
        return mFn != nullptr;
    }
    const char* Name() const { return mName; }

    R operator()(A... args) const {
        std::shared_ptr<const Function> fn;
        {
            std::lock_guard<std::mutex> guard(mLock);
            fn = mFn;
        }
        if (!fn) {
            Log::LogError(std::string("=== ") + mName + " error, its hook is not installed!");
            if constexpr (!std::is_void_v<R>) return R();
            else return;
        }
        return (*fn)(std::forward<A>(args)...);
    }

private:
    const char* mName;
    mutable std::mutex mLock;
    std::shared_ptr<const Function> mFn;
};

}  // namespace client
