/*
 * Ties the driver to the fixture's temporary folder, finds the save facade in the current scene
 * and prints the screen after a failure.
 */
#include "support/GameFixture.h"

#include "engine/data/RecordJson.h"
#include "playerdata/DataHandler.h"

#include <iostream>

namespace dusk {

GameFixture::GameFixture() : Driver(Data.Path()) {
    WorkPatience = std::chrono::minutes(2);
}

DataHandler& GameFixture::Player() {
    return *Scenes().Find<DataHandler>();
}

void GameFixture::TearDown() {
    if (HasFailure()) {
        std::cout << "On screen: " << DumpJson(Dump()) << '\n';
    }
}

} // namespace dusk
