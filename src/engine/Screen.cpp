/*
 * Passes both screen dimensions straight through from whichever runtime is current.
 */
#include "engine/Screen.h"

#include "engine/Runtime.h"

namespace fry {

int Screen::width() {
    return Runtime::Current().screenWidth();
}
int Screen::height() {
    return Runtime::Current().screenHeight();
}

}  // namespace fry
