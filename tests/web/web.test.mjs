// The web build in headless Chromium: played by touch at a phone's size, saved in the
// browser's storage across a reload and a killed browser, time away credited, the
// Portuguese screen, the driver giving the same store as on the desktop, sound from the
// first tap (or none, silently), and a list scrolled by a finger.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {
  serve, launch, tempDir, openGame, runScript, rect, text, tap, click, waitText, hide, desktopRun, phone, desktop,
  root, webDir, pageSpot, touchDrag, audioState, soundsStarted,
} from './harness.mjs';

assert.ok(fs.existsSync(path.join(webDir, 'forjaria.wasm')), `no web build in ${webDir} (scripts/web build)`);

const files = tempDir('files');
const server = await serve([files]);
test.after(() => server.close());

const gold = (s) => Number(String(s).replace(/[^0-9]/g, '') || 0);

test('the first loop by taps at a phone size: research, mine, sell; the screen fits with no scroll bars', async () => {
  const context = await launch(tempDir('phone'), phone);
  try {
    const page = await openGame(context, server.url + 'index.html?store=taps');
    const fits = await page.evaluate(() => ({
      w: document.documentElement.scrollWidth, h: document.documentElement.scrollHeight,
      vw: innerWidth, vh: innerHeight,
      canvas: [document.getElementById('canvas').clientWidth, document.getElementById('canvas').clientHeight],
    }));
    assert.ok(fits.w <= fits.vw && fits.h <= fits.vh, JSON.stringify(fits));
    assert.deepEqual(fits.canvas, [390, 844]);
    await tap(page, 'StartButton');
    await tap(page, 'ResearchBox');
    assert.notEqual(await text(page, 'DepositTitle'), '');
    const before = Number(await text(page, 'QtdRemainingText'));
    await tap(page, 'MiningSwitch');
    await waitText(page, 'QtdRemainingText', (t) => Number(t) < before);
    await tap(page, 'DepositAutoSell');
    await waitText(page, 'GoldText', (t) => gold(t) > 0);
    await page.screenshot({ path: path.join(files, 'phone.png') });
  } finally {
    await context.close();
  }
});

test('while its files come the page says it is loading, in words and a share, never in bytes', async () => {
  const context = await launch(tempDir('loading'), phone);
  try {
    const page = context.pages()[0] || (await context.newPage());
    // The game's code comes late, as on a slow network: its data is in by then.
    await page.route(/forjaria\.wasm$/, async (route) => {
      await new Promise((r) => setTimeout(r, 1500));
      await route.continue();
    });
    await page.goto(server.url + 'index.html?store=loading');
    const said = new Set();
    while (!(await page.evaluate(() => Boolean(window.Module && Module.forjariaFirstFrame)))) {
      said.add(await page.evaluate(() => document.getElementById('status').textContent));
      await page.waitForTimeout(50);
    }
    assert.ok([...said].some((t) => t.startsWith('Loading…')), JSON.stringify([...said]));
    for (const t of said) assert.match(t, /^(Loading…( [0-9]{1,2}%)?)?$/);
    assert.equal(await page.evaluate(() => document.getElementById('status').hidden), true);
  } finally {
    await context.close();
  }
});

test('a reload finds the game as it was saved when the page was hidden', async () => {
  const context = await launch(tempDir('reload'), desktop);
  try {
    let page = await openGame(context, server.url + 'index.html?store=reload');
    await click(page, 'StartButton');
    await click(page, 'ResearchBox');
    const deposit = await text(page, 'DepositTitle');
    await click(page, 'MiningSwitch');
    await click(page, 'DepositAutoSell');
    await waitText(page, 'GoldText', (t) => gold(t) > 0);
    await hide(page);
    const saved = gold(await text(page, 'GoldText'));
    await page.screenshot({ path: path.join(files, 'desktop.png') });
    page = await openGame(context, server.url + 'index.html?store=reload');
    await click(page, 'StartButton');
    assert.equal(await text(page, 'DepositTitle'), deposit);
    assert.ok(gold(await text(page, 'GoldText')) >= saved);
  } finally {
    await context.close();
  }
});

