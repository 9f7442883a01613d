/*
 * Adds up processor time from the stat files under /proc. Read parses one process's line into its
 * parent and its seconds, which Of returns for a single process. OfTree scans the whole of /proc
 * for direct children; grandchildren are not counted.
 */
#include "ProcessTimes.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fry::bench {
namespace {

struct Stat {
    pid_t parent = 0;
    double seconds = 0.0;
};

// /proc/PID/stat: the name in parentheses may hold spaces, so fields count from its end.
bool Read(const std::string& pid, Stat& stat) {
    std::ifstream file("/proc/" + pid + "/stat");
    std::string line;
    if (!std::getline(file, line)) {
        return false;
    }
    const auto close = line.rfind(')');
    if (close == std::string::npos) {
        return false;
    }
    // Steps over the parenthesis and the space after it, so the state comes first.
    std::istringstream fields(line.substr(close + 2));
    std::string state;
    long parent = 0;
    fields >> state >> parent;
    std::string skipped;
    // State and parent are fields 3 and 4; passing over 5 to 13 leaves 14 and 15, user and system
    // time in clock ticks.
    for (int i = 0; i < 9; ++i) {
        fields >> skipped;
    }
    unsigned long long user = 0;
    unsigned long long system = 0;
    fields >> user >> system;
    if (!fields) {
        return false;
    }
    stat.parent = static_cast<pid_t>(parent);
    stat.seconds = static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return true;
}

}  // namespace

double ProcessTimes::Of(pid_t pid) {
    Stat stat;
    return Read(std::to_string(pid), stat) ? stat.seconds : 0.0;
}

double ProcessTimes::OfTree(pid_t parent) {
    double seconds = Of(parent);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        Stat stat;
        // A process that ends after being listed fails Read and adds nothing.
        if (name.find_first_not_of("0123456789") == std::string::npos && Read(name, stat) &&
            stat.parent == parent) {
            seconds += stat.seconds;
        }
    }
    return seconds;
}

}  // namespace fry::bench
