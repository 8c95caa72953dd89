// What the web build's tests share: a static server for build-web/ (with the driver's
// scripts and a test's own files beside the page), Debian's chromium driven by
// playwright-core, and helpers that find a control on the game's 540x960 screen.

import { chromium } from 'playwright-core';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '..', '..');
export const webDir = path.resolve(root, process.env.WEB_OUT || 'build-web');
export const desktopGame = path.resolve(root, process.env.BUILD || 'build', 'app', 'forjaria');

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
  '.drv': 'text/plain', '.txt': 'text/plain',
};

/// Serves build-web/ on 127.0.0.1, and beside it the files of `extra` folders (a test's
/// own, then the driver's scripts). GET /kill calls onKill (a test that kills the browser).
export async function serve(extra = []) {
  const dirs = [webDir, ...extra, path.join(root, 'tests', 'driver', 'scripts')];
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    if (name === 'kill') {
      res.end('ok');
      if (server.onKill) server.onKill();
      return;
    }
    if (name.includes('/') || name.includes('..')) {
      res.writeHead(404).end();
      return;
    }
    for (const d of dirs) {
      const file = path.join(d, name);
      if (fs.existsSync(file) && fs.statSync(file).isFile()) {
        res.writeHead(200, { 'Content-Type': types[path.extname(name)] || 'application/octet-stream',
                             'Cache-Control': 'no-store' });
        res.end(fs.readFileSync(file));
        return;
      }
    }
    res.writeHead(404).end();
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  server.url = `http://127.0.0.1:${server.address().port}/`;
  return server;
}

/// Debian's chromium (or FORJARIA_CHROMIUM): found on PATH, never downloaded.
export function chromiumPath() {
  if (process.env.FORJARIA_CHROMIUM) return process.env.FORJARIA_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const p = path.join(dir, name);
      if (fs.existsSync(p)) return p;
    }
  }
  throw new Error('chromium not found on PATH (scripts/install-deps installs it)');
}

const flags = ['--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update',
               '--disable-sync', '--enable-unsafe-swiftshader', '--use-angle=swiftshader'];

export const phone = { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 };
export const desktop = { viewport: { width: 1280, height: 800 } };

/// A browser with a profile of its own in a temporary folder (kept between launches of
/// the same folder, as a player's browser keeps its storage).
export async function launch(profile, contextOptions = {}) {
  return chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(), headless: true, args: flags, ...contextOptions,
  });
}

// Each run's own folders (browser profiles, files served beside the page), removed at its end
// unless FORJARIA_KEEP_WEB_FILES is set (to look at the screenshots).
const made = [];
process.on('exit', () => {
  if (process.env.FORJARIA_KEEP_WEB_FILES) return;
  for (const d of made) fs.rmSync(d, { recursive: true, force: true });
});

export function tempDir(name) {
  const d = fs.mkdtempSync(path.join(os.tmpdir(), `forjaria-web-${name}-`));
  made.push(d);
  return d;
}

/// Opens the page and waits for the game's first frame.
export async function openGame(context, url) {
  const page = context.pages()[0] || (await context.newPage());
  page.on('pageerror', (e) => console.error('page error: ' + e.message));
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.forjariaFirstFrame, null, { timeout: 60000 });
  return page;
}

/// Runs a driver script in the page; resolves to { exit, output, errors }.
export async function runScript(context, url) {
  const page = context.pages()[0] || (await context.newPage());
  await page.goto(url);
  await page.waitForSelector('#driver-output[data-exit]', { state: 'attached', timeout: 120000 });
  return page.evaluate(() => ({
    exit: Number(document.getElementById('driver-output').getAttribute('data-exit')),
    output: document.getElementById('driver-output').textContent,
    errors: document.getElementById('driver-errors').textContent,
  }));
}

export async function rect(page, name) {
  return page.evaluate((n) => JSON.parse(Module.ccall('forjaria_web_rect', 'string', ['string'], [n])), name);
}

export async function text(page, name) {
  return page.evaluate((n) => Module.ccall('forjaria_web_text', 'string', ['string'], [n]), name);
}

/// Where the middle of a control is in the page: the canvas fills the viewport and the
/// game letterboxes its 540x960 screen inside it.
export async function pageSpot(page, name) {
  const r = await rect(page, name);
  if (!r || !r.shown) throw new Error(`${name} is not on screen`);
  const vp = page.viewportSize();
  const scale = Math.min(vp.width / 540, vp.height / 960);
  const left = (vp.width - 540 * scale) / 2, top = (vp.height - 960 * scale) / 2;
  return { x: left + (r.x + r.w / 2) * scale, y: top + (r.y + r.h / 2) * scale };
}

export async function tap(page, name) {
  const at = await pageSpot(page, name);
  await page.touchscreen.tap(at.x, at.y);
  await page.waitForTimeout(150);
}

export async function click(page, name) {
  const at = await pageSpot(page, name);
  await page.mouse.click(at.x, at.y);
  await page.waitForTimeout(150);
}

/// A finger pressed at `from`, moved in steps to `to` and lifted (page points).
export async function touchDrag(page, from, to, steps = 12) {
  const cdp = await page.context().newCDPSession(page);
  try {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: from.x, y: from.y }] });
    for (let i = 1; i <= steps; i++) {
      const x = from.x + ((to.x - from.x) * i) / steps, y = from.y + ((to.y - from.y) * i) / steps;
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x, y }] });
      await page.waitForTimeout(20);
    }
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  } finally {
    await cdp.detach();
  }
  await page.waitForTimeout(150);
}

/// The page's sound: "waiting" for a gesture, "opening", "on" or "none".
export async function audioState(page) {
  return page.evaluate(() => document.documentElement.getAttribute('data-audio'));
}

/// The sounds the game started since the last call, as the driver's `sounds` lists them.
export async function soundsStarted(page) {
  return page.evaluate(() => JSON.parse(Module.ccall('forjaria_web_sounds', 'string', [], [])));
}

/// Waits until the predicate holds of the text at name.
export async function waitText(page, name, pred, timeout = 20000) {
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    last = await text(page, name);
    if (pred(last)) return last;
    await page.waitForTimeout(100);
  }
  throw new Error(`${name}: still "${last}" after ${timeout} ms`);
}

/// The page out of sight: the game pauses (a save moment) and copies the save to the
/// browser's storage; resolves once the copy is done.
export async function hide(page) {
  await page.evaluate(() => new Promise((resolve) => {
    Object.defineProperty(document, 'hidden', { value: true, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
    Module.forjariaWhenSynced(resolve);
  }));
}

/// The desktop game's driver on the same script, for comparison.
export function desktopRun(script, store) {
  // Its file arguments are read beside the driver's scripts, as the page fetches them.
  const r = spawnSync(desktopGame, ['--headless', '--script', script, '--store', store],
                      { encoding: 'utf8', cwd: path.join(root, 'tests', 'driver', 'scripts') });
  return { exit: r.status, output: r.stdout, errors: r.stderr };
}