test('a browser killed in the middle of copying a save leaves the save before it whole', async () => {
  const profile = tempDir('killed');
  let context = await launch(profile, desktop);
  const gone = new Promise((resolve) => context.on('close', resolve));
  const page = await openGame(context, server.url + 'index.html?store=killed');
  await click(page, 'StartButton');
  await click(page, 'ResearchBox');
  await click(page, 'MiningSwitch');
  await waitText(page, 'QtdRemainingText', (t) => Number(t) > 0);
  await hide(page);  // a whole save moment, copied
  const committed = Number(await text(page, 'QtdRemainingText'));
  // Back in sight, mine on, then the next copy is stopped dead: the browser is killed
  // while IndexedDB holds the copy's transaction open.
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { value: false, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await waitText(page, 'QtdRemainingText', (t) => Number(t) < committed);
  server.onKill = () => killBrowser(profile);
  await page.evaluate(() => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      const request = put.apply(this, args);
      const x = new XMLHttpRequest();
      x.open('GET', '/kill', false);
      try { x.send(); } catch (e) { /* the browser is going */ }
      const end = Date.now() + 10000;
      while (Date.now() < end) { /* the transaction stays open until the browser is gone */ }
      return request;
    };
  }).catch(() => {});
  hide(page).catch(() => {});
  await gone;
  server.onKill = null;

  context = await launch(profile, desktop);
  try {
    fs.writeFileSync(path.join(files, 'killed_check.drv'), 'prefs\nquit\n');
    const r = await runScript(context, server.url + 'index.html?store=killed&script=killed_check.drv');
    assert.equal(r.exit, 0, r.errors);
    const prefs = JSON.parse(r.output.trim().split('\n')[0]);
    const deposit = JSON.parse(JSON.parse(prefs.actionStats).jsonList[0]);
    assert.equal(deposit.quantidade, committed);
    assert.doesNotMatch(r.errors, /could not be read/);
  } finally {
    await context.close();
  }
});

