#pragma once

#include <string>

#include "engine/Component.h"

namespace fry {

// Shows the translation of a term in the Text of its object, with the parameters of a
// LocalizationParams on the same object; refreshed when the term or the language changes.
class Localize : public Component {
  public:
    const std::string& term() const { return term_; }
    void SetTerm(const std::string& term);
    // Translates again and writes the Text.
    void OnLocalize();

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::string term_;
};

}  // namespace fry
