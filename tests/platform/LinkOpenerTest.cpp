/*
 * Checks which addresses count as web addresses and that XdgLinkOpener passes them to its program
 * unchanged, without a shell in between. A small script takes the program's place and records its
 * arguments in a file, which the tests read back. The program runs on its own, so WaitForAll has
 * to come before that file is read.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/device/LinkOpener.h"
#include "platform/device/XdgLinkOpener.h"

namespace ma {
namespace {

namespace fs = std::filesystem;

TEST(LinkOpenerTest, OnlyWebAddressesAreHandedToTheBrowser) {
    struct Case {
        std::string url;
        bool web;
    };
    // The scheme may be in capitals but something must follow it, and blanks and line breaks are
    // refused. The long address has 20 characters before its kMaxWebAddress letters, so it exceeds
    // the limit.
    const Case cases[] = {
        {"https://www.example.com/monster-arena/privacy-policy", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/a?b=c&d=e#f", true},
        {"https://", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"--help", false},
        {"example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n", false},
        {"https://example.com/" + std::string(kMaxWebAddress, 'a'), false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(IsWebAddress(c.url), c.web);
    }
}

// A stand-in for xdg-open that writes the arguments it was started with, one per line.
class XdgLinkOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so it needs a writable string, which then holds the
        // folder's real name.
        std::string pattern = (fs::temp_directory_path() / "ma-links-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        program_ = folder_ / "xdg-open";
        // The stream is a temporary, so the script is written out and closed at the end of this
        // statement, before it can be started. It appends, so several starts add up, and the
        // brackets would show an argument that had been split.
        std::ofstream(program_)
            << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done >> '"
            << (folder_ / "opened.txt").string() << "'\n";
        fs::permissions(program_, fs::perms::owner_all);
        sink_.Clear();
        log_.SetConsole(false);
        log_.AddSink(&sink_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    // Gives an empty string if the file does not exist, which is how the tests see that the
    // program never ran.
    std::string Opened() const {
        std::ifstream in(folder_ / "opened.txt");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder_;
    fs::path program_;
    Log log_;
    CapturingLogSink sink_;
};

TEST_F(XdgLinkOpenerTest, TheAddressIsTheProgramsOneArgumentWhateverItHolds) {
    XdgLinkOpener opener(log_, program_.string());
    // A shell would run the parts in $(...) and backticks and split at the semicolon. ${IFS} takes
    // the place of blanks, which the address check would refuse.
    opener.Open("https://example.com/a?x=$(touch${IFS}pwned)&y=`id`;rm${IFS}-rf${IFS}~");
    opener.Open("https://example.com/'quoted'\"");
    opener.WaitForAll();
    EXPECT_EQ(Opened(),
              "[https://example.com/a?x=$(touch${IFS}pwned)&y=`id`;rm${IFS}-rf${IFS}~]\n"
              "[https://example.com/'quoted'\"]\n");
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
    EXPECT_TRUE(sink_.entries().empty());
}

TEST_F(XdgLinkOpenerTest, WhatIsNoWebAddressOrCannotStartIsReportedAndNothingRuns) {
    XdgLinkOpener opener(log_, program_.string());
    opener.Open("--version");
    opener.WaitForAll();
    EXPECT_EQ(Opened(), "");
    EXPECT_TRUE(sink_.Contains(LogLevel::Error,
                               "link not opened: \"--version\" is no web address (http or https)"));

    XdgLinkOpener missing(log_, (folder_ / "no-such-program").string());
    // A failed start is logged by the time Open returns, so there is nothing to wait for. Both
    // openers share the log, so this is its second entry.
    missing.Open("https://example.com");
    EXPECT_EQ(sink_.entries().size(), 2u);
    EXPECT_NE(sink_.entries().back().message.find("could not be started"), std::string::npos);
}

TEST_F(XdgLinkOpenerTest, TheDeviceNotesEveryRequestAndHandsItToItsOpener) {
    Device device;
    // No opener is installed yet, so this link is only noted: the device ends up with two links,
    // the script with one.
    device.OpenLink("https://example.com/first");
    auto opener = std::make_unique<XdgLinkOpener>(log_, program_.string());
    // Taken before the move, which leaves the pointer empty; the opener itself stays at the same
    // address.
    XdgLinkOpener& installed = *opener;
    device.SetLinkOpener(std::move(opener));
    device.OpenLink("https://example.com/second");
    installed.WaitForAll();
    EXPECT_EQ(device.openedLinks().size(), 2u);
    EXPECT_EQ(Opened(), "[https://example.com/second]\n");
}

}  // namespace
}  // namespace ma
