// The game's folder in the browser's storage (IndexedDB): read back before the game starts,
// written back whenever the game's files change; whether the browser keeps it for good; the
// save offered as a file, and a file the player picks taken in its place.
mergeInto(LibraryManager.library, {
  $FryStorage__deps: ['$FS'],
  $FryStorage: {
    flushing: false,
    flushAgain: false,
    error: '',
    afterFlush: null,
    changed: false, // a file of the game's folder was written, made, moved or removed
    kept: false, // the browser keeps the storage for good (persistent storage)

    // What the browser has decided about keeping the storage, and the file the player picks
    // for an import.
    start: function () {
      if (navigator.storage && navigator.storage.persisted) {
        navigator.storage.persisted().then(
          (kept) => {
            FryStorage.kept = kept;
          },
          () => {},
        );
      }
      // Installing the game is a moment the player sees why it should be kept.
      window.addEventListener('appinstalled', () => FryStorage.keep());
      const input = document.getElementById('import-file');
      input.addEventListener('change', () => {
        const chosen = input.files[0];
        input.value = '';
        if (!chosen) return;
        chosen.arrayBuffer().then((buffer) => {
          const bytes = new Uint8Array(buffer);
          const p = _malloc(Math.max(1, bytes.length));
          HEAPU8.set(bytes, p);
          // The game says itself when the file is not a save it can play.
          Module._fry_web_import(p, bytes.length);
          _free(p);
        });
      });
    },

    // Asks the browser once to keep the storage for good; its answer stands (the browser
    // keeps it), and the page does not ask again.
    keep: function () {
      if (FryStorage.kept || !navigator.storage || !navigator.storage.persist) return;
      try {
        if (localStorage.getItem('fryshop-asked-to-keep')) return;
        localStorage.setItem('fryshop-asked-to-keep', '1');
      } catch (e) {
        return; // a browser that keeps no site data keeps none of this either
      }
      navigator.storage.persist().then(
        (kept) => {
          FryStorage.kept = kept;
        },
        () => {},
      );
    },

    // Notes every change the game makes to its folder, so that a frame stores the folder
    // only when something in it changed.
    watch: function (dir) {
      const inside = (path) => typeof path === 'string' && (path === dir || path.startsWith(dir + '/'));
      const note = (name, pathOf) => {
        const f = FS[name];
        FS[name] = function () {
          if (inside(pathOf.apply(null, arguments))) FryStorage.changed = true;
          return f.apply(this, arguments);
        };
      };
      const first = (path) => path;
      const either = (a, b) => (inside(a) ? a : b);
      const stream = (s) => s && s.path;
      const fd = (n) => {
        const s = FS.getStream(n);
        return s && s.path;
      };
      note('write', stream);
      note('mknod', first);
      note('rename', either);
      note('unlink', first);
      note('rmdir', first);
      note('truncate', first);
      note('ftruncate', fd);
      note('utime', first);
      note('chmod', first);
      note('symlink', (target, link) => link);
    },

    // The files of the game's folder as the browser storage holds them (files gone from
    // the storage go from the folder too).
    read: function (then) {
      FS.syncfs(true, (err) => {
        if (err) {
          FryStorage.error = String(err);
          console.error('FryShop: the saved game cannot be read from the browser storage: ' + err);
        }
        then();
      });
    },

    // Copies the changed files to IndexedDB in one transaction (all or nothing); a flush
    // asked for while one runs follows it.
    flush: function () {
      if (FryStorage.flushing) {
        FryStorage.flushAgain = true;
        return;
      }
      FryStorage.flushing = true;
      FS.syncfs(false, (err) => {
        FryStorage.flushing = false;
        if (err) {
          FryStorage.error = String(err);
          console.error('FryShop: the game could not be stored in the browser: ' + err);
        } else {
          FryStorage.error = '';
        }
        if (FryStorage.flushAgain) {
          FryStorage.flushAgain = false;
          FryStorage.flush();
        } else if (FryStorage.afterFlush) {
          const then = FryStorage.afterFlush;
          FryStorage.afterFlush = null;
          then();
        }
      });
    },
  },

  fry_storage_flush__deps: ['$FryStorage'],
  fry_storage_flush: function () {
    FryStorage.flush();
  },

  fry_page_save_keeping__deps: ['$FryStorage'],
  fry_page_save_keeping: function () {
    if (FryStorage.error) return 3;
    return FryStorage.kept ? 1 : 2;
  },

  fry_page_keep_storage__deps: ['$FryStorage'],
  fry_page_keep_storage: function () {
    FryStorage.keep();
  },

  // (Inside the few seconds after the player's touch that a page may open a file chooser.)
  fry_page_pick_save: function () {
    document.getElementById('import-file').click();
  },

  fry_storage_changed__deps: ['$FryStorage'],
  fry_storage_changed: function () {
    const changed = FryStorage.changed;
    FryStorage.changed = false;
    return changed ? 1 : 0;
  },

  fry_storage_error__deps: ['$FryStorage'],
  fry_storage_error: function () {
    return FryStorage.error ? 1 : 0;
  },

  fry_storage_then_reload__deps: ['$FryStorage'],
  fry_storage_then_reload: function () {
    FryStorage.afterFlush = () => location.reload();
    FryStorage.flush();
  },

  fry_storage_offer__deps: ['$FS'],
  fry_storage_offer: function (path, name) {
    const data = FS.readFile(UTF8ToString(path));
    const url = URL.createObjectURL(new Blob([data], {type: 'application/octet-stream'}));
    const a = document.createElement('a');
    a.href = url;
    a.download = UTF8ToString(name);
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  },
});
