// What the game-services server and the game's side of it read from outside: the first line
// of the input is a header value, a typed transfer code and a server address at once; the
// rest a request's slot text and a server's answer. Each reader either refuses or gives what
// reads back the same, and a slot write never loses the copy that was current.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "online/CloudAccount.h"
#include "online/ServicesAddress.h"
#include "services/DeviceCredentials.h"
#include "services/PackedProgress.h"
#include "services/SlotMerge.h"
#include "services/TransferCode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string line(input.substr(0, newline));
    const std::string body(newline == std::string_view::npos ? std::string_view()
                                                             : input.substr(newline + 1));

    if (const auto credentials = fry::DeviceCredentials::FromAuthorization(line)) {
        if (credentials->Authorization() != line) {
            __builtin_trap();
        }
    }
    if (const auto code = fry::TransferCode::Normalize(line)) {
        if (code->size() != fry::TransferCode::kLetters ||
            fry::TransferCode::Normalize(fry::TransferCode::Shown(*code)) != code) {
            __builtin_trap();
        }
    }
    if (const auto address = fry::ServicesAddress::Read(line)) {
        if (fry::ServicesAddress::Read(*address) != address ||
            (address->rfind("https://", 0) != 0 && !fry::ServicesAddress::IsLoopback(*address))) {
            __builtin_trap();
        }
    }
    if (const auto account = fry::CloudAccount::FromAnswer("https://saves.example.org", body)) {
        if (account->deviceId.size() != 32 || account->secret.size() != 64) {
            __builtin_trap();
        }
    }
    const auto progress = fry::PackedProgress::Read(body);

    // A write over a slot: whatever was current stays current or becomes the previous copy.
    fry::StoredSlot stored;
    stored.current = fry::SlotCopy{3, "stored", 20200110, 1800, 1};
    stored.revision = 4;
    fry::SlotCopy incoming;
    incoming.text = body;
    incoming.inGameDate = progress ? progress->inGameDate : static_cast<std::int32_t>(size);
    incoming.inGameTime = progress ? progress->inGameTime : 0;
    const std::int64_t base = static_cast<std::int64_t>(line.size() % 5);
    const auto result = fry::SlotMerge::Apply(stored, base, incoming, 2);
    const bool keptStored = result.slot.current.text == "stored" ||
                            (result.slot.previous && result.slot.previous->text == "stored");
    const bool keptIncoming =
        result.slot.current.text == body || (result.slot.previous && result.slot.previous->text == body);
    if (!keptStored || !keptIncoming || result.slot.revision != 5) {
        __builtin_trap();
    }
    return 0;
}
