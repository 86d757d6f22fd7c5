#pragma once

#include <iosfwd>
#include <string>

namespace ma {

struct MatchProgress;

namespace cli {

// One line about the running match, redrawn in place on a terminal: time left, points, level,
// position and kills. Off, it writes nothing (output that goes to a file or a pipe).
class ProgressLine {
public:
    ProgressLine(std::ostream& out, bool on) : out_(out), on_(on) {}
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;
    ~ProgressLine() { Clear(); }

    // `label` opens the line ("match 1 of 3, Classic").
    void Show(const std::string& label, const MatchProgress& progress);
    // Takes the line away, so what follows starts on a clean line.
    void Clear();

private:
    std::ostream& out_;
    bool on_;
    bool shown_ = false;
    std::string last_;
};

}  // namespace cli
}  // namespace ma
