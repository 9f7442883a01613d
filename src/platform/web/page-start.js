// The page's start and what the rest of the page's script shares: the canvas the game draws
// on, its sizes, the browser storage, font and pictures made ready before the game's first
// frame, the one-tab lock, the page's address options, notices and history. The C++
// backends (WebRenderer, WebInput, WebAudio, WebStorage, ...) call the functions of these
// files (page-*.js); the page calls back into the game through the functions the web entry
// exports.
mergeInto(LibraryManager.library, {
  $FryPage__deps: ['$FS', '$IDBFS', '$FryStorage', '$FryPictures', '$FryDrawing', '$FryInput'],
  $FryPage: {
    canvas: null,
    ctx: null,
    frame: 0,
    sizes: [0, 0, 0, 0],
    dataDir: '',
    language: '',

    // ---- start: storage, font and pictures ready before the first frame
    prepare: function(dataDir, done) {
      FryPage.dataDir = dataDir;
      FryPage.canvas = document.getElementById('game');
      FryPage.ctx = FryPage.canvas.getContext('2d', {alpha: false});
      FryInput.field = document.getElementById('text-entry');
      FryPage.watchSize();
      const storage = new Promise((resolve) => {
        FS.mkdirTree(dataDir);
        FS.mount(IDBFS, {}, dataDir);
        FryStorage.read(resolve);
      });
      const font = new FontFace(FryDrawing.fontFamily, 'url(' + (Module.fryFontUrl || 'FryShopGothic.woff2') + ')');
      const fontReady = font.load().then((f) => document.fonts.add(f),
          (e) => console.error('FryShop: the font cannot be loaded: ' + e));
      const pictures = FryPictures.loadAll(Module.fryContentDir + '/art');
      Promise.all([storage, fontReady].concat(pictures)).then(() => FryPage.claim(() => {
        FryInput.listen();
        done();
      }));
    },

    // One page at a time plays: every page of the game keeps its files in the same browser
    // storage, and the one that saved last would overwrite the other's. The page that has
    // the lock holds it as long as it lives; another says so and waits for it, then reads
    // the storage again as the first page left it before it plays.
    lockName: 'fryshop-game',
    claim: function(play) {
      if (!navigator.locks) {
        console.warn('FryShop: this browser cannot tell whether the game is open in another tab');
        play();
        return;
      }
      const hold = () => new Promise(() => {});
      navigator.locks.request(FryPage.lockName, {ifAvailable: true}, (lock) => {
        if (lock) {
          play();
          return hold();
        }
        Module._fry_web_elsewhere();
        navigator.locks.request(FryPage.lockName, () => {
          FryStorage.read(play);
          return hold();
        });
        return null;
      });
    },

    // The canvas fills the page; its pixels are the device's, so drawing is sharp at any
    // pixel ratio.
    watchSize: function() {
      const fit = () => {
        const c = FryPage.canvas;
        const ratio = window.devicePixelRatio || 1;
        const w = c.clientWidth, h = c.clientHeight;
        const pw = Math.max(1, Math.round(w * ratio)), ph = Math.max(1, Math.round(h * ratio));
        if (c.width !== pw || c.height !== ph) {
          c.width = pw;
          c.height = ph;
        }
        FryPage.sizes = [pw, ph, w, h];
      };
      fit();
      window.addEventListener('resize', fit);
      if (window.visualViewport) window.visualViewport.addEventListener('resize', fit);
      FryPage.fitCanvas = fit;
    },

    // How many pages of history the game's loads have stood in front of its own first one.
    guards: function() {
      const s = history.state;
      return s && Number.isInteger(s.fryshop) && s.fryshop > 0 ? s.fryshop : 0;
    },

    // The screen stays on while the game wants it and the page is shown; the browser lets
    // the lock go whenever the page is hidden, so it is asked for again on return.
    wakeLock: function() {
      if (!navigator.wakeLock) return;
      if (FryPage.keepAwake && !FryPage.lock && document.visibilityState === 'visible') {
        navigator.wakeLock.request('screen').then((l) => {
          FryPage.lock = l;
          l.addEventListener('release', () => { FryPage.lock = null; });
          if (!FryPage.keepAwake) l.release();
        }, () => {});
      } else if (!FryPage.keepAwake && FryPage.lock) {
        FryPage.lock.release();
      }
    },
  },

  fry_page_prepare__deps: ['$FryPage'],
  fry_page_prepare: function(dataDir) {
    FryPage.prepare(UTF8ToString(dataDir), () => Module._fry_web_start());
  },

  fry_page_sizes__deps: ['$FryPage'],
  fry_page_sizes: function(out) {
    const s = FryPage.sizes;
    for (let i = 0; i < 4; i++) HEAPF32[(out >> 2) + i] = s[i];
  },

  fry_page_language__deps: ['$FryPage'],
  fry_page_language: function(language) {
    const lang = UTF8ToString(language);
    FryPage.language = lang;
    document.documentElement.lang = lang;
    if (Module.fryLanguageChanged) Module.fryLanguageChanged(lang);
  },

  fry_page_languages: function() {
    const list = (navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || 'en']).join(',');
    const n = lengthBytesUTF8(list) + 1;
    const p = _malloc(n);
    stringToUTF8(list, p, n);
    return p;
  },

  fry_page_online: function() {
    return navigator.onLine ? 1 : 0;
  },

  fry_page_keep_awake__deps: ['$FryPage'],
  fry_page_keep_awake: function(on) {
    FryPage.keepAwake = !!on;
    FryPage.wakeLock();
  },

  // A page cannot close its own tab: leaving goes back, once the save is stored, past every
  // page of the game's history to where the player came from. A game that was the first
  // page of its tab stays, and says it may be closed.
  fry_page_leave__deps: ['$FryPage', '$FryStorage'],
  fry_page_leave: function(stayed) {
    const text = UTF8ToString(stayed);
    const leave = () => {
      history.go(-(FryPage.guards() + 1));
      setTimeout(() => {
        if (document.visibilityState === 'visible' && Module.fryNotice) Module.fryNotice(text, 8);
      }, 1000);
    };
    if (FryStorage.flushing) FryStorage.afterFlush = leave;
    else leave();
  },

  fry_page_frame_done: function(frame, ms) {
    if (Module.fryFrameDone) Module.fryFrameDone(frame, ms);
  },

  fry_page_screenshot__deps: ['$FryPage'],
  fry_page_screenshot: function(name) {
    (Module.fryShots = Module.fryShots || {})[UTF8ToString(name)] = FryPage.canvas.toDataURL('image/png');
  },

  fry_page_option: function(name) {
    const value = new URLSearchParams(location.search).get(UTF8ToString(name));
    if (value === null) return 0;
    const n = lengthBytesUTF8(value) + 1;
    const p = _malloc(n);
    stringToUTF8(value, p, n);
    return p;
  },

  fry_page_notice: function(text, seconds) {
    if (Module.fryNotice) Module.fryNotice(UTF8ToString(text), seconds);
  },
});
