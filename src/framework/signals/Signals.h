#pragma once

#include "framework/signals/ActorPosition.h"

#include <string>

/// Every signal of the game. They live here so that a low folder can handle what a high one fires; a class that a
/// signal belongs to names it with an alias, as in `ShopUI::OpenShopSignal`.
namespace dusk {

// Reading

/// An answer was chosen; an empty id continues without a choice.
struct OnPressAnswerSignal {
    std::string AnswerId;
};

/// The answer panel is to fade and the speaker to slide out.
struct OnHideDialogSignal {};

struct OnFadeSignal {
    bool IsSameCharacter = false;
};

struct MoveCameraPosition {
    dusk::ActorPosition ActorPosition = dusk::ActorPosition::Left;
};

/// The screen effects of the sentence being shown.
struct OnGrayScaleEffect {
    bool IsFullGrayScale = false;
    bool IsPartGrayScale = false;
    bool IsVignette = false;
    bool IsVignetteRed = false;
};

/// The wardrobe changed the look, so the sentence is to be shown again.
struct OnUpdateCharacterView {};

struct StopStoryMusicSignal {};

/// A chapter or the book ended. The saved position still lies in the finished chapter.
struct OpenEndOfChapterSignal {};

// What is on screen

/// Whether the sentence being shown forces an outfit or a hairstyle.
struct ForceOutfit {
    bool IsEnable = false;
};

/// Whether a paid answer or an item for sale is on screen.
struct IsPresentPaidItem {
    bool IsPresent = false;
};

struct OnOpenCosmetics {
    bool IsOpen = false;
};

struct OpenShopSignal {
    bool IsOpen = false;
};

struct OnSettingsOpenSignal {
    bool IsOpen = false;
};

struct OnUpdateLocalization {};

/// A store purchase started or ended.
struct CanvasBlackWait {
    bool IsBlock = false;
};

/// Input is to be blocked for that many seconds.
struct CanvasBlockWaitSignal {
    float AmountToWait = 0;
};

// Currencies and the subscription

/// A currency changed by this much.
struct UpdateCurrencySignal {
    int AmountHard = 0;
    int AmountSecond = 0;
};

/// The subscription offer is to be shown.
struct ShopSubSignal {};

/// A subscription was bought.
struct SubRewardConfig {};

/// A subscription reward to announce and credit.
struct SubReward {
    bool OneTime = false;
    int HardCurrencyAmount = 0;
    int SecondCurrencyAmount = 0;
};

} // namespace dusk
