// What the page calls in the game: the start once the page is ready (or the word that the
// game is open in another page), its input and visibility, the save's export and import,
// and the readings of state for the page.
#include <emscripten.h>

#include <string>

#include "WebGame.h"
#include "platform/web/WebInput.h"

namespace {
std::string reply;
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void fry_web_start() {
    fry::WebGame::Start();
}

EMSCRIPTEN_KEEPALIVE void fry_web_elsewhere() {
    fry::WebGame::SayOpenElsewhere();
}

// type: WebInput::PagePointer; finger: 0 the first finger (or the mouse), 1 a second one.
EMSCRIPTEN_KEEPALIVE void fry_web_pointer(int type, float x, float y, int finger) {
    if (auto* game = fry::WebGame::instance()) {
        game->input().Pointer(type, x, y, finger);
    }
}

// The wheel over the canvas (CSS pixels), in notches, positive turned away from the player.
EMSCRIPTEN_KEEPALIVE void fry_web_wheel(float x, float y, float notches) {
    if (auto* game = fry::WebGame::instance()) {
        game->input().Wheel(x, y, notches);
    }
}

// 1 when a pointer released at the point would focus a text field of the game; `where`
// then holds its box (CSS pixels: x, y, width, height) and 1 when it takes digits.
EMSCRIPTEN_KEEPALIVE int fry_web_field_at(float x, float y, float* where) {
    auto* game = fry::WebGame::instance();
    fry::WebInput::PageField f;
    if (game == nullptr || !game->input().FieldAt(x, y, f)) {
        return 0;
    }
    where[0] = f.box.x;
    where[1] = f.box.y;
    where[2] = f.box.width;
    where[3] = f.box.height;
    where[4] = f.digits ? 1.0f : 0.0f;
    return 1;
}

EMSCRIPTEN_KEEPALIVE void fry_web_key(int key, int down, int repeat) {
    if (auto* game = fry::WebGame::instance()) {
        game->input().Key(key, down != 0, repeat != 0);
    }
}

EMSCRIPTEN_KEEPALIVE void fry_web_text(const char* text) {
    if (auto* game = fry::WebGame::instance()) {
        game->input().Text(text);
    }
}

EMSCRIPTEN_KEEPALIVE void fry_web_editing(const char* text) {
    if (auto* game = fry::WebGame::instance()) {
        game->input().Editing(text);
    }
}

EMSCRIPTEN_KEEPALIVE void fry_web_visibility(int hidden) {
    if (auto* game = fry::WebGame::instance()) {
        game->SetHidden(hidden != 0);
    }
}

EMSCRIPTEN_KEEPALIVE void fry_web_export() {
    if (auto* game = fry::WebGame::instance()) {
        game->ExportSave();
    }
}

// An empty text when the save was taken (the page reloads), else why not.
EMSCRIPTEN_KEEPALIVE const char* fry_web_import(const char* bytes, int size) {
    auto* game = fry::WebGame::instance();
    reply = game != nullptr ? game->ImportSave(std::string(bytes, static_cast<std::size_t>(size)))
                            : "the game has not started yet";
    return reply.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* fry_web_state() {
    auto* game = fry::WebGame::instance();
    reply = game != nullptr ? game->StateJson() : "null";
    return reply.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* fry_web_where(const char* objectName) {
    auto* game = fry::WebGame::instance();
    reply = game != nullptr ? game->WhereJson(objectName) : "null";
    return reply.c_str();
}
}
