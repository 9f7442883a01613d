// The player's hands on the page: pointer and touch, keys, the phone's back gesture, and
// typed text through a hidden field that phones' keyboards and input methods type into.
mergeInto(LibraryManager.library, {
  $FryInput__deps: ['$FryPage', '$FryAudio', '$FryKeys'],
  $FryInput: {
    field: null,
    fieldBox: null, // the game's field being typed in: CSS pixels of the page
    vibration: null, // the player's choice (null: not read yet)
    vibrated: -1e9, // when the last vibration began (performance.now())
    textFocus: false,
    composing: false,

    listen: function () {
      const c = FryPage.canvas;
      let pointer = null;
      let second = null; // a second finger, down while the first is held
      // CSS pixels from the corner of the game's safe area.
      const at = (e) => {
        const r = c.getBoundingClientRect();
        return [e.clientX - r.left - FryPage.inset[0], e.clientY - r.top - FryPage.inset[1]];
      };
      // Every pointer event reaches the game the same way: its kind (WebInput::PagePointer)
      // and where it is in the canvas's CSS pixels.
      const kinds = {pointerdown: 0, pointerup: 1, pointermove: 2, pointercancel: 3};
      const sendPointer = (e, finger = 0) => {
        const p = at(e);
        Module._fry_web_pointer(kinds[e.type], p[0], p[1], finger);
      };
      // Browsers let a page sound from inside the event of a touch's end, a mouse button
      // or a key (a touch's start does not count), so every one of them tries.
      const firstTouch = () => FryAudio.unlock();
      c.addEventListener('pointerdown', (e) => {
        firstTouch();
        // A second finger taps (a menu button, say) while the first holds the basket.
        if (pointer !== null && second === null && e.pointerType === 'touch' && e.pointerId !== pointer) {
          second = e.pointerId;
          c.setPointerCapture(e.pointerId);
          sendPointer(e, 1);
          e.preventDefault();
          return;
        }
        if (pointer !== null || !e.isPrimary || (e.pointerType === 'mouse' && e.button !== 0)) return;
        pointer = e.pointerId;
        c.setPointerCapture(e.pointerId);
        // Korean keyboards keep the last syllable composing until the next key: a touch (on
        // the button that confirms the name, say) commits it to the field before the touch
        // reaches the game, which lets the field go as the touch lands.
        if (FryInput.composing) FryInput.field.blur();
        sendPointer(e);
        e.preventDefault();
      });
      c.addEventListener('pointermove', (e) => {
        if (pointer !== null && e.pointerId !== pointer) return;
        if (pointer === null && e.pointerType !== 'mouse') return;
        sendPointer(e);
      });
      // The wheel in notches, positive turned away from the player, as SDL counts them:
      // browsers give about 100 pixels or 3 lines a notch.
      c.addEventListener(
        'wheel',
        (e) => {
          const perNotch = e.deltaMode === 0 ? 100 : e.deltaMode === 1 ? 3 : 1;
          const p = at(e);
          Module._fry_web_wheel(p[0], p[1], -e.deltaY / perNotch);
          e.preventDefault();
        },
        {passive: false},
      );
      // A finger lifted over one of the game's text fields focuses the hidden field inside
      // this very event: phones show their keyboard only for a focus taken there. The game
      // focuses its own field in its next frame and then agrees (or lets the focus go).
      const where = _malloc(20);
      const release = (e) => {
        if (e.pointerId === second) {
          second = null;
          sendPointer(e, 1);
          return;
        }
        if (e.pointerId !== pointer) return;
        pointer = null;
        firstTouch();
        const p = at(e);
        if (e.type === 'pointerup' && Module._fry_web_field_at(p[0], p[1], where)) {
          const b = where >> 2;
          FryInput.focusField(HEAPF32[b], HEAPF32[b + 1], HEAPF32[b + 2], HEAPF32[b + 3], HEAPF32[b + 4] !== 0);
        }
        sendPointer(e);
      };
      c.addEventListener('pointerup', release);
      c.addEventListener('pointercancel', release);
      c.addEventListener('contextmenu', (e) => e.preventDefault());

      // A key's number is the game's (page-keys.js, made from the game's list).
      const key = (e, down) => {
        firstTouch();
        const code = FryKeys.byName[e.key];
        if (!code || e.isComposing || e.keyCode === 229) return;
        Module._fry_web_key(code, down ? 1 : 0, e.repeat ? 1 : 0);
        // Shift is only held beside other keys: the page keeps its own use of it.
        if (code !== FryKeys.Shift && (code !== FryKeys.Escape || FryInput.textFocus)) e.preventDefault();
      };
      const press = (code) => {
        Module._fry_web_key(code, 1, 0);
        Module._fry_web_key(code, 0, 0);
      };
      window.addEventListener('keydown', (e) => key(e, true));
      window.addEventListener('keyup', (e) => key(e, false));

      // Typed text and the input method's composition reach the game through the hidden
      // field, so that a phone's own keyboard and Korean input work; the field itself
      // stays empty.
      const input = FryInput.field;
      const send = (fn, text) => {
        const n = lengthBytesUTF8(text) + 1;
        const p = _malloc(n);
        stringToUTF8(text, p, n);
        fn(p);
        _free(p);
      };
      input.addEventListener('compositionstart', () => {
        FryInput.composing = true;
      });
      input.addEventListener('compositionupdate', (e) => send(Module._fry_web_editing, e.data || ''));
      input.addEventListener('compositionend', (e) => {
        FryInput.composing = false;
        send(Module._fry_web_editing, '');
        if (e.data) send(Module._fry_web_text, e.data);
        input.value = '';
      });
      input.addEventListener('beforeinput', (e) => {
        if (e.isComposing || FryInput.composing) return;
        if (
          e.inputType === 'insertText' ||
          e.inputType === 'insertFromPaste' ||
          e.inputType === 'insertReplacementText'
        ) {
          const text = e.data || (e.dataTransfer ? e.dataTransfer.getData('text/plain') : '');
          if (text) send(Module._fry_web_text, text.replace(/[\r\n]+/g, ' '));
          e.preventDefault();
        } else if (e.inputType === 'deleteContentBackward') {
          press(FryKeys.Backspace);
          e.preventDefault();
        } else if (e.inputType === 'insertLineBreak' || e.inputType === 'insertParagraph') {
          press(FryKeys.Return);
          e.preventDefault();
        }
      });
      input.addEventListener('input', () => {
        if (!FryInput.composing) input.value = '';
      });

      // The phone's back gesture: one page of history stands in front of the game, and
      // going back to it is the back key (Escape). Each load of the page (a reload, an
      // imported save) stands one more in front, so each counts how many stand below it.
      const guard = () => history.pushState({fryshop: FryPage.guards() + 1}, '');
      guard();
      window.addEventListener('popstate', () => {
        press(FryKeys.Escape);
        guard();
      });

      // The game waits while the page is hidden, and while a phone is held sideways.
      const visibility = () => {
        Module._fry_web_visibility(document.visibilityState === 'hidden' || FryPage.turned ? 1 : 0);
        FryPage.wakeLock();
      };
      document.addEventListener('visibilitychange', visibility);
      Module.fryTurned = (turned) => {
        FryPage.turned = turned;
        visibility();
      };
      // (The page may have been held sideways before the game started.)
      if (Module.frySideways && Module.frySideways()) Module.fryTurned(true);
      window.addEventListener('pagehide', () => Module._fry_web_visibility(1));
    },

    // The hidden field over the game's field (CSS pixels), so that the input method's
    // candidates appear beside it, and focused (the field keeps what is composing); a
    // field of digits asks the phone for its number pad.
    focusField: function (x, y, w, h, digits) {
      const input = FryInput.field;
      input.inputMode = digits ? 'numeric' : 'text';
      input.style.left = x + FryPage.inset[0] + 'px';
      input.style.top = y + FryPage.inset[1] + 'px';
      input.style.width = Math.max(1, w) + 'px';
      input.style.height = Math.max(1, h) + 'px';
      FryInput.fieldBox = [x, y + FryPage.inset[1], w, h];
      if (document.activeElement !== input) {
        input.value = '';
        input.focus({preventScroll: true});
      }
      FryInput.textFocus = true;
      FryInput.keepInView();
    },

    // The player's choice of vibrations, read once from the page's storage.
    vibrates: function () {
      if (FryInput.vibration === null) {
        try {
          FryInput.vibration = localStorage.getItem('fryshop-vibration') !== 'off';
        } catch (e) {
          FryInput.vibration = true;
        }
      }
      return FryInput.vibration;
    },

    // A phone's keyboard covers the lower part of the page (or makes the page shorter): the
    // game keeps its size and moves up as far as the field being typed in needs to stay in
    // sight above the keyboard.
    keepInView: function () {
      const vv = window.visualViewport;
      const visible = vv ? vv.offsetTop + vv.height : window.innerHeight;
      let shift = 0;
      if (FryInput.textFocus && FryInput.fieldBox) {
        const b = FryInput.fieldBox;
        shift = Math.max(0, Math.min(b[1] + b[3] + 12 - visible, b[1]));
      }
      const moved = shift > 0 ? 'translateY(' + -shift + 'px)' : '';
      FryPage.canvas.style.transform = moved;
      FryInput.field.style.transform = moved;
    },
  },

  // Short vibrations, on a phone that has them and while the player wants them (a choice the
  // page keeps beside the game, on unless turned off); one at a time, well apart.
  fry_page_can_vibrate: function () {
    return typeof navigator.vibrate === 'function' && window.matchMedia('(pointer: coarse)').matches ? 1 : 0;
  },

  fry_page_vibration__deps: ['$FryInput'],
  fry_page_vibration: function (on) {
    if (on >= 0) {
      FryInput.vibration = on === 1;
      try {
        localStorage.setItem('fryshop-vibration', on === 1 ? 'on' : 'off');
      } catch (e) {}
    }
    return FryInput.vibrates() ? 1 : 0;
  },

  fry_page_vibrate__deps: ['$FryInput'],
  fry_page_vibrate: function (ms) {
    const now = performance.now();
    if (!FryInput.vibrates() || now - FryInput.vibrated < 800 || typeof navigator.vibrate !== 'function') return;
    FryInput.vibrated = now;
    try {
      navigator.vibrate(ms);
    } catch (e) {}
  },

  fry_text_focus__deps: ['$FryInput'],
  fry_text_focus: function (on, digits, x, y, w, h) {
    const input = FryInput.field;
    if (on) {
      FryInput.focusField(x, y, w, h, !!digits);
    } else {
      FryInput.textFocus = false;
      input.blur();
      input.value = '';
      FryInput.composing = false;
      FryInput.keepInView();
      // The page's own height again, once the keyboard has gone.
      if (FryPage.canvas.style.height) {
        FryPage.canvas.style.height = '';
        FryPage.fitCanvas();
      }
    }
  },

  fry_text_focused__deps: ['$FryInput'],
  fry_text_focused: function () {
    return document.activeElement === FryInput.field ? 1 : 0;
  },
});
