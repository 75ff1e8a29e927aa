#pragma once

#include "monetisation/analytics/AnalyticsHandler.h"
#include "playerdata/DataHandler.h"
#include "story/views/AnswerButton.h"

namespace dusk {

/// The button of an answer with a price. It only shows the price: the dialog controller charges it.
class DialogButtonViewPaid final : public AnswerButton {
public:
    Label& Amount() const { return *_amount; }

    void Show(const Answer& answer, const Asset<Language>& l) override;
    void OnClick();

private:
    /// 0 once the answer has been bought in this story.
    int Price() const;
    /// Sends the answer with the panel left in place, so that the shop opens over it.
    Routine PressUnpaid(std::string answerId);

    In<DataHandler> _dataHandler;
    In<AnalyticsHandler> _analyticsHandler;
    Ref<Label> _amount;

    BOOST_DESCRIBE_CLASS(DialogButtonViewPaid, (AnswerButton), (OnClick), (),
                         (_dataHandler, _analyticsHandler, _amount))
};

} // namespace dusk
