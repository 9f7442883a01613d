#include "support/ServerProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <stdexcept>

#include "support/BuiltProgram.h"

namespace fry::testing {

ServerProcess::ServerProcess(const std::vector<std::string>& arguments) {
    const std::string program = BuiltProgram("fryshop-services").path();
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    for (std::string& a : argv) {
        pointers.push_back(a.data());
    }
    pointers.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) {
        throw std::runtime_error("cannot make a pipe for the server");
    }
    pid_ = fork();
    if (pid_ < 0) {
        throw std::runtime_error("cannot start the server");
    }
    if (pid_ == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execv(program.c_str(), pointers.data());
        _exit(127);
    }
    close(out[1]);
    // The first line says where it listens: "... listening on http://127.0.0.1:PORT (...)".
    FILE* stream = fdopen(out[0], "r");
    std::array<char, 512> line{};
    const bool read = stream != nullptr && std::fgets(line.data(), line.size(), stream) != nullptr;
    if (stream != nullptr) {
        fclose(stream);
    } else {
        close(out[0]);
    }
    const std::string text = read ? line.data() : "";
    const auto colon = text.find(':', text.find("://") + 3);
    if (!read || text.find("listening on") == std::string::npos || colon == std::string::npos) {
        Stop(SIGKILL);
        throw std::runtime_error("fryshop-services did not start: " + text);
    }
    port_ = std::stoi(text.substr(colon + 1));
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0) {
        Stop(SIGKILL);
    }
}

int ServerProcess::Stop(int signal) {
    if (pid_ <= 0) {
        return -1;
    }
    kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace fry::testing
