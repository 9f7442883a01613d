// The page around the game: its notices, the save's buttons, the settings the game's
// script reads (Module), and the game's script loaded last.
'use strict';
(function () {
  const words = window.FryWords;
  // Until the game says which (it may remember the player's choice), the page's address or
  // the browser's language.
  const asked = new URLSearchParams(location.search).get('lang');
  let language = words[asked] ? asked : (navigator.language || 'en').toLowerCase().startsWith('ko') ? 'ko' : 'en';
  const notice = document.getElementById('notice');
  const controls = document.getElementById('save-controls');
  const exportButton = document.getElementById('export-save');
  const importButton = document.getElementById('import-save');
  const importFile = document.getElementById('import-file');
  const label = () => {
    exportButton.textContent = words[language].exportSave;
    importButton.textContent = words[language].importSave;
  };
  label();
  // A notice for some seconds, or (0) until the game's first frame.
  let noticeTimer = 0;
  const show = (text, seconds) => {
    notice.textContent = text;
    notice.hidden = false;
    clearTimeout(noticeTimer);
    noticeTimer = seconds ? setTimeout(() => { notice.hidden = true; noticeTimer = 0; }, seconds * 1000) : 0;
  };
  show(words[language].loading, 0);

  // The save buttons sit in the widest bar beside the game's 9:16 screen, or in the page's
  // lower corner when the screen fills the page.
  const place = () => {
    const w = window.innerWidth, h = window.innerHeight;
    const scale = Math.min(w / 1080, h / 1920);
    const gameW = 1080 * scale, gameH = 1920 * scale;
    const bar = (h - gameH) / 2, side = (w - gameW) / 2;
    const s = controls.style;
    s.left = s.right = s.top = s.bottom = s.width = s.height = s.opacity = '';
    s.flexDirection = 'row';
    s.setProperty('--widest', 'none');
    if (bar >= 36) {
      s.left = '0'; s.right = '0'; s.bottom = '0'; s.height = bar + 'px';
    } else if (side >= 64) {
      // A narrow bar (a tablet) takes the buttons' words on two lines rather than the
      // buttons covering the game.
      s.top = '0'; s.bottom = '0'; s.right = '0'; s.width = side + 'px'; s.flexDirection = 'column';
      s.setProperty('--widest', (side - 8) + 'px');
    } else {
      s.right = '4px'; s.bottom = '4px'; s.opacity = '0.6';
    }
  };
  window.addEventListener('resize', place);
  place();

  window.Module = {
    fryContentDir: '/content',
    fryFontUrl: 'FryShopGothic.woff2',
    fryNotice: (text, seconds) => show(text, seconds),
    fryLanguageChanged: (lang) => { if (words[lang]) { language = lang; label(); } },
    // The work of each frame in milliseconds, the last few thousand (for benchmarks).
    fryFrameTimes: [],
    fryFrameDone: (frame, ms) => {
      const times = Module.fryFrameTimes;
      times.push(ms);
      if (times.length > 5000) times.splice(0, times.length - 5000);
      if (frame === 1) {
        if (!noticeTimer) notice.hidden = true;
        controls.hidden = false;
        window.fryFirstFrameAt = performance.now();
      }
    },
    fryState: () => JSON.parse(Module.UTF8ToString(Module._fry_web_state())),
    fryWhere: (name) => {
      const n = Module.lengthBytesUTF8(name) + 1;
      const p = Module._malloc(n);
      Module.stringToUTF8(name, p, n);
      const where = JSON.parse(Module.UTF8ToString(Module._fry_web_where(p)));
      Module._free(p);
      return where;
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (what) => show(words[language].stopped + ' ' + what, 0),
  };
  if (typeof WebAssembly !== 'object') {
    show(words[language].noWebAssembly);
    return;
  }
  exportButton.addEventListener('click', () => Module._fry_web_export());
  importButton.addEventListener('click', () => importFile.click());
  importFile.addEventListener('change', () => {
    const file = importFile.files[0];
    importFile.value = '';
    if (!file) return;
    file.arrayBuffer().then((buffer) => {
      const bytes = new Uint8Array(buffer);
      const p = Module._malloc(Math.max(1, bytes.length));
      Module.HEAPU8.set(bytes, p);
      const error = Module.UTF8ToString(Module._fry_web_import(p, bytes.length));
      Module._free(p);
      if (error) show(words[language].notASave + '\n' + error, 8);
    });
  });
  const script = document.createElement('script');
  script.src = 'fryshop.js';
  document.body.appendChild(script);
})();
