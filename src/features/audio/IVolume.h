#pragma once
// Anything a volume fade can drive: a sound agent, a sound group.

namespace client {

class IVolume {
public:
    virtual ~IVolume() = default;
    virtual float Volume() = 0;
    virtual void SetVolume(float value) = 0;
};

}  // namespace client
