// Drawing a frame on the page's canvas: the game's pictures, plain boxes and texts in the
// game's font, placed in the canvas's device pixels.
mergeInto(LibraryManager.library, {
  $FryDrawing__deps: ['$FryPage', '$FryPictures'],
  $FryDrawing: {
    fontFamily: 'FryShop Gothic',
    clipped: false,  // a clip of the game (a list's window) is on the context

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

  // Keeps what follows within a rectangle of whole device pixels (on: 1), or within the
  // game's screen again (on: 0).
  fry_canvas_clip__deps: ['$FryPage', '$FryDrawing'],
  fry_canvas_clip: function(on, x, y, w, h) {
    const ctx = FryPage.ctx;
    if (FryDrawing.clipped) {
      ctx.restore();
      FryDrawing.clipped = false;
    }
    if (!on) return;
    ctx.save();
    ctx.beginPath();
    ctx.rect(x, y, w, h);
    ctx.clip();
    FryDrawing.clipped = true;
  },

  // Returns 0 when the sprite has no picture to draw (the caller draws a plain box).
  fry_canvas_sprite__deps: ['$FryPage', '$FryPictures'],
  fry_canvas_sprite: function(id, x, y, w, h, rgb, alpha, flip) {
    const entry = FryPictures.images[FryPictures.sprites[id]];
    if (!entry || entry.failed) return 0;
    const pw = Math.round(w), ph = Math.round(h);
    if (pw < 1 || ph < 1) return 1;
    let picture = FryPictures.pictureFor(entry, pw, ph);
    if (rgb !== 0xffffff) picture = FryPictures.tinted(entry, picture, rgb);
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

  fry_canvas_box__deps: ['$FryPage', '$FryDrawing'],
  fry_canvas_box: function(x, y, w, h, r, g, b, a) {
    const ctx = FryPage.ctx;
    ctx.globalAlpha = 1;
    ctx.fillStyle = FryDrawing.colour(r, g, b, a);
    ctx.fillRect(x, y, w, h);
  },

  // A text in its box (device pixels), laid out as the desktop lays it out: the lines as
  // one block, aligned in the block by the anchor's column, the block placed in the box by
  // the anchor's column and row, on whole pixels.
  fry_canvas_text__deps: ['$FryPage', '$FryDrawing'],
  fry_canvas_text: function(text, px, r, g, b, a, x, y, w, h, column, row, wrap) {
    const ctx = FryPage.ctx;
    const str = UTF8ToString(text);
    const m = FryDrawing.fontMetrics(ctx, px);
    ctx.font = FryDrawing.font(px);
    const lines = FryDrawing.lines(ctx, str, wrap ? Math.max(1, Math.floor(w)) : 0);
    const widths = lines.map((l) => ctx.measureText(l).width);
    const blockW = Math.ceil(Math.max.apply(null, widths));
    const blockH = m.height + (lines.length - 1) * m.skip;
    const left = Math.round(x + (w - blockW) * 0.5 * column);
    const top = Math.round(y + (h - blockH) * 0.5 * row);
    ctx.globalAlpha = 1;
    ctx.fillStyle = FryDrawing.colour(r, g, b, a);
    ctx.textBaseline = 'alphabetic';
    for (let i = 0; i < lines.length; i++) {
      const lx = left + (blockW - widths[i]) * 0.5 * column;
      ctx.fillText(lines[i], Math.round(lx), top + m.ascent + i * m.skip);
    }
  },

  fry_canvas_end__deps: ['$FryPage', '$FryPictures', '$FryDrawing'],
  fry_canvas_end: function() {
    if (FryDrawing.clipped) {
      FryPage.ctx.restore();
      FryDrawing.clipped = false;
    }
    FryPage.ctx.restore();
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
