#pragma once

#include <string>

namespace fry {

// The saves of a browser page. The game writes its files (the save, its language) into a
// folder of the page's file system exactly as on the desktop; that folder is kept in the
// browser's IndexedDB. After every frame in which a file of the folder changed (the page
// notes every write, move and removal there), the changed files are copied there in one
// IndexedDB transaction, which stores all of them or none, so a page closed mid-way keeps
// the last whole state. The page reads the folder back from IndexedDB before the game
// starts.
class WebStorage {
  public:
    // Takes the folder as IndexedDB gave it back at the start; call before the game runs.
    void Stored();
    // Copies the folder to IndexedDB when a file in it changed since the last copy.
    void FlushIfChanged();
    // Copies it now (the page is being hidden).
    void Flush();
    // Whether the last copy to IndexedDB failed (the browser refused, or is out of space).
    bool failing() const;

    // Offers the save file as a download (the player's own copy, for the desktop game too).
    // False when there is no save file yet.
    bool Export(const std::string& saveFile, const std::string& downloadName) const;
    // Reloads the page once the folder is stored (a save was imported in place of the game).
    static void StoreThenReload();
};

}  // namespace fry
