#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/EffectSoundManager.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/headless/HeadlessRuntime.h"
#include "quests/QuestManager.h"
#include "state/QuestIndexEnum.h"
#include "state/SaveManager.h"

namespace fry::testing {

// The run's managers as the title scene makes them (save, effect sounds, quests), on a fresh
// data folder: a new record, the shipped reward table. Error log lines are collected.
class QuestFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        listener = Log::AddListener([this](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Error) {
                errors.push_back(message);
            }
        });
        BuildManagers();
    }
    void TearDown() override { Log::RemoveListener(listener); }

    void BuildManagers() {
        Runtime::BuildScope scope(rt());
        rt().CreateObject("SaveManager")->AddComponent<SaveManager>();
        GameObject* effects = rt().CreateObject("EffectSoundManager");
        for (int i = 0; i < 6; ++i) {
            effects->AddComponent<AudioSource>();
        }
        effects->AddComponent<EffectSoundManager>();
        rt().CreateObject("QuestManager")->AddComponent<QuestManager>();
    }

    Runtime& rt() { return h.runtime(); }
    MainSave& save() { return SaveManager::PlayerData(); }
    QuestManager& quests() { return *QuestManager::instance; }
    Obscured<double>& progress(QuestIndexEnum counter) { return save().questProgress[counter]; }

    // Replaces one reward cell of the loaded table.
    void SetRewardCell(int quest, CSVValue cell) {
        SaveManager::singletone->questRewardTable.at(static_cast<std::size_t>(quest))["Reward"] =
            std::move(cell);
    }

    HeadlessRuntime h;
    std::vector<std::string> errors;
    int listener = 0;
};

}  // namespace fry::testing
