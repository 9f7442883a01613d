/*
 * Passes a request between two processes as a signal: the handler only sets a flag, and Take reads
 * and clears it, so several signals between two calls count as one.
 */
#include "platform/FrontRequest.h"

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace fry {
namespace {

volatile sig_atomic_t requested = 0;

extern "C" void OnRequest(int /*signal*/) {
    requested = 1;
}

}  // namespace

void FrontRequest::Listen() {
    struct sigaction action {};
    action.sa_handler = &OnRequest;
    sigemptyset(&action.sa_mask);
    // System calls that the signal interrupts resume where they can instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGUSR1, &action, nullptr);
}

bool FrontRequest::Take() {
    if (requested == 0) {
        return false;
    }
    requested = 0;
    return true;
}

bool FrontRequest::Send(int pid) {
    // kill takes 0 and negative numbers as process groups, so they must not get through.
    if (pid <= 0 || pid == ::getpid()) {
        return false;
    }
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return false;
    }
    const auto other = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
    if (ec || other != self) {
        return false;
    }
    return ::kill(pid, SIGUSR1) == 0;
}

}  // namespace fry
