#include <CLI/CLI.hpp>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"Monster Arena: the game logic, run headless"};
    bool version = false;
    app.add_flag("--version", version, "print the version and exit");
    CLI11_PARSE(app, argc, argv);
    std::cout << "monster-arena " << MA_VERSION << "\n";
    return 0;
}
