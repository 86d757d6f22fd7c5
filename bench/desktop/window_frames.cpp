// Frames drawn per second in a real window, unpaced (no vsync), in the largest location with
// every bot, the autopilot steering: what a desktop or a phone without a GPU (llvmpipe) draws,
// and the share of each frame the game logic takes. Needs a display: run it under
// tests/desktop/with-display, or with SDL_VIDEODRIVER=offscreen.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "desktop/DesktopWindow.h"
#include "desktop/WindowSession.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneRegistry.h"
#include "scenes/Autopilot.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/PublisherServicesBuilder.h"

namespace {

constexpr float kFrameSeconds = 0.02f;

void WindowFrames(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    ma::Engine engine;
    engine.log().SetConsole(false);
    const auto content = ma::RegisterGameScenesWithContent(engine, MA_CONTENT_DIR);
    if (!content) {
        state.SkipWithError("the content does not load");
        return;
    }
    ma::BuildLocalPublisherServices(engine, content->services, {});
    // The largest location: the most props.
    std::string largest;
    std::size_t props = 0;
    for (const auto& [name, layout] : content->locations) {
        if (largest.empty() || layout.props.size() > props) {
            largest = name;
            props = layout.props.size();
        }
    }
    // Layouts go by their scenes' names.
    int buildIndex = -1;
    for (const auto& [index, entry] : engine.sceneRegistry().entries()) {
        if (entry.name == largest) buildIndex = index;
    }
    if (buildIndex < 0) {
        state.SkipWithError("the largest location has no scene");
        return;
    }
    ma::desktop::WindowSpec spec;
    spec.width = width;
    spec.height = height;
    spec.vsync = false;
    std::string error;
    auto window = ma::desktop::DesktopWindow::Open(spec, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    ma::desktop::WindowSession session(engine, std::move(window));
    engine.BuildScene(buildIndex);
    ma::Autopilot autopilot(engine);
    auto frame = [&] {
        session.PumpEvents(false);
        autopilot.BeforeFrame(kFrameSeconds);
        session.Frame(ma::ToMicros(kFrameSeconds));
        session.Present();
    };
    // Past the countdown, with everyone on the move.
    for (int i = 0; i < 200; ++i) frame();
    double logic = 0, draw = 0;
    for (auto _ : state) {
        frame();
        logic += static_cast<double>(session.lastFrame().logic);
        draw += static_cast<double>(session.lastFrame().draw);
    }
    const double frames = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
    state.counters["logic_us"] = logic / frames;
    state.counters["draw_us"] = draw / frames;
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    // Of a whole frame as measured here, and of a 60 fps frame (16.7 ms).
    state.counters["logic_share_of_60fps_frame_percent"] = logic / frames / 16667.0 * 100.0;
    state.SetLabel(largest + ", " + std::to_string(props) + " props");
}

BENCHMARK(WindowFrames)->Args({1280, 720})->Unit(benchmark::kMillisecond)->MinTime(5.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
