// SPDX-License-Identifier: GPL-3.0-or-later
// Works the browser build in headless Chromium as a pupil does: real pointer, touch and
// key events through the browser (the DevTools protocol), and reads back only what the
// page shows: screenshots, compared with the same windows drawn natively, and captions
// read by OCR. The active window's title bar has a colour of its own, which tells where
// the window is; FRAME_MODULE knows the frame of the build's Qt (frame-*.js).
//   usage: node browser_program.js PAGE_URL NATIVE_SHOTS_DIR ARTIFACTS_DIR FRAME_MODULE
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');
const { PixelLab } = require('./pixels');

const [url, nativeDir, artifacts, frameModule] = process.argv.slice(2);
const frame = frameModule ? require(path.resolve(frameModule)) : null;
fs.mkdirSync(artifacts, { recursive: true });

// The page's desktop, and the frame around each window there.
const PAGE = { width: 1024, height: 768 };
const ACTIVE_TITLE = [48, 140, 198];
const BORDER = 4;
const TITLE_BAR = 18;
// The glyph-edge measure: at most this share of a window's pixels may differ from the
// native picture beyond the 3 x 3 neighbourhood (text drawn a pixel aside or smoothed
// otherwise), and the menu bar (drawn in the page's own font) is left out.
const MAX_BEYOND_EDGES = 0.01;
// The answer boxes (result and substance name) may differ in so many pixels at most.
const ANSWER_TOLERANCE = 12;

let failures = 0;
function check(what, ok, detail = '') {
  console.log(`${ok ? 'ok' : 'FAIL'}: ${what}${detail ? ` (${detail})` : ''}`);
  if (!ok) failures++;
  return ok;
}

function chromiumPath() {
  if (process.env.PLAVLENNIA_CHROMIUM) return process.env.PLAVLENNIA_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    const candidate = path.join(dir, 'chromium');
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error('chromium not found on PATH (Debian package chromium), nor PLAVLENNIA_CHROMIUM');
}

// Keys as a Ukrainian keyboard sends them: the digits where they are everywhere, the
// comma on Shift and the key that has "/" on an English keyboard.
const UKRAINIAN_KEYS = {
  ',': { code: 'Slash', keyCode: 191, shift: true },
  '.': { code: 'Slash', keyCode: 191 },
};
for (let d = 0; d <= 9; d++) UKRAINIAN_KEYS[String(d)] = { code: `Digit${d}`, keyCode: 48 + d };

class Pupil {
  constructor(page, cdp, lab) {
    this.page = page;
    this.cdp = cdp;
    this.lab = lab;
  }

