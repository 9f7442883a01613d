#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "SimBot.h"
#include "Strategy.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "state/RecordJson.h"
#include "support/ReadyShop.h"

namespace fry {
namespace {

// A shop rich in gold and crystals, whose greedy bot spends on every panel on its first day.
std::string RichShop() {
    MainSave record = testing::ReadyShop(0.0, 0.0);
    record.gold = 1e12;
    record.crystal = 100;
    return RecordJson<MainSave>::ToText(record);
}

// A control the bot wants that the layouts no longer build (here: renamed in the live scene,
// as a layout would rename it without the bot) stops the bot at once with its name. Once,
// such a rename let the simulator play thirty days without research and exit as if all was
// well.
TEST(SimBotTest, AControlTheSceneNoLongerBuildsStopsTheDayNamingIt) {
    for (const std::string name :
         {"ResearchButton", "ChefUpgradeButton", "BuildingUpgradeButton", "BuffButton3"}) {
        HeadlessGame game(HeadlessGame::Options{});
        game.PlaceRecord(RichShop());
        SimBot bot(game, Strategy(Strategy::Kind::Greedy));
        bot.OpenShop();
        GameObject* control = game.rt().FindIncludingInactive(name);
        ASSERT_NE(control, nullptr) << name;
        control->name = name + "Renamed";
        try {
            bot.PlayDay();
            ADD_FAILURE() << "the day went on without " << name;
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find("no control named " + name), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace fry
