#pragma once

#include "drive/Driver.h"
#include "engine/scene/SceneManager.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dusk {

class DataHandler;

/// What a driven game needs around it, made before the driver and gone after it.
struct GameSurroundings {
    LogCapture Logged;
    TempFolder Data;
};

/// The whole game with its real scenes and services, in an empty data folder. A test begins with `Launch()`.
class GameFixture : public testing::Test, protected GameSurroundings, protected Driver {
protected:
    /// Requests and tasks take no game time, so a busy machine changes nothing. A test whose server stalls sets
    /// `WorkPatience` back to one frame.
    GameFixture();

    /// The save facade of the running scene.
    static DataHandler& Player();

    /// Says what was on screen when the test failed.
    void TearDown() override;
};

} // namespace dusk
