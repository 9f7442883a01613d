#pragma once

#include <string>
#include <utility>
#include <vector>

namespace fry {

// A chat-style channel: its index, the room and the other users in it.
class ChannelData {
  public:
    ChannelData(std::string channelIndex, std::string roomId)
        : channelIndex(std::move(channelIndex)), roomId(std::move(roomId)) {}

    void SetOtherUsers(std::vector<std::string> users) { otherUsers = std::move(users); }

    std::string channelIndex;
    std::string roomId;
    std::vector<std::string> otherUsers;
};

}  // namespace fry
