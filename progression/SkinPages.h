#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Object.h"
#include "progression/MonsterModelsCollection.h"

namespace ma {

// What the skin pickers share.

// A skin counts as complete at a progress of at least 100 percent.
bool IsComplete(const MonsterModel& model);

// The menu's pickers give the starting skin 100 points whenever it is not complete, so a new
// player wears a skin of their own.
void CompleteStartingSkin(MonsterModelsCollection& models);

// Gives page view i skin i of the catalogue and draws it; views without a skin stay as they are.
template <class View>
void ShowSkinPages(const std::vector<Ref<View>>& views, MonsterModelsCollection& models) {
    for (std::size_t i = 0; i < views.size(); ++i) {
        View* view = views[i].get();
        MonsterModel* model = models.ModelAt(static_cast<std::int32_t>(i));
        if (!view || !model) continue;
        view->Init(*model);
        view->Show();
    }
}

}  // namespace ma
