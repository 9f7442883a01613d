/*
 * Starts a child process with posix_spawn and follows it by polling. running() is the one place
 * that collects the exit status; Wait and the destructor go through it, and Signal relies on the
 * flag it sets.
 */
#include "support/RunningProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/WholeFile.h"

extern char** environ;

namespace fry::testing {

RunningProgram::RunningProgram(const std::string& path, const std::vector<std::string>& arguments,
                               std::string outputFile)
    : outputFile_(std::move(outputFile)) {
    std::vector<std::string> all{path};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of all, so all must not change between here and the spawn.
    for (std::string& a : all) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile_.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must follow the opening of stdout: the other way round, stderr would go to the parent's
    // stdout.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const int error = posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error("Cannot start " + path);
    }
}

RunningProgram::~RunningProgram() {
    if (running()) {
        Signal(SIGTERM);
        // -1 also stands for a program that SIGTERM ended, so running() decides whether SIGKILL is
        // needed.
        if (Wait(5) == -1 && running()) {
            Signal(SIGKILL);
            Wait(5);
        }
    }
}

bool RunningProgram::running() {
    if (ended_) {
        return false;
    }
    int status = 0;
    // The status can be collected only once, so it is kept for later calls.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return !ended_;
}

void RunningProgram::Signal(int signal) const {
    // Until its status is collected the ended child keeps its pid; after that the number may
    // belong to another process.
    if (!ended_) {
        kill(pid_, signal);
    }
}

int RunningProgram::Wait(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (running() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return ended_ ? status_ : -1;
}

std::string RunningProgram::Output() const {
    try {
        return WholeFile::Read(outputFile_);
    } catch (const WholeFile::Error&) {
        // An output file that cannot be read counts as no output yet.
        return {};
    }
}

}  // namespace fry::testing
