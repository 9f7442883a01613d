#pragma once

#include <sys/types.h>

#include <string>

#include "engine/headless/TempDir.h"

namespace fry::testing {

// A private PostgreSQL cluster for one test program or benchmark: made with initdb in a
// fresh folder, reached only through a Unix socket in that folder (no port to collide on),
// stopped and removed when the object goes. PostgreSQL refuses to run as root, so a root
// caller (CI) runs its tools as the unprivileged user "nobody".
class PostgresCluster {
  public:
    // `durable` keeps PostgreSQL's flushes to disk (for benchmarks); tests go without.
    // `Memory` keeps the cluster's files in /dev/shm (when there is one): its flushes stay
    // but cost next to nothing, as on a database machine whose log device is never the limit.
    // Throws std::runtime_error with the tools' output when the cluster cannot start.
    explicit PostgresCluster(bool durable = false, TempDir::Place place = TempDir::Place::Disk);
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;
    ~PostgresCluster();

    // A new empty database, as a libpq connection text.
    std::string NewDatabase();
    std::string ConnInfo(const std::string& database) const;
    // The server's main process (its backends are its children).
    pid_t ServerPid() const;

  private:
    std::string Tool(const std::string& name) const;
    // Runs a shell command as the cluster's user; throws with its output when it fails.
    void Run(const std::string& command) const;

    std::string folder_;
    std::string bin_;
    bool asNobody_ = false;
    int databases_ = 0;
    bool started_ = false;
};

}  // namespace fry::testing
