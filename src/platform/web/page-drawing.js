// Drawing a frame on the page: the game's pictures, plain boxes and texts in the game's font,
// placed in the canvas's device pixels.
//
// A frame's drawings are noted as the game makes them and drawn when it is done. The
// drawings the frame starts with, as long as they stay the same (the sky, the street, the
// shop), are kept drawn on a canvas off the page, the layer. The page's canvas keeps the
// last frame: a frame draws again only where something changed since (a customer moved, a
// figure changed), each such place from the layer and the drawings over it there.
mergeInto(LibraryManager.library, {
  $FryDrawing__deps: ['$FryPage', '$FryPictures'],
  $FryDrawing: {
    fontFamily: 'FryShop Gothic',
    view: [0, 0, 0, 0], // the game's area, device pixels from the origin
    // Where the game's drawings start in the canvas (the corner of the page's safe area, past
    // a phone's notch), device pixels.
    origin: [0, 0],
    ops: [], // this frame's drawings
    previous: [], // the last frame's
    layer: null, // {n, ops, view, width, height, whole}: what the layer holds
    shown: null, // the drawings over the layer that the page's canvas shows
    rasterMs: 8, // what a frame may spend on new rasters of pictures
    unsettled: [], // drawings shown from a raster of another size, drawn again at theirs
    whole: true, // whether the last frame had every picture it drew

    colour: function (r, g, b, a) {
      return 'rgba(' + r + ',' + g + ',' + b + ',' + a / 255 + ')';
    },

    // The language's own font first where it names one the page has, then the game's font,
    // then the fallback for the letters they lack, as on the desktop.
    fallbackFamily: 'FryShop Sans',
    leadFamily: null,
    font: function (px) {
      return (
        px +
        'px ' +
        (FryDrawing.leadFamily ? '"' + FryDrawing.leadFamily + '", ' : '') +
        '"' +
        FryDrawing.fontFamily +
        '", "' +
        FryDrawing.fallbackFamily +
        '"'
      );
    },
    // The language changed to one set in `font` (a font of content/fonts).
    lead: function (font) {
      const family = Module.fryFonts && Module.fryFonts.indexOf(font) >= 0 ? font : null;
      if (family === FryDrawing.leadFamily) return;
      FryDrawing.leadFamily = family;
      FryDrawing.metrics = {};
      FryDrawing.layouts = null;
    },

    // The lines of a text wrapped to a width as SDL_ttf wraps: at spaces, and inside a word
    // only when the word alone is wider than the line.
    lines: function (ctx, text, width) {
      const out = [];
      for (const para of text.split('\n')) {
        if (width <= 0) {
          out.push(para);
          continue;
        }
        let line = '';
        for (const word of para.split(' ')) {
          const candidate = line === '' ? word : line + ' ' + word;
          if (ctx.measureText(candidate).width <= width || (line === '' && word === '')) {
            line = candidate;
            continue;
          }
          if (line !== '') out.push(line);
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
    fontMetrics: function (ctx, px) {
      let m = FryDrawing.metrics[px];
      if (!m) {
        ctx.font = FryDrawing.font(px);
        const t = ctx.measureText('Hg');
        const ascent = Math.ceil(t.fontBoundingBoxAscent),
          descent = Math.ceil(t.fontBoundingBoxDescent);
        m = FryDrawing.metrics[px] = {ascent: ascent, height: ascent + descent, skip: Math.round(px * 1.16)};
        if (m.skip < m.height) m.skip = m.height;
      }
      return m;
    },

    // A text's lines and their widths, kept while the game shows the same texts.
    layouts: null, // (made at the first text: the page's script keeps no Map of its own)
    layout: function (ctx, str, px, wrapWidth) {
      const key = px + '|' + wrapWidth + '|' + str;
      if (!FryDrawing.layouts || FryDrawing.layouts.size > 1024) FryDrawing.layouts = new Map();
      let l = FryDrawing.layouts.get(key);
      if (!l) {
        ctx.font = FryDrawing.font(px);
        const lines = FryDrawing.lines(ctx, str, wrapWidth);
        const widths = lines.map((line) => ctx.measureText(line).width);
        l = {lines: lines, widths: widths, blockW: Math.ceil(Math.max.apply(null, widths))};
        FryDrawing.layouts.set(key, l);
      }
      return l;
    },

    // ---- the drawings
    // `settled`: the drawing has held still, so its picture is rasterised at its size at once.
    sprite: function (ctx, op, settled) {
      const entry = FryPictures.images[FryPictures.sprites[op[1]]];
      const x = op[2],
        y = op[3],
        w = op[4],
        h = op[5],
        rgb = op[6],
        alpha = op[7],
        flip = op[8];
      const pw = Math.round(w),
        ph = Math.round(h);
      if (pw < 1 || ph < 1) return;
      if (entry.state !== 'ready') {
        if (entry.state !== 'failed') {
          FryPictures.decode(entry, true);
          FryDrawing.whole = false;
        }
        return;
      }
      let picture = FryPictures.pictureFor(entry, pw, ph, settled);
      if (!picture) {
        // Rasterised in a next frame, and drawn there.
        FryDrawing.whole = false;
        FryDrawing.unsettled.push(op);
        return;
      }
      if (rgb !== 0xffffff) picture = FryPictures.tinted(entry, picture, rgb);
      ctx.globalAlpha = alpha;
      const exact = picture.width === pw && picture.height === ph;
      if (!exact) FryDrawing.unsettled.push(op);
      const dx = exact ? Math.round(x) : x,
        dy = exact ? Math.round(y) : y;
      const dw = exact ? pw : w,
        dh = exact ? ph : h;
      if (flip) {
        const o = FryDrawing.origin;
        ctx.setTransform(-1, 0, 0, 1, dx + dw + o[0], dy + o[1]);
        ctx.drawImage(picture, 0, 0, dw, dh);
        ctx.setTransform(1, 0, 0, 1, o[0], o[1]);
      } else {
        ctx.drawImage(picture, dx, dy, dw, dh);
      }
    },

    box: function (ctx, op) {
      ctx.globalAlpha = 1;
      ctx.fillStyle = FryDrawing.colour(op[5], op[6], op[7], op[8]);
      ctx.fillRect(op[1], op[2], op[3], op[4]);
    },

    // A text in its box (device pixels), laid out as the desktop lays it out: the lines as
    // one block, aligned in the block by the anchor's column, the block placed in the box by
    // the anchor's column and row, on whole pixels.
    // Where a text's block of lines goes: {l, m, left, top, blockH}.
    place: function (ctx, op) {
      const px = op[2],
        x = op[7],
        y = op[8],
        w = op[9],
        h = op[10];
      const m = FryDrawing.fontMetrics(ctx, px);
      const l = FryDrawing.layout(ctx, op[1], px, op[13] ? Math.max(1, Math.floor(w)) : 0);
      const blockH = m.height + (l.lines.length - 1) * m.skip;
      return {
        l: l,
        m: m,
        blockH: blockH,
        left: Math.round(x + (w - l.blockW) * 0.5 * op[11]),
        top: Math.round(y + (h - blockH) * 0.5 * op[12]),
      };
    },

    text: function (ctx, op) {
      const px = op[2],
        column = op[11];
      const p = FryDrawing.place(ctx, op);
      const l = p.l,
        m = p.m,
        left = p.left,
        top = p.top;
      ctx.font = FryDrawing.font(px);
      ctx.globalAlpha = 1;
      ctx.fillStyle = FryDrawing.colour(op[3], op[4], op[5], op[6]);
      ctx.textBaseline = 'alphabetic';
      for (let i = 0; i < l.lines.length; i++) {
        const lx = left + (l.blockW - l.widths[i]) * 0.5 * column;
        ctx.fillText(l.lines[i], Math.round(lx), top + m.ascent + i * m.skip);
      }
    },

    draw: function (ctx, op, settled) {
      if (op[0] === 1) FryDrawing.sprite(ctx, op, settled);
      else if (op[0] === 2) FryDrawing.box(ctx, op);
      else FryDrawing.text(ctx, op);
    },

    // Where a drawing lands (device pixels): its box, or for a text where its letters go
    // (they may reach past the text's box), with room for the glyphs' overhang; null for a
    // clip, which draws nothing.
    boxOf: function (op) {
      if (op[0] === 1) return [op[2], op[3], op[4], op[5]];
      if (op[0] === 2) return [op[1], op[2], op[3], op[4]];
      if (op[0] !== 3) return null;
      if (!op[14]) {
        const p = FryDrawing.place(FryPage.ctx, op);
        const pad = Math.ceil(op[2] / 4);
        op[14] = [
          Math.min(p.left, op[7]) - pad,
          Math.min(p.top, op[8]) - pad,
          Math.max(p.l.blockW, op[9]) + 2 * pad,
          Math.max(p.blockH, op[10]) + 2 * pad,
        ];
      }
      return op[14];
    },

    // Whether two drawings are the same (a text's noted extent, which follows from the
    // rest, aside).
    same: function (a, b) {
      const n = a[0] === 3 ? 14 : a.length;
      if (b.length < n || (a[0] !== 3 && a.length !== b.length)) return false;
      for (let i = 0; i < n; i++) {
        if (a[i] !== b[i]) return false;
      }
      return true;
    },

    // Whether a drawing stays where it was, only its colour or its opacity changed (the
    // evening sky darkening a step).
    inPlace: function (a, b) {
      if (a[0] !== b[0] || (a[0] !== 1 && a[0] !== 2)) return false;
      const last = a[0] === 1 ? 5 : 4;
      for (let i = 1; i <= last; i++) {
        if (a[i] !== b[i]) return false;
      }
      return a[0] !== 1 || a[8] === b[8];
    },

    // How many drawings the two frames start with alike.
    alike: function (a, b, most) {
      let k = 0;
      while (k < most && k < a.length && k < b.length && FryDrawing.same(a[k], b[k])) k++;
      return k;
    },

    // The drawings from..to on a canvas, inside the game's area and within the game's own
    // clip (a list's window) where one is on; `opaque`: the canvas is painted whole first
    // (black outside the game's area).
    paint: function (ctx, ops, from, to, opaque, settled, within) {
      const v = FryDrawing.view,
        o = FryDrawing.origin;
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      if (opaque) {
        ctx.fillStyle = '#000';
        ctx.fillRect(0, 0, ctx.canvas.width, ctx.canvas.height);
      }
      ctx.setTransform(1, 0, 0, 1, o[0], o[1]);
      ctx.save();
      ctx.beginPath();
      ctx.rect(Math.round(v[0]), Math.round(v[1]), Math.round(v[2]), Math.round(v[3]));
      ctx.clip();
      let clipped = false;
      const clip = (op) => {
        if (clipped) ctx.restore();
        clipped = op[1] === 1;
        if (clipped) {
          ctx.save();
          ctx.beginPath();
          ctx.rect(op[2], op[3], op[4], op[5]);
          ctx.clip();
        }
      };
      // The clip the drawings before `from` left on.
      for (let i = from - 1; i >= 0; i--) {
        if (ops[i][0] === 4) {
          clip(ops[i]);
          break;
        }
      }
      for (let i = from; i < to; i++) {
        if (ops[i][0] === 4) clip(ops[i]);
        else if (!within || FryDrawing.meets(FryDrawing.boxOf(ops[i]), within)) FryDrawing.draw(ctx, ops[i], settled);
      }
      if (clipped) ctx.restore();
      ctx.restore();
    },

    // The area the drawings from..to cover, in device pixels.
    area: function (ops, from, to) {
      let area = 0;
      for (let i = from; i < to; i++) {
        const b = FryDrawing.boxOf(ops[i]);
        if (b) area += Math.abs(b[2] * b[3]);
      }
      return area;
    },

    // Whether a drawing's box reaches into a rectangle [x0, y0, x1, y1] (both from the
    // origin).
    meets: function (b, r) {
      const x0 = Math.min(b[0], b[0] + b[2]),
        x1 = Math.max(b[0], b[0] + b[2]);
      const y0 = Math.min(b[1], b[1] + b[3]),
        y1 = Math.max(b[1], b[1] + b[3]);
      return x1 + 2 > r[0] && x0 - 2 < r[2] && y1 + 2 > r[1] && y0 - 2 < r[3];
    },

    key: function (op) {
      return (op[0] === 3 ? op.slice(0, 14) : op).join(',');
    },

    // The game's area in the canvas, [x0, y0, x1, y1] on whole device pixels.
    inCanvas: function () {
      const v = FryDrawing.view,
        o = FryDrawing.origin;
      return [
        Math.round(v[0] + o[0]),
        Math.round(v[1] + o[1]),
        Math.round(v[0] + o[0] + v[2]),
        Math.round(v[1] + o[1] + v[3]),
      ];
    },

    // Where the drawings over the layer differ between two frames, as rectangles
    // [x0, y0, x1, y1] of whole device pixels of the canvas, inside the game's area: the
    // boxes of drawings that came, went or changed, and of drawings whose order changed;
    // null when that is most of the game's area.
    changed: function (before, after, again) {
      const g = FryDrawing.inCanvas(),
        o = FryDrawing.origin;
      const boxes = [];
      const add = (op) => {
        const b = FryDrawing.boxOf(op);
        if (!b) return;
        const x0 = Math.max(g[0], Math.floor(Math.min(b[0], b[0] + b[2]) + o[0]) - 2);
        const y0 = Math.max(g[1], Math.floor(Math.min(b[1], b[1] + b[3]) + o[1]) - 2);
        const x1 = Math.min(g[2], Math.ceil(Math.max(b[0], b[0] + b[2]) + o[0]) + 2);
        const y1 = Math.min(g[3], Math.ceil(Math.max(b[1], b[1] + b[3]) + o[1]) + 2);
        if (x1 > x0 && y1 > y0) boxes.push([x0, y0, x1, y1]);
      };
      const left = new Map();
      for (let i = 0; i < before.length; i++) {
        if (before[i][0] === 4) continue;
        const k = FryDrawing.key(before[i]);
        const list = left.get(k);
        if (list) list.push(i);
        else left.set(k, [i]);
      }
      let highest = -1;
      for (const op of after) {
        if (op[0] === 4) continue;
        const list = left.get(FryDrawing.key(op));
        if (!list || !list.length) {
          add(op);
          continue;
        }
        const was = list.shift();
        if (was < highest) add(op);
        highest = Math.max(highest, was);
      }
      left.forEach((list) => {
        for (const i of list) add(before[i]);
      });
      for (const op of again) add(op);
      // Rectangles that touch are drawn as one.
      for (let merged = true; merged;) {
        merged = false;
        for (let i = 0; i < boxes.length && !merged; i++) {
          for (let j = i + 1; j < boxes.length; j++) {
            const a = boxes[i],
              b = boxes[j];
            if (a[0] <= b[2] + 8 && b[0] <= a[2] + 8 && a[1] <= b[3] + 8 && b[1] <= a[3] + 8) {
              boxes[i] = [Math.min(a[0], b[0]), Math.min(a[1], b[1]), Math.max(a[2], b[2]), Math.max(a[3], b[3])];
              boxes.splice(j, 1);
              merged = true;
              break;
            }
          }
        }
      }
      let area = 0;
      for (const b of boxes) area += (b[2] - b[0]) * (b[3] - b[1]);
      return area > 0.6 * (g[2] - g[0]) * (g[3] - g[1]) ? null : boxes;
    },

    // The page around the game's area, as the game's own edges reach out: its top row
    // stretched up to the top of the page, its bottom row down (the sky and the street to
    // a tall phone's edges), and its sides out, dimmed (a desk's wide window), for the
    // edges in `edges` ([top, bottom, left, right]: changed since they were drawn).
    // What each edge was last drawn from ([top, bottom, left, right]), as `bandFrom` tells
    // it; null where it is to be drawn again. With the size of the canvas and of the game.
    edgeFrom: [null, null, null, null],
    edgeGeometry: '',

    // The drawings that reach into a band of the game (from the origin), from the last one
    // that covers it whole with colour of its own (a box without transparency) on: what the
    // band shows follows from them. Each drawn within the list's clip names the clip too.
    bandFrom: function (ops, band) {
      let from = [],
        clip = null;
      for (const op of ops) {
        if (op[0] === 4) {
          clip = op[1] === 1 ? op : null;
          continue;
        }
        const b = FryDrawing.boxOf(op);
        if (!b || !FryDrawing.meets(b, band)) continue;
        const covers =
          op[0] === 2 &&
          op[8] === 255 &&
          !clip &&
          Math.min(b[0], b[0] + b[2]) <= band[0] &&
          Math.min(b[1], b[1] + b[3]) <= band[1] &&
          Math.max(b[0], b[0] + b[2]) >= band[2] &&
          Math.max(b[1], b[1] + b[3]) >= band[3];
        if (covers) from = [];
        if (clip) from.push(FryDrawing.key(clip));
        from.push(FryDrawing.key(op));
      }
      return from.join(';');
    },

    // `edges`: the edges that may have changed; those whose bands show the same drawings as
    // when they were drawn are left as they are (a step of the evening sky behind the top
    // bar changes nothing there). `settled`: every picture of the frame was drawn at its
    // size (else the edges drawn now are drawn again the next time they may have changed).
    surround: function (edges, ops, settled) {
      const ctx = FryPage.ctx,
        c = ctx.canvas,
        g = FryDrawing.inCanvas(),
        o = FryDrawing.origin;
      const w = g[2] - g[0],
        h = g[3] - g[1];
      if (w < 1 || h < 1) return;
      const deep = Math.max(1, Math.min(8, Math.floor(Math.min(w, h) / 4)));
      const geometry = [c.width, c.height, ...g, ...o].join(',');
      if (geometry !== FryDrawing.edgeGeometry) {
        FryDrawing.edgeGeometry = geometry;
        FryDrawing.edgeFrom = [null, null, null, null];
      }
      const band = (x0, y0, x1, y1) => FryDrawing.bandFrom(ops, [x0 - o[0], y0 - o[1], x1 - o[0], y1 - o[1]]);
      const from = [band(g[0], g[1], g[2], g[1] + deep), band(g[0], g[3] - deep, g[2], g[3])];
      // The sides take the rows stretched above and below the game as well.
      const across = from[0] + '|' + from[1] + '|';
      from.push(across + band(g[0], g[1], g[0] + deep, g[3]), across + band(g[2] - deep, g[1], g[2], g[3]));
      if (edges[0] || edges[1]) edges = [edges[0], edges[1], true, true];
      edges = edges.map((e, i) => e && from[i] !== FryDrawing.edgeFrom[i]);
      edges.forEach((e, i) => {
        if (e) FryDrawing.edgeFrom[i] = settled ? from[i] : null;
      });
      FryDrawing.edges = FryDrawing.edges || [0, 1, 2, 3].map(() => document.createElement('canvas'));
      // A band of the game along an edge, a few pixels deep, copied aside shrunk along the
      // edge (so that a star or a lamp at the edge does not streak across the page), then
      // stretched over its side: along `x` when `across` is the band's height.
      const take = (i, x, y, bw, bh, ew, eh) => {
        const e = FryDrawing.edges[i];
        if (e.width !== ew || e.height !== eh) {
          e.width = ew;
          e.height = eh;
        }
        const eg = e.getContext('2d');
        eg.imageSmoothingQuality = 'high';
        eg.clearRect(0, 0, ew, eh);
        eg.drawImage(c, x, y, bw, bh, 0, 0, ew, eh);
        return e;
      };
      const along = (n) => Math.max(1, Math.ceil(n / 24));
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      if (edges[0] && g[1] > 0) ctx.drawImage(take(0, g[0], g[1], w, deep, along(w), 1), g[0], 0, w, g[1]);
      if (edges[1] && g[3] < c.height) {
        ctx.drawImage(take(1, g[0], g[3] - deep, w, deep, along(w), 1), g[0], g[3], w, c.height - g[3]);
      }
      const side = (i, x, into, width) => {
        // The whole height of the edge, the stretched bands above and below included.
        ctx.drawImage(take(i, x, 0, deep, c.height, 1, along(c.height)), into, 0, width, c.height);
        ctx.fillStyle = 'rgba(0, 0, 0, 0.35)';
        ctx.fillRect(into, 0, width, c.height);
      };
      if (edges[2] && g[0] > 0) side(2, g[0], 0, g[0]);
      if (edges[3] && g[2] < c.width) side(3, g[2] - deep, g[2], c.width - g[2]);
    },

    // Whether every picture drawn so far in the frame was there, at its size.
    settledNow: function (layer) {
      return layer.whole && FryDrawing.whole && FryDrawing.unsettled.length === 0;
    },

    // `unhurried`: every picture is rasterised in this frame (a picture of the screen is
    // being taken).
    present: function (unhurried) {
      const ops = FryDrawing.ops,
        back = FryPage.backCtx,
        ctx = FryPage.ctx;
      FryPictures.rastered = false;
      FryPictures.rasterUntil = unhurried ? Infinity : performance.now() + FryDrawing.rasterMs;
      const v = FryDrawing.view;
      // What the frame starts with as the last one did has held still: the layer takes it
      // when it covers half the game's area, and again when more has held still. A layer
      // drawn while some of its pictures were still coming is drawn again once they have
      // come.
      const still = FryDrawing.alike(ops, FryDrawing.previous, ops.length);
      const viewArea = v[2] * v[3];
      let layer = FryDrawing.layer;
      const usable =
        layer &&
        layer.width === ctx.canvas.width &&
        layer.height === ctx.canvas.height &&
        layer.view.every((x, i) => x === v[i]) &&
        layer.n <= ops.length &&
        FryDrawing.alike(ops, layer.ops, layer.n) === layer.n &&
        (layer.whole || FryPictures.waiting > 0) &&
        !(still > layer.n && FryDrawing.area(ops, layer.n, still) >= 0.1 * viewArea);
      FryDrawing.whole = true;
      if (!usable) {
        if (back.canvas.width !== ctx.canvas.width || back.canvas.height !== ctx.canvas.height) {
          back.canvas.width = ctx.canvas.width;
          back.canvas.height = ctx.canvas.height;
        }
        let n = still > 0 && FryDrawing.area(ops, 0, still) >= 0.5 * viewArea ? still : 0;
        // A layer whose drawings only changed in place (a colour, an opacity) is drawn again
        // with all of them, as they are likely to hold again: taking only those before the
        // change would take the rest again a frame later, the whole game drawn twice. Not
        // for a layer that changed in its first frames (a fade in progress).
        if (
          layer &&
          layer.n > n &&
          layer.n <= ops.length &&
          FryPage.frame - layer.frame > 2 &&
          layer.ops.every((op, i) => FryDrawing.same(ops[i], op) || FryDrawing.inPlace(ops[i], op))
        ) {
          n = layer.n;
        }
        FryDrawing.paint(back, ops, 0, n, true, true);
        layer = FryDrawing.layer = {
          frame: FryPage.frame,
          n: n,
          ops: ops.slice(0, n),
          view: v.slice(),
          width: ctx.canvas.width,
          height: ctx.canvas.height,
          whole: FryDrawing.whole,
        };
        FryDrawing.shown = null;
      }
      const over = ops.slice(layer.n);
      // Drawings that missed their pictures are drawn again where they are.
      const places = FryDrawing.shown ? FryDrawing.changed(FryDrawing.shown, over, FryDrawing.unsettled) : null;
      FryDrawing.whole = true;
      FryDrawing.unsettled = [];
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      const g = FryDrawing.inCanvas(),
        o = FryDrawing.origin;
      if (!places) {
        // The game's area only: the page around it keeps its edges where they still hold.
        ctx.drawImage(back.canvas, g[0], g[1], g[2] - g[0], g[3] - g[1], g[0], g[1], g[2] - g[0], g[3] - g[1]);
        FryDrawing.paint(ctx, over, 0, over.length, false, false, null);
        FryDrawing.surround([true, true, true, true], ops, FryDrawing.settledNow(layer));
      } else {
        const edges = [false, false, false, false];
        for (const r of places) {
          ctx.save();
          ctx.beginPath();
          ctx.rect(r[0], r[1], r[2] - r[0], r[3] - r[1]);
          ctx.clip();
          ctx.drawImage(back.canvas, r[0], r[1], r[2] - r[0], r[3] - r[1], r[0], r[1], r[2] - r[0], r[3] - r[1]);
          FryDrawing.paint(ctx, over, 0, over.length, false, false, [
            r[0] - o[0],
            r[1] - o[1],
            r[2] - o[0],
            r[3] - o[1],
          ]);
          ctx.restore();
          edges[0] = edges[0] || r[1] <= g[1];
          edges[1] = edges[1] || r[3] >= g[3];
          edges[2] = edges[2] || r[0] <= g[0];
          edges[3] = edges[3] || r[2] >= g[2];
        }
        if (edges.some((e) => e)) FryDrawing.surround(edges, ops, FryDrawing.settledNow(layer));
      }
      FryDrawing.shown = over;
      FryDrawing.whole = layer.whole && FryDrawing.whole;
      FryDrawing.previous = ops;
      FryDrawing.ops = [];
    },

    // The page as the player sees it.
    picture: function () {
      return FryPage.canvas;
    },

    // The last frame drawn again, every picture rasterised (those that were still being
    // decoded may have come since).
    redraw: function () {
      FryDrawing.ops = FryDrawing.previous;
      FryDrawing.layer = null;
      FryDrawing.edgeFrom = [null, null, null, null];
      FryDrawing.present(true);
    },
  },

  fry_canvas_begin__deps: ['$FryPage', '$FryDrawing'],
  fry_canvas_begin: function (x, y, w, h) {
    FryPage.frame++;
    FryDrawing.view = [x, y, w, h];
    FryDrawing.ops = [];
  },

  // Returns 0 when the sprite has no picture to draw (the caller draws a plain box).
  fry_canvas_sprite__deps: ['$FryDrawing', '$FryPictures'],
  fry_canvas_sprite: function (id, x, y, w, h, rgb, alpha, flip) {
    const entry = FryPictures.images[FryPictures.sprites[id]];
    if (!entry || entry.state === 'failed') return 0;
    FryDrawing.ops.push([1, id, x, y, w, h, rgb, alpha, flip]);
    return 1;
  },

  // Keeps what follows within a rectangle of whole device pixels (on: 1), or within the
  // game's screen again (on: 0).
  fry_canvas_clip__deps: ['$FryDrawing'],
  fry_canvas_clip: function (on, x, y, w, h) {
    FryDrawing.ops.push([4, on, x, y, w, h]);
  },

  fry_canvas_box__deps: ['$FryDrawing'],
  fry_canvas_box: function (x, y, w, h, r, g, b, a) {
    FryDrawing.ops.push([2, x, y, w, h, r, g, b, a]);
  },

  fry_canvas_text__deps: ['$FryDrawing'],
  fry_canvas_text: function (text, px, r, g, b, a, x, y, w, h, column, row, wrap) {
    FryDrawing.ops.push([3, UTF8ToString(text), px, r, g, b, a, x, y, w, h, column, row, wrap]);
  },

  fry_canvas_end__deps: ['$FryPage', '$FryDrawing', '$FryPictures'],
  fry_canvas_end: function () {
    FryDrawing.present();
    if (FryPage.frame % 30 === 0) FryPictures.sweep();
  },

  // Width of the widest line and the height of the lines, in pixels at that font size.
  fry_text_measure__deps: ['$FryPage', '$FryDrawing'],
  fry_text_measure: function (text, px, out) {
    const ctx = FryPage.ctx;
    const m = FryDrawing.fontMetrics(ctx, px);
    ctx.font = FryDrawing.font(px);
    const lines = UTF8ToString(text).split('\n');
    let widest = 0;
    for (const l of lines) widest = Math.max(widest, Math.round(ctx.measureText(l).width));
    HEAPF32[out >> 2] = widest;
    HEAPF32[(out >> 2) + 1] = m.height + (lines.length - 1) * m.skip;
  },
});