// The browser's own process (not its helpers), found by its profile folder.
function killBrowser(profile) {
  for (const pid of fs.readdirSync('/proc').filter((p) => /^[0-9]+$/.test(p))) {
    let cmd;
    try { cmd = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0'); } catch { continue; }
    if (cmd.includes(`--user-data-dir=${profile}`) && !cmd.some((a) => a.startsWith('--type='))) {
      process.kill(Number(pid), 'SIGKILL');
    }
  }
}

test('time away is credited when the page opens again after the clock moved', async () => {
  const profile = tempDir('away');
  let context = await launch(profile, desktop);
  try {
    const page = await openGame(context, server.url + 'index.html?store=away');
    await click(page, 'StartButton');
    await click(page, 'ResearchBox');
    await click(page, 'MiningSwitch');
    await page.waitForTimeout(1500);
    await hide(page);
  } finally {
    await context.close();
  }
  context = await launch(profile, desktop);
  try {
    // Two hours later, as far as the page's clock knows.
    await context.addInitScript(() => {
      const now = Date.now.bind(Date);
      Date.now = () => now() + 2 * 3600 * 1000;
    });
    const page = await openGame(context, server.url + 'index.html?store=away');
    await click(page, 'StartButton');
    await page.waitForTimeout(300);
    const away = await rect(page, 'WelcomeAwayText');
    assert.ok(away && away.shown, 'the welcome-back panel is shown');
    // "Away for 0 days - 2:0:N": the two hours the clock moved (a few seconds more).
    assert.match(await text(page, 'WelcomeAwayText'), /\b2:0:[0-9]/);
    await page.screenshot({ path: path.join(files, 'away.png') });
  } finally {
    await context.close();
  }
});

test('a Portuguese browser gets the game in Portuguese', async () => {
  const context = await launch(tempDir('pt'), { ...phone, locale: 'pt-BR' });
  try {
    const page = await openGame(context, server.url + 'index.html?store=pt');
    await tap(page, 'StartButton');
    assert.equal(await text(page, 'TabMineText'), 'Mina');
    await page.screenshot({ path: path.join(files, 'portuguese.png') });
  } finally {
    await context.close();
  }
});

test('the driver scripts give the same store in the browser as on the desktop', async () => {
  const context = await launch(tempDir('driver'), desktop);
  try {
    for (const name of ['mining_first', 'smithy_pickaxe']) {
      // The script as it stands, then the whole store.
      const lines = fs.readFileSync(path.join(root, 'tests', 'driver', 'scripts', `${name}.drv`), 'utf8')
        .split('\n').filter((l) => l.trim() !== 'quit');
      const script = `${name}_prefs.drv`;
      fs.writeFileSync(path.join(files, script), lines.join('\n') + '\nprefs\nquit\n');
      const browser = await runScript(context, server.url + `index.html?store=${name}&script=${script}`);
      assert.equal(browser.exit, 0, browser.errors);
      const store = path.join(tempDir('desktop'), 'prefs.sqlite');
      const here = desktopRun(path.join(files, script), store);
      assert.equal(here.exit, 0, here.errors);
      const last = (out) => out.trim().split('\n').pop();
      assert.equal(last(browser.output), last(here.output), name);
    }
  } finally {
    await context.close();
  }
});

test('a script that cannot be fetched ends with 2; a path or an address is refused', async () => {
  const context = await launch(tempDir('refused'), desktop);
  try {
    for (const name of ['no_such_script.drv', '..%2Fsecret.drv', 'http%3A%2F%2Fexample.org%2Fx.drv', 'a%2Fb.drv']) {
      const r = await runScript(context, server.url + `index.html?store=refused&script=${name}`);
      assert.equal(r.exit, 2, name);
    }
  } finally {
    await context.close();
  }
});

test('export shows the save text and offers a file; import takes a pasted text back', async () => {
  const context = await launch(tempDir('export'), desktop);
  try {
    const page = await openGame(context, server.url + 'index.html?store=export');
    await click(page, 'StartButton');
    await click(page, 'ResearchBox');
    const deposit = await text(page, 'DepositTitle');
    await click(page, 'SettingsButton');
    await click(page, 'SaveAndBackupsButton');
    await click(page, 'SaveExportButton');
    await page.waitForSelector('#export-box:not([hidden])');
    const saved = await page.inputValue('#export-text');
    assert.ok(saved.length > 100, saved);
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#export-download')]);
    assert.match(download.suggestedFilename(), /^forjaria-save-.*\.txt$/);
    assert.equal(fs.readFileSync(await download.path(), 'utf8').trim(), saved);
    await page.click('#export-close');

    // A new game in another store takes the text pasted into the page's box (after asking).
    const other = await openGame(context, server.url + 'index.html?store=import');
    await click(other, 'StartButton');
    assert.equal((await rect(other, 'DepositTitle'))?.shown ?? false, false);
    await click(other, 'SettingsButton');
    await click(other, 'SaveAndBackupsButton');
    await click(other, 'SaveImportButton');  // nothing pasted yet: the page's box opens
    await other.waitForSelector('#import-box:not([hidden])');
    assert.equal(await text(other, 'SaveStatus'), '', 'the box asks: nothing is wrong yet');
    await other.fill('#import-text', saved);
    await other.click('#import-go');
    await other.waitForTimeout(300);
    const confirm = await rect(other, 'ConfirmButton');
    assert.ok(confirm && confirm.shown, 'the game asks before it replaces the game');
    await click(other, 'ConfirmButton');
    await other.waitForTimeout(500);
    // The game comes back as the text has it (through the title screen, when it shows it).
    if ((await rect(other, 'StartButton'))?.shown) await click(other, 'StartButton');
    await waitText(other, 'DepositTitle', (t) => t === deposit);
  } finally {
    await context.close();
  }
});

test('once loaded, the game starts with no network (the service worker keeps its files)', async () => {
  const context = await launch(tempDir('offline'), desktop);
  try {
    const page = await openGame(context, server.url + 'index.html?store=offline');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(async () => (await caches.keys()).length > 0 &&
      (await (await caches.open((await caches.keys())[0])).keys()).length >= 6);
    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.forjariaFirstFrame, null, { timeout: 30000 });
    const manifest = await page.evaluate(() => document.querySelector('link[rel=manifest]').href);
    assert.match(manifest, /manifest\.webmanifest$/);
  } finally {
    await context.close();
  }
});

