// The page around the game: the loading screen and its progress, the loading of the game's
// files (each named by the build's hash, listed in the page), its notices, the settings the
// game's script reads (Module), and the service worker that keeps the build for offline
// play.
'use strict';
(function () {
  const words = window.FryWords;
  const build = JSON.parse(document.getElementById('fryshop-build').textContent);
  const file = (name) => build.files[name].url;
  // Until the game says which (it may remember the player's choice), the page's address or
  // the browser's language.
  const asked = new URLSearchParams(location.search).get('lang');
  // The browser's first language, as the game picks it: the language offered to players whose
  // locale tag starts it, the longest tag first; English when none does.
  const fromBrowser = () => {
    const tag = ((navigator.languages && navigator.languages[0]) || navigator.language || 'en').toLowerCase();
    let best = 'en',
      length = 0;
    for (const l of window.FryLanguages) {
      for (const t of l.locales) {
        if (tag.startsWith(t) && (tag.length === t.length || '-_.@'.includes(tag[t.length])) && t.length > length) {
          best = l.code;
          length = t.length;
        }
      }
    }
    return best;
  };
  let language = words[asked] ? asked : fromBrowser();
  const notice = document.getElementById('notice');
  const loading = document.getElementById('loading');
  const turn = document.getElementById('turn');
  const label = () => {
    document.documentElement.lang = language;
    document.getElementById('turn-words').textContent = words[language].turnPhone;
    document.getElementById('loading-words').textContent = words[language].loading;
    // (The English logo for a language that has none of its own.)
    const logo = build.files[`title-logo-${language}.svg`] ? `title-logo-${language}.svg` : 'title-logo-en.svg';
    document.getElementById('loading-logo').src = file(logo);
  };
  label();

  // A notice for some seconds, or (0) until it is replaced.
  let noticeTimer = 0;
  const show = (text, seconds) => {
    notice.textContent = text;
    notice.hidden = false;
    clearTimeout(noticeTimer);
    noticeTimer = seconds
      ? setTimeout(() => {
          notice.hidden = true;
          noticeTimer = 0;
        }, seconds * 1000)
      : 0;
  };
  const fail = (what) => {
    loading.hidden = true;
    show(what, 0);
  };

  // The bar shows the bytes of the game's files as they arrive (the most of the wait), then
  // the game's own start.
  const bar = document.getElementById('loading-bar');
  const fill = document.getElementById('loading-fill');
  const progress = (fraction) => {
    const percent = Math.max(0, Math.min(100, Math.round(fraction * 100)));
    fill.style.width = percent + '%';
    bar.setAttribute('aria-valuenow', String(percent));
  };
  // The fonts the languages name beside the game's (font-<font>.woff2), each its own family.
  const languageFonts = Object.keys(build.files).filter((name) => /^font-.+\.woff2$/.test(name));
  const downloads = ['fryshop.data', 'fryshop.wasm', 'FryShopGothic.woff2', 'NotoSans.woff2', ...languageFonts];
  const total = downloads.reduce((sum, name) => sum + build.files[name].size, 0);
  let received = 0;
  const arrived = (bytes) => {
    received += bytes;
    progress(0.9 * Math.min(1, received / total));
  };
  // A file's bytes, counted as they come.
  const fetchCounted = (name) =>
    fetch(file(name)).then((response) => {
      if (!response.ok) throw new Error(`${file(name)}: ${response.status} ${response.statusText}`);
      const reader = response.body.getReader();
      return new Response(
        new ReadableStream({
          pull: (controller) =>
            reader.read().then((r) => {
              if (r.done) {
                controller.close();
              } else {
                arrived(r.value.byteLength);
                controller.enqueue(r.value);
              }
            }),
        }),
        {headers: {'Content-Type': response.headers.get('Content-Type') || 'application/octet-stream'}},
      );
    });

  // A phone held sideways (a touch screen too short for the game) shows how to hold it, and
  // the game waits; a tablet or a desk's window plays sideways, the game in the middle.
  const sideways = window.matchMedia('(orientation: landscape) and (pointer: coarse) and (max-height: 540px)');
  const turned = () => {
    turn.hidden = !sideways.matches;
    if (Module.fryTurned) Module.fryTurned(sideways.matches);
  };
  sideways.addEventListener('change', turned);

  if (typeof WebAssembly !== 'object' || !window.fetch || !window.ReadableStream) {
    fail(words[language].noWebAssembly);
    return;
  }

  let started = false;
  let code = null; // the game's code, compiled as it arrives
  window.Module = {
    fryContentDir: '/content',
    fryFontReady: null, // the font's loading, once it has begun
    fryFonts: [], // the languages' own fonts the page has (FryDrawing.lead)
    fryBuild: build.id,
    fryNotice: (text, seconds) => show(text, seconds),
    frySideways: () => sideways.matches,
    fryLanguageChanged: (lang) => {
      if (words[lang]) {
        language = lang;
        label();
      }
    },
    // The game's start: 0..1 past the downloads.
    fryStarting: (fraction) => progress(0.9 + 0.1 * fraction),
    // The work of each frame in milliseconds, the last few thousand (for benchmarks).
    fryFrameTimes: [],
    // `whole`: every picture of the frame was drawn; the loading screen stays until one is.
    fryFrameDone: (frame, ms, whole) => {
      const times = Module.fryFrameTimes;
      times.push(ms);
      if (times.length > 5000) times.splice(0, times.length - 5000);
      if (!started && whole) {
        started = true;
        progress(1);
        loading.hidden = true;
        window.fryFirstFrameAt = performance.now();
        window.dispatchEvent(new Event('fryshop-started'));
      }
    },
    fryState: () => JSON.parse(Module.UTF8ToString(Module._fry_web_state())),
    fryWhere: (name) => {
      const n = Module.lengthBytesUTF8(name) + 1;
      const p = Module._malloc(n);
      Module.stringToUTF8(name, p, n);
      const where = JSON.parse(Module.UTF8ToString(Module._fry_web_where(p)));
      Module._free(p);
      // From the game's safe area to the page.
      if (where && !where.error) {
        where.x += Module.fryInset[0];
        where.y += Module.fryInset[1];
      }
      return where;
    },
    locateFile: (name) => (build.files[name] ? file(name) : name),
    getPreloadedPackage: () => Module.fryData,
    instantiateWasm: (imports, receive) => {
      code
        .then((module) => WebAssembly.instantiate(module, imports))
        .then(
          (instance) => receive(instance),
          (e) => fail(words[language].notLoaded + '\n' + e),
        );
      return {};
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (what) => fail(words[language].stopped + ' ' + what),
  };

  turned();

  // The game's files: the content, the code and the font at once, the game's script once
  // its content has arrived (it reads it as it starts).
  const load = () => {
    // The game's font, the fallback for the letters it lacks and the languages' own fonts
    // (FryDrawing.font names them).
    const face = (name, family) =>
      fetchCounted(name)
        .then((r) => r.arrayBuffer())
        .then((bytes) => {
          const f = new FontFace(family, bytes);
          document.fonts.add(f);
          return f.load();
        });
    Module.fryFontReady = Promise.all([
      face('FryShopGothic.woff2', 'FryShop Gothic'),
      face('NotoSans.woff2', 'FryShop Sans'),
      ...languageFonts.map((name) => face(name, name.slice(5, -6))),
    ]);
    Module.fryFonts = languageFonts.map((name) => name.slice(5, -6));
    const data = fetchCounted('fryshop.data').then((r) => r.arrayBuffer());
    code = fetchCounted('fryshop.wasm').then((r) =>
      WebAssembly.compileStreaming
        ? WebAssembly.compileStreaming(r)
        : r.arrayBuffer().then((bytes) => WebAssembly.compile(bytes)),
    );
    data
      .then((bytes) => {
        Module.fryData = bytes;
        const script = document.createElement('script');
        script.src = file('fryshop.js');
        script.onerror = () => fail(words[language].notLoaded + '\n' + file('fryshop.js'));
        document.body.appendChild(script);
      })
      .catch((e) => fail(words[language].notLoaded + '\n' + e));
    code.catch((e) => fail(words[language].notLoaded + '\n' + e));
  };

  // A build that installed itself since the last visit takes over now, before this page
  // loads anything of the old one: the page then loads again, from the new build.
  const takeOver = () => {
    const sw = navigator.serviceWorker;
    if (!sw || !sw.controller) return Promise.resolve(false);
    return sw
      .getRegistration()
      .then((registration) => {
        if (!registration || !registration.waiting) return false;
        return new Promise((resolve) => {
          sw.addEventListener('controllerchange', () => {
            location.reload();
            resolve(true);
          });
          registration.waiting.postMessage('take-over');
          // A worker that never takes over leaves this build playing (the page still loads
          // again if it takes over later).
          setTimeout(() => resolve(false), 10000);
        });
      })
      .catch(() => false);
  };
  takeOver().then((reloading) => {
    if (!reloading) load();
  });

  // The last build the browser played here, and whether the player heard of this one.
  const remembered = (key, value) => {
    try {
      const before = localStorage.getItem(key);
      if (value !== undefined) localStorage.setItem(key, value);
      return before;
    } catch (e) {
      return null; // a browser that keeps no site data
    }
  };
  window.addEventListener('fryshop-started', () => {
    const before = remembered('fryshop-build', build.id);
    if (before && before !== build.id) show(words[language].updated, 6);
    if (navigator.serviceWorker) {
      navigator.serviceWorker.register('service-worker.js').catch((e) => {
        console.warn('FryShop: the game cannot be kept for offline play: ' + e);
      });
    }
  });
})();
