/*
 * Passes the match result to the analytics as a candidate record and prints the record read back
 * from there; subclasses supply the result and the text format.
 */
#include "progression/RecordPresenter.h"

#include "ads/LevelAnalyticMaster.h"
#include "foundations/UITextPresenter.h"
#include "platform/TextFormat.h"

namespace ma {

void RecordPresenter::UpdateRecord() {
    LevelAnalyticMaster* analytics = _levelAnalyticMaster.get();
    const std::optional<float> result = MatchResult();
    if (analytics && result) analytics->SetRecord(*result);
}

void RecordPresenter::ShowRecord() {
    const LevelAnalyticMaster* analytics = _levelAnalyticMaster.get();
    UITextPresenter* text = _textPresenter.get();
    if (analytics && text) text->Print(Format(RecordFormat(), {analytics->GetRecord()}));
}

}  // namespace ma