test('a second tab on the same store does not start (it would write over the first one)', async () => {
  const context = await launch(tempDir('tabs'), desktop);
  try {
    await openGame(context, server.url + 'index.html?store=tabs');
    const second = await context.newPage();
    await second.goto(server.url + 'index.html?store=tabs');
    await second.waitForFunction(() => /another tab/.test(document.getElementById('status').textContent));
    assert.equal(await second.evaluate(() => Boolean(window.Module && Module.forjariaFirstFrame)), false);
  } finally {
    await context.close();
  }
});

// The sounds the desktop's driver records for Start and a research: the browser records the
// same, whether it can play them or not.
function firstStepSounds() {
  const script = path.join(files, 'first_step_sounds.drv');
  // The title screen's first frames start the music, as the page's do before any tap.
  fs.writeFileSync(script, 'frames 2\nclick StartButton\nframes 2\nclick ResearchBox\nframes 2\nsounds\nquit\n');
  const r = desktopRun(script, path.join(tempDir('sounds'), 'prefs.sqlite'));
  assert.equal(r.exit, 0, r.errors);
  const sounds = JSON.parse(r.output.trim().split('\n').pop());
  assert.ok(sounds.includes('research'), JSON.stringify(sounds));
  return sounds;
}

const soundSettled = () => !['waiting', 'opening'].includes(document.documentElement.getAttribute('data-audio'));

test('no sound opens before the first tap; the first tap opens it and the music is heard', async () => {
  const context = await launch(tempDir('sound'), phone);
  try {
    await context.addInitScript(() => {  // counts the audio contexts the page makes
      const Real = window.AudioContext;
      window.contextsMade = 0;
      window.AudioContext = class extends Real {
        constructor(...args) {
          super(...args);
          window.contextsMade++;
        }
      };
    });
    const page = await openGame(context, server.url + 'index.html?store=sound');
    await page.waitForTimeout(500);  // frames go on, and nothing asks for sound
    assert.equal(await audioState(page), 'waiting');
    assert.equal(await page.evaluate(() => window.contextsMade), 0);
    await tap(page, 'StartButton');
    await page.waitForFunction(soundSettled, null, { timeout: 20000 });
    assert.equal(await audioState(page), 'on');
    assert.deepEqual(await page.evaluate(() => [window.contextsMade, Module.SDL2.audioContext.state]), [1, 'running']);
    await tap(page, 'ResearchBox');
    assert.notEqual(await text(page, 'DepositTitle'), '');
    assert.deepEqual(await soundsStarted(page), firstStepSounds());
    // What the mixer hands the browser: the main music fading in.
    const peak = await page.evaluate(() => new Promise((resolve) => {
      const analyser = Module.SDL2.audioContext.createAnalyser();
      Module.SDL2.audio.scriptProcessorNode.connect(analyser);
      const samples = new Float32Array(analyser.fftSize);
      const end = performance.now() + 8000;
      let peak = 0;
      (function look() {
        analyser.getFloatTimeDomainData(samples);
        for (const v of samples) peak = Math.max(peak, Math.abs(v));
        if (peak > 0.01 || performance.now() > end) resolve(peak);
        else setTimeout(look, 100);
      })();
    }));
    assert.ok(peak > 0.01, `the output's peak is ${peak}`);
    // Out of sight the game pauses, and its music with it.
    await hide(page);
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'suspended');
  } finally {
    await context.close();
  }
});

