/*
 * Supplies a shell script that plays one line of a job list for each array task, and the sbatch
 * commands that hand it a whole list. Both count lines from 1, and the ranges of the commands join
 * without a gap or an overlap.
 */
#include "SlurmArrayScript.h"

#include <algorithm>

#include "SweepPlan.h"

namespace fry {

std::string SlurmArrayScript::Text() {
    return R"(#!/bin/sh
# One run of a FryShop sweep as a task of a Slurm job array: task N plays line N + OFFSET
# of the sweep's job list, one self-contained command a line. Submit it with
#   sbatch --array=1-N slurm-array.sh JOBS [OFFSET]
# (fryshop-sim sweep --job-list prints the commands for its list), then merge the runs with
#   fryshop-sim sweep --merge --out DIR
#SBATCH --job-name=fryshop-sweep
#SBATCH --ntasks=1
#SBATCH --cpus-per-task=1
set -eu
list=${1:?usage: sbatch --array=1-N slurm-array.sh JOBS [OFFSET]}
offset=${2:-0}
task=${SLURM_ARRAY_TASK_ID:?not a task of a Slurm job array: submit with sbatch --array=1-N}
case "$offset$task" in
  *[!0-9]*) echo "slurm-array.sh: the task and the offset are whole numbers" >&2; exit 2 ;;
esac
line=$((task + offset))
command=$(sed -n "${line}p" -- "$list")
if [ -z "$command" ]; then
  echo "slurm-array.sh: $list has no line $line" >&2
  exit 2
fi
exec sh -c "$command"
)";
}

std::vector<std::string> SlurmArrayScript::Submissions(const std::string& script, const std::string& list,
                                                       std::size_t lines) {
    std::vector<std::string> commands;
    // A list of 2500 lines gives three arrays: 1-1000, 1-1000 with offset 1000 and 1-500 with
    // offset 2000. The first leaves its offset out, as the script takes 0 by default. An empty
    // list gives no command.
    for (std::size_t offset = 0; offset < lines; offset += kMaxArray) {
        const std::size_t count = std::min(kMaxArray, lines - offset);
        commands.push_back("sbatch --array=1-" + std::to_string(count) + " " + SweepPlan::ShellQuote(script) +
                           " " + SweepPlan::ShellQuote(list) +
                           (offset > 0 ? " " + std::to_string(offset) : ""));
    }
    return commands;
}

}  // namespace fry
