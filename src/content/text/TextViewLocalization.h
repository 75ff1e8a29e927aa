#pragma once

#include "content/text/DialogLocalizationConfig.h"
#include "engine/data/Asset.h"
#include "engine/scene/Component.h"

namespace dusk {

/// Keeps the label on its object showing an interface text, and follows a change of language within a second.
class TextViewLocalization final : public Component {
public:
    Asset<DialogLocalizationConfig> Config;
    std::string ID;

    /// Shows the text at once, for when the player is watching the language change.
    void Refresh();

private:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { _refresh.Stop(); }

    Routine KeepRefreshed();
    void Show(const std::string& text) const;

    RoutineHandle _refresh;

    BOOST_DESCRIBE_CLASS(TextViewLocalization, (), (Config, ID), (), ())
};

} // namespace dusk
