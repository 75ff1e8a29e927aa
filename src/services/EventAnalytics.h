#pragma once

#include "engine/core/RunContext.h"
#include "services/EventParameters.h"

#include <string>

namespace dusk {

/// The analytics service that takes named events with parameters.
class IEventAnalytics {
public:
    virtual ~IEventAnalytics() = default;

    virtual void Report(const std::string& name, const EventParameters& parameters) = 0;
    /// Starts sending what has been reported, without waiting for it.
    virtual void Flush() = 0;
};

inline IEventAnalytics& EventAnalytics() {
    return Service<IEventAnalytics>();
}

} // namespace dusk
