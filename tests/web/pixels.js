// SPDX-License-Identifier: GPL-3.0-or-later
// Reading screenshots: the pixels are decoded and compared by the browser itself, in a
// blank page of its own (a canvas's getImageData), so that no image library is needed.
'use strict';

class PixelLab {
  static async open(browser) {
    const lab = new PixelLab();
    lab.page = await browser.newPage();
    // The decoder every reading below uses: a PNG (base64) to its pixels in `region`
    // (the whole picture when none is given), with the picture's width and height.
    await lab.page.evaluate(() => {
      window.decodePng = async (b64, region) => {
        const img = new Image();
        img.src = 'data:image/png;base64,' + b64;
        await img.decode();
        const canvas = new OffscreenCanvas(img.width, img.height);
        const g = canvas.getContext('2d');
        g.drawImage(img, 0, 0);
        const r = region || { x: 0, y: 0, width: img.width, height: img.height };
        return { width: img.width, height: img.height, data: g.getImageData(r.x, r.y, r.width, r.height).data };
      };
    });
    return lab;
  }

  // The title bars drawn in `colour` (Qt draws every window's frame itself in a page,
  // the active ones' bars in a colour of their own): the bounding boxes of the areas of
  // that colour, glyphs of the caption included, topmost first.
  async titleBars(png, colour) {
    return this.page.evaluate(async ([b64, colour]) => {
      const img = await window.decodePng(b64);
      const d = img.data;
      const cell = 4, cw = Math.ceil(img.width / cell), ch = Math.ceil(img.height / cell);
      const marked = new Uint8Array(cw * ch);
      const bounds = new Map();
      for (let y = 0; y < img.height; y++)
        for (let x = 0; x < img.width; x++) {
          const i = (y * img.width + x) * 4;
          if (d[i] !== colour[0] || d[i + 1] !== colour[1] || d[i + 2] !== colour[2]) continue;
          const c = Math.floor(y / cell) * cw + Math.floor(x / cell);
          marked[c] = 1;
          const b = bounds.get(c) || { l: x, t: y, r: x, b: y };
          b.l = Math.min(b.l, x); b.t = Math.min(b.t, y); b.r = Math.max(b.r, x); b.b = Math.max(b.b, y);
          bounds.set(c, b);
        }
      const bars = [];
      for (let start = 0; start < marked.length; start++) {
        if (marked[start] !== 1) continue;
        const box = { l: Infinity, t: Infinity, r: -1, b: -1 };
        const stack = [start];
        marked[start] = 2;
        while (stack.length) {
          const c = stack.pop();
          const b = bounds.get(c);
          box.l = Math.min(box.l, b.l); box.t = Math.min(box.t, b.t);
          box.r = Math.max(box.r, b.r); box.b = Math.max(box.b, b.b);
          const cx = c % cw, cy = Math.floor(c / cw);
          for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
            const nx = cx + dx, ny = cy + dy, n = ny * cw + nx;
            if (nx >= 0 && ny >= 0 && nx < cw && ny < ch && marked[n] === 1) {
              marked[n] = 2;
              stack.push(n);
            }
          }
        }
        // A bar is wide and low; stray pixels of the colour elsewhere are not one.
        if (box.r - box.l >= 60 && box.b - box.t >= 10)
          bars.push({ left: box.l, top: box.t, width: box.r - box.l + 1, height: box.b - box.t + 1 });
      }
      return bars.sort((a, b) => a.top - b.top || a.left - b.left);
    }, [png.toString('base64'), colour]);
  }

  // The colour of one pixel, [r, g, b].
  async pixel(png, x, y) {
    return this.page.evaluate(async ([b64, x, y]) => {
      const img = await window.decodePng(b64, { x, y, width: 1, height: 1 });
      return Array.from(img.data.slice(0, 3));
    }, [png.toString('base64'), x, y]);
  }

  // Compares `region` of the screenshot with the same-sized region of the reference
  // picture at `from` (both {x, y, width, height} / {x, y}). A pixel differs when a
  // channel is off by more than `fuzz`; it differs beyond glyph edges when, in either
  // picture, no pixel of the other's 3 x 3 neighbourhood is within `fuzz` of it (a glyph
  // drawn a pixel aside or smoothed otherwise is an edge; a missing or extra stroke is
  // not). Returns both counts.
  async compare(png, region, referencePng, from, fuzz = 64) {
    return this.page.evaluate(async ([b64, region, refB64, from, fuzz]) => {
      const w = region.width, h = region.height;
      const got = (await window.decodePng(b64, region)).data;
      const want = (await window.decodePng(refB64, { x: from.x, y: from.y, width: w, height: h })).data;
      const near = (a, i, b, j) => Math.abs(a[i] - b[j]) <= fuzz &&
        Math.abs(a[i + 1] - b[j + 1]) <= fuzz && Math.abs(a[i + 2] - b[j + 2]) <= fuzz;
      const nearby = (a, b, x, y) => {
        const i = (y * w + x) * 4;
        for (let dy = -1; dy <= 1; dy++)
          for (let dx = -1; dx <= 1; dx++) {
            const xx = x + dx, yy = y + dy;
            if (xx >= 0 && yy >= 0 && xx < w && yy < h && near(a, i, b, (yy * w + xx) * 4)) return true;
          }
        return false;
      };
      // The picture of the differences: the reference faded, the differences beyond
      // glyph edges in red, those at glyph edges in orange.
      const mask = new ImageData(w, h);
      let differing = 0, beyondEdges = 0;
      for (let y = 0; y < h; y++)
        for (let x = 0; x < w; x++) {
          const i = (y * w + x) * 4;
          let colour = [want[i] / 4 + 191, want[i + 1] / 4 + 191, want[i + 2] / 4 + 191];
          if (!near(got, i, want, i)) {
            differing++;
            colour = [255, 160, 0];
            if (!nearby(got, want, x, y) || !nearby(want, got, x, y)) {
              beyondEdges++;
              colour = [255, 0, 0];
            }
          }
          mask.data.set([...colour, 255], i);
        }
      const out = new OffscreenCanvas(w, h);
      out.getContext('2d').putImageData(mask, 0, 0);
      const blob = await out.convertToBlob({ type: 'image/png' });
      const bytes = new Uint8Array(await blob.arrayBuffer());
      let binary = '';
      for (let k = 0; k < bytes.length; k += 0x8000)
        binary += String.fromCharCode(...bytes.subarray(k, k + 0x8000));
      return { pixels: w * h, differing, beyondEdges, mask: btoa(binary) };
    }, [png.toString('base64'), region, referencePng.toString('base64'), from, fuzz]);
  }

  // The width and height of a PNG.
  async size(png) {
    return this.page.evaluate(async (b64) => {
      const img = await window.decodePng(b64, { x: 0, y: 0, width: 1, height: 1 });
      return { width: img.width, height: img.height };
    }, png.toString('base64'));
  }
}

module.exports = { PixelLab };
