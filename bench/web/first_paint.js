// SPDX-License-Identifier: GPL-3.0-or-later
// First paint of the browser build over loopback: from the request for the page to the
// first screenshot that shows the main window's title bar as it is once drawn, in a new
// browser context each round (nothing cached), unthrottled and with the CPU slowed by
// Chromium's own throttling.
//   usage: node first_paint.js PAGE_URL [ROUNDS [RATE...]]   (10 rounds; rates 1 and 4)
'use strict';
const { chromium } = require('playwright-core');

const [url, roundsText, ...rateTexts] = process.argv.slice(2);
const rounds = Number(roundsText || 10);
const rates = rateTexts.length ? rateTexts.map(Number) : [1, 4];
// A strip of the main window's title bar, centred in a 1024 x 768 page.
const STRIP = { x: 230, y: 150, width: 60, height: 4 };

async function firstPaint(browser, rate, reference) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  const start = Date.now();
  await page.goto(url, { waitUntil: 'commit' });
  if (!reference) {
    await page.waitForTimeout(5000);
    const strip = await page.screenshot({ clip: STRIP });
    await context.close();
    return { strip };
  }
  for (;;) {
    // Before the page's first frame there is nothing to capture yet.
    const strip = await page.screenshot({ clip: STRIP }).catch(() => null);
    if (strip && strip.equals(reference)) break;
  }
  const ms = Date.now() - start;
  await context.close();
  return { ms };
}

async function main() {
  const browser = await chromium.launch({
    executablePath: process.env.PLAVLENNIA_CHROMIUM || 'chromium',
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--no-first-run', '--disable-quic'],
  });
  // The strip as the drawn page shows it, from a first round left to settle.
  const { strip: reference } = await firstPaint(browser, 1, null);
  for (const rate of rates) {
    const times = [];
    for (let i = 0; i < rounds; i++) times.push((await firstPaint(browser, rate, reference)).ms);
    const sorted = [...times].sort((a, b) => a - b);
    const median = (sorted[(rounds - 1) >> 1] + sorted[rounds >> 1]) / 2;
    console.log(`CPU ${rate}x: first paint median ${median} ms of ${rounds} ` +
                `(${sorted[0]}-${sorted[rounds - 1]} ms): ${times.join(' ')}`);
  }
  await browser.close();
}

main().catch((e) => { console.error(e); process.exit(1); });
