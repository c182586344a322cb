#pragma once
// Analytics points: raised from any thread, queued under a lock and handed to the platform SDK
// by the main thread once per frame. Stand-in (docs/stand-ins.md): the points are handed to the
// journal instead of the SDK. Not hot-patchable.
#include <mutex>
#include <string>
#include <vector>

namespace client {

class AnalysisUtility {
public:
    static void Init();
    // Any thread.
    static void SendPoint(const std::string& name);
    // Main thread, once per frame: sends the queued points in the order raised.
    static void Update();

private:
    static inline std::mutex mLock;
    static inline std::vector<std::string> mListInfo;
    static inline std::vector<std::string> mTempListInfo;
};

}  // namespace client
