#pragma once
// An engine operation that ends on a later frame (an asset or a scene load). Its completion
// callback runs on the main thread at the start of the frame in which it ends.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Object;

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    bool isDone() const { return mDone; }
    float progress() const { return mDone ? 1.0f : 0.0f; }
    // Empty when it went well.
    const std::string& error() const { return mError; }
    // Replaces the completion; set on a finished operation it runs at once.
    void SetCompleted(std::function<void(AsyncOperation&)> completed);

    // For the engine: the operation ends now.
    void Finish(std::string error = {});

private:
    bool mDone = false;
    std::string mError;
    std::function<void(AsyncOperation&)> mCompleted;
};

// A load of one asset. The asset, once done, is held for the caller (AssetStore::Release).
class AssetRequest : public AsyncOperation {
public:
    Object* asset() const { return mAsset; }
    void SetAsset(Object* asset) { mAsset = asset; }

private:
    Object* mAsset = nullptr;
};

}  // namespace engine
