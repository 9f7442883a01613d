#include "platform/web/WebStorage.h"

#include <filesystem>

#include "platform/web/Page.h"

namespace fry {
namespace fs = std::filesystem;

std::map<std::string, std::pair<std::uintmax_t, std::int64_t>> WebStorage::Snapshot() const {
    std::map<std::string, std::pair<std::uintmax_t, std::int64_t>> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dataDir_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e;
        if (!it->is_regular_file(e)) {
            continue;
        }
        const auto size = it->file_size(e);
        const auto time = it->last_write_time(e).time_since_epoch().count();
        files[it->path().string()] = {size, static_cast<std::int64_t>(time)};
    }
    return files;
}

void WebStorage::Stored() {
    stored_ = Snapshot();
}

void WebStorage::FlushIfChanged() {
    auto now = Snapshot();
    if (now != stored_) {
        stored_ = std::move(now);
        fry_storage_flush();
    }
}

void WebStorage::Flush() {
    stored_ = Snapshot();
    fry_storage_flush();
}

bool WebStorage::failing() const {
    return fry_storage_error() != 0;
}

bool WebStorage::Export(const std::string& saveFile, const std::string& downloadName) const {
    std::error_code ec;
    if (!fs::is_regular_file(saveFile, ec)) {
        return false;
    }
    fry_storage_offer(saveFile.c_str(), downloadName.c_str());
    return true;
}

void WebStorage::StoreThenReload() {
    fry_storage_then_reload();
}

}  // namespace fry
