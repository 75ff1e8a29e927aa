#pragma once

#include "engine/core/RunContext.h"
#include "engine/scene/GameObject.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>

namespace dusk {

class Label;

/// Why the player's progress is not kept as it should be: it cannot be saved on this device for now; a damaged save
/// was set aside, with what could be read of it kept, or with nothing that could be; the save was an empty file, also
/// set aside; or a signed-in player's sign-in could not be renewed, so their progress stays on this device, in their
/// own copy or, without one, in the local progress.
enum class SaveTrouble {
    CannotSave,
    SetAside,
    NothingRecovered,
    FoundEmpty,
    SignInNotRenewed,
    SignInNotRenewedOnLocalProgress
};
BOOST_DESCRIBE_ENUM(SaveTrouble, CannotSave, SetAside, NothingRecovered, FoundEmpty, SignInNotRenewed,
                    SignInNotRenewedOnLocalProgress)

/// Tells the player of each save trouble once in a run. Each trouble has a panel of its own, which every scene that
/// has it shows until the player has closed it once. Where several are due at once, the panels' layers put the more
/// serious in front.
class CanvasSaveWarning final : public Component {
public:
    /// `details`, in the player's language, go below the panel's own text where it has room for them. Those of the
    /// first call stand: they tell of the trouble as it was found.
    static void Tell(SaveTrouble trouble, std::string details = {});
    void OnClose();

private:
    struct Notice {
        bool IsDue = false;
        bool WasTold = false;
        std::string Details;
    };

    void ShowDetails() const;

    void Awake() override;
    Notice& Own() const { return (*_notices)[static_cast<std::size_t>(_trouble)]; }

    static constexpr std::size_t TroubleCount =
        boost::mp11::mp_size<boost::describe::describe_enumerators<SaveTrouble>>::value;
    static inline RunWide<std::array<Notice, TroubleCount>> _notices;
    static inline std::array<Ref<CanvasSaveWarning>, TroubleCount> _panels;

    SaveTrouble _trouble = SaveTrouble::CannotSave;
    Ref<GameObject> _root;
    /// Optional: shown only when it has a text.
    Ref<Label> _details;

    BOOST_DESCRIBE_CLASS(CanvasSaveWarning, (), (OnClose), (), (_trouble, _root, _details))
};

} // namespace dusk
