#include "net/sdk/AnalysisUtility.h"

#include "core/standin/StandIn.h"

namespace client {

void AnalysisUtility::Init() { StandIn::Record("AnalysisUtility.Init"); }

void AnalysisUtility::SendPoint(const std::string& name) {
    std::lock_guard<std::mutex> guard(mLock);
    mListInfo.push_back(name);
}

void AnalysisUtility::Update() {
    mTempListInfo.clear();
    {
        std::lock_guard<std::mutex> guard(mLock);
        mTempListInfo.swap(mListInfo);
    }
    for (const std::string& point : mTempListInfo) StandIn::Record("AnalysisUtility.Sent(" + point + ")");
    mTempListInfo.clear();
}

}  // namespace client
