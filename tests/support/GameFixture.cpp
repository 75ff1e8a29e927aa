#include "support/GameFixture.h"

#include "engine/data/RecordJson.h"

#include <iostream>

namespace dusk {

void GameFixture::TearDown() {
    if (HasFailure()) {
        std::cout << "On screen: " << DumpJson(Dump()) << '\n';
    }
}

} // namespace dusk
