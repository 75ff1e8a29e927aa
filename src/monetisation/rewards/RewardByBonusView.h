#pragma once

#include "framework/injection/Inject.h"

#include <vector>

namespace dusk {

class DataHandler;
class Label;

/// The main menu's notice of currency that the developers granted through the cloud save.
class RewardByBonusView final : public Component, public IInject {
public:
    void OnStart() override;
    void OnTaken();

private:
    In<DataHandler> _dataHandler;
    Ref<GameObject> _view;
    Ref<GameObject> _both;
    Ref<GameObject> _onlyDiamods;
    Ref<GameObject> _onlyKey;
    std::vector<Ref<Label>> _hardText;
    std::vector<Ref<Label>> _secondText;

    BOOST_DESCRIBE_CLASS(RewardByBonusView, (), (OnTaken), (),
                         (_dataHandler, _view, _both, _onlyDiamods, _onlyKey, _hardText, _secondText))
};

} // namespace dusk
