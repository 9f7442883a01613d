// Drawing a frame on the page: the game's pictures, plain boxes and texts in the game's font,
// placed in the canvas's device pixels.
//
// A frame's drawings are noted as the game makes them and drawn when it is done. The page
// has two canvases, one over the other: the lower one keeps the drawings the frame starts
// with as long as they stay the same (the sky, the street, the shop), so that a frame draws
// only what moves over them on the upper one, which is cleared where it was drawn before.
// A frame that starts differently draws whole on the upper one.
mergeInto(LibraryManager.library, {
  $FryDrawing__deps: ['$FryPage', '$FryPictures'],
  $FryDrawing: {
    fontFamily: 'FryShop Gothic',
    view: [0, 0, 0, 0],  // the game's area in the canvas, device pixels
    ops: [],             // this frame's drawings
    previous: [],        // the last frame's
    layer: null,         // {n, ops, view, width, height, whole}: what the lower canvas holds
    drawn: [],           // the boxes drawn on the upper canvas over the lower one
    layered: false,      // whether the last frame showed the lower canvas
    whole: true,         // whether the last frame had every picture it drew

    colour: function(r, g, b, a) {
      return 'rgba(' + r + ',' + g + ',' + b + ',' + (a / 255) + ')';
    },

    font: function(px) {
      return px + 'px "' + FryDrawing.fontFamily + '"';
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
      let m = FryDrawing.metrics[px];
      if (!m) {
        ctx.font = FryDrawing.font(px);
        const t = ctx.measureText('Hg');
        const ascent = Math.ceil(t.fontBoundingBoxAscent), descent = Math.ceil(t.fontBoundingBoxDescent);
        m = FryDrawing.metrics[px] = {ascent: ascent, height: ascent + descent, skip: Math.round(px * 1.16)};
        if (m.skip < m.height) m.skip = m.height;
      }
      return m;
    },

    // A text's lines and their widths, kept while the game shows the same texts.
    layouts: null,  // (made at the first text: the page's script keeps no Map of its own)
    layout: function(ctx, str, px, wrapWidth) {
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
    sprite: function(ctx, op, settled) {
      const entry = FryPictures.images[FryPictures.sprites[op[1]]];
      const x = op[2], y = op[3], w = op[4], h = op[5], rgb = op[6], alpha = op[7], flip = op[8];
      const pw = Math.round(w), ph = Math.round(h);
      if (pw < 1 || ph < 1) return;
      if (entry.state !== 'ready') {
        if (entry.state !== 'failed') {
          FryPictures.decode(entry, true);
          FryDrawing.whole = false;
        }
        return;
      }
      let picture = FryPictures.pictureFor(entry, pw, ph, settled);
      if (rgb !== 0xffffff) picture = FryPictures.tinted(entry, picture, rgb);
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
    },

    box: function(ctx, op) {
      ctx.globalAlpha = 1;
      ctx.fillStyle = FryDrawing.colour(op[5], op[6], op[7], op[8]);
      ctx.fillRect(op[1], op[2], op[3], op[4]);
    },

    // A text in its box (device pixels), laid out as the desktop lays it out: the lines as
    // one block, aligned in the block by the anchor's column, the block placed in the box by
    // the anchor's column and row, on whole pixels.
    text: function(ctx, op) {
      const str = op[1], px = op[2], x = op[7], y = op[8], w = op[9], h = op[10], column = op[11], row = op[12];
      const m = FryDrawing.fontMetrics(ctx, px);
      const l = FryDrawing.layout(ctx, str, px, op[13] ? Math.max(1, Math.floor(w)) : 0);
      const blockH = m.height + (l.lines.length - 1) * m.skip;
      const left = Math.round(x + (w - l.blockW) * 0.5 * column);
      const top = Math.round(y + (h - blockH) * 0.5 * row);
      ctx.font = FryDrawing.font(px);
      ctx.globalAlpha = 1;
      ctx.fillStyle = FryDrawing.colour(op[3], op[4], op[5], op[6]);
      ctx.textBaseline = 'alphabetic';
      for (let i = 0; i < l.lines.length; i++) {
        const lx = left + (l.blockW - l.widths[i]) * 0.5 * column;
        ctx.fillText(l.lines[i], Math.round(lx), top + m.ascent + i * m.skip);
      }
      // Where the letters went (they may reach past the text's box), with room for the
      // glyphs' overhang.
      const pad = Math.ceil(px / 4);
      op[14] = [Math.min(left, x) - pad, Math.min(top, y) - pad, Math.max(l.blockW, w) + 2 * pad,
                Math.max(blockH, h) + 2 * pad];
    },

    draw: function(ctx, op, settled) {
      if (op[0] === 1) FryDrawing.sprite(ctx, op, settled);
      else if (op[0] === 2) FryDrawing.box(ctx, op);
      else FryDrawing.text(ctx, op);
    },

    // Where a drawing lands (device pixels), for clearing it from the upper canvas; null
    // for a clip, which draws nothing.
    boxOf: function(op) {
      if (op[0] === 1) return [op[2], op[3], op[4], op[5]];
      if (op[0] === 2) return [op[1], op[2], op[3], op[4]];
      if (op[0] === 3) return op[14] || [op[7], op[8], op[9], op[10]];
      return null;
    },

    same: function(a, b) {
      if (a.length !== b.length) return false;
      for (let i = 0; i < a.length; i++) {
        if (a[i] !== b[i]) return false;
      }
      return true;
    },

    // How many drawings the two frames start with alike.
    alike: function(a, b, most) {
      let k = 0;
      while (k < most && k < a.length && k < b.length && FryDrawing.same(a[k], b[k])) k++;
      return k;
    },

    // The drawings from..to on a canvas, inside the game's area and within the game's own
    // clip (a list's window) where one is on; `opaque`: the canvas is painted whole first
    // (black outside the game's area).
    paint: function(ctx, ops, from, to, opaque, settled) {
      const v = FryDrawing.view;
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      if (opaque) {
        ctx.fillStyle = '#000';
        ctx.fillRect(0, 0, ctx.canvas.width, ctx.canvas.height);
      }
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
        else FryDrawing.draw(ctx, ops[i], settled);
      }
      if (clipped) ctx.restore();
      ctx.restore();
    },

    // A lower canvas is worth keeping when what it holds covers half the game's area.
    worthKeeping: function(ops, n) {
      const v = FryDrawing.view;
      let area = 0;
      for (let i = 0; i < n; i++) {
        const b = FryDrawing.boxOf(ops[i]);
        if (b) area += Math.abs(b[2] * b[3]);
      }
      return area >= 0.5 * v[2] * v[3];
    },

    present: function() {
      const ops = FryDrawing.ops, top = FryPage.ctx, back = FryPage.backCtx;
      const v = FryDrawing.view;
      let layer = FryDrawing.layer;
      // A layer drawn while some of its pictures were still coming is drawn again once they
      // have come.
      const usable = layer && layer.width === back.canvas.width && layer.height === back.canvas.height &&
                     FryDrawing.same(layer.view, v) && layer.n <= ops.length &&
                     FryDrawing.alike(ops, layer.ops, layer.n) === layer.n && (layer.whole || FryPictures.waiting > 0);
      FryDrawing.whole = true;
      if (usable) {
        FryDrawing.whole = layer.whole;
      } else {
        layer = null;
        // What the frame starts with as the last one did has held still: the lower canvas
        // takes it.
        const n = FryDrawing.alike(ops, FryDrawing.previous, ops.length);
        if (n > 0 && FryDrawing.worthKeeping(ops, n)) {
          FryDrawing.paint(back, ops, 0, n, true, true);
          layer = {n: n, ops: ops.slice(0, n), view: v.slice(), width: back.canvas.width, height: back.canvas.height,
                   whole: FryDrawing.whole};
          FryDrawing.drawn = [[0, 0, top.canvas.width, top.canvas.height]];
        }
        FryDrawing.layer = layer;
      }
      if (layer) {
        top.setTransform(1, 0, 0, 1, 0, 0);
        for (const b of FryDrawing.drawn) {
          top.clearRect(Math.floor(b[0]) - 1, Math.floor(b[1]) - 1, Math.ceil(b[2]) + 2, Math.ceil(b[3]) + 2);
        }
        FryDrawing.paint(top, ops, layer.n, ops.length, false, false);
        const drawn = [];
        for (let i = layer.n; i < ops.length; i++) {
          const b = FryDrawing.boxOf(ops[i]);
          if (b) drawn.push(b);
        }
        FryDrawing.drawn = drawn;
      } else {
        FryDrawing.paint(top, ops, 0, ops.length, true, false);
        FryDrawing.drawn = [[0, 0, top.canvas.width, top.canvas.height]];
      }
      FryDrawing.layered = !!layer;
      FryDrawing.previous = ops;
      FryDrawing.ops = [];
    },

    // The page as the player sees it, both canvases in one.
    picture: function() {
      const top = FryPage.canvas;
      if (!FryDrawing.layered) return top;
      const c = document.createElement('canvas');
      c.width = top.width;
      c.height = top.height;
      const g = c.getContext('2d');
      g.drawImage(FryPage.backCanvas, 0, 0);
      g.drawImage(top, 0, 0);
      return c;
    },

    // The last frame drawn again (its pictures have come since).
    redraw: function() {
      FryDrawing.ops = FryDrawing.previous;
      FryDrawing.layer = null;
      FryDrawing.present();
    },
  },

  fry_canvas_begin__deps: ['$FryPage', '$FryDrawing'],
  fry_canvas_begin: function(x, y, w, h) {
    FryPage.frame++;
    FryDrawing.view = [x, y, w, h];
    FryDrawing.ops = [];
  },

  // Returns 0 when the sprite has no picture to draw (the caller draws a plain box).
  fry_canvas_sprite__deps: ['$FryDrawing', '$FryPictures'],
  fry_canvas_sprite: function(id, x, y, w, h, rgb, alpha, flip) {
    const entry = FryPictures.images[FryPictures.sprites[id]];
    if (!entry || entry.state === 'failed') return 0;
    FryDrawing.ops.push([1, id, x, y, w, h, rgb, alpha, flip]);
    return 1;
  },

  // Keeps what follows within a rectangle of whole device pixels (on: 1), or within the
  // game's screen again (on: 0).
  fry_canvas_clip__deps: ['$FryDrawing'],
  fry_canvas_clip: function(on, x, y, w, h) {
    FryDrawing.ops.push([4, on, x, y, w, h]);
  },

  fry_canvas_box__deps: ['$FryDrawing'],
  fry_canvas_box: function(x, y, w, h, r, g, b, a) {
    FryDrawing.ops.push([2, x, y, w, h, r, g, b, a]);
  },

  fry_canvas_text__deps: ['$FryDrawing'],
  fry_canvas_text: function(text, px, r, g, b, a, x, y, w, h, column, row, wrap) {
    FryDrawing.ops.push([3, UTF8ToString(text), px, r, g, b, a, x, y, w, h, column, row, wrap]);
  },

  fry_canvas_end__deps: ['$FryPage', '$FryDrawing', '$FryPictures'],
  fry_canvas_end: function() {
    FryDrawing.present();
    if (FryPage.frame % 30 === 0) FryPictures.sweep();
  },

  // Width of the widest line and the height of the lines, in pixels at that font size.
  fry_text_measure__deps: ['$FryPage', '$FryDrawing'],
  fry_text_measure: function(text, px, out) {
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
