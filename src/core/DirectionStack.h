/*
 * Stores values in a doubly linked chain with a pointer to each end and a count, so pushes and
 * pops at both ends take constant time while reading by position walks from the front. The two end
 * pointers and the count change together in each push and pop. Iteration relies on the count, and
 * the node accessors on null links at both ends.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/StackItem.h"

namespace fry {

// A double-ended stack over a doubly linked chain of nodes: push and pop at both ends,
// read by position (from 1 at the front), walk node by node, enumerate front to back.
// The structure owns its nodes; the nodes it hands out are read-only views.
template <class T>
class DirectionStack {
  public:
    using Item = StackItem<T>;

    DirectionStack() = default;
    // Copies the values into new nodes, so the two chains share nothing.
    DirectionStack(const DirectionStack& other) {
        for (const Item* i = other.startStack; i != nullptr; i = i->GetNextItem()) {
            PushBack(i->GetMyValue());
        }
    }
    // The source is left as a valid empty structure that can be pushed to again.
    DirectionStack(DirectionStack&& other) noexcept
        : startStack(std::exchange(other.startStack, nullptr)),
          endStack(std::exchange(other.endStack, nullptr)),
          length(std::exchange(other.length, 0)) {}
    // The parameter is already a copy or a moved-from source, so swapping suffices: the old chain
    // leaves with `other` and is freed by its destructor. Self-assignment works for the same
    // reason.
    DirectionStack& operator=(DirectionStack other) noexcept {
        std::swap(startStack, other.startStack);
        std::swap(endStack, other.endStack);
        std::swap(length, other.length);
        return *this;
    }
    ~DirectionStack() {
        while (startStack != nullptr) {
            // The link has to be read before the node that holds it is deleted.
            Item* next = startStack->GetNextItem();
            delete startStack;
            startStack = next;
        }
    }

    void PushFront(T getValue) {
        if (startStack != nullptr) {
            // The node is created before any pointer changes, so a failed allocation leaves the
            // chain as it was.
            Item* item = new Item(std::move(getValue), nullptr, startStack);
            startStack->SetPrevItem(item);
            startStack = item;
        } else {
            startStack = endStack = new Item(std::move(getValue), nullptr, nullptr);
        }
        ++length;
    }

    void PushBack(T getValue) {
        if (endStack != nullptr) {
            Item* item = new Item(std::move(getValue), endStack, nullptr);
            endStack->SetNextItem(item);
            endStack = item;
        } else {
            startStack = endStack = new Item(std::move(getValue), nullptr, nullptr);
        }
        ++length;
    }

    // Throws std::out_of_range("The structure is already empty") and changes nothing when empty.
    T PopFront() {
        if (length <= 0) {
            throw std::out_of_range(kEmptyMessage);
        }
        Item* taken = startStack;
        startStack = taken->GetNextItem();
        // Taking the only node must clear the other end too, or endStack would point at the
        // deleted node.
        if (startStack != nullptr) {
            startStack->SetPrevItem(nullptr);
        } else {
            endStack = nullptr;
        }
        --length;
        // The value is taken out before its node is deleted.
        T value = std::move(taken->GetMyValue());
        delete taken;
        return value;
    }

    // The mirror of PopFront, with the same exception on an empty structure.
    T PopBack() {
        if (length <= 0) {
            throw std::out_of_range(kEmptyMessage);
        }
        Item* taken = endStack;
        endStack = taken->GetPrevItem();
        if (endStack != nullptr) {
            endStack->SetNextItem(nullptr);
        } else {
            startStack = nullptr;
        }
        --length;
        T value = std::move(taken->GetMyValue());
        delete taken;
        return value;
    }

    std::int32_t Count() const { return length; }

    // The value at a position counted from 1 at the front; 0 and below give the front too.
    // Throws std::out_of_range past Count() (or on an empty structure) instead of running
    // off the chain.
    T GetContentByIndex(std::int32_t index) const {
        if (length <= 0 || index > length) {
            throw std::out_of_range("DirectionStack::GetContentByIndex: position " + std::to_string(index) +
                                    " is past the end (Count() is " + std::to_string(length) + ")");
        }
        const Item* at = startStack;
        // Position 3 takes two steps from the front. For 1, 0 or a negative position the loop does
        // not run and the front value is returned.
        for (std::int32_t step = 1; step < index; ++step) {
            at = at->GetNextItem();
        }
        return at->GetMyValue();
    }

    // Null when the structure is empty. The pointer is valid until its node is popped or the
    // structure is destroyed.
    const Item* GetFirstItem() const { return startStack; }
    const Item* GetLastItem() const { return endStack; }
    // Null in gives null out, so a walk can step past the end and test the result afterwards.
    const Item* GetNextItem(const Item* currentStack) const {
        return currentStack != nullptr ? currentStack->GetNextItem() : nullptr;
    }
    const Item* GetPrevItem(const Item* currentStack) const {
        return currentStack != nullptr ? currentStack->GetPrevItem() : nullptr;
    }

    // Front-to-back enumeration of Count() values.
    class const_iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        const_iterator(const Item* item, std::int32_t left) : item_(item), left_(left) {}
        reference operator*() const { return item_->GetMyValue(); }
        pointer operator->() const { return &item_->GetMyValue(); }
        // Must not be called on end(), whose item_ is null.
        const_iterator& operator++() {
            item_ = item_->GetNextItem();
            --left_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        // Compares just the number of values left, so it is meaningful only between iterators of
        // the same structure.
        bool operator==(const const_iterator& o) const { return left_ == o.left_; }

      private:
        const Item* item_ = nullptr;
        std::int32_t left_ = 0;
    };

    // The count is taken here, so values pushed to the back during a loop are not visited by it.
    // Popping the node an iterator stands on leaves that iterator dangling.
    const_iterator begin() const { return const_iterator(startStack, length); }
    const_iterator end() const { return const_iterator(nullptr, 0); }

  private:
    static constexpr const char* kEmptyMessage = "The structure is already empty";

    // Both end pointers are null exactly when length is 0.
    Item* startStack = nullptr;
    Item* endStack = nullptr;
    std::int32_t length = 0;
};

}  // namespace fry
