#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/Log.h"
#include "scenes/SceneList.h"

int main(int argc, char** argv) {
    CLI::App app{"Monster Arena: the game logic, run headless"};
    bool version = false;
    std::string sceneList = ma::DefaultSceneListFile().string();
    app.add_flag("--version", version, "print the version and exit");
    app.add_option("--scenes", sceneList, "the scene list file")->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    std::cout << "monster-arena " << MA_VERSION << "\n";
    if (version) return 0;

    ma::Log log;
    const auto scenes = ma::LoadSceneList(sceneList, log);
    if (!scenes) return 1;
    std::cout << "scenes:\n";
    for (const ma::SceneEntry& s : *scenes) {
        std::cout << "  " << s.buildIndex << "  " << s.name << " (" << s.kind << ")\n";
    }
    return 0;
}
