#pragma once

#include "engine/host/Device.h"

#include <string>
#include <vector>

namespace dusk {

/// A device for runs without a player: it answers what it was told to, and records what it was asked to do.
class ScriptedDevice final : public IDevice {
public:
    std::string UniqueId() const override { return Id; }
    std::string SystemLanguage() const override { return Language; }
    NetworkReachability Reachability() const override { return Network; }
    void KeepScreenAwake() override { IsKeptAwake = true; }
    void CopyToClipboard(const std::string& text) override { Clipboard = text; }

    std::string Id = "scripted-device";
    std::string Language = "en";
    NetworkReachability Network = NetworkReachability::LocalArea;
    bool IsKeptAwake = false;
    std::string Clipboard;
    std::vector<std::string> OpenedPages;

private:
    void OpenInBrowser(const std::string& address) override { OpenedPages.push_back(address); }
};

} // namespace dusk