  async key(key, code, keyCode, text, modifiers = 0) {
    const base = { key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode, modifiers };
    await this.cdp.send('Input.dispatchKeyEvent',
      { type: text ? 'keyDown' : 'rawKeyDown', ...base, ...(text ? { text, unmodifiedText: text } : {}) });
    await this.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...base });
  }

  async type(text) {
    for (const ch of text) {
      const k = UKRAINIAN_KEYS[ch];
      const shift = { key: 'Shift', code: 'ShiftLeft', windowsVirtualKeyCode: 16 };
      if (k.shift) await this.cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', ...shift, modifiers: 8 });
      await this.key(ch, k.code, k.keyCode, ch, k.shift ? 8 : 0);
      if (k.shift) await this.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...shift });
      await this.page.waitForTimeout(30);
    }
  }

  async press(name, times = 1) {
    const keys = {
      Enter: ['Enter', 'Enter', 13, '\r'], End: ['End', 'End', 35], Backspace: ['Backspace', 'Backspace', 8],
      Down: ['ArrowDown', 'ArrowDown', 40], Right: ['ArrowRight', 'ArrowRight', 39],
    };
    for (let i = 0; i < times; i++) {
      await this.key(...keys[name]);
      await this.page.waitForTimeout(40);
    }
  }

  async clickAt(x, y) {
    await this.page.mouse.click(x, y);
    await this.page.waitForTimeout(60);
  }

  async shot() { return this.page.screenshot(); }

  async bars() { return this.lab.titleBars(await this.shot(), ACTIVE_TITLE); }

  // Waits until a title bar in the active colour appears that `before` did not have
  // (a window came, or came to the front) and stays where it is (a window may be placed
  // again once its frame is known), and returns that window: its title bar, outer frame
  // and client area.
  async awaitNewWindow(before = [], ms = 5000) {
    const end = Date.now() + ms;
    const sameBar = (a, b) => a.left === b.left && a.top === b.top && a.width === b.width;
    const known = (b) => before.some((o) => sameBar(o, b));
    for (;;) {
      const fresh = (await this.bars()).filter((b) => !known(b));
      if (fresh.length === 1) {
        await this.page.waitForTimeout(150);  // the window's first paint
        if ((await this.bars()).some((b) => sameBar(b, fresh[0]))) return windowOf(fresh[0]);
      }
      if (Date.now() > end) return null;
      await this.page.waitForTimeout(50);
    }
  }

  // Waits until `w`'s title bar is no longer in the active colour where it was.
  async awaitGone(w, ms = 5000) {
    const end = Date.now() + ms;
    while (Date.now() < end) {
      const bars = await this.bars();
      if (!bars.some((b) => b.left === w.bar.left && b.top === w.bar.top)) return true;
      await this.page.waitForTimeout(50);
    }
    return false;
  }

  // Whether `w` is (or within `ms` becomes) the active window.
  async isActive(w, ms = 2000) {
    const end = Date.now() + ms;
    for (;;) {
      const bars = await this.bars();
      if (bars.some((b) => b.left === w.bar.left && b.top === w.bar.top && b.width === w.bar.width))
        return true;
      if (Date.now() > end) return false;
      await this.page.waitForTimeout(50);
    }
  }

  async caption(w, language = 'ukr') {
    const png = await this.page.screenshot({
      clip: { x: w.bar.left + 18, y: w.bar.top, width: w.bar.width - 40, height: w.bar.height } });
    return ocr(png, language);
  }

  async close(w) { await this.clickAt(w.bar.left + w.bar.width - 10, w.bar.top + w.bar.height / 2); }
}

function windowOf(bar) {
  return {
    bar,
    outer: { x: bar.left - BORDER, y: bar.top - BORDER },
    client: { x: bar.left, y: bar.top + bar.height + BORDER, width: bar.width },
  };
}

function ocr(png, language) {
  const big = execFileSync('convert', ['png:-', '-colorspace', 'Gray', '-negate', '-scale', '400%',
    'png:-'], { input: png });
  return execFileSync('tesseract', ['stdin', 'stdout', '-l', language, '--psm', '7'],
    { input: big, stdio: ['pipe', 'pipe', 'ignore'] }).toString().trim();
}

const same = (a, b) => a.replace(/\s+/g, '') === b.replace(/\s+/g, '');

function native(name) { return fs.readFileSync(path.join(nativeDir, `${name}.png`)); }

const FRAME_EDGE = frame.FRAME_EDGE;

async function frameStartsAt(png, lab, x, y, dx, dy) {
  for (let i = 0; i < FRAME_EDGE.length; i++) {
    const p = await lab.pixel(png, x + i * dx, y + i * dy);
    if (p.some((c, k) => c !== FRAME_EDGE[i][k])) return false;
  }
  return true;
}

// The window's client area against the native picture of it: the same size (the
// frame starts right beside it) and the same pixels but at glyph edges.
async function expectLooksNative(pupil, w, name, what, { menuBar = 0, browserMenuBar = 0 } = {}) {
  const reference = native(name);
  const size = await pupil.lab.size(reference);
  const height = size.height - menuBar;
  const top = w.client.y + browserMenuBar;
  // The window may still be painting on a busy machine: looked at again for a while.
  let png, r, share;
  for (const end = Date.now() + 3000; ;) {
    png = await pupil.shot();
    r = await pupil.lab.compare(png, { x: w.client.x, y: top, width: size.width, height },
      reference, { x: 0, y: menuBar });
    share = r.beyondEdges / r.pixels;
    if (share <= MAX_BEYOND_EDGES || Date.now() > end) break;
    await pupil.page.waitForTimeout(200);
  }
  fs.writeFileSync(path.join(artifacts, `${name}-${what.replace(/[^a-z0-9]+/gi, '-')}.png`), png);
  fs.writeFileSync(path.join(artifacts, `${name}-differences.png`), Buffer.from(r.mask, 'base64'));
  const sized = await frameStartsAt(png, pupil.lab, w.client.x + size.width, top + 10, 1, 0) &&
    await frameStartsAt(png, pupil.lab, w.client.x + 10, top + height, 0, 1);
  check(`${what}: client ${size.width} x ${height}${menuBar ? ' below the menu bar' : ''}`, sized);
  check(`${what}: looks as natively`, share <= MAX_BEYOND_EDGES,
    `${r.differing} of ${r.pixels} pixels differ, ${r.beyondEdges} beyond glyph edges: ${(share * 100).toFixed(3)} %`);
  return r;
}