test('with no audio the game plays on silently after one warning line, and says so', async () => {
  const cases = [
    ['no Web Audio at all', () => {
      delete window.AudioContext;
      delete window.webkitAudioContext;
    }],
    ['an audio output that never starts', () => {
      Object.defineProperty(BaseAudioContext.prototype, 'state', { get: () => 'suspended' });
      AudioContext.prototype.resume = () => new Promise(() => {});
    }],
  ];
  const expected = firstStepSounds();
  for (const [name, init] of cases) {
    const context = await launch(tempDir('silent'), phone);
    try {
      await context.addInitScript(init);
      const page = context.pages()[0] || (await context.newPage());
      const warnings = [];
      page.on('console', (m) => { if (/sound/.test(m.text())) warnings.push(m.text()); });
      await openGame(context, server.url + 'index.html?store=silent');
      assert.equal(await audioState(page), 'waiting', name);
      await tap(page, 'StartButton');
      await page.waitForFunction(soundSettled, null, { timeout: 20000 });
      assert.equal(await audioState(page), 'none', name);
      await tap(page, 'ResearchBox');
      assert.deepEqual(await soundsStarted(page), expected, name);
      const before = Number(await text(page, 'QtdRemainingText'));
      await tap(page, 'MiningSwitch');
      await waitText(page, 'QtdRemainingText', (t) => Number(t) < before);
      assert.equal(warnings.length, 1, `${name}: ${warnings.join(' | ')}`);
      assert.match(warnings[0], /sound: no audio device \(.+\); the game plays on silently/, name);
    } finally {
      await context.close();
    }
  }
});

test('a finger dragged over a list scrolls it, and the row it started on is not pressed', async () => {
  const context = await launch(tempDir('drag'), phone);
  try {
    const page = await openGame(context, server.url + 'index.html?store=drag');
    await tap(page, 'StartButton');
    await tap(page, 'SettingsButton');
    const title = await text(page, 'SettingsTitle');
    const before = (await rect(page, 'SoundTitle')).y;
    // From the Portuguese button up by 100 of the game's 960 rows.
    const from = await pageSpot(page, 'LanguagePortuguese');
    const scale = Math.min(390 / 540, 844 / 960);
    await touchDrag(page, from, { x: from.x, y: from.y - 100 * scale });
    const after = (await rect(page, 'SoundTitle')).y;
    assert.ok(Math.abs(before - after - 100) < 8, `the list moved ${before - after}, not 100`);
    assert.equal(await text(page, 'SettingsTitle'), title, 'a drag is not a press: the language stays');
    await page.screenshot({ path: path.join(files, 'dragged.png') });
  } finally {
    await context.close();
  }
});

test('a tap far from the middle of a phone screen presses what is under it: the tabs and the settings gear; the export box fits', async () => {
  const context = await launch(tempDir('edges'), phone);
  try {
    const page = await openGame(context, server.url + 'index.html?store=edges');
    await tap(page, 'StartButton');
    for (const [control, holder] of [['TabSmithy', 'SmithingHolder'], ['TabBag', 'InventoryHolder'],
                                     ['TabMap', 'MapHolder'], ['SettingsButton', 'SettingsHolder']]) {
      await tap(page, control);
      assert.equal((await rect(page, holder))?.shown ?? false, true, `${control} opens ${holder}`);
    }
    // A page has no login name to sign in with: not the runtime's stand-in.
    assert.equal(await text(page, 'SignedInAsText'), 'Signed in as Player');
    // The export box fits the phone's screen, and the panel names no file in the page's storage.
    await tap(page, 'SaveAndBackupsButton');
    await tap(page, 'SaveExportButton');
    await page.waitForSelector('#export-box:not([hidden])');
    const box = await page.evaluate(() => {
      const r = document.getElementById('export-box').getBoundingClientRect();
      return { left: r.left, right: r.right, top: r.top, bottom: r.bottom, vw: innerWidth, vh: innerHeight };
    });
    assert.ok(box.left >= 0 && box.right <= box.vw && box.top >= 0 && box.bottom <= box.vh, JSON.stringify(box));
    assert.equal(await text(page, 'SaveStatus'), 'Copied to the clipboard.');
  } finally {
    await context.close();
  }
});
