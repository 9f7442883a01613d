#include "WebGame.h"
#include "platform/web/Page.h"

// The page first reads the saves back from the browser's storage and loads the font and
// the pictures; then it starts the game (fry_web_start). main returns at once and the page
// lives on.
int main() {
    fry_page_prepare(fry::WebGame::kDataDir);
    return 0;
}
