// The web build's figures, measured in headless Chromium (not a test: it prints, and
// exits 0 unless the page fails):
//   download  the files a first visit fetches, compressed (gzip -9 and brotli)
//   first frame  from the page's navigation start to the game's first drawn frame
//   frame time  the median work of a frame (events, step, drawing) on the main screen
//               with ten deposits mining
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
