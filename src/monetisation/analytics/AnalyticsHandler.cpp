/*
 * Turns game events into reports for an analytics provider, which is made in OnInit. The Send
 * methods reach it through Sink, and names in Russian are first reduced to plain Latin
 * identifiers.
 */
#include "monetisation/analytics/AnalyticsHandler.h"

#include "framework/injection/MonoDI.h"
#include "monetisation/analytics/LiveAnalyticsProvider.h"
#include "monetisation/analytics/Transliteration.h"

#include <locale>

namespace dusk {

void AnalyticsHandler::OnInit() {
    _provider = std::make_shared<LiveAnalyticsProvider>(this);
}

void AnalyticsHandler::Start() {
    MonoDI::Instance->FixDependencies({this});
}

IAnalytics& AnalyticsHandler::Sink() const {
    // A report sent before OnInit ends here with an exception.
    if (!_provider) {
        ThrowEmptyHandle(typeid(IAnalytics));
    }
    return *_provider;
}

void AnalyticsHandler::SendStartChapter(int index) const {
    Sink().StartChapter(StoryIndexOf(DataHandler::RuntimeStoryId()), index);
}

void AnalyticsHandler::SendCompleteChapter(int index) const {
    Sink().CompleteChapter(StoryIndexOf(DataHandler::RuntimeStoryId()), index);
}

void AnalyticsHandler::SendOpenAnswer(const Answer& answer) const {
    const Chapter& chapter = *_container->GetChapter(_data->Save().CurrentChapter);
    // The Russian wording is used whatever language the player reads, so an answer keeps one name
    // in the reports.
    const std::string description = GetFromRussianText(_container->GetRuLanguage()->GetWord(answer.Id).Text);
    Sink().SendAnswerEvent(_container->StoryIndex(), _container->ChapterIndex(chapter), description);
}

void AnalyticsHandler::SendPurchaseCosmeticItem(const CosmeticItem& item) const {
    Sink().SendSkinShopPurchase(GetFromRussianText(item.Name));
}

std::string AnalyticsHandler::GetFromRussianText(const std::string& text) {
    std::string name = TransliterateRussian(text);
    // Spaces must survive this step, since the next one turns them into underscores: "Red
    // dress-2!" ends as "Red_dress-2". The classic locale limits letters to ASCII whatever the
    // system's locale.
    std::erase_if(name, [](char c) { return !std::isalnum(c, std::locale::classic()) && c != ' ' && c != '-'; });
    std::ranges::replace(name, ' ', '_');
    return name;
}

} // namespace dusk