function centredOuter(clientWidth, clientHeight) {
  const outer = { width: clientWidth + 2 * BORDER, height: TITLE_BAR + clientHeight + 3 * BORDER };
  return { x: Math.max(0, Math.floor((PAGE.width - outer.width) / 2)),
           y: Math.max(0, Math.floor((PAGE.height - outer.height) / 2)) };
}

function expectPlace(w, what, expected) {
  check(`${what}: at ${expected.x},${expected.y}`, w.outer.x === expected.x && w.outer.y === expected.y,
    `at ${w.outer.x},${w.outer.y}`);
}

// Every menu item that shows a window: menu, item, window, caption, stored position
// (null: centred).
const MENU_WINDOWS = [
  [0, 0, 'Form2', 'Питання', null],
  [1, 0, 'Form17', 'Теплообмін', null],
  [1, 1, 'Form18', 'Теплопровідність', null],
  [1, 2, 'Form19', 'Конвекція', null],
  [1, 3, 'Form20', 'Променевий теплообмін', null],
  [2, 0, 'Form9', 'Кількість теплоти', null],
  [2, 1, 'Form10', 'Нагрівання', null],
  [2, 2, 'Form11', 'Охолодження', null],
  [2, 3, 'Form12', 'Плавлення', null],
  [2, 4, 'Form13', 'Тверднення', null],
  [2, 5, 'Form14', 'Пароутворення', { x: 192, y: 114 }],
  [2, 6, 'Form15', 'Конденсація', { x: 232, y: 184 }],
  [2, 7, 'Form16', 'Горіння', null],
  [3, 0, 'Form21', 'Магічний трикутник', { x: 153, y: 189 }],
  [3, 1, 'Form8', 'Про програму', null],
];

// On a page too small for it (800 x 600), the magic triangle, stored at 153,189 with an
// outer size of 777 x 498, is moved so that it lies wholly on the page.
async function expectHeldToSmallPage(browser, lab) {
  const small = { width: 800, height: 600 };
  const context = await browser.newContext({ viewport: small, deviceScaleFactor: 1 });
  const page = await context.newPage();
  await frame.prepare(page, ACTIVE_TITLE);
  const pupil = new Pupil(page, await context.newCDPSession(page), lab);
  await page.goto(url);
  const main = await pupil.awaitNewWindow([], 30000);
  if (!check('the main window shows on an 800 x 600 page', !!main)) return context.close();
  await pupil.clickAt(main.client.x + 414, main.client.y + 11);
  await pupil.press('Down');
  await pupil.press('Enter');
  const w = await pupil.awaitNewWindow([main.bar]);
  if (check('"Магічний трикутник" shows there', !!w)) {
    const png = await pupil.shot();
    fs.writeFileSync(path.join(artifacts, 'triangle-800x600.png'), png);
    const whole = await frameStartsAt(png, lab, w.client.x + 777 - 2 * BORDER, w.client.y + 10, 1, 0) &&
      await frameStartsAt(png, lab, w.client.x + 10, w.client.y + 498 - TITLE_BAR - 3 * BORDER, 0, 1);
    check('it keeps its outer 777 x 498 and lies wholly on the page',
      whole && w.outer.x >= 0 && w.outer.y >= 0 && w.outer.x + 777 <= small.width &&
      w.outer.y + 498 <= small.height, `at ${w.outer.x},${w.outer.y}`);
  }
  return context.close();
}

