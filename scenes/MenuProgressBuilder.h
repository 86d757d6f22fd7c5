#pragma once

namespace ma {

class Button;
class GameModeStarter;
class GameModesCollection;
class PassiveIncomeUpgrade;
class RecordsManager;
class Scene;
class SceneLoader;
class SceneObject;
class Text;
class UIPanel;
class UpgradeSO;
class WalletSO;
struct GameContent;

// Everything BuildMenuProgress reads.
struct MenuProgressSetup {
    GameModesCollection* modes = nullptr;
    UpgradeSO* passiveIncome = nullptr;
    WalletSO* wallet = nullptr;
    float minIncomeShareToShow = 0.2f;
};

MenuProgressSetup MenuProgressSetupFrom(const GameContent& content);

// The coins earned while the game was away, in a window that shows when they are worth it.
struct BuiltIncomeWindow {
    UIPanel* panel = nullptr;
    PassiveIncomeUpgrade* income = nullptr;
    Text* amountText = nullptr;
    Button* collect = nullptr;
};

// The menu's part of the progression: the starter of play in the picked mode, the records of
// the modes (for the mode menu) and the passive income.
struct BuiltMenuProgress {
    GameModeStarter* starter = nullptr;
    RecordsManager* records = nullptr;
    BuiltIncomeWindow income;
};

// Call inside an Engine::LifecycleHold; the starter loads through `loader`.
BuiltMenuProgress BuildMenuProgress(Scene& scene, const MenuProgressSetup& setup,
                                    SceneObject& canvas, SceneLoader& loader);

}  // namespace ma
