#pragma once

#include "services/AdNetwork.h"

#include <set>

namespace dusk {

/// An ad network whose only advert is `TestAdvert`.
class TestAdNetwork final : public IAdNetwork {
public:
    /// Ways to misbehave on purpose.
    struct Faults {
        bool HasNoAdverts = false;
        /// It claims to be ready, and then cannot show.
        bool FailsToShow = false;
    };

    void Initialize(const std::string& /*applicationKey*/, AdUnit unit) override { _units.insert(unit); }
    void ValidateIntegration() override { Log::Message("Adverts come from the test network"); }
    bool IsReady(AdUnit unit) const override { return _units.contains(unit) && !Misbehaviour.HasNoAdverts; }
    void Show(AdUnit unit) override;

    Faults Misbehaviour;

private:
    std::set<AdUnit> _units;
};

} // namespace dusk
