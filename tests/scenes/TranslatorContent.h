#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "engine/headless/TempDir.h"

namespace fry::testing {

// The content folder as a translator has it once they copied English to a folder of their
// own and translated some of its texts: the game's content and its languages as they are,
// beside the new language. What the translator did is the recipe
// FRYSHOP_TEST_DATA/translator-de.json: the language's description ("language.json"), then,
// per file of the texts, the terms translated; every other term keeps its English text. The
// game reads its content from there for the life of the object.
class TranslatorContent {
  public:
    static constexpr const char* kCode = "de";

    TranslatorContent();
    TranslatorContent(const TranslatorContent&) = delete;
    TranslatorContent& operator=(const TranslatorContent&) = delete;
    ~TranslatorContent();

    const std::string& path() const { return content_; }
    // The recipe: what the translator wrote.
    const nlohmann::ordered_json& recipe() const { return recipe_; }

  private:
    TempDir dir_;
    std::string content_;
    std::string saved_;
    nlohmann::ordered_json recipe_;
};

}  // namespace fry::testing
