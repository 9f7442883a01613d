/*
 * Answers the game's question about the network with the page's online state, and remembers the
 * keep-awake wish while passing it to the page.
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

}  // namespace fry
