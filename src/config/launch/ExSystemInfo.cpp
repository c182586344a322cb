#include "config/launch/ExSystemInfo.h"

#include <thread>
#include <string>

#include "core/Hotfix.h"
#include "engine/base/Application.h"
#include "engine/base/Debug.h"

namespace client {

ExSystemInfo::ELevel ExSystemInfo::GetGraphicsMemoryLevel() {
    HOTFIX_STATIC_FN(ExSystemInfo, GetGraphicsMemoryLevel, 0);
    return GraphicsMemoryLevel(GraphicsMemorySize());
}

ExSystemInfo::ELevel ExSystemInfo::GetSystemMemoryLevel() {
    HOTFIX_STATIC_FN(ExSystemInfo, GetSystemMemoryLevel, 0);
    return SystemMemoryLevel(engine::SystemInfo::systemMemorySize(), GraphicsMemorySize());
}

ExSystemInfo::ELevel ExSystemInfo::GetProcessorCountLevel() {
    HOTFIX_STATIC_FN(ExSystemInfo, GetProcessorCountLevel, 0);
    return ProcessorCountLevel(static_cast<int32_t>(std::thread::hardware_concurrency()));
}

void ExSystemInfo::PrintSupportTextureFormat() {
    HOTFIX_STATIC_VOID(ExSystemInfo, PrintSupportTextureFormat, 0);
    // Every format the engine's textures keep pixels in (engine::TextureFormat).
    for (const char* name : {"Alpha8", "RGB24", "RGBA32", "ARGB32", "RGBAHalf", "RGBAFloat"})
        engine::Debug::Log(std::string("support: ") + name);
}

ExSystemInfo::ELevel ExSystemInfo::GraphicsMemoryLevel(int32_t graphicsMemoryMB) {
    HOTFIX_STATIC_FN(ExSystemInfo, GraphicsMemoryLevel, 0, graphicsMemoryMB);
    if (graphicsMemoryMB <= 512) return ELevel::Low;
    if (graphicsMemoryMB <= 1024) return ELevel::Mid;
    return ELevel::High;
}

ExSystemInfo::ELevel ExSystemInfo::SystemMemoryLevel(int32_t systemMemoryMB, int32_t graphicsMemoryMB) {
    HOTFIX_STATIC_FN(ExSystemInfo, SystemMemoryLevel, 0, systemMemoryMB, graphicsMemoryMB);
    int64_t left = static_cast<int64_t>(systemMemoryMB) - graphicsMemoryMB;
    if (left < 512) return ELevel::Low;
    if (left <= 1024) return ELevel::Mid;
    return ELevel::High;
}

ExSystemInfo::ELevel ExSystemInfo::ProcessorCountLevel(int32_t processorCount) {
    HOTFIX_STATIC_FN(ExSystemInfo, ProcessorCountLevel, 0, processorCount);
    return processorCount < 3 ? ELevel::Low : ELevel::High;
}

int32_t ExSystemInfo::GraphicsMemorySize() {
    HOTFIX_STATIC_FN(ExSystemInfo, GraphicsMemorySize, 0);
    return engine::SystemInfo::graphicsMemorySize();
}

}  // namespace client
