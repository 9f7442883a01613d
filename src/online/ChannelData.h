#pragma once

#include <string>
#include <utility>
#include <vector>

namespace fry {

// A chat-style channel: its index, the room and the other users in it.
class ChannelData {
  public:
    ChannelData(std::string index, std::string room)
        : channelIndex(std::move(index)), roomId(std::move(room)) {}

    void SetOtherUsers(std::vector<std::string> users) { otherUsers = std::move(users); }

    std::string channelIndex;
    std::string roomId;
    std::vector<std::string> otherUsers;
};

}  // namespace fry
