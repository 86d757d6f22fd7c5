/*
 * Builds one playable match scene for tests and records what happens in it. The constructor
 * registers a scene whose build step creates the timers, the match flow, the race timer and the
 * pause alert, then wires channels and timer signals to them. Notes stand at the ends of the
 * wiring and append to one shared list of calls. A test raises a channel or drives a component,
 * steps the engine, then reads that list or the text histories. The scene holds the components,
 * and the pointers here only refer to them.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "foundations/GameEvent.h"
#include "foundations/GameEventListener.h"
#include "foundations/IntValue.h"
#include "foundations/MinAndSecView.h"
#include "foundations/Timer.h"
#include "hud/PauseAlertPresenter.h"
#include "hud/PauseAlertView.h"
#include "hud/RaceTimerView.h"
#include "match/GameConditionReporter.h"
#include "match/GamePause.h"
#include "match/LevelBeginTimer.h"
#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/Printers.h"

namespace ma {

// Counts the frames that have run their per-frame calls.
struct FrameProbe : Component {
    int frames = 0;
    void OnFrame() override { ++frames; }
};

// Keeps every change of a UI text, stamped with the real time of the frame that made it.
struct TextHistory : Component {
    Ref<Text> text;
    std::vector<std::string> changes;
    std::string last;
    void OnAfterFrame() override {
        // The text is compared once a frame, so two changes within one frame leave only the later
        // one. Because last starts empty, a text that is still empty is not recorded.
        if (!text || text->text() == last) return;
        last = text->text();
        // Microseconds are cut to whole milliseconds: a text that becomes 3 at 1020000
        // microseconds is kept as "3 @1020".
        changes.push_back(last + " @" +
                          std::to_string(engine().time().unscaledTimeMicros() / 1000));
    }
};

// The timer lengths of a match, in whole seconds; the countdown and the match count to 0, the
// resume countdown counts real time.
struct MatchTimings {
    int countdown = 3;
    int match = 20;
    int pause = 13;
    int resume = 2;
    float goVisibleSeconds = 0.5f;
};

// A location scene with the match flow, the race timer and the pause alert, wired the way a
// match scene is. The entry points of other subsystems are stand-ins that note their call.
class MatchScene {
public:
    // One call of an entry point, as the scene saw it at that moment.
    struct Call {
        std::string entry;
        int realMs;
        float timeScale;
        // The probe's count when the call came. Equal counts mean that the probe's frame call did
        // not run between two calls.
        int framesRun;
        std::string raceText;
    };

    static constexpr int kBuildIndex = 1;

    explicit MatchScene(MatchTimings timings = {}) : timings_(timings) {
        engine.log().SetConsole(false);
        // The sink is added before the scene is built, so that lines logged while building are
        // captured too.
        engine.log().AddSink(&log);
        // The builder runs inside BuildScene below, and again whenever this index is built. A
        // second build points the members at new components, while the channels and the recorded
        // calls stay. It captures this, so the object must keep its address.
        engine.sceneRegistry().Register(kBuildIndex, "Location", [this](Scene& scene) {
            Build(scene);
            // Wiring comes second because it dereferences the timer, reporter and view pointers
            // that Build sets.
            WireMatch();
        });
        engine.BuildScene(kBuildIndex);
    }

    void Frames(int count) {
        // Each step is 0.02 s, so Frames(50) covers one second.
        for (int i = 0; i < count; ++i) engine.Step(0.02f);
    }
    // Steps until the real time reaches `ms`.
    void RunUntil(int ms) {
        while (engine.time().unscaledTimeMicros() < ms * 1000) engine.Step(0.02f);
    }
    int NowMs() const { return static_cast<int>(engine.time().unscaledTimeMicros() / 1000); }

    // "entry @ms" for every call so far, and the calls are forgotten.
    std::vector<std::string> TakeTimeline() {
        std::vector<std::string> timeline;
        for (const Call& call : calls)
            timeline.push_back(call.entry + " @" + std::to_string(call.realMs));
        // After this, Find sees only the calls made from here on, which lets a test check a match
        // one stretch at a time.
        calls.clear();
        return timeline;
    }
    // Returns the earliest call of that entry, or null if there is none. The pointer leads into
    // the vector, so it must not be kept across further steps or TakeTimeline, as either can move
    // or remove the element.
    const Call* Find(const std::string& entry) const {
        for (const Call& call : calls) {
            if (call.entry == entry) return &call;
        }
        return nullptr;
    }

    // Must stay declared before the channels: their initializers create assets through the engine,
    // and members are initialized in the order of declaration.
    Engine engine;
    CapturingLogSink log;

    GameEvent& levelStarted = Channel("level started");
    GameEvent& gameplayStartEvent = Channel("countdown over");
    GameEvent& gameplayStarted = Channel("gameplay started");
    GameEvent& playerWin = Channel("player win");
    GameEvent& playerLose = Channel("player lose");
    GameEvent& levelEnd = Channel("level end");
    GameEvent& paused = Channel("paused");
    GameEvent& resumed = Channel("resumed");
    // What the player monster's death raises.
    GameEvent& playerDied = Channel("player died");

    // This pointer and the component pointers below are null until Build fills them, which happens
    // within the constructor.
    CustomTimer::Timer* countdownTimer = nullptr;
    CustomTimer::Timer* matchTimer = nullptr;
    CustomTimer::Timer* pauseTimer = nullptr;
    CustomTimer::Timer* resumeTimer = nullptr;
    GameConditionReporter* reporter = nullptr;
    LevelBeginTimer* levelBeginTimer = nullptr;
    RaceTimerView* raceTimer = nullptr;
    Text* raceText = nullptr;
    TextHistory* raceHistory = nullptr;
    GamePause* gamePause = nullptr;
    PauseAlertPresenter* alertPresenter = nullptr;
    PauseAlertView* alertView = nullptr;
    Image* alertHalftimeImage = nullptr;
    Text* alertTimerText = nullptr;
    TextHistory* alertTimerHistory = nullptr;
    FrameProbe* probe = nullptr;
    std::vector<Call> calls;

private:
    using Binding = std::function<void(ConfiguredEvent<>&)>;

    // The location scene's bindings of channels and signals to entry points, in call order.
    void WireMatch() {
        // The timer is started before the two notes are taken, so their race text shows the state
        // after StartTimer has returned.
        Listen(levelStarted, {Calls<&LevelBeginTimer::StartTimer>(*levelBeginTimer),
                              Note("LevelAnalyticMaster.OnLevelStarted"),
                              Note("InterstitialMenuShower.OnLevelStarted")});
        // This channel is the one handed to the level begin timer in Build. The reporter hears of
        // it before the match timer starts.
        Listen(gameplayStartEvent, {Calls<&GameConditionReporter::GameplayStart>(*reporter),
                                    Calls<&CustomTimer::Timer::StartTimer>(*matchTimer)});
        // Unlike the channel above, which calls the reporter, this one is given to the reporter in
        // Build.
        Listen(gameplayStarted, {Note("Leaderboard.OnGameplayStarted"),
                                 Note("InterstitialMenuShower.OnGameplayStarted"),
                                 Note("TutorialPanelPresenter.OnGameplayStarted")});
        Listen(paused, {Note("paused")});
        Listen(resumed, {Note("resumed")});
        Listen(playerWin, {Note("LevelAnalyticMaster.OnPlayerWin")});
        Listen(playerLose, {Note("LevelAnalyticMaster.OnPlayerLose")});
        // The note precedes LevelEnd, so the death stands in the timeline ahead of whatever
        // LevelEnd sets off.
        Listen(playerDied, {Note("LevelAnalyticMaster.OnPlayerDied"),
                            Calls<&GameConditionReporter::LevelEnd>(*reporter)});
        Listen(levelEnd, {Note("LevelResultBoard.ChooseChampion")});
        // The second way to the end of a level: running out of time reaches the same LevelEnd as
        // the player's death, again with its note first.
        Signal(matchTimer->Completed, {Note("LevelAnalyticMaster.OnTimeIsOut"),
                                       Calls<&GameConditionReporter::LevelEnd>(*reporter)});
        Signal(resumeTimer->Started, {Note("resume countdown started")});
        // No note is taken here. The pause component holds the resumed channel, and the note on
        // that channel is what a timeline can show.
        Signal(resumeTimer->Completed, {Calls<&GamePause::Resume>(*gamePause)});
        Signal(alertView->Showed, {Note("alert showed")});
        Signal(alertView->Hid, {Note("alert hid")});
    }

    // Makes a binding that does nothing until Listen or Signal hands it an event. Only then is
    // Method wired to the target, so the order in a list becomes the order of wiring.
    template <auto Method, class C>
    static Binding Calls(C& target) {
        return [&target](ConfiguredEvent<>& event) { event.template Wire<Method>(target); };
    }
    Binding Note(std::string entry) {
        // Both lambdas copy the entry name, because the inner one runs long after Note has
        // returned. The time, scale, frame count and text are read when the event fires, not when
        // it is wired. The probe must exist by the time of wiring, since its object is passed
        // along.
        return [this, entry](ConfiguredEvent<>& event) {
            event.Wire(
                [this, entry] {
                    calls.push_back({entry, NowMs(), engine.time().timeScale(), probe->frames,
                                     raceText->text()});
                },
                &probe->object());
        };
    }
    void Listen(GameEvent& channel, std::initializer_list<Binding> bindings) {
        // Each channel gets a listener on an object of its own, such as "on level started", and
        // the bindings are applied at once in list order. It needs scene_, which Build sets.
        SceneObject& object = scene_->CreateObject("on " + channel.name());
        auto& listener = object.AddComponent<GameEventListener>();
        listener.GameEvent = &channel;
        for (const Binding& bind : bindings) bind(listener.EventRaised);
    }
    static void Signal(ConfiguredEvent<>& signal, std::initializer_list<Binding> bindings) {
        for (const Binding& bind : bindings) bind(signal);
    }

    // Creates a new asset on every call, so each channel is made once, in its member initializer,
    // and shared by reference from there.
    GameEvent& Channel(const std::string& name) { return engine.assets().Create<GameEvent>(name); }

    CustomTimer::Timer& AddTimer(SceneObject& object, int seconds, bool realtime) {
        // The length goes in through an asset named after the object: the match timer reads "match
        // timer seconds", which holds 20 by default.
        IntValue& length = engine.assets().Create<IntValue>(object.name() + " seconds");
        length.SetValue(seconds);
        auto& timer = object.AddComponent<CustomTimer::Timer>();
        timer._timerValue = &length;
        timer._isRealtime = realtime;
        return timer;
    }

    // Parts are made before whatever points at them: timers before the pause component, the race
    // timer before the level begin timer, and the alert before its presenter.
    void Build(Scene& scene) {
        scene_ = &scene;
        probe = &scene.CreateObject("probe").AddComponent<FrameProbe>();
        countdownTimer =
            &AddTimer(scene.CreateObject("countdown timer"), timings_.countdown, false);
        matchTimer = &AddTimer(scene.CreateObject("match timer"), timings_.match, false);
        pauseTimer = &AddTimer(scene.CreateObject("pause timer"), timings_.pause, false);
        // The only timer set to real time, so its countdown does not depend on the time scale.
        resumeTimer = &AddTimer(scene.CreateObject("resume timer"), timings_.resume, true);

        SceneObject& flow = scene.CreateObject("match flow");
        reporter = &flow.AddComponent<GameConditionReporter>();
        reporter->_levelStarted = &levelStarted;
        reporter->_gameplayStarted = &gameplayStarted;
        reporter->_playerWin = &playerWin;
        reporter->_playerLose = &playerLose;
        reporter->_levelEnd = &levelEnd;
        gamePause = &flow.AddComponent<GamePause>();
        gamePause->_pausedEvent = &paused;
        gamePause->_resumedEvent = &resumed;
        gamePause->_gameplayTimer = matchTimer;
        gamePause->_pauseTimer = pauseTimer;
        gamePause->_resumeTimer = resumeTimer;

        SceneObject& canvas = scene.CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        auto& canvasRect = canvas.AddComponent<RectTransform>();

        SceneObject& race = scene.CreateObject("race timer", &canvas);
        raceTimer = &race.AddComponent<RaceTimerView>();
        SceneObject& raceLabel = scene.CreateObject("race text", &race);
        raceText = &raceLabel.AddComponent<Text>();
        raceTimer->_textField = raceText;
        raceHistory = &raceLabel.AddComponent<TextHistory>();
        raceHistory->text = raceText;

        // Added to the flow object only now, because it needs the race timer view created just
        // above.
        levelBeginTimer = &flow.AddComponent<LevelBeginTimer>();
        levelBeginTimer->_gameplayStartEvent = &gameplayStartEvent;
        levelBeginTimer->_countdownTimer = countdownTimer;
        levelBeginTimer->_timerView = raceTimer;
        levelBeginTimer->_timerViewVisibleDuration = timings_.goVisibleSeconds;

        SceneObject& alert = scene.CreateObject("pause alert", &canvas);
        alert.AddComponent<RectTransform>();
        alertView = &alert.AddComponent<PauseAlertView>();
        alertView->_startScale = Vector3(0.2f, 0.2f, 0.2f);
        alertView->_angleScale = Vector3(0.6f, 0.6f, 0.6f);
        alertView->_startPosition = Vector3(-1.0f, 300.0f, 0.0f);
        alertView->_endPosition = Vector3(400.0f, 800.0f, 0.0f);
        alertView->_canvas = &canvasRect;
        alertHalftimeImage = &scene.CreateObject("halftime", &alert).AddComponent<Image>();
        alertView->_timerHalftimeImage = alertHalftimeImage;
        SceneObject& alertTimer = scene.CreateObject("alert timer", &alert);
        alertTimerText = &alertTimer.AddComponent<Text>();
        alertView->_timerText = alertTimerText;
        auto& alertTimerView = alertTimer.AddComponent<MinAndSecView>();
        alertTimerView._textField = alertTimerText;
        // The history has an object of its own, so switching off the alert or its timer text does
        // not switch off the recorder.
        alertTimerHistory = &scene.CreateObject("alert timer history").AddComponent<TextHistory>();
        alertTimerHistory->text = alertTimerText;
        // The timer text is switched off separately from the alert, while the halftime image is
        // left on. Activating the alert alone therefore brings up the image without the time.
        alertTimer.SetActive(false);
        alert.SetActive(false);

        alertPresenter = &flow.AddComponent<PauseAlertPresenter>();
        alertPresenter->_pauseTimer = pauseTimer;
        alertPresenter->_timerView = &alertTimerView;
        alertPresenter->_pauseAlertView = alertView;
    }

    MatchTimings timings_;
    Scene* scene_ = nullptr;
};

}  // namespace ma
