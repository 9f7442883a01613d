// The game's executable. The game screens are not built yet, so for now it only says so.
#include <cstdio>

#include "BuildSettings.h"

int main() {
    std::printf("FryShop %s: the game screens are still being built; there is nothing to play yet.\n",
                fry::build::kVersion);
    return 0;
}
