#pragma once

#include "engine/scene/GameObject.h"

namespace dusk {

class Label;

/// The countdown to the next free key.
class TimeUI final : public Component {
public:
    void Show(const std::string& time);
    void Hide() { _root->SetActive(false); }

private:
    Ref<Label> _text;
    Ref<GameObject> _root;

    BOOST_DESCRIBE_CLASS(TimeUI, (), (), (), (_text, _root))
};

} // namespace dusk
