#pragma once

#include "engine/core/Ref.h"
#include "engine/data/AssetSource.h"

#include <memory>
#include <optional>

namespace dusk {

class Speaker;

/// One playing of a sound. It is heard as soon as a task has decoded it; it ends, and frees its samples, with this
/// object.
class Voice final : public Object {
public:
    Voice(std::shared_ptr<Speaker> speaker, AssetFile file, bool loop, float volume);
    ~Voice() override;

    void SetVolume(float volume);

private:
    std::shared_ptr<Speaker> _speaker;
    float _volume;
    std::optional<int> _channel;
};

} // namespace dusk
