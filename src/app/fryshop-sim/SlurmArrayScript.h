#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace fry {

// The script that plays a sweep's job list as a Slurm job array: task N of the array plays
// line N (after an offset) of the list, as sh would. A sweep's --job-list writes it beside
// the plan, so that the cluster needs nothing but the sweep's folder and the list:
//   sbatch --array=1-N slurm-array.sh JOBS [OFFSET]
class SlurmArrayScript {
  public:
    static constexpr const char* kFileName = "slurm-array.sh";
    // Slurm's default bound on an array's indices (MaxArraySize 1001): larger lists are
    // submitted as several arrays, each with the offset of its first line.
    static constexpr std::size_t kMaxArray = 1000;

    static std::string Text();
    // The sbatch command lines that play every line of a list of `lines` lines.
    static std::vector<std::string> Submissions(const std::string& script, const std::string& list,
                                                std::size_t lines);
};

}  // namespace fry
