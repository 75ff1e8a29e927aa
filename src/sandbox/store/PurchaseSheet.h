#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace dusk {

class Label;
struct Product;

/// Asks the player to agree to a test purchase. Like a phone's own sheet, it lies over the game and outlives its
/// scenes.
class PurchaseSheet final : public Component {
public:
    using Answer = std::function<void(bool isAgreed)>;

    static void Open(const Product& product, Answer answer);

    void Buy() { Finish(true); }
    void Cancel() { Finish(false); }

private:
    void Finish(bool isAgreed);

    Ref<Label> _title;
    Ref<Label> _price;
    Answer _answer;

    BOOST_DESCRIBE_CLASS(PurchaseSheet, (), (Buy, Cancel), (), (_title, _price))
};

} // namespace dusk
