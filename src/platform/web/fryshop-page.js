// The browser's side of FryShop's web backends: the canvas the game draws on, the pictures
// and the font, pointer, key and text input, WebAudio, and the saves in IndexedDB. The C++
// backends (WebRenderer, WebInput, WebAudio, WebStorage, ...) call the functions below;
// the page calls back into the game through the functions the web entry exports.
mergeInto(LibraryManager.library, {
  $FryPage__deps: ['$FS', '$IDBFS'],
  $FryPage: {
    canvas: null,
    ctx: null,
    input: null,
    fontFamily: 'FryShop Nanum Gothic',
    images: {},      // content path -> {img, rasters, failed}
    sprites: [],     // sprite id -> content path
    frame: 0,
    sizes: [0, 0, 0, 0],
    dataDir: '',
    flushing: false,
    flushAgain: false,
    storageError: '',
    audio: null,
    clips: {},
    voices: {},
    textFocus: false,
    composing: false,
    language: '',

    // ---- start: storage, font and pictures ready before the first frame
    prepare: function(dataDir, done) {
      FryPage.dataDir = dataDir;
      FryPage.canvas = document.getElementById('game');
      FryPage.ctx = FryPage.canvas.getContext('2d', {alpha: false});
      FryPage.input = document.getElementById('text-entry');
      FryPage.watchSize();
      const storage = new Promise((resolve) => {
        FS.mkdirTree(dataDir);
        FS.mount(IDBFS, {}, dataDir);
        FryPage.readStorage(resolve);
      });
      const font = new FontFace(FryPage.fontFamily, 'url(' + (Module.fryFontUrl || 'NanumGothic.woff2') + ')');
      const fontReady = font.load().then((f) => document.fonts.add(f),
          (e) => console.error('FryShop: the font cannot be loaded: ' + e));
      const pictures = [];
      const walk = (dir) => {
        for (const name of FS.readdir(dir)) {
          if (name === '.' || name === '..') continue;
          const path = dir + '/' + name;
          if (FS.isDir(FS.stat(path).mode)) walk(path);
          else if (/\.(svg|png)$/i.test(name)) pictures.push(FryPage.loadImage(path));
        }
      };
      walk(Module.fryContentDir + '/art');
      Promise.all([storage, fontReady].concat(pictures)).then(() => FryPage.claim(() => {
        FryPage.listen();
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
          FryPage.readStorage(play);
          return hold();
        });
        return null;
      });
    },

    // The files of the game's folder as the browser storage holds them (files gone from
    // the storage go from the folder too).
    readStorage: function(then) {
      FS.syncfs(true, (err) => {
        if (err) {
          FryPage.storageError = String(err);
          console.error('FryShop: the saved game cannot be read from the browser storage: ' + err);
        }
        then();
      });
    },

    loadImage: function(path) {
      const entry = {img: new Image(), rasters: new Map(), wanted: new Map(), tints: new Map(), failed: false};
      FryPage.images[path] = entry;
      const type = /\.svg$/i.test(path) ? 'image/svg+xml' : 'image/png';
      const url = URL.createObjectURL(new Blob([FS.readFile(path)], {type: type}));
      entry.img.src = url;
      return entry.img.decode().then(() => {}, () => {
        entry.failed = true;
        console.error('FryShop: cannot load the picture ' + path);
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

    // ---- drawing
    raster: function(entry, w, h) {
      const c = document.createElement('canvas');
      c.width = w;
      c.height = h;
      c.getContext('2d').drawImage(entry.img, 0, 0, w, h);
      return c;
    },

    // A picture is rasterised by the browser at exactly the size it is drawn once that size
    // has held for three frames (or at its first size); while its size keeps changing (a
    // scale animation) it is drawn scaled from a raster at a quarter-octave step.
    pictureFor: function(entry, w, h) {
      const key = w + 'x' + h;
      const frame = FryPage.frame;
      let r = entry.rasters.get(key);
      if (!r) {
        let want = entry.wanted.get(key);
        if (!want || want.last + 1 < frame) want = {since: frame, last: frame};
        want.last = frame;
        entry.wanted.set(key, want);
        if (entry.wanted.size > 64) entry.wanted.delete(entry.wanted.keys().next().value);
        const first = entry.rasters.size === 0;
        if ((first || want.since + 3 <= frame + 1) && w <= 4096 && h <= 4096) {
          r = {canvas: FryPage.raster(entry, w, h), lastUse: frame};
          entry.rasters.set(key, r);
        } else {
          const ow = entry.img.naturalWidth || w, oh = entry.img.naturalHeight || h;
          const bucket = Math.ceil(4 * Math.log2(Math.max(w / ow, h / oh)) - 1e-4);
          const bkey = 'b' + bucket;
          r = entry.rasters.get(bkey);
          if (!r) {
            const s = Math.min(Math.pow(2, bucket / 4), 4096 / Math.max(ow, oh));
            r = {canvas: FryPage.raster(entry, Math.max(1, Math.ceil(ow * s)), Math.max(1, Math.ceil(oh * s))),
                 lastUse: frame};
            entry.rasters.set(bkey, r);
          }
        }
      }
      r.lastUse = frame;
      return r.canvas;
    },

    // Canvas 2D has no colour modulation: a tinted picture is multiplied by its colour once,
    // its own alpha kept, and reused while the tint holds.
    tinted: function(entry, picture, rgb) {
      const key = picture.width + 'x' + picture.height + ':' + rgb;
      let t = entry.tints.get(key);
      if (!t) {
        const c = document.createElement('canvas');
        c.width = picture.width;
        c.height = picture.height;
        const g = c.getContext('2d');
        g.drawImage(picture, 0, 0);
        g.globalCompositeOperation = 'multiply';
        g.fillStyle = '#' + rgb.toString(16).padStart(6, '0');
        g.fillRect(0, 0, c.width, c.height);
        g.globalCompositeOperation = 'destination-in';
        g.drawImage(picture, 0, 0);
        t = {canvas: c, lastUse: 0};
        entry.tints.set(key, t);
        if (entry.tints.size > 32) {
          let oldest = null;
          entry.tints.forEach((v, k) => { if (!oldest || v.lastUse < entry.tints.get(oldest).lastUse) oldest = k; });
          entry.tints.delete(oldest);
        }
      }
      t.lastUse = FryPage.frame;
      return t.canvas;
    },

    sweep: function() {
      const frame = FryPage.frame;
      for (const path in FryPage.images) {
        const e = FryPage.images[path];
        // (No destructuring in loops here: emscripten 3.1.6's minifier breaks it.)
        e.rasters.forEach((r, k) => { if (r.lastUse + 600 < frame) e.rasters.delete(k); });
        e.tints.forEach((t, k) => { if (t.lastUse + 600 < frame) e.tints.delete(k); });
      }
    },

    colour: function(r, g, b, a) {
      return 'rgba(' + r + ',' + g + ',' + b + ',' + (a / 255) + ')';
    },

    font: function(px) {
      return px + 'px "' + FryPage.fontFamily + '"';
    },

    // The lines of a text wrapped to a width as SDL_ttf wraps: at spaces, and inside a word
    // only when the word alone is wider than the line.
    lines: function(ctx, text, width) {
      const out = [];
      for (const para of text.split('\n')) {
        if (width <= 0) {
          out.push(para);
          continue;
        }
        let line = '';
        for (const word of para.split(' ')) {
          const candidate = line === '' ? word : line + ' ' + word;
          if (ctx.measureText(candidate).width <= width || line === '' && word === '') {
            line = candidate;
            continue;
          }
          if (line !== '') out.push(line);
          line = '';
          let piece = '';
          for (const ch of word) {
            if (piece !== '' && ctx.measureText(piece + ch).width > width) {
              out.push(piece);
              piece = '';
            }
            piece += ch;
          }
          line = piece;
        }
        out.push(line);
      }
      return out;
    },

    metrics: {},
    // Ascent and descent of the font at a pixel size, as whole pixels.
    fontMetrics: function(ctx, px) {
      let m = FryPage.metrics[px];
      if (!m) {
        ctx.font = FryPage.font(px);
        const t = ctx.measureText('Hg');
        const ascent = Math.ceil(t.fontBoundingBoxAscent), descent = Math.ceil(t.fontBoundingBoxDescent);
        m = FryPage.metrics[px] = {ascent: ascent, height: ascent + descent, skip: Math.round(px * 1.16)};
        if (m.skip < m.height) m.skip = m.height;
      }
      return m;
    },

    // ---- input
    listen: function() {
      const c = FryPage.canvas;
      let pointer = null;
      const at = (e) => {
        const r = c.getBoundingClientRect();
        return [e.clientX - r.left, e.clientY - r.top];
      };
      // Every pointer event reaches the game the same way: its kind (WebInput::PagePointer)
      // and where it is in the canvas's CSS pixels.
      const kinds = {pointerdown: 0, pointerup: 1, pointermove: 2, pointercancel: 3};
      const sendPointer = (e) => {
        const p = at(e);
        Module._fry_web_pointer(kinds[e.type], p[0], p[1]);
      };
      // Browsers let a page sound from inside the event of a touch's end, a mouse button
      // or a key (a touch's start does not count), so every one of them tries.
      const firstTouch = () => FryPage.unlockAudio();
      c.addEventListener('pointerdown', (e) => {
        firstTouch();
        if (pointer !== null || !e.isPrimary || (e.pointerType === 'mouse' && e.button !== 0)) return;
        pointer = e.pointerId;
        c.setPointerCapture(e.pointerId);
        // Korean keyboards keep the last syllable composing until the next key: a touch (on
        // the button that confirms the name, say) commits it to the field before the touch
        // reaches the game, which lets the field go as the touch lands.
        if (FryPage.composing) FryPage.input.blur();
        sendPointer(e);
        e.preventDefault();
      });
      c.addEventListener('pointermove', (e) => {
        if (pointer !== null && e.pointerId !== pointer) return;
        if (pointer === null && e.pointerType !== 'mouse') return;
        sendPointer(e);
      });
      // A finger lifted over one of the game's text fields focuses the hidden field inside
      // this very event: phones show their keyboard only for a focus taken there. The game
      // focuses its own field in its next frame and then agrees (or lets the focus go).
      const where = _malloc(20);
      const release = (e) => {
        if (e.pointerId !== pointer) return;
        pointer = null;
        firstTouch();
        const p = at(e);
        if (e.type === 'pointerup' && Module._fry_web_field_at(p[0], p[1], where)) {
          const b = where >> 2;
          FryPage.focusField(HEAPF32[b], HEAPF32[b + 1], HEAPF32[b + 2], HEAPF32[b + 3], HEAPF32[b + 4] !== 0);
        }
        sendPointer(e);
      };
      c.addEventListener('pointerup', release);
      c.addEventListener('pointercancel', release);
      c.addEventListener('contextmenu', (e) => e.preventDefault());

      const keys = {Escape: 1, Backspace: 2, Enter: 3, Delete: 4, ArrowLeft: 5, ArrowRight: 6, Home: 7, End: 8,
                    Shift: 9};
      const key = (e, down) => {
        firstTouch();
        const code = keys[e.key];
        if (!code || e.isComposing || e.keyCode === 229) return;
        Module._fry_web_key(code, down ? 1 : 0, e.repeat ? 1 : 0);
        // Shift is only held beside other keys: the page keeps its own use of it.
        if (code !== 9 && (code !== 1 || FryPage.textFocus)) e.preventDefault();
      };
      window.addEventListener('keydown', (e) => key(e, true));
      window.addEventListener('keyup', (e) => key(e, false));

      // Typed text and the input method's composition reach the game through the hidden
      // field, so that a phone's own keyboard and Korean input work; the field itself
      // stays empty.
      const input = FryPage.input;
      const send = (fn, text) => {
        const n = lengthBytesUTF8(text) + 1;
        const p = _malloc(n);
        stringToUTF8(text, p, n);
        fn(p);
        _free(p);
      };
      input.addEventListener('compositionstart', () => { FryPage.composing = true; });
      input.addEventListener('compositionupdate', (e) => send(Module._fry_web_editing, e.data || ''));
      input.addEventListener('compositionend', (e) => {
        FryPage.composing = false;
        send(Module._fry_web_editing, '');
        if (e.data) send(Module._fry_web_text, e.data);
        input.value = '';
      });
      input.addEventListener('beforeinput', (e) => {
        if (e.isComposing || FryPage.composing) return;
        if (e.inputType === 'insertText' || e.inputType === 'insertFromPaste' || e.inputType === 'insertReplacementText') {
          const text = e.data || (e.dataTransfer ? e.dataTransfer.getData('text/plain') : '');
          if (text) send(Module._fry_web_text, text.replace(/[\r\n]+/g, ' '));
          e.preventDefault();
        } else if (e.inputType === 'deleteContentBackward') {
          Module._fry_web_key(2, 1, 0);
          Module._fry_web_key(2, 0, 0);
          e.preventDefault();
        } else if (e.inputType === 'insertLineBreak' || e.inputType === 'insertParagraph') {
          Module._fry_web_key(3, 1, 0);
          Module._fry_web_key(3, 0, 0);
          e.preventDefault();
        }
      });
      input.addEventListener('input', () => { if (!FryPage.composing) input.value = ''; });

      // The phone's back gesture: one page of history stands in front of the game, and
      // going back to it is the back key (Escape). Each load of the page (a reload, an
      // imported save) stands one more in front, so each counts how many stand below it.
      const guard = () => history.pushState({fryshop: FryPage.guards() + 1}, '');
      guard();
      window.addEventListener('popstate', () => {
        Module._fry_web_key(1, 1, 0);
        Module._fry_web_key(1, 0, 0);
        guard();
      });

      const visibility = () => {
        Module._fry_web_visibility(document.visibilityState === 'hidden' ? 1 : 0);
        FryPage.wakeLock();
      };
      document.addEventListener('visibilitychange', visibility);
      window.addEventListener('pagehide', () => Module._fry_web_visibility(1));
    },

    // The hidden field over the game's field (CSS pixels), so that the input method's
    // candidates appear beside it, and focused (the field keeps what is composing); a
    // field of digits asks the phone for its number pad.
    focusField: function(x, y, w, h, digits) {
      const input = FryPage.input;
      input.inputMode = digits ? 'numeric' : 'text';
      input.style.left = x + 'px';
      input.style.top = y + 'px';
      input.style.width = Math.max(1, w) + 'px';
      input.style.height = Math.max(1, h) + 'px';
      if (document.activeElement !== input) {
        input.value = '';
        input.focus({preventScroll: true});
      }
      FryPage.textFocus = true;
    },

    // How many pages of history the game's loads have stood in front of its own first one.
    guards: function() {
      const s = history.state;
      return s && Number.isInteger(s.fryshop) && s.fryshop > 0 ? s.fryshop : 0;
    },

    // ---- storage
    // Copies the changed files to IndexedDB in one transaction (all or nothing); a flush
    // asked for while one runs follows it.
    flush: function() {
      if (FryPage.flushing) {
        FryPage.flushAgain = true;
        return;
      }
      FryPage.flushing = true;
      FS.syncfs(false, (err) => {
        FryPage.flushing = false;
        if (err) {
          FryPage.storageError = String(err);
          console.error('FryShop: the game could not be stored in the browser: ' + err);
        } else {
          FryPage.storageError = '';
        }
        if (FryPage.flushAgain) {
          FryPage.flushAgain = false;
          FryPage.flush();
        } else if (FryPage.afterFlush) {
          const then = FryPage.afterFlush;
          FryPage.afterFlush = null;
          then();
        }
      });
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

    // ---- audio
    unlockAudio: function() {
      const a = FryPage.audio;
      if (a && a.state !== 'running' && !FryPage.hidden) a.resume();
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
  fry_page_leave__deps: ['$FryPage'],
  fry_page_leave: function(stayed) {
    const text = UTF8ToString(stayed);
    const leave = () => {
      history.go(-(FryPage.guards() + 1));
      setTimeout(() => {
        if (document.visibilityState === 'visible' && Module.fryNotice) Module.fryNotice(text, 8);
      }, 1000);
    };
    if (FryPage.flushing) FryPage.afterFlush = leave;
    else leave();
  },

  fry_page_frame_done: function(frame, ms) {
    if (Module.fryFrameDone) Module.fryFrameDone(frame, ms);
  },

  fry_canvas_begin__deps: ['$FryPage'],
  fry_canvas_begin: function(x, y, w, h) {
    const ctx = FryPage.ctx;
    FryPage.frame++;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, FryPage.canvas.width, FryPage.canvas.height);
    ctx.save();
    ctx.beginPath();
    ctx.rect(Math.round(x), Math.round(y), Math.round(w), Math.round(h));
    ctx.clip();
  },

  fry_canvas_register__deps: ['$FryPage'],
  fry_canvas_register: function(id, path) {
    FryPage.sprites[id] = UTF8ToString(path);
  },

  // Returns 0 when the sprite has no picture to draw (the caller draws a plain box).
  fry_canvas_sprite__deps: ['$FryPage'],
  fry_canvas_sprite: function(id, x, y, w, h, rgb, alpha, flip) {
    const entry = FryPage.images[FryPage.sprites[id]];
    if (!entry || entry.failed) return 0;
    const pw = Math.round(w), ph = Math.round(h);
    if (pw < 1 || ph < 1) return 1;
    let picture = FryPage.pictureFor(entry, pw, ph);
    if (rgb !== 0xffffff) picture = FryPage.tinted(entry, picture, rgb);
    const ctx = FryPage.ctx;
    ctx.globalAlpha = alpha;
    const exact = picture.width === pw && picture.height === ph;
    const dx = exact ? Math.round(x) : x, dy = exact ? Math.round(y) : y;
    const dw = exact ? pw : w, dh = exact ? ph : h;
    if (flip) {
      ctx.setTransform(-1, 0, 0, 1, dx + dw, dy);
      ctx.drawImage(picture, 0, 0, dw, dh);
      ctx.setTransform(1, 0, 0, 1, 0, 0);
    } else {
      ctx.drawImage(picture, dx, dy, dw, dh);
    }
    return 1;
  },

  fry_canvas_box__deps: ['$FryPage'],
  fry_canvas_box: function(x, y, w, h, r, g, b, a) {
    const ctx = FryPage.ctx;
    ctx.globalAlpha = 1;
    ctx.fillStyle = FryPage.colour(r, g, b, a);
    ctx.fillRect(x, y, w, h);
  },

  // A text in its box (device pixels), laid out as the desktop lays it out: the lines as
  // one block, aligned in the block by the anchor's column, the block placed in the box by
  // the anchor's column and row, on whole pixels.
  fry_canvas_text__deps: ['$FryPage'],
  fry_canvas_text: function(text, px, r, g, b, a, x, y, w, h, column, row, wrap) {
    const ctx = FryPage.ctx;
    const str = UTF8ToString(text);
    const m = FryPage.fontMetrics(ctx, px);
    ctx.font = FryPage.font(px);
    const lines = FryPage.lines(ctx, str, wrap ? Math.max(1, Math.floor(w)) : 0);
    const widths = lines.map((l) => ctx.measureText(l).width);
    const blockW = Math.ceil(Math.max.apply(null, widths));
    const blockH = m.height + (lines.length - 1) * m.skip;
    const left = Math.round(x + (w - blockW) * 0.5 * column);
    const top = Math.round(y + (h - blockH) * 0.5 * row);
    ctx.globalAlpha = 1;
    ctx.fillStyle = FryPage.colour(r, g, b, a);
    ctx.textBaseline = 'alphabetic';
    for (let i = 0; i < lines.length; i++) {
      const lx = left + (blockW - widths[i]) * 0.5 * column;
      ctx.fillText(lines[i], Math.round(lx), top + m.ascent + i * m.skip);
    }
  },

  fry_canvas_end__deps: ['$FryPage'],
  fry_canvas_end: function() {
    FryPage.ctx.restore();
    if (FryPage.frame % 30 === 0) FryPage.sweep();
  },

  // Width of the widest line and the height of the lines, in pixels at that font size.
  fry_text_measure__deps: ['$FryPage'],
  fry_text_measure: function(text, px, out) {
    const ctx = FryPage.ctx;
    const m = FryPage.fontMetrics(ctx, px);
    ctx.font = FryPage.font(px);
    const lines = UTF8ToString(text).split('\n');
    let widest = 0;
    for (const l of lines) widest = Math.max(widest, Math.round(ctx.measureText(l).width));
    HEAPF32[out >> 2] = widest;
    HEAPF32[(out >> 2) + 1] = m.height + (lines.length - 1) * m.skip;
  },

  fry_text_focus__deps: ['$FryPage'],
  fry_text_focus: function(on, digits, x, y, w, h) {
    const input = FryPage.input;
    if (on) {
      FryPage.focusField(x, y, w, h, !!digits);
    } else {
      FryPage.textFocus = false;
      input.blur();
      input.value = '';
      FryPage.composing = false;
    }
  },

  fry_text_focused__deps: ['$FryPage'],
  fry_text_focused: function() {
    return document.activeElement === FryPage.input ? 1 : 0;
  },

  fry_storage_flush__deps: ['$FryPage'],
  fry_storage_flush: function() {
    FryPage.flush();
  },

  fry_storage_error__deps: ['$FryPage'],
  fry_storage_error: function() {
    return FryPage.storageError ? 1 : 0;
  },

  fry_storage_then_reload__deps: ['$FryPage'],
  fry_storage_then_reload: function() {
    FryPage.afterFlush = () => location.reload();
    FryPage.flush();
  },

  fry_storage_offer__deps: ['$FryPage'],
  fry_storage_offer: function(path, name) {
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

  // ---- audio: the game's synthesized clips on WebAudio. The context is made at once (it
  // starts suspended) and resumed by the first touch or key, as browsers require.
  fry_audio_open__deps: ['$FryPage'],
  fry_audio_open: function() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    try {
      FryPage.audio = new Context();
    } catch (e) {
      return 0;
    }
    return FryPage.audio.sampleRate;
  },

  fry_audio_running__deps: ['$FryPage'],
  fry_audio_running: function() {
    return FryPage.audio && FryPage.audio.state === 'running' ? 1 : 0;
  },

  fry_audio_clip__deps: ['$FryPage'],
  fry_audio_clip: function(name, samples, count, rate) {
    const a = FryPage.audio;
    const buffer = a.createBuffer(1, Math.max(1, count), rate);
    const data = buffer.getChannelData(0);
    const base = samples >> 1;
    for (let i = 0; i < count; i++) data[i] = HEAP16[base + i] / 32768;
    FryPage.clips[UTF8ToString(name)] = buffer;
  },

  fry_audio_play__deps: ['$FryPage'],
  fry_audio_play: function(source, name, loop, volume, offset) {
    const a = FryPage.audio;
    const buffer = FryPage.clips[UTF8ToString(name)];
    const old = FryPage.voices[source];
    if (old) {
      try { old.node.stop(); } catch (e) {}
      delete FryPage.voices[source];
    }
    if (!a || !buffer) return;
    const node = a.createBufferSource();
    node.buffer = buffer;
    node.loop = !!loop;
    const gain = a.createGain();
    gain.gain.value = volume;
    node.connect(gain).connect(a.destination);
    node.start(0, loop ? offset % buffer.duration : Math.min(offset, buffer.duration));
    FryPage.voices[source] = {node: node, gain: gain};
  },

  fry_audio_stop__deps: ['$FryPage'],
  fry_audio_stop: function(source) {
    const v = FryPage.voices[source];
    if (v) {
      try { v.node.stop(); } catch (e) {}
      delete FryPage.voices[source];
    }
  },

  fry_audio_volume__deps: ['$FryPage'],
  fry_audio_volume: function(source, volume) {
    const v = FryPage.voices[source];
    if (v) v.gain.gain.value = volume;
  },

  fry_audio_mute__deps: ['$FryPage'],
  fry_audio_mute: function(muted) {
    FryPage.hidden = !!muted;
    const a = FryPage.audio;
    if (!a) return;
    if (muted) a.suspend();
    else if (navigator.userActivation ? navigator.userActivation.hasBeenActive : true) a.resume();
  },
});
