/*
 * Answers the engine's platform questions by calling the page's functions, translating their
 * integers into the engine's types. Little is kept here, so most answers are the page's at the
 * moment of asking.
 */
#include "platform/web/WebPlatform.h"

#include "platform/web/Page.h"

namespace fry {

NetworkReachability WebPlatform::InternetReachability() const {
    return fry_page_online() != 0 ? NetworkReachability::ReachableViaLocalAreaNetwork
                                  : NetworkReachability::NotReachable;
}

void WebPlatform::SetKeepAwake(bool keepAwake) {
    keepAwake_ = keepAwake;
    fry_page_keep_awake(keepAwake ? 1 : 0);
}

void WebPlatform::ExportSave() {
    // Calling an empty std::function would throw, so with no handler set an export does nothing.
    if (exportSave) {
        exportSave();
    }
}

void WebPlatform::ImportSave() {
    fry_page_pick_save();
}

SaveKeeping WebPlatform::Keeping() const {
    switch (fry_page_save_keeping()) {
        case 1:
            return SaveKeeping::Kept;
        case 3:
            return SaveKeeping::NotKept;
        // 2 and any unlisted number count as storage that may be cleared, so an unexpected answer
        // never promises that saves are kept.
        default:
            return SaveKeeping::MayBeCleared;
    }
}

bool WebPlatform::CanVibrate() const {
    return fry_page_can_vibrate() != 0;
}

bool WebPlatform::VibrationOn() const {
    // -1 reads the choice without changing it.
    return fry_page_vibration(-1) != 0;
}

void WebPlatform::SetVibrationOn(bool on) {
    fry_page_vibration(on ? 1 : 0);
}

void WebPlatform::Vibrate(int milliseconds) {
    fry_page_vibrate(milliseconds);
}

}  // namespace fry
