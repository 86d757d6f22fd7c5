/*
 * Runs the built program as a child process through the shell and judges it by its exit status,
 * its standard error and the picture it leaves. Program() does the launching for both tests, which
 * share no state but the temporary directory. File names there carry the process id, so test
 * processes running side by side do not overwrite each other's files.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace ma::test {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string errors;
};

// The program, with its standard error kept; `environment` goes before it on the command line.
Outcome Program(const std::string& environment, const std::string& arguments) {
    const fs::path errors = fs::temp_directory_path() / ("window-test-" + std::to_string(getpid()));
    const std::string command =
        environment + " " MA_PROGRAM " " + arguments + " 2>" + errors.string() + " >/dev/null";
    Outcome run;
    const int status = std::system(command.c_str());
    // Without a normal exit the status is -1, so such a run cannot pass for a success with status
    // 0.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    run.errors = text.str();
    fs::remove(errors);
    return run;
}

TEST(WindowProgramTest, WithoutADisplayTheWindowSaysSoInOneLineAndFails) {
    const Outcome run = Program("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
                                "window --no-save --seconds 1");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.errors.find("window: no display"), std::string::npos) << run.errors;
    // The first newline must also be the last character, which makes it exactly one line. Empty
    // text would pass here, since npos equals size() - 1 when the size is 0, so the check above
    // for the message is needed too.
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;
}

TEST(WindowProgramTest, AScreenshotRunWritesTheLastFrameAsAPicture) {
    const fs::path picture =
        fs::temp_directory_path() / ("window-shot-" + std::to_string(getpid()) + ".png");
    const Outcome run = Program("", "window --no-save --screenshot " + picture.string() +
                                        " --seconds 1 --width 320 --height 480");
    ASSERT_EQ(run.status, 0) << run.errors;
    SDL_Surface* image = IMG_Load(picture.string().c_str());
    ASSERT_TRUE(image) << IMG_GetError();
    EXPECT_EQ(image->w, 320);
    EXPECT_EQ(image->h, 480);
    SDL_FreeSurface(image);
    // Removed before the second run, which names the same path: the last check can then show that
    // a refused game mode leaves no picture behind.
    fs::remove(picture);

    const Outcome unknown = Program(
        "", "window --no-save --screenshot " + picture.string() + " --seconds 1 --mode Nonesuch");
    EXPECT_NE(unknown.status, 0);
    EXPECT_NE(unknown.errors.find("no game mode named 'Nonesuch'"), std::string::npos)
        << unknown.errors;
    EXPECT_FALSE(fs::exists(picture));
}

}  // namespace
}  // namespace ma::test
