// The game's pictures (SVG and PNG from the content folder), decoded when a frame first
// wants them, and ahead of need in the page's idle time; rasterised by the browser at the
// sizes they are drawn, tinted where the game colours them.
mergeInto(LibraryManager.library, {
  $FryPictures__deps: ['$FS', '$FryPage'],
  $FryPictures: {
    images: {}, // content path -> {img, state, rasters, wanted, tints}
    sprites: [], // sprite id -> content path
    ahead: [], // paths still to decode in idle time, the likeliest needed first
    waiting: 0, // pictures a frame wanted that are still being decoded
    // Rasterising a picture takes long (an SVG of the street: milliseconds): a frame
    // rasterises pictures until this moment (performance.now()), the first one in any case,
    // and leaves the others to the next frames.
    rasterUntil: Infinity,
    rastered: false,

    // The pictures under the folder, known but not yet decoded; the idle decoding takes
    // them folder by folder in this order (the shop's street and panels first, the
    // research's many chickens last).
    order: [
      'UI',
      'Icons',
      'World',
      'Sky',
      'Street',
      'Buildings',
      'Basket',
      'Customers',
      'Chef',
      'Tutorial',
      'Chickens',
    ],
    list: function (folder) {
      const found = [];
      const walk = (dir) => {
        for (const name of FS.readdir(dir)) {
          if (name === '.' || name === '..') continue;
          const path = dir + '/' + name;
          if (FS.isDir(FS.stat(path).mode)) walk(path);
          else if (/\.(svg|png)$/i.test(name)) found.push(path);
        }
      };
      walk(folder);
      const rank = (path) => {
        const i = FryPictures.order.indexOf(path.slice(folder.length + 1).split('/')[0]);
        return i < 0 ? FryPictures.order.length : i;
      };
      found.sort((a, b) => rank(a) - rank(b) || (a < b ? -1 : a > b ? 1 : 0));
      for (const path of found) FryPictures.entry(path);
      FryPictures.ahead = found;
    },

    entry: function (path) {
      let e = FryPictures.images[path];
      if (!e) {
        e = {path: path, img: null, state: 'known', rasters: new Map(), wanted: new Map(), tints: new Map()};
        FryPictures.images[path] = e;
      }
      return e;
    },

    // Starts decoding the picture; `wanted`: a frame waits for it.
    decode: function (entry, wanted) {
      if (wanted && !entry.awaited) {
        entry.awaited = true;
        FryPictures.waiting++;
      }
      if (entry.state !== 'known') return entry.promise;
      entry.state = 'decoding';
      const type = /\.svg$/i.test(entry.path) ? 'image/svg+xml' : 'image/png';
      let bytes;
      try {
        bytes = FS.readFile(entry.path);
      } catch (e) {
        bytes = new Uint8Array(0);
      }
      const url = URL.createObjectURL(new Blob([bytes], {type: type}));
      entry.img = new Image();
      entry.img.src = url;
      entry.promise = entry.img
        .decode()
        .then(
          () => {
            entry.state = 'ready';
          },
          () => {
            entry.state = 'failed';
            console.error('FryShop: cannot load the picture ' + entry.path);
          },
        )
        .then(() => {
          URL.revokeObjectURL(url);
          if (entry.awaited) {
            entry.awaited = false;
            FryPictures.waiting--;
          }
        });
      return entry.promise;
    },

    // One picture after the other, each begun when the page is idle (or a quarter of a
    // second later on a page that is never idle): a picture's decoding is a task of a few
    // milliseconds, which the frames around it absorb.
    decodeAhead: function () {
      const idle = window.requestIdleCallback || ((f) => setTimeout(f, 50));
      const next = () =>
        idle(
          () => {
            while (FryPictures.ahead.length && FryPictures.images[FryPictures.ahead[0]].state !== 'known') {
              FryPictures.ahead.shift();
            }
            if (FryPictures.ahead.length)
              FryPictures.decode(FryPictures.images[FryPictures.ahead.shift()], false).then(next);
          },
          {timeout: 250},
        );
      next();
    },

    // A new raster, or null when the frame has rasterised enough.
    raster: function (entry, w, h) {
      if (FryPictures.rastered && performance.now() > FryPictures.rasterUntil) return null;
      FryPictures.rastered = true;
      const c = document.createElement('canvas');
      c.width = w;
      c.height = h;
      c.getContext('2d').drawImage(entry.img, 0, 0, w, h);
      return c;
    },

    // A picture is rasterised by the browser at exactly the size it is drawn once that size
    // has held for three frames (or at its first size, or when the drawing is `settled`);
    // while its size keeps changing (a scale animation) it is drawn scaled from a raster at
    // a quarter-octave step. Null when the raster is left to a later frame.
    pictureFor: function (entry, w, h, settled) {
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
        if ((first || settled || want.since + 3 <= frame + 1) && w <= 4096 && h <= 4096) {
          const c = FryPictures.raster(entry, w, h);
          if (!c) return null;
          r = {canvas: c, lastUse: frame};
          entry.rasters.set(key, r);
        } else {
          const ow = entry.img.naturalWidth || w,
            oh = entry.img.naturalHeight || h;
          const bucket = Math.ceil(4 * Math.log2(Math.max(w / ow, h / oh)) - 1e-4);
          const bkey = 'b' + bucket;
          r = entry.rasters.get(bkey);
          if (!r) {
            const s = Math.min(Math.pow(2, bucket / 4), 4096 / Math.max(ow, oh));
            const c = FryPictures.raster(entry, Math.max(1, Math.ceil(ow * s)), Math.max(1, Math.ceil(oh * s)));
            if (!c) return null;
            r = {canvas: c, lastUse: frame};
            entry.rasters.set(bkey, r);
          }
        }
      }
      r.lastUse = frame;
      return r.canvas;
    },

    // Canvas 2D has no colour modulation: a tinted picture is multiplied by its colour once,
    // its own alpha kept, and reused while the tint holds.
    tinted: function (entry, picture, rgb) {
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
          entry.tints.forEach((v, k) => {
            if (!oldest || v.lastUse < entry.tints.get(oldest).lastUse) oldest = k;
          });
          entry.tints.delete(oldest);
        }
      }
      t.lastUse = FryPage.frame;
      return t.canvas;
    },

    sweep: function () {
      const frame = FryPage.frame;
      for (const path in FryPictures.images) {
        const e = FryPictures.images[path];
        // (No destructuring in loops here: emscripten 3.1.6's minifier breaks it.)
        e.rasters.forEach((r, k) => {
          if (r.lastUse + 600 < frame) e.rasters.delete(k);
        });
        e.tints.forEach((t, k) => {
          if (t.lastUse + 600 < frame) e.tints.delete(k);
        });
      }
    },
  },

  fry_canvas_register__deps: ['$FryPictures'],
  fry_canvas_register: function (id, path) {
    FryPictures.sprites[id] = FryPictures.entry(UTF8ToString(path)).path;
  },
});
