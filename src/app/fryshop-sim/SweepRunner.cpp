/*
 * Runs shell commands as child processes from one polling loop, with no threads of its own. Run
 * fills the free slots through Start, polls the children by pid, and turns each outcome into a
 * removed log or a Failure with the end of the log. The map from pid to job index is what links a
 * child to its job.
 */
#include "SweepRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "engine/WholeFile.h"

extern char** environ;

namespace fry {
namespace {

constexpr std::size_t kTailBytes = 2000;

// Starts `sh -c command` with its input from /dev/null and its output in the log; -1 when it
// cannot start.
pid_t Start(const SweepRunner::Job& job) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, job.logFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The duplicate comes after the open, so both streams share one file position and do not
    // overwrite each other's text.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::string shell = "/bin/sh";
    std::string flag = "-c";
    std::string command = job.command;
    char* argv[] = {shell.data(), flag.data(), command.data(), nullptr};
    pid_t pid = -1;
    const int error = posix_spawn(&pid, "/bin/sh", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

std::string Tail(const std::string& file) {
    try {
        std::string text = WholeFile::Read(file);
        return text.size() > kTailBytes ? text.substr(text.size() - kTailBytes) : text;
    } catch (const WholeFile::Error& e) {
        // A log that cannot be read must not hide the failed job, so the reason takes the place of
        // the text.
        return e.what();
    }
}

}  // namespace

int SweepRunner::DefaultParallel() {
    // hardware_concurrency may return 0 when the number is unknown.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

std::vector<SweepRunner::Failure> SweepRunner::Run(const std::vector<Job>& jobs, int parallel,
                                                   const std::function<void(std::size_t done)>& progress) {
    std::vector<Failure> failures;
    std::map<pid_t, std::size_t> running;
    std::size_t next = 0;
    std::size_t done = 0;
    // Called once for each job, started or not, so that done ends at jobs.size().
    const auto finish = [&](std::size_t job, int status) {
        if (status == 0) {
            std::error_code ec;
            std::filesystem::remove(jobs[job].logFile, ec);
        } else {
            failures.push_back(
                {job, status, status < 0 ? "the command could not be started" : Tail(jobs[job].logFile)});
        }
        ++done;
        if (progress) {
            progress(done);
        }
    };
    while (next < jobs.size() || !running.empty()) {
        // A parallel of 0 or less counts as 1; otherwise no job would ever start.
        while (next < jobs.size() && static_cast<int>(running.size()) < std::max(parallel, 1)) {
            const pid_t pid = Start(jobs[next]);
            if (pid < 0) {
                finish(next, -1);
            } else {
                running.emplace(pid, next);
            }
            ++next;
        }
        // Only our own children are reaped, so that a caller's other children stay its own.
        bool ended = false;
        for (auto it = running.begin(); it != running.end();) {
            int status = 0;
            if (waitpid(it->first, &status, WNOHANG) == it->first) {
                // A command that exits with 3 gives 3; one killed by signal 9 gives 137.
                finish(it->second, WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
                it = running.erase(it);
                ended = true;
            } else {
                ++it;
            }
        }
        // Sleeps only when no child ended in this pass, so that a freed slot is filled at once.
        if (!ended && !running.empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // Children end in any order, so the failures were collected out of order.
    std::sort(failures.begin(), failures.end(),
              [](const Failure& a, const Failure& b) { return a.job < b.job; });
    return failures;
}

}  // namespace fry
