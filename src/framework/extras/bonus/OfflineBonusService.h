#pragma once

#include "framework/extras/time/Detectors.h"

namespace dusk {

/// The amounts earned for each second away.
struct OfflineBonusConfig {
    std::uint64_t GoldPerMissingSeconds = 0;
    std::uint64_t DiamondPerMissingSeconds = 0;
    std::uint64_t ScorePerMissingSeconds = 0;
};
BOOST_DESCRIBE_STRUCT(OfflineBonusConfig, (), (GoldPerMissingSeconds, DiamondPerMissingSeconds, ScorePerMissingSeconds))

class ISavableOfflineData {
public:
    virtual ~ISavableOfflineData() = default;

    virtual std::uint64_t Gold() const = 0;
    virtual void SetGold(std::uint64_t value) = 0;
    virtual std::uint64_t Diamond() const = 0;
    virtual void SetDiamond(std::uint64_t value) = 0;
    virtual std::uint64_t Score() const = 0;
    virtual void SetScore(std::uint64_t value) = 0;
};

class IOfflineBonusUpdater {
public:
    virtual ~IOfflineBonusUpdater() = default;

    virtual void OnIncreaseGold(std::uint64_t amount) = 0;
    virtual void OnIncreaseDiamond(std::uint64_t amount) = 0;
    virtual void OnIncreaseScore(std::uint64_t amount) = 0;
};

/// Pays for the time away. A balance stops at the largest 64-bit number. The player's data must outlive the service.
class OfflineBonusService final : public Object, public IMissingHandler {
public:
    OfflineBonusService(OfflineBonusConfig config, ISavableOfflineData& savable) : _config(config), _savable(savable) {}

    void OnMissing(double secondMissing) override;

private:
    OfflineBonusConfig _config;
    ISavableOfflineData& _savable;
};

} // namespace dusk
