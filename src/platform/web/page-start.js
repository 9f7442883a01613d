// The page's start and what the rest of the page's script shares: the canvas the game draws
// on, its sizes, the browser storage, font and pictures made ready before the game's first
// frame, the one-tab lock, the page's address options, notices and history. The C++
// backends (WebRenderer, WebInput, WebAudio, WebStorage, ...) call the functions of these
// files (page-*.js); the page calls back into the game through the functions the web entry
// exports.
mergeInto(LibraryManager.library, {
  $FryPage__deps: ['$FS', '$IDBFS', '$FryStorage', '$FryPictures', '$FryDrawing', '$FryInput'],
  $FryPage: {
    canvas: null, // the page's canvas
    ctx: null,
    backCtx: null, // the layer, off the page (see page-drawing.js)
    holding: false, // the game waits for a picture to be taken whole
    decodingAhead: false,
    frame: 0,
    sizes: [0, 0, 0, 0], // the safe area: device pixels, then CSS pixels
    inset: [0, 0], // its corner in the canvas, CSS pixels
    client: [0, 0], // the canvas on the page, CSS pixels
    turned: false, // a phone held sideways: the game waits (page-shell.js says so)
    dataDir: '',
    language: '',

    // ---- start: the storage read and the font loaded before the first frame; the
    // pictures are decoded as the frames want them.
    prepare: function (dataDir, done) {
      FryPage.dataDir = dataDir;
      FryPage.canvas = document.getElementById('game');
      FryPage.ctx = FryPage.canvas.getContext('2d', {alpha: false});
      FryPage.backCtx = document.createElement('canvas').getContext('2d', {alpha: false});
      FryInput.field = document.getElementById('text-entry');
      FryPage.watchSize();
      Module.fryInset = FryPage.inset;
      const storage = new Promise((resolve) => {
        try {
          FS.mkdirTree(dataDir);
          FS.mount(IDBFS, {}, dataDir);
          FryStorage.watch(dataDir);
          FryStorage.start();
        } catch (e) {
          FryStorage.error = String(e);
        }
        FryStorage.read(resolve);
      });
      const fontReady = Promise.resolve(Module.fryFontReady).then(
        () => {},
        (e) => console.error('FryShop: the font cannot be loaded: ' + e),
      );
      FryPictures.list(Module.fryContentDir + '/art');
      Promise.all([storage, fontReady]).then(() => {
        if (Module.fryStarting) Module.fryStarting(0.5);
        FryPage.claim(() => {
          FryInput.listen();
          done();
        });
      });
    },

    // One page at a time plays: every page of the game keeps its files in the same browser
    // storage, and the one that saved last would overwrite the other's. The page that has
    // the lock holds it as long as it lives; another says so and waits for it, then reads
    // the storage again as the first page left it before it plays.
    lockName: 'fryshop-game',
    claim: function (play) {
      let playing = false;
      const once = () => {
        if (!playing) {
          playing = true;
          play();
        }
      };
      if (!navigator.locks) {
        console.warn('FryShop: this browser cannot tell whether the game is open in another tab');
        once();
        return;
      }
      const hold = () => new Promise(() => {});
      // A browser that keeps no site data refuses the lock too: the game plays all the same
      // (it keeps nothing either way).
      const refused = (e) => {
        console.warn('FryShop: the browser refused the one-tab lock: ' + e);
        once();
      };
      try {
        navigator.locks
          .request(FryPage.lockName, {ifAvailable: true}, (lock) => {
            if (lock) {
              once();
              return hold();
            }
            Module._fry_web_elsewhere();
            navigator.locks
              .request(FryPage.lockName, () => {
                FryStorage.read(once);
                return hold();
              })
              .catch(refused);
            return null;
          })
          .catch(refused);
      } catch (e) {
        refused(e);
      }
    },

    // The canvas fills the page; its pixels are the device's, so drawing is sharp at any
    // pixel ratio.
    watchSize: function () {
      const fit = () => {
        const c = FryPage.canvas;
        const ratio = window.devicePixelRatio || 1;
        // A keyboard that makes the page shorter while the game takes text leaves the game
        // its height (FryInput.keepInView moves it up instead).
        if (FryInput.textFocus && c.clientWidth === FryPage.client[0] && c.clientHeight < FryPage.client[1]) {
          c.style.height = FryPage.client[1] + 'px';
        }
        const w = c.clientWidth,
          h = c.clientHeight;
        FryPage.client = [w, h];
        const pw = Math.max(1, Math.round(w * ratio)),
          ph = Math.max(1, Math.round(h * ratio));
        if (c.width !== pw || c.height !== ph) {
          c.width = pw;
          c.height = ph;
        }
        // The game fits the page's safe area (clear of a phone's notch and rounded corners);
        // what lies around it is drawn too (page-drawing.js).
        const style = getComputedStyle(document.documentElement);
        const inset = ['top', 'right', 'bottom', 'left'].map(
          (side) => parseFloat(style.getPropertyValue('--safe-' + side)) || 0,
        );
        const sw = Math.max(1, w - inset[1] - inset[3]),
          sh = Math.max(1, h - inset[0] - inset[2]);
        FryPage.inset[0] = inset[3];
        FryPage.inset[1] = inset[0];
        FryDrawing.origin = [Math.round(inset[3] * ratio), Math.round(inset[0] * ratio)];
        FryPage.sizes = [Math.max(1, Math.round(sw * ratio)), Math.max(1, Math.round(sh * ratio)), sw, sh];
        FryInput.keepInView();
      };
      fit();
      window.addEventListener('resize', fit);
      if (window.visualViewport) window.visualViewport.addEventListener('resize', fit);
      FryPage.fitCanvas = fit;
    },

    // How many pages of history the game's loads have stood in front of its own first one.
    guards: function () {
      const s = history.state;
      return s && Number.isInteger(s.fryshop) && s.fryshop > 0 ? s.fryshop : 0;
    },

    // The screen stays on while the game wants it and the page is shown; the browser lets
    // the lock go whenever the page is hidden, so it is asked for again on return.
    wakeLock: function () {
      if (!navigator.wakeLock) return;
      if (FryPage.keepAwake && !FryPage.lock && document.visibilityState === 'visible') {
        navigator.wakeLock.request('screen').then(
          (l) => {
            FryPage.lock = l;
            l.addEventListener('release', () => {
              FryPage.lock = null;
            });
            if (!FryPage.keepAwake) l.release();
          },
          () => {},
        );
      } else if (!FryPage.keepAwake && FryPage.lock) {
        FryPage.lock.release();
      }
    },
  },

  fry_page_prepare__deps: ['$FryPage'],
  fry_page_prepare: function (dataDir) {
    FryPage.prepare(UTF8ToString(dataDir), () => Module._fry_web_start());
  },

  fry_page_sizes__deps: ['$FryPage'],
  fry_page_sizes: function (out) {
    const s = FryPage.sizes;
    for (let i = 0; i < 4; i++) HEAPF32[(out >> 2) + i] = s[i];
  },

  fry_page_language__deps: ['$FryPage', '$FryDrawing'],
  fry_page_language: function (language, font) {
    const lang = UTF8ToString(language);
    FryPage.language = lang;
    FryDrawing.lead(UTF8ToString(font));
    document.documentElement.lang = lang;
    if (Module.fryLanguageChanged) Module.fryLanguageChanged(lang);
  },

  fry_page_languages: function () {
    const list = (
      navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || 'en']
    ).join(',');
    const n = lengthBytesUTF8(list) + 1;
    const p = _malloc(n);
    stringToUTF8(list, p, n);
    return p;
  },

  fry_page_online: function () {
    return navigator.onLine ? 1 : 0;
  },

  fry_page_keep_awake__deps: ['$FryPage'],
  fry_page_keep_awake: function (on) {
    FryPage.keepAwake = !!on;
    FryPage.wakeLock();
  },

  // A page cannot close its own tab: leaving goes back, once the save is stored, past every
  // page of the game's history to where the player came from. A game that was the first
  // page of its tab stays, and says it may be closed.
  fry_page_leave__deps: ['$FryPage', '$FryStorage'],
  fry_page_leave: function (stayed) {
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

  // Once a frame has drawn every picture it wanted, the pictures it has not wanted yet are
  // decoded in idle time.
  fry_page_frame_done__deps: ['$FryPage', '$FryDrawing', '$FryPictures'],
  fry_page_frame_done: function (frame, ms) {
    if (FryDrawing.whole && !FryPage.decodingAhead) {
      FryPage.decodingAhead = true;
      FryPictures.decodeAhead();
    }
    if (Module.fryFrameDone) Module.fryFrameDone(frame, ms, FryDrawing.whole);
  },

  // A picture of the frame is taken whole: the game waits while the frame's last pictures
  // are decoded, and the frame is drawn again with them.
  fry_page_screenshot__deps: ['$FryPage', '$FryDrawing'],
  fry_page_screenshot: function (name) {
    const shot = UTF8ToString(name);
    const take = () => {
      (Module.fryShots = Module.fryShots || {})[shot] = FryDrawing.picture().toDataURL('image/png');
    };
    if (FryDrawing.whole) {
      take();
      return;
    }
    FryPage.holding = true;
    const again = () => {
      FryDrawing.redraw();
      if (!FryDrawing.whole) {
        requestAnimationFrame(again);
        return;
      }
      take();
      FryPage.holding = false;
    };
    requestAnimationFrame(again);
  },

  fry_page_holding__deps: ['$FryPage'],
  fry_page_holding: function () {
    return FryPage.holding ? 1 : 0;
  },

  fry_page_option: function (name) {
    const value = new URLSearchParams(location.search).get(UTF8ToString(name));
    if (value === null) return 0;
    const n = lengthBytesUTF8(value) + 1;
    const p = _malloc(n);
    stringToUTF8(value, p, n);
    return p;
  },

  // The options that drive the game (an input script, the seed, remote logging) are a
  // developer's and the tests', so a link to the page cannot play a player's stored game:
  // they are kept in the page's own storage, never read from its address.
  fry_page_developer_option: function (name) {
    let stored;
    try {
      stored = localStorage.getItem('fryshop-developer');
    } catch (e) {
      stored = null;
    }
    if (stored === null) return 0;
    const value = new URLSearchParams(stored).get(UTF8ToString(name));
    if (value === null) return 0;
    const n = lengthBytesUTF8(value) + 1;
    const p = _malloc(n);
    stringToUTF8(value, p, n);
    return p;
  },

  fry_page_notice: function (text, seconds) {
    if (Module.fryNotice) Module.fryNotice(UTF8ToString(text), seconds);
  },
});
