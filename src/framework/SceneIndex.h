#pragma once

namespace dusk::SceneIndex {

inline constexpr int StartUp = 0;
inline constexpr int MainMenu = 1;
/// The story at position i of the story list is scene `FirstStory + i`.
inline constexpr int FirstStory = 2;

} // namespace dusk::SceneIndex

/// The scenes that are opened by name.
namespace dusk::SceneName {

inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* SelectStory = "SelectStory";
inline constexpr const char* Loading = "TransitionScene";
inline constexpr const char* LookChoice = "PlayerPreferenceScene";
/// Shown instead of the game when it cannot start.
inline constexpr const char* LaunchNotice = "LaunchNotice";

} // namespace dusk::SceneName
