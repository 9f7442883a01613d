#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace fry {

// Vectors lent for the length of one call and handed back empty but with their room, so
// that a call made many times (tearing down a scene's objects one by one) allocates nothing
// once warm. A call nested in another gets a vector of its own.
template <class T>
class LentVectors {
  public:
    class Loan {
      public:
        explicit Loan(LentVectors& from)
            : from_(from),
              vector_(from.depth_ < from.vectors_.size() ? from.vectors_[from.depth_]
                                                         : from.vectors_.emplace_back()) {
            ++from_.depth_;
        }
        ~Loan() {
            vector_.clear();
            --from_.depth_;
        }
        Loan(const Loan&) = delete;
        Loan& operator=(const Loan&) = delete;

        std::vector<T>& operator*() { return vector_; }
        std::vector<T>* operator->() { return &vector_; }

      private:
        LentVectors& from_;
        std::vector<T>& vector_;
    };

  private:
    // A deque: a vector added for a deeper call does not move those lent out.
    std::deque<std::vector<T>> vectors_;
    std::size_t depth_ = 0;
};

}  // namespace fry
