// The web build's figures, measured in headless Chromium (not a test: it prints, and
// exits 0 unless the page fails):
//   download  the files a first visit fetches, compressed (gzip -9 and brotli)
//   first frame  from the page's navigation start to the game's first drawn frame
//   frame time  the median work of a frame (events, step, drawing) on the main screen
//               with ten deposits mining
//   first tap   how long after the first tap the sound is on (its context made, SDL's
//               audio opened, the music decoded and started), and the longest frames in
//               the 3 s after the tap, with sound and with no Web Audio
// Run by bench/web/run after scripts/web build.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { serve, launch, tempDir, openGame, runScript, click, desktop, webDir } from '../../tests/web/harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const files = ['index.html', 'forjaria.js', 'forjaria.wasm', 'forjaria.data', 'manifest.webmanifest', 'sw.js',
               'icon-192.png', 'icon-512.png'];
let raw = 0, gz = 0, br = 0;
for (const f of files) {
  const data = fs.readFileSync(path.join(webDir, f));
  raw += data.length;
  gz += zlib.gzipSync(data, { level: 9 }).length;
  br += zlib.brotliCompressSync(data, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
}
const mb = (n) => (n / 1024 / 1024).toFixed(2) + ' MB';
console.log(`download: ${mb(raw)} raw, ${mb(gz)} gzip -9, ${mb(br)} brotli (limit 8 MB compressed)`);

const server = await serve([here]);
try {
  const firsts = [];
  for (let i = 0; i < 3; i++) {
    const context = await launch(tempDir('bench-first'), desktop);
    const page = await openGame(context, server.url + `index.html?store=first${i}`);
    firsts.push(await page.evaluate(() => Module.forjariaFirstFrame));
    await context.close();
  }
  firsts.sort((a, b) => a - b);
  console.log(`first frame: ${firsts.map((t) => t.toFixed(0)).join(', ')} ms after navigation start ` +
              `(median ${firsts[1].toFixed(0)} ms; limit 2000 ms)`);

  const noAudio = () => {
    delete window.AudioContext;
    delete window.webkitAudioContext;
  };
  for (const [name, init] of [['with sound', null], ['no Web Audio', noAudio]]) {
    const context = await launch(tempDir('bench-tap'), desktop);
    if (init) await context.addInitScript(init);
    const page = await openGame(context, server.url + 'index.html?store=tap');
    await page.evaluate(() => {
      window.gaps = [];
      let last = 0;
      (function frame(t) {
        if (last) window.gaps.push(t - last);
        last = t;
        requestAnimationFrame(frame);
      })(0);
      document.addEventListener('pointerdown', () => { window.tapAt = performance.now(); window.gaps = []; },
                                { once: true, capture: true });
      new MutationObserver(() => {
        if (['on', 'none'].includes(document.documentElement.getAttribute('data-audio'))) window.settledAt = performance.now();
      }).observe(document.documentElement, { attributes: true, attributeFilter: ['data-audio'] });
    });
    await page.waitForTimeout(500);
    await click(page, 'StartButton');
    await page.waitForFunction(() => window.settledAt);
    await page.waitForTimeout(3000);
    const r = await page.evaluate(() => ({
      state: document.documentElement.getAttribute('data-audio'), after: window.settledAt - window.tapAt,
      longest: window.gaps.slice().sort((a, b) => b - a).slice(0, 3),
    }));
    console.log(`first tap, ${name}: sound "${r.state}" ${r.after.toFixed(0)} ms after the tap; longest frames in the ` +
                `3 s after it ${r.longest.map((g) => g.toFixed(0)).join(', ')} ms`);
    await context.close();
  }

  const context = await launch(tempDir('bench-frames'), desktop);
  const setup = await runScript(context, server.url + 'index.html?store=ten&script=ten_deposits.drv');
  if (setup.exit !== 0) throw new Error('the bench save could not be set up: ' + setup.errors);
  const page = await openGame(context, server.url + 'index.html?store=ten');
  await click(page, 'StartButton');
  await click(page, 'MineAll');
  await page.waitForTimeout(5000);  // 240 frames measured after the first ones
  const leftBefore = await page.evaluate(() => Module.ccall('forjaria_web_text', 'string', ['string'], ['QtdRemainingText']));
  const medians = [];
  for (let i = 0; i < 3; i++) {
    medians.push(await page.evaluate(() => Module._forjaria_web_frame_ms()));
    await page.waitForTimeout(4000);
  }
  const leftAfter = await page.evaluate(() => Module.ccall('forjaria_web_text', 'string', ['string'], ['QtdRemainingText']));
  const shot = path.join(os.tmpdir(), 'forjaria-web-bench-ten.png');
  await page.screenshot({ path: shot });
  console.log(`frame time, main screen, ten deposits mining: median ${medians.map((m) => m.toFixed(2)).join(', ')} ms ` +
              `over 240 frames each (limit 4 ms; the first deposit's ore left ${leftBefore} -> ${leftAfter}; ${shot})`);
  await context.close();
} finally {
  server.close();
}
