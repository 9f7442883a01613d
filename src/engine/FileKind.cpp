/*
 * Turns the file type bits of a mode into a phrase for messages, testing one type after another.
 */
#include "engine/FileKind.h"

#include <sys/stat.h>

namespace fry {

std::string FileKind::Of(mode_t mode) {
    if (S_ISFIFO(mode)) {
        return "a named pipe";
    }
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    // Regular files and symbolic links also end here, as no test above matches them.
    return "a special file";
}

}  // namespace fry
