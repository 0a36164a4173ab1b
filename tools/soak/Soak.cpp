#include "tools/soak/Soak.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>

#include "engine/core/Strings.h"
#include "tools/soak/EarnedProgress.h"
#include "tools/soak/SoakLaunch.h"

namespace tools {
namespace {

using engine::Concat;
using Clock = std::chrono::steady_clock;

constexpr int kFailed = 1;
/// Enough of a launch's standard error to show what went wrong at its end.
constexpr std::size_t kKeptErrorBytes = 16 * 1024;
constexpr std::array kSanitizerMarks = {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                                        "runtime error:", "UndefinedBehaviorSanitizer"};

/// What one launch said and how it ended.
struct LaunchOutcome {
    std::vector<std::string> reports;
    std::string errors;
    int status = 0;
};

LaunchOutcome RunInChild(const LaunchPlan& plan, bool echoErrors, std::ostream& errors) {
    int report[2], stderrPipe[2];
    if (pipe(report) != 0 || pipe(stderrPipe) != 0) return {{"error cannot make a pipe"}, "", -1};
    // Or the child would write out again what is still buffered here.
    std::fflush(nullptr);
    errors.flush();
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        close(stderrPipe[0]);
        dup2(stderrPipe[1], STDERR_FILENO);
        // A normal exit, so that the leak checker of a sanitized build looks at the launch too.
        std::exit(PlayLaunch(plan, report[1]));
    }
    close(report[1]);
    close(stderrPipe[1]);

