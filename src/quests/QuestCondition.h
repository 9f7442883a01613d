#pragma once

#include "state/QuestIndexEnum.h"

namespace fry {

// One quest's goal: the progress counter to test and the number it has to reach.
class QuestCondition {
  public:
    QuestIndexEnum index = QuestIndexEnum::SetName;
    // -1 until the constructor sets it.
    double count = -1.0;

    QuestCondition() = default;
    QuestCondition(QuestIndexEnum counter, double goal) : index(counter), count(goal) {}
};

}  // namespace fry
