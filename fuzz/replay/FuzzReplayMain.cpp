// Plays a fuzz target once over the files it is given (folders walked in name order), as
// libFuzzer plays a corpus, without libFuzzer: every build with tests compiles the targets
// and replays their seeds, so a change that breaks a target or one of its findings shows in
// the test run, not only in the next fuzzing session.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/WholeFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

void Collect(const std::filesystem::path& path, std::vector<std::filesystem::path>& files) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path, error)) {
            if (entry.is_regular_file(error)) {
                files.push_back(entry.path());
            }
        }
    } else if (std::filesystem::is_regular_file(path, error)) {
        files.push_back(path);
    } else {
        std::fprintf(stderr, "no such file or folder: %s\n", path.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize != nullptr) {
        LLVMFuzzerInitialize(&argc, &argv);
    }
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        Collect(argv[i], files);
    }
    if (files.empty()) {
        std::fprintf(stderr, "no inputs to play\n");
        return 2;
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string bytes;
        try {
            bytes = fry::WholeFile::Read(file.string());
        } catch (const fry::WholeFile::Error& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 2;
        }
        // Each input in a buffer of its own size, as libFuzzer hands it, so that a read past
        // its end is caught under the sanitizers.
        const auto input = std::make_unique<std::uint8_t[]>(bytes.size());
        std::copy(bytes.begin(), bytes.end(), input.get());
        LLVMFuzzerTestOneInput(input.get(), bytes.size());
    }
    std::printf("played %zu inputs\n", files.size());
    return 0;
}
