#pragma once

#include "framework/injection/Inject.h"

#include <span>

namespace dusk {

class GeneralInstaller {
public:
    /// One batch: fills every target's fields, then runs every `OnInit`, then every `OnStart`.
    /// A failure ends the batch and reaches the caller. Every target must be a component.
    void Inject(std::span<IInject* const> targets, std::span<Object* const> providers) const;
};

} // namespace dusk