    LaunchOutcome outcome;
    std::string pending;
    std::array<pollfd, 2> sources{{{report[0], POLLIN, 0}, {stderrPipe[0], POLLIN, 0}}};
    for (int open = 2; open > 0;) {
        if (poll(sources.data(), sources.size(), -1) < 0) break;
        for (pollfd& source : sources) {
            if (source.fd < 0 || !(source.revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            const ssize_t got = read(source.fd, buffer, sizeof buffer);
            if (got <= 0) {
                close(source.fd);
                source.fd = -1;
                --open;
                continue;
            }
            const std::string_view text(buffer, static_cast<std::size_t>(got));
            if (source.fd == report[0]) {
                pending += text;
                for (std::size_t end; (end = pending.find('\n')) != std::string::npos;
                     pending.erase(0, end + 1))
                    outcome.reports.push_back(pending.substr(0, end));
            } else {
                if (echoErrors) errors << text;
                outcome.errors += text;
                // The start of a report matters most, so the middle of a long one goes.
                if (outcome.errors.size() > 2 * kKeptErrorBytes)
                    outcome.errors.erase(kKeptErrorBytes,
                                         outcome.errors.size() - 2 * kKeptErrorBytes + kKeptErrorBytes / 2);
            }
        }
    }
    waitpid(child, &outcome.status, 0);
    return outcome;
}

std::string Describe(int status) {
    if (WIFSIGNALED(status))
        return Concat("died of signal ", WTERMSIG(status), " (", strsignal(WTERMSIG(status)), ")");
    return Concat("exited with code ", WEXITSTATUS(status));
}

/// The soak's running account, and its judgement of each report.
class Judge {
public:
    explicit Judge(const SoakOptions& options) : options_(options) {}

    /// A fault in words, or empty.
    std::string Take(const LaunchOutcome& outcome, bool& killed, bool& finished) {
        killed = finished = false;
        bool killAnnounced = false, firstProgress = true;
        lastFrame_ = 0;
        for (const std::string& line : outcome.reports) {
            std::istringstream words(line);
            std::string kind;
            words >> kind;
            std::string rest;
            std::getline(words >> std::ws, rest);
            if (kind == "frame") {
                lastFrame_ = std::stol(rest);
            } else if (kind == "ended") {
                ++levels_;
                wins_ += rest == "1";
            } else if (kind == "kill") {
                lastFrame_ = std::stol(rest);
                killAnnounced = true;
            } else if (kind == "stuck") {
                lastFrame_ = std::stol(rest);
                return Concat("no level began or ended for ", options_.stuckSeconds, " s of game time");
            } else if (kind == "error") {
                return "the launch could not start: " + rest;
            } else if (kind == "progress" || kind == "replay") {
                const std::size_t space = rest.find(' ');
                lastFrame_ = std::stol(rest.substr(0, space));
                const std::optional<EarnedProgress> now = EarnedProgress::FromLine(rest.substr(space + 1));
                if (!now) return "an unreadable progress report: " + rest;
                if (earned_) {
                    // A replay gives back the one level that its win added, and nothing else.
                    EarnedProgress kept = *now;
                    if (kind == "replay") ++kept.sagaLevel;
                    const std::string lost = earned_->LostIn(kept);
                    if (!lost.empty())
                        return Concat(firstProgress && launches_ > 0 ? "progress lost across the relaunch: "
                                                                     : "progress went backwards: ",
                                      lost);
                }
                earned_ = now;
                firstProgress = false;
            }
        }
        for (const char* mark : kSanitizerMarks) {
            if (outcome.errors.find(mark) != std::string::npos)
                return Concat("a sanitizer report (", mark, ")");
        }
        ++launches_;
        frames_ += lastFrame_;
        const int status = outcome.status;
        if (killAnnounced && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
            killed = true;
            ++kills_;
            return "";
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) == kLaunchDone) {
            finished = true;
            return "";
        }
        return "the game " + Describe(status);
    }

    int levels() const { return levels_; }
    int wins() const { return wins_; }
    int launches() const { return launches_; }
    int kills() const { return kills_; }
    long frames() const { return frames_; }
    long lastFrame() const { return lastFrame_; }
    const std::optional<EarnedProgress>& earned() const { return earned_; }

private:
    const SoakOptions& options_;
    std::optional<EarnedProgress> earned_;
    int levels_ = 0, wins_ = 0, launches_ = 0, kills_ = 0;
    long frames_ = 0, lastFrame_ = 0;
};

std::filesystem::path FreshDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hueslide-soak-XXXXXX").string();
    return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

}  // namespace

int Soak(const SoakOptions& options, std::ostream& out, std::ostream& errors) {
    const bool ownsDataDir = options.dataDir.empty();
    const std::filesystem::path dataDir = ownsDataDir ? FreshDataDir() : options.dataDir;
    if (dataDir.empty()) {
        errors << "hueslide-soak: cannot make a data folder\n";
        return kFailed;
    }
    const Clock::time_point began = Clock::now();
    const auto deadline = options.minutes > 0
                              ? began + std::chrono::duration_cast<Clock::duration>(
                                            std::chrono::duration<double, std::ratio<60>>(options.minutes))
                              : Clock::time_point::max();
    std::mt19937 plans(options.seed);
    std::uniform_int_distribution<long> killAfter(options.framesBetweenKills / 2,
                                                  options.framesBetweenKills * 3 / 2);
    Judge judge(options);

    for (int launch = 0;; ++launch) {
        const LaunchPlan plan{.seed = static_cast<unsigned>(plans()),
                              .killFrame = killAfter(plans),
                              .levelsToEnd = options.levels > 0 ? options.levels - judge.levels() : 0,
                              .deadline = deadline,
                              .stuckSeconds = options.stuckSeconds,
                              .dataDir = dataDir,
                              .assets = options.assets};
        const LaunchOutcome outcome = RunInChild(plan, options.verbose, errors);
        bool killed = false, finished = false;
        if (const std::string fault = judge.Take(outcome, killed, finished); !fault.empty()) {
            errors << outcome.errors << "\nhueslide-soak: " << fault << "\n  seed " << options.seed
                   << ", launch " << launch << " (its own seed " << plan.seed << "), about frame "
                   << judge.lastFrame() << " of that launch, " << judge.frames() + judge.lastFrame()
                   << " frames into the soak\n"
                   << "  the data folder is kept: " << dataDir.string() << "\n";
            return kFailed;
        }
        if (finished) break;
        if (!killed) return kFailed;
    }

    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    out << "hueslide-soak: " << judge.levels() << " levels played to an end (" << judge.wins() << " won) in "
        << judge.launches() << " launches, " << judge.kills() << " of them killed; " << judge.frames()
        << " frames, " << judge.frames() / 30.0 / 60 << " minutes of game time, in " << seconds << " s\n";
    if (judge.earned()) out << "  earned at the end: " << judge.earned()->ToLine() << "\n";
    if (ownsDataDir) {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }
    return 0;
}

}  // namespace tools
