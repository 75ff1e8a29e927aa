#pragma once

#include <functional>

namespace dusk {

/// Told whether the advert counts as watched. May be empty.
using AdFinished = std::function<void(bool watched)>;

class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;

    virtual void Init() = 0;
    virtual bool IsAvailableInter() = 0;
    virtual bool IsAvailableReward() = 0;
    virtual void ShowInter(AdFinished onFinish) = 0;
    virtual void ShowReward(AdFinished onFinish) = 0;
};

/// A provider that chooses among others.
class IAdsMediation : public IAdsProvider {
public:
    /// To be called every frame.
    virtual void CheckUpdate() = 0;
};

} // namespace dusk
