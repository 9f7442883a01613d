/*
 * Sets up a throwaway PostgreSQL server by running its own command line tools through the shell.
 * The constructor finds the tools, makes the folder, runs initdb and starts the server; the
 * destructor stops it and deletes the folder. Commands after the search for the tools pass through
 * Run, which picks the user and turns a non-zero status into an exception with the tool's output.
 */
#include "support/PostgresCluster.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fry::testing {
namespace {

// Sets code to the exit status, or to -1 when the pipe cannot be opened or the shell is ended by a
// signal. stderr is joined in so that error messages reach the exception text.
std::string Output(const std::string& command, int& code) {
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        code = -1;
        return output;
    }
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        output += buffer.data();
    }
    const int status = pclose(pipe);
    code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

}  // namespace

PostgresCluster::PostgresCluster(bool durable, TempDir::Place place) {
    int code = 0;
    bin_ = Trimmed(Output("pg_config --bindir", code));
    // The status alone is not enough: pg_config can be installed without the server tools.
    if (code != 0 || !std::filesystem::exists(bin_ + "/initdb")) {
        throw std::runtime_error(
            "PostgreSQL's server tools are not installed (scripts/install-deps.sh installs them)");
    }
    // A short path: a Unix socket's path must stay under about 100 bytes.
    const bool memory = place == TempDir::Place::Memory && access("/dev/shm", W_OK) == 0;
    std::string pattern = memory ? "/dev/shm/fryshop-pg-XXXXXX" : "/tmp/fryshop-pg-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern holds the real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a folder for PostgreSQL");
    }
    folder_ = pattern;
    asNobody_ = geteuid() == 0;
    if (asNobody_) {
        // mkdtemp gives access to the owner alone, so without this initdb, run as nobody, could
        // not write here.
        if (std::system(("chown nobody '" + folder_ + "'").c_str()) != 0) {
            throw std::runtime_error("cannot give " + folder_ + " to the user nobody");
        }
    }
    Run(Tool("initdb") + " -D '" + folder_ + "/data' -U fryshop -A trust --no-sync --no-locale -E UTF8");
    // -k puts the socket in the folder, and the empty listen_addresses turns TCP off.
    std::string settings = "-k " + folder_ + " -c listen_addresses= -c max_connections=200";
    if (!durable) {
        settings += " -c fsync=off -c synchronous_commit=off -c full_page_writes=off";
    }
    // -w waits until the server accepts connections, for at most 60 seconds. The -l file also
    // matters to Output: a server that kept the pipe as its stdout would hold it open, and the
    // read loop would not end.
    Run(Tool("pg_ctl") + " -D '" + folder_ + "/data' -l '" + folder_ + "/server.log' -w -t 60 -o \"" +
        settings + "\" start");
    started_ = true;
}

PostgresCluster::~PostgresCluster() {
    if (started_) {
        try {
            // An immediate stop skips the closing checkpoint, which is wasted work for files about
            // to be deleted.
            Run(Tool("pg_ctl") + " -D '" + folder_ + "/data' -m immediate -w stop");
        } catch (const std::exception&) {
            // The folder goes all the same; a server left behind has lost its files.
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

std::string PostgresCluster::Tool(const std::string& name) const {
    return "'" + bin_ + "/" + name + "'";
}

void PostgresCluster::Run(const std::string& command) const {
    // From /tmp: the caller's folder may be closed to that user.
    int code = 0;
    const std::string output =
        Output("cd /tmp && " + (asNobody_ ? "runuser -u nobody -- " + command : command), code);
    if (code != 0) {
        throw std::runtime_error("PostgreSQL: `" + command + "` failed: " + output);
    }
}

std::string PostgresCluster::ConnInfo(const std::string& database) const {
    // libpq takes a host that begins with a slash as the folder of a Unix socket.
    return "host=" + folder_ + " user=fryshop dbname=" + database;
}

pid_t PostgresCluster::ServerPid() const {
    // The first line of postmaster.pid.
    std::ifstream file(folder_ + "/data/postmaster.pid");
    long pid = 0;
    if (!(file >> pid) || pid <= 0) {
        throw std::runtime_error("PostgreSQL's postmaster.pid in " + folder_ + " does not name its process");
    }
    return static_cast<pid_t>(pid);
}

std::string PostgresCluster::NewDatabase() {
    const std::string name = "fryshop" + std::to_string(++databases_);
    // CREATE DATABASE needs a connection to an existing database, hence postgres. The counter
    // makes the names differ: fryshop1, fryshop2 and so on.
    Run(Tool("psql") + " -q -h " + folder_ + " -U fryshop -d postgres -c 'CREATE DATABASE " + name + "'");
    return ConnInfo(name);
}

}  // namespace fry::testing
