#include "management/PercentText.h"

#include "core/NumberText.h"

namespace fry {

std::string PercentText::General(float value) {
    // Adding zero turns a negative zero (a difference of two equal effects) into 0.
    return NumberText::FormatGeneral(static_cast<double>(value + 0.0f), 7);
}

std::string PercentText::Of(float value) {
    return General(value) + "%";
}

}  // namespace fry
