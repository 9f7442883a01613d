// The game's pictures (SVG and PNG from the content folder), rasterised by the browser at
// the sizes they are drawn, tinted where the game colours them.
mergeInto(LibraryManager.library, {
  $FryPictures__deps: ['$FS', '$FryPage'],
  $FryPictures: {
    images: {},      // content path -> {img, rasters, failed}
    sprites: [],     // sprite id -> content path

    // Every picture under the folder, each as the promise of its decoding.
    loadAll: function(folder) {
      const pictures = [];
      const walk = (dir) => {
        for (const name of FS.readdir(dir)) {
          if (name === '.' || name === '..') continue;
          const path = dir + '/' + name;
          if (FS.isDir(FS.stat(path).mode)) walk(path);
          else if (/\.(svg|png)$/i.test(name)) pictures.push(FryPictures.load(path));
        }
      };
      walk(folder);
      return pictures;
    },

    load: function(path) {
      const entry = {img: new Image(), rasters: new Map(), wanted: new Map(), tints: new Map(), failed: false};
      FryPictures.images[path] = entry;
      const type = /\.svg$/i.test(path) ? 'image/svg+xml' : 'image/png';
      const url = URL.createObjectURL(new Blob([FS.readFile(path)], {type: type}));
      entry.img.src = url;
      return entry.img.decode().then(() => {}, () => {
        entry.failed = true;
        console.error('FryShop: cannot load the picture ' + path);
      });
    },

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
          r = {canvas: FryPictures.raster(entry, w, h), lastUse: frame};
          entry.rasters.set(key, r);
        } else {
          const ow = entry.img.naturalWidth || w, oh = entry.img.naturalHeight || h;
          const bucket = Math.ceil(4 * Math.log2(Math.max(w / ow, h / oh)) - 1e-4);
          const bkey = 'b' + bucket;
          r = entry.rasters.get(bkey);
          if (!r) {
            const s = Math.min(Math.pow(2, bucket / 4), 4096 / Math.max(ow, oh));
            r = {canvas: FryPictures.raster(entry, Math.max(1, Math.ceil(ow * s)), Math.max(1, Math.ceil(oh * s))),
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
      for (const path in FryPictures.images) {
        const e = FryPictures.images[path];
        // (No destructuring in loops here: emscripten 3.1.6's minifier breaks it.)
        e.rasters.forEach((r, k) => { if (r.lastUse + 600 < frame) e.rasters.delete(k); });
        e.tints.forEach((t, k) => { if (t.lastUse + 600 < frame) e.tints.delete(k); });
      }
    },
  },

  fry_canvas_register__deps: ['$FryPictures'],
  fry_canvas_register: function(id, path) {
    FryPictures.sprites[id] = UTF8ToString(path);
  },
});
