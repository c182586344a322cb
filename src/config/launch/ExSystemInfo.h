#pragma once
// Coarse device levels, for choosing quality settings: graphics memory, memory left to the
// program beside it, processors.
#include <cstdint>

namespace client {

class ExSystemInfo {
public:
    enum class ELevel : int32_t { Low = 0, Mid = 1, High = 2 };

    // Up to 512 MB of graphics memory is Low, up to 1024 Mid, more High; the engine's figure (a
    // setting of the desktop build, 1024 MB unless set).
    static ELevel GetGraphicsMemoryLevel();
    // System memory minus graphics memory: below 512 MB Low, up to 1024 Mid, more High.
    static ELevel GetSystemMemoryLevel();
    // Fewer than 3 processors Low, otherwise High.
    static ELevel GetProcessorCountLevel();
    // Logs "support: <format>" for each texture format the engine supports.
    static void PrintSupportTextureFormat();

    // The rules above for given figures.
    static ELevel GraphicsMemoryLevel(int32_t graphicsMemoryMB);
    static ELevel SystemMemoryLevel(int32_t systemMemoryMB, int32_t graphicsMemoryMB);
    static ELevel ProcessorCountLevel(int32_t processorCount);

private:
    static int32_t GraphicsMemorySize();
};

}  // namespace client
