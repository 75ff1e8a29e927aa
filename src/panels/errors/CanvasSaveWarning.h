#pragma once

#include "engine/core/RunContext.h"
#include "engine/scene/GameObject.h"

#include <array>

namespace dusk {

/// Why this device is not keeping the player's progress as it should.
enum class SaveTrouble { CannotSave, SetAside };
BOOST_DESCRIBE_ENUM(SaveTrouble, CannotSave, SetAside)

/// Tells the player of a save trouble once in a run: that progress cannot be saved on this device for now, or that a
/// damaged save was set aside. Each trouble has a panel of its own, which every scene that has it shows until the
/// player has closed it once.
class CanvasSaveWarning final : public Component {
public:
    static void Tell(SaveTrouble trouble);
    void OnClose();

private:
    struct Notice {
        bool IsDue = false;
        bool WasTold = false;
    };

    void Awake() override;
    Notice& Own() const { return (*_notices)[static_cast<std::size_t>(_trouble)]; }

    static inline RunWide<std::array<Notice, 2>> _notices;
    static inline std::array<Ref<CanvasSaveWarning>, 2> _panels;

    SaveTrouble _trouble = SaveTrouble::CannotSave;
    Ref<GameObject> _root;

    BOOST_DESCRIBE_CLASS(CanvasSaveWarning, (), (OnClose), (), (_trouble, _root))
};

} // namespace dusk