async function main() {
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--no-first-run', '--disable-quic'],
  });
  const lab = await PixelLab.open(browser);
  const context = await browser.newContext({ viewport: PAGE, hasTouch: true, deviceScaleFactor: 1 });
  const page = await context.newPage();
  await frame.prepare(page, ACTIVE_TITLE);
  const cdp = await context.newCDPSession(page);
  const pupil = new Pupil(page, cdp, lab);
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));

  try {
    await page.goto(url);
    check('the page is titled "Плавлення"', (await page.title()) === 'Плавлення', await page.title());
    const main = await pupil.awaitNewWindow([], 30000);
    if (!check('the main window shows', !!main)) return;
    const mainCaption = await pupil.caption(main);
    check('the main window\'s caption "Зелвара"', same(mainCaption, 'Зелвара'), mainCaption);
    const menuNative = 18, menuBrowser = 23;
    await expectLooksNative(pupil, main, 'Form1', 'main window', { menuBar: menuNative, browserMenuBar: menuBrowser });
    expectPlace(main, 'main window centred', centredOuter(631, 432 + menuBrowser));
    const inMain = (x, y) => [main.client.x + x, main.client.y + menuBrowser + y];

    // Every menu item with a window: the window at its place, with its caption and
    // client, looking as natively; its close box gives the main window back.
    const MENU_TITLES = [28, 140, 298, 414];
    for (const [menu, item, form, caption, stored] of MENU_WINDOWS) {
      await pupil.clickAt(main.client.x + MENU_TITLES[menu], main.client.y + 11);
      await pupil.press('Down', item + 1);
      await pupil.press('Enter');
      const w = await pupil.awaitNewWindow([main.bar]);
      if (!check(`menu ${menu}, item ${item} shows a window`, !!w)) continue;
      const got = await pupil.caption(w);
      check(`menu ${menu}, item ${item} shows "${caption}"`, same(got, caption), got);
      if (form === 'Form21') {
        // Sizeable: its stored size is the outer size.
        const png = await pupil.shot();
        check('"Магічний трикутник": outer 777 x 498',
          await frameStartsAt(png, lab, w.client.x + 777 - 2 * BORDER, w.client.y + 10, 1, 0) &&
          await frameStartsAt(png, lab, w.client.x + 10, w.client.y + 498 - TITLE_BAR - 3 * BORDER, 0, 1));
        const r = await lab.compare(png, { x: w.client.x, y: w.client.y, width: 700, height: 400 },
          native(form), { x: 0, y: 0 });
        check('"Магічний трикутник": looks as natively', r.beyondEdges / r.pixels <= MAX_BEYOND_EDGES,
          `${r.differing} of ${r.pixels} pixels differ, ${r.beyondEdges} beyond glyph edges`);
      } else {
        const size = await lab.size(native(form));
        await expectLooksNative(pupil, w, form, `"${caption}"`);
        expectPlace(w, `"${caption}" ${stored ? 'at its stored place' : 'centred'}`,
          stored || centredOuter(size.width, size.height));
      }
      await pupil.close(w);
      check(`closing "${caption}" makes the main window active again`,
        await pupil.awaitGone(w) && await pupil.isActive(main));
    }

    // The main window comes over any window; F10 in a tool window brings it to the
    // front with its menu bar in keyboard mode (Down and Enter: Файл, Запустити).
    const openAbout = async () => {
      await pupil.clickAt(main.client.x + MENU_TITLES[3], main.client.y + 11);
      await pupil.press('Down', 2);
      await pupil.press('Enter');
    };
    await openAbout();
    const about = await pupil.awaitNewWindow([main.bar]);
    if (check('"Про програму" shows again', !!about)) {
      await pupil.clickAt(main.bar.left + 60, main.bar.top + TITLE_BAR / 2);
      check('a click on the main window brings it over "Про програму"',
        await pupil.isActive(main) && !(await pupil.isActive(about, 0)));
      await openAbout();
      check('"Про програму" comes back to the front', await pupil.isActive(about));
      await pupil.key('F10', 'F10', 121);
      check('F10 there makes the main window active', await pupil.isActive(main));
      await pupil.press('Down');
      await pupil.press('Enter');
      const started = await pupil.awaitNewWindow([main.bar]);
      const got = started ? await pupil.caption(started) : '';
      check('then Down and Enter choose Файл, Запустити: "Питання"', same(got, 'Питання'), got);
      if (started) {
        await pupil.close(started);
        await pupil.awaitGone(started);
      }
      await openAbout();
      await pupil.close(about);
      await pupil.awaitGone(about);
    }

    // The lesson: Продовжити, L, 680 and 2, Обчислити.
    await pupil.clickAt(...inMain(179 + 40, 341 + 16));
    const question = await pupil.awaitNewWindow([main.bar]);
    if (!check('Продовжити shows the question window', !!question)) return;
    const inQuestion = (x, y) => [question.client.x + x, question.client.y + y];
    await pupil.clickAt(...inQuestion(43 + 8, 328 + 8));
    const fusion = await pupil.awaitNewWindow([main.bar, question.bar]);
    if (!check('L shows the heat-of-fusion window', !!fusion)) return;
    const fusionCaption = await pupil.caption(fusion);
    check('its caption "Визначення питомої теплоти плавлення"',
      same(fusionCaption, 'Визначення питомої теплоти плавлення'), fusionCaption);
    check('the question window has gone', !(await pupil.isActive(question, 0)));
    const inFusion = (x, y) => [fusion.client.x + x, fusion.client.y + y];
    const mass = [328 + 60, 256 + 10], heat = [80 + 60, 200 + 10], compute = [240 + 44, 312 + 16];
    await pupil.clickAt(...inFusion(...heat));
    await pupil.type('680');
    await pupil.clickAt(...inFusion(...mass));
    await pupil.type('2');
    await pupil.clickAt(...inFusion(...compute));
    await page.waitForTimeout(300);
    await expectLooksNative(pupil, fusion, 'heat-of-fusion', '680 and 2 give "   340.00" and "Лід"');
    expectPlace(fusion, 'the heat-of-fusion window centred', centredOuter(550, 450));

    // The result box and the substance's name against the native answer to 680 and 2.
    const ANSWER = [{ x: 240, y: 360, width: 121, height: 21 }, { x: 36, y: 356, width: 60, height: 28 }];
    const answer = async (what) => {
      let beyond;
      for (const end = Date.now() + 3000; ;) {
        const png = await pupil.shot();
        beyond = 0;
        for (const region of ANSWER)
          beyond += (await lab.compare(png, { ...region, x: fusion.client.x + region.x,
            y: fusion.client.y + region.y }, native('heat-of-fusion'), region)).beyondEdges;
        if (beyond <= ANSWER_TOLERANCE || Date.now() > end) break;
        await page.waitForTimeout(200);
      }
      return check(what, beyond <= ANSWER_TOLERANCE, `${beyond} pixels beyond glyph edges`);
    };
    await answer('the answer boxes read "   340.00" and "Лід"');
    const retype = async (box, text) => {
      await pupil.clickAt(...inFusion(...box));
      await pupil.press('End');
      await pupil.press('Backspace', 6);
      await pupil.type(text);
    };

    // The decimal comma, typed on a Ukrainian keyboard: 510 and 1,5 give 340 too.
    await retype(heat, '510');
    await retype(mass, '1,5');
    await pupil.clickAt(...inFusion(...compute));
    await page.waitForTimeout(300);
    await answer('510 and "1,5" typed on a Ukrainian keyboard give "   340.00" and "Лід"');

    // A fault: the box, then back to the calculator, whose mass entry takes the keys.
    // (680 and 4 first: a fault changes no output, so the 340 after it is new.)
    const provokeFault = async () => {
      await retype(mass, '4');
      await pupil.clickAt(...inFusion(...compute));
      await page.waitForTimeout(300);
      await retype(mass, '0');
      await pupil.clickAt(...inFusion(...compute));
      return pupil.awaitNewWindow([main.bar, fusion.bar]);
    };
    await retype(heat, '680');
    const box = await provokeFault();
    if (check('a mass of 0 shows the error box', !!box)) {
      const boxText = ocr(await page.screenshot({
        clip: { x: box.client.x + 50, y: box.client.y + 10, width: box.client.width - 50, height: 30 } }), 'eng');
      check('its text "Floating point division by zero."', /Floating point division by zero\./.test(boxText), boxText);
      const boxCaption = await pupil.caption(box, 'eng');
      check('its caption "plavlennia", the program\'s file name', same(boxCaption, 'plavlennia'), boxCaption);
      fs.writeFileSync(path.join(artifacts, 'error-box.png'), await pupil.shot());
      await pupil.press('Enter');
      check('after OK the box goes and the calculator is active',
        await pupil.awaitGone(box) && await pupil.isActive(fusion));
    }
    await pupil.press('Backspace');
    await pupil.type('2');
    await pupil.clickAt(...inFusion(...compute));
    await page.waitForTimeout(300);
    await answer('the keys after the box go into the mass entry: 680 and 2 give 340 again');

    // A click and keys in the same instant: OK clicked on a second fault's box, and the
    // keys that go out with the click (through the same channel, in this order) reach
    // the mass entry: 0 becomes 2 again (after 680 and 4, so that the 340 is new).
    const second = await provokeFault();
    if (check('a second fault shows the box again', !!second)) {
      await Promise.all([page.mouse.click(second.client.x + 160, second.client.y + 60),
        page.keyboard.press('Backspace'), page.keyboard.press('2')]);
      await pupil.awaitGone(second);
      await page.waitForTimeout(300);
      await pupil.clickAt(...inFusion(...compute));
      await page.waitForTimeout(300);
      await answer('keys sent in the same instant as the click on OK go into the mass entry (340 again)');
    }

    // Спочатку, then the other two calculators through the question window, the last
    // reached by a tap on a touch screen.
    await pupil.clickAt(...inFusion(243 + 40, 397 + 16));
    check('Спочатку closes the calculator', await pupil.awaitGone(fusion));
    for (const [radio, form, caption, tap] of [[[40 + 8, 240 + 8], 'Form3', 'Визначення маси', false],
      [[35 + 8, 111 + 8], 'Form4', 'Визначення кількості теплоти', true]]) {
      const [x, y] = inMain(179 + 40, 341 + 16);
      if (tap) await page.touchscreen.tap(x, y); else await pupil.clickAt(x, y);
      const q = await pupil.awaitNewWindow([main.bar]);
      if (!check(`${tap ? 'a tap on' : 'a click on'} Продовжити shows the question window`, !!q)) continue;
      const [rx, ry] = [q.client.x + radio[0], q.client.y + radio[1]];
      if (tap) await page.touchscreen.tap(rx, ry); else await pupil.clickAt(rx, ry);
      const w = await pupil.awaitNewWindow([main.bar, q.bar]);
      if (!check(`its radio button shows "${caption}"`, !!w)) continue;
      const got = await pupil.caption(w);
      check(`"${caption}": its caption`, same(got, caption), got);
      await expectLooksNative(pupil, w, form, `"${caption}"`);
      const size = await lab.size(native(form));
      expectPlace(w, `"${caption}" centred`, centredOuter(size.width, size.height));
      await pupil.close(w);
      check(`closing "${caption}" makes the main window active again`,
        await pupil.awaitGone(w) && await pupil.isActive(main));
    }

    // Файл, Вихід: the program ends and the page says so.
    await pupil.clickAt(main.client.x + MENU_TITLES[0], main.client.y + 11);
    await pupil.press('Down', 2);
    await pupil.press('Enter');
    await page.waitForTimeout(500);
    fs.writeFileSync(path.join(artifacts, 'after-exit.png'), await pupil.shot());
    const said = await page.locator('#message').innerText();
    check('Вихід ends the program and the page says how to start again', /оновіть сторінку/.test(said), said);

    await expectHeldToSmallPage(browser, lab);
  } finally {
    if (errors.length) check('the page reported no error', false, errors.join('; '));
    await browser.close();
  }
}

if (require.main === module) main().then(() => {
  console.log(failures ? `${failures} checks failed` : 'all checks passed');
  process.exit(failures ? 1 : 0);
}, (e) => {
  console.log(`FAIL: ${e.stack}`);
  process.exit(1);
});

module.exports = { Pupil, PixelLab, windowOf, ACTIVE_TITLE };
