/*
 * Runs the server program with its output going to a file in a temporary folder and polls that
 * file until a complete listening line yields the port. If the program ends first or 30 seconds
 * pass, it gets SIGKILL and the constructor throws with the captured output.
 */
#include "support/ServerProcess.h"

#include <signal.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "support/BuiltProgram.h"

namespace fry::testing {

ServerProcess::ServerProcess(const std::vector<std::string>& arguments)
    : folder_(TempDir::Place::Memory, "fryshop-server") {
    program_ = std::make_unique<RunningProgram>(BuiltProgram("fryshop-services").path(), arguments,
                                                folder_.File("output.txt"));
    // It says where it listens once it does: "... listening on http://127.0.0.1:PORT (...)".
    constexpr std::string_view kListening = "listening on ";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        const std::string output = program_->Output();
        const auto at = output.find(kListening);
        // The search starts past "://" so that the scheme's own colon is not taken for the one
        // before the port.
        const auto colon = at == std::string::npos ? at : output.find(':', output.find("://", at) + 3);
        // Waiting for the newline keeps a half-written port, such as 80 out of 8080, from being
        // read as the number.
        if (colon != std::string::npos && output.find('\n', colon) != std::string::npos) {
            port_ = std::stoi(output.substr(colon + 1));
            return;
        }
        if (!program_->running()) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const std::string output = program_->Output();
    program_->Signal(SIGKILL);
    throw std::runtime_error("fryshop-services did not start: " + output);
}

int ServerProcess::Stop(int signal) {
    program_->Signal(signal);
    return program_->Wait(30.0);
}

}  // namespace fry::testing
