/*
 * Checks single values of the chef and building effect lookups, inside and beyond the levels they
 * cover. A chef level splits into a class (the tens) and a step (the ones) whose values are added,
 * while a building level is looked up directly. Bonuses are positive and cost effects negative, in
 * percent.
 */
#include <gtest/gtest.h>

#include "rules/BuildingEffects.h"
#include "rules/ChefEffects.h"

namespace fry {
namespace {

TEST(ChefEffects, CombineTheStepWithinTheClassAndTheClass) {
    // Level 35: class 3, step 5.
    EXPECT_FLOAT_EQ(ChefEffects::ChefEffect(ChefEffects::kLikeEventChance, 35), 7.5f);
    EXPECT_FLOAT_EQ(ChefEffects::ChefEffect(ChefEffects::kSaleBonus, 35), 160.0f);
    EXPECT_FLOAT_EQ(ChefEffects::ChefEffect(ChefEffects::kEmployeeCost, 35), -23.5f);
    EXPECT_FLOAT_EQ(ChefEffects::ChefEffect(ChefEffects::kResearchPrice, 35), -13.0f);
    // Levels 15 and 35 share step 5, so the gap from -8.5 to -23.5 comes from the class alone.
    EXPECT_FLOAT_EQ(ChefEffects::ChefEffect(ChefEffects::kEmployeeCost, 15), -8.5f);
    EXPECT_FLOAT_EQ(ChefEffects::ChefEffect(ChefEffects::kLikeEventChance, 25), 4.5f);
    for (int row = 0; row < ChefEffects::kRowCount; ++row) {
        EXPECT_EQ(ChefEffects::ChefEffect(row, 0), 0.0f);
    }
    EXPECT_FLOAT_EQ(ChefEffects::ChefEffect(ChefEffects::kSaleBonus, 70), 500.0f);
}

TEST(ChefEffects, ALevelBeyondTheTablesReadsTheNearestClass) {
    // The step is still taken from 999, giving 9 x 2 = 18, while the class falls back to the last
    // one, worth 500 as at level 70.
    EXPECT_FLOAT_EQ(ChefEffects::ChefEffect(ChefEffects::kSaleBonus, 999), 2.0f * 9 + 500.0f);
    EXPECT_FLOAT_EQ(ChefEffects::ChefEffect(ChefEffects::kSaleBonus, -7), 0.0f);
}

TEST(BuildingEffects, ByLevelWithTheTopRepeatedAndDamagedLevelsClamped) {
    EXPECT_FLOAT_EQ(BuildingEffects::BuildingEffect(BuildingEffects::kSaleBonus, 1), 100.0f);
    EXPECT_FLOAT_EQ(BuildingEffects::BuildingEffect(BuildingEffects::kLikeBonus, 2), 100.0f);
    EXPECT_FLOAT_EQ(BuildingEffects::BuildingEffect(BuildingEffects::kResearchPrice, 4), -20.0f);
    EXPECT_FLOAT_EQ(BuildingEffects::BuildingEffect(BuildingEffects::kMarketingPrice, 3), -20.0f);
    for (int row = 0; row < BuildingEffects::kRowCount; ++row) {
        // Level 5 must read the same as level 4 in each row, so the top level is safe to step past
        // by one.
        EXPECT_EQ(BuildingEffects::BuildingEffect(row, 5), BuildingEffects::BuildingEffect(row, 4));
    }
    EXPECT_FLOAT_EQ(BuildingEffects::BuildingEffect(BuildingEffects::kSaleBonus, 40), 500.0f);
    EXPECT_FLOAT_EQ(BuildingEffects::BuildingEffect(BuildingEffects::kSaleBonus, -1), 0.0f);
}

}  // namespace
}  // namespace fry
