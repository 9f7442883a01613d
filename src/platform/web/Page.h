#pragma once

// The functions of the page's script (page-*.js beside this file) that the web backends call.
// Positions and sizes are in the canvas's device pixels unless said otherwise.
extern "C" {
// Makes the browser storage, the font and the pictures ready, then calls fry_web_start.
void fry_page_prepare(const char* dataDir);
// The canvas in device pixels (width, height), then in CSS pixels: four floats.
void fry_page_sizes(float* out);
// The game's language changed, to one set in that font (LanguageInfo::font).
void fry_page_language(const char* language, const char* font);
// The browser's preferred languages, comma-separated; the caller frees the text.
char* fry_page_languages();
int fry_page_online();
// Asks the browser to keep the screen on (while the page is shown), or lets it go.
void fry_page_keep_awake(int on);
// How the browser keeps the game's storage: 1 for good (it granted persistent storage), 2
// as it pleases (it may clear it when space runs short), 3 not at all (storage refused).
int fry_page_save_keeping();
// Asks the browser to keep the game's storage for good (once the player has played a day).
void fry_page_keep_storage();
// Asks the player for a save file (the page then calls the game's import with it).
void fry_page_pick_save();
// Whether the device vibrates; the player's choice (on: -1 reads it, 0 or 1 sets it); a
// short vibration, when allowed and not too soon after the last.
int fry_page_can_vibrate();
int fry_page_vibration(int on);
void fry_page_vibrate(int milliseconds);
// Leaves the page once the storage has taken the save; the text is shown if it cannot.
void fry_page_leave(const char* stayedNotice);
// A message over the page for some seconds (0: until the game's first frame).
void fry_page_notice(const char* text, int seconds);
// A frame is done: its number and the milliseconds its work took.
void fry_page_frame_done(double frame, double milliseconds);
// Keeps the canvas's picture as a PNG data URL in Module.fryShots under that name, once
// every picture of the frame is drawn.
void fry_page_screenshot(const char* name);
// 1 while the page waits for the frame's pictures to take a screenshot: the game waits too.
int fry_page_holding();
// A setting of the page's address (?name=value), or null; the caller frees the text.
char* fry_page_option(const char* name);
// A developer's setting (seed, exact, script, log-remote), or null; the caller frees the
// text. Never from the address: from the page's own storage, where a developer or a test
// puts them (localStorage "fryshop-developer", in the address's form "seed=7&exact=1").
char* fry_page_developer_option(const char* name);

void fry_canvas_begin(float x, float y, float width, float height);
// Keeps what follows within a rectangle (on: 1), or within the game's screen again (on: 0).
void fry_canvas_clip(int on, int x, int y, int width, int height);
void fry_canvas_register(int sprite, const char* file);
int fry_canvas_sprite(int sprite, float x, float y, float width, float height, int rgb, float alpha,
                      int flip);
void fry_canvas_box(float x, float y, float width, float height, int r, int g, int b, int a);
void fry_canvas_text(const char* text, int pixelSize, int r, int g, int b, int a, float x, float y,
                     float width, float height, int column, int row, int wrap);
void fry_canvas_end();
// Two floats: the widest line and the height of the lines, in pixels.
void fry_text_measure(const char* text, int pixelSize, float* out);
// The hidden text field, over the game's field (CSS pixels), focused (offering a phone's
// digits or its whole keyboard) or let go.
void fry_text_focus(int on, int digits, float x, float y, float width, float height);
// Whether the hidden text field has the browser's focus.
int fry_text_focused();

void fry_storage_flush();
// 1 when a file of the game's folder changed since the last call.
int fry_storage_changed();
int fry_storage_error();
void fry_storage_then_reload();
void fry_storage_offer(const char* file, const char* downloadName);

// The context's sample rate, 0 without WebAudio.
int fry_audio_open();
int fry_audio_running();
void fry_audio_clip(const char* name, const short* samples, int count, int sampleRate);
void fry_audio_play(int source, const char* name, int loop, float volume, double offsetSeconds);
void fry_audio_stop(int source);
void fry_audio_volume(int source, float volume);
void fry_audio_mute(int muted);
}
