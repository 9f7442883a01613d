#pragma once

#include <utility>

namespace fry {

// One node of a DirectionStack: a value and its neighbours towards the front and the back.
template <class T>
class StackItem {
  public:
    StackItem(T value, StackItem* prev, StackItem* next)
        : myValue(std::move(value)), prevItem(prev), nextItem(next) {}

    void SetPrevItem(StackItem* item) { prevItem = item; }
    void SetNextItem(StackItem* item) { nextItem = item; }
    StackItem* GetPrevItem() const { return prevItem; }
    StackItem* GetNextItem() const { return nextItem; }
    const T& GetMyValue() const { return myValue; }
    T& GetMyValue() { return myValue; }

  private:
    T myValue;
    StackItem* prevItem;
    StackItem* nextItem;
};

}  // namespace fry
