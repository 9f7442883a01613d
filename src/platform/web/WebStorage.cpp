/*
 * Passes the save folder's events on to the page's storage functions and keeps no state of its
 * own, so each answer comes from the page at the moment of the call.
 */
#include "platform/web/WebStorage.h"

#include <filesystem>

#include "platform/web/Page.h"

namespace fry {
namespace fs = std::filesystem;

void WebStorage::Stored() {
    fry_storage_changed();
}

void WebStorage::FlushIfChanged() {
    if (fry_storage_changed() != 0) {
        fry_storage_flush();
    }
}

void WebStorage::Flush() {
    fry_storage_changed();
    fry_storage_flush();
}

bool WebStorage::failing() const {
    return fry_storage_error() != 0;
}

bool WebStorage::Export(const std::string& saveFile, const std::string& downloadName) const {
    std::error_code ec;
    // The error_code overload does not throw: a missing path, a folder or a failed lookup all
    // return false, and no download is offered.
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
