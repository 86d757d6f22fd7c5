/*
 * Reprints the killer's own total at creation and after each kill event, keeping no count here.
 */
#include "match/KillsAmountPresenter.h"

#include "foundations/TextPresenter.h"
#include "monster/MonsterKiller.h"

namespace ma {

void KillsAmountPresenter::OnCreate() {
    ExpectConfigured();
    if (ma::MonsterKiller* killer = _monsterKiller.get()) {
        killer->Killed.AddListener<&KillsAmountPresenter::OnMonsterKilled>(*this);
    }
    // Fills in the text before the first kill, which would otherwise be the first thing to print
    // it.
    PrintKilledAmount();
}

void KillsAmountPresenter::OnDisable() {
    if (ma::MonsterKiller* killer = _monsterKiller.get()) {
        killer->Killed.RemoveListener<&KillsAmountPresenter::OnMonsterKilled>(*this);
    }
}

// The victim is not needed, since the total is read from the killer.
void KillsAmountPresenter::OnMonsterKilled(MonsterController& /*victim*/) {
    PrintKilledAmount();
}

void KillsAmountPresenter::PrintKilledAmount() {
    const ma::MonsterKiller* killer = _monsterKiller.get();
    ma::TextPresenter* text = _textPresenter.get();
    if (killer && text) text->Print(killer->KilledAmount());
}

}  // namespace ma
