// The page's side of forjaria: reads the address (?store=, ?script=), loads the save
// file from the browser's storage before the game starts and copies it back after each
// save moment, tells the game when the page is hidden or closed, starts the sound at the
// player's first gesture, and holds the export and import boxes.
//
// A copy of the save folder to IndexedDB is one transaction (emscripten's IDBFS puts
// every changed file in one): a tab killed in the middle leaves the copy before it.

/* global Module, FS, IDBFS, addRunDependency, removeRunDependency */

(function () {
  var params = new URLSearchParams(location.search);
  var page = {
    output: document.getElementById('driver-output'),
    errors: document.getElementById('driver-errors'),
    status: document.getElementById('status'),
  };
  // Files a script names are plain names beside the page: no folder, no address.
  var plainName = /^[A-Za-z0-9][A-Za-z0-9._-]{0,127}$/;
  var storeName = params.get('store') || 'forjaria';
  var script = params.get('script');
  var started = false;
  var stopped = false;  // a start refused: its reason stays on the page

  function say(text) {
    if (page.status) {
      page.status.textContent = text;
      page.status.hidden = !text;
    }
  }
  function exit(code) {
    if (page.output) page.output.setAttribute('data-exit', String(code));
  }
  function fail(code, text) {
    stopped = true;
    say(text);
    if (page.errors) page.errors.textContent += text + '\n';
    console.error(text);
    exit(code);
  }

  Module.canvas = document.getElementById('canvas');
  Module.forjariaSay = say;
  Module.print = function (line) {
    if (script && page.output) page.output.textContent += line + '\n';
    console.log(line);
  };
  Module.printErr = function (line) {
    if (script && page.errors) page.errors.textContent += line + '\n';
    console.warn(line);
  };
  // The loader reports "Downloading data... (loaded/total)" in bytes: the player is shown
  // how far it is, and "Loading…" alone once that file is in (the rest may still be coming).
  Module.setStatus = function (text) {
    if (started || stopped) return;
    var m = /\((\d+)\/(\d+)\)/.exec(text || '');
    var part = m && Number(m[2]) > 0 && Number(m[1]) < Number(m[2]) ? Math.floor((100 * Number(m[1])) / Number(m[2])) : -1;
    say(text ? 'Loading…' + (part >= 0 ? ' ' + part + '%' : '') : '');
  };

  // --- the save file in the browser's storage ---------------------------------------
  var syncing = false, again = false, lastStamp = '', waiters = [];
  Module.forjariaSyncs = 0;

  function stamp() {
    var s = '';
    try {
      FS.readdir('/save').forEach(function (name) {
        if (name === '.' || name === '..') return;
        var st = FS.stat('/save/' + name);
        s += name + ':' + st.mtime.getTime() + ':' + st.size + ';';
      });
    } catch (e) {
      return lastStamp;
    }
    return s;
  }
  function settled() {
    if (syncing || again) return;
    var w = waiters;
    waiters = [];
    w.forEach(function (f) { f(); });
  }
  Module.forjariaSync = function (force) {
    if (syncing) {
      again = again || force || stamp() !== lastStamp;
      return;
    }
    var s = stamp();
    if (!force && s === lastStamp) return settled();
    syncing = true;
    document.documentElement.setAttribute('data-syncing', '1');
    FS.syncfs(false, function (err) {
      syncing = false;
      document.documentElement.removeAttribute('data-syncing');
      if (err) console.error('saving to the browser storage failed: ' + err);
      else lastStamp = s;
      Module.forjariaSyncs++;
      if (again) {
        again = false;
        Module.forjariaSync(true);
      } else {
        settled();
      }
    });
  };
  Module.forjariaWhenSynced = function (f) {
    waiters.push(f);
    settled();
  };
  Module.forjariaSyncThenExit = function (code) {
    Module.forjariaSync(true);
    Module.forjariaWhenSynced(function () { exit(code); });
  };

  // --- sound ------------------------------------------------------------------------
  // A page may make sound only once the player has done something on it: the first tap,
  // click or key makes the AudioContext, and the game opens its sound on that context at
  // its next frame. A browser with no Web Audio, or one whose output does not run, leaves
  // the game silent after one warning line, as the desktop with no audio device.
  // The page's data-audio says where it stands: "waiting" (for a gesture), "opening",
  // "on" or "none".
  var sound = { answer: null, context: null };
  var gestures = ['pointerdown', 'pointerup', 'mousedown', 'touchend', 'keydown', 'click'];
  function soundState(state) { document.documentElement.setAttribute('data-audio', state); }
  soundState('waiting');
  function soundAnswer(ok, why) {
    sound.answer = { ok: ok, why: why || '' };
    if (!ok) soundState('none');
    tellSound();
  }
  function tellSound() {
    if (!started || !sound.answer || sound.told) return;
    sound.told = true;
    Module.ccall('forjaria_web_sound', null, ['number', 'string'], [sound.answer.ok ? 1 : 0, sound.answer.why]);
  }
  // The game's own outcome of opening its sound on the context (1: playing).
  Module.forjariaSoundOpened = function (ok) {
    soundState(ok ? 'on' : 'none');
    if (ok || !sound.context) return;
    sound.context.close().catch(function () {});
    sound.context = null;
  };
  // A context the browser suspended by itself (an interruption) comes back at a gesture.
  function wakeSound() {
    if (sound.context && !background && sound.context.state === 'suspended') sound.context.resume().catch(function () {});
  }
  function firstGesture(e) {
    // Only a gesture that lets the page start sound counts (a touch counts at its end).
    if (e.type === 'pointerdown' && e.pointerType !== 'mouse') return;
    if (navigator.userActivation && !navigator.userActivation.isActive) return;
    gestures.forEach(function (g) { document.removeEventListener(g, firstGesture, true); });
    soundState('opening');
    var Context = window.AudioContext || window.webkitAudioContext;
    var context = null;
    try {
      // The game's sounds are made at 22.05 kHz: mixed at that rate, they take half the
      // work to decode and mix, and the browser brings them to its output's rate.
      try {
        if (Context) context = new Context({ sampleRate: 22050 });
      } catch (e) {
        if (Context) context = new Context();  // a browser that takes no rate
      }
    } catch (e) {
      return soundAnswer(false, 'the browser refused an audio context: ' + (e && e.message));
    }
    if (!context) return soundAnswer(false, 'the browser has no Web Audio');
    var running = context.state === 'running' ? Promise.resolve() : context.resume();
    var late = new Promise(function (resolve) { setTimeout(resolve, 3000); });
    Promise.race([running, late]).catch(function () {}).then(function () {
      if (context.state !== 'running') {
        context.close().catch(function () {});
        return soundAnswer(false, 'the browser\'s audio output does not start');
      }
      // SDL opens its device on this context rather than making one outside a gesture.
      sound.context = context;
      Module.SDL2 = Module.SDL2 || {};
      Module.SDL2.audioContext = context;
      soundAnswer(true);
      gestures.forEach(function (g) { document.addEventListener(g, wakeSound, true); });
    });
  }
  gestures.forEach(function (g) { document.addEventListener(g, firstGesture, true); });

  // --- hidden, shown, closed --------------------------------------------------------
  var background = false;
  function setBackground(b) {
    if (!started || b === background) return;
    background = b;
    Module._forjaria_web_background(b ? 1 : 0);
    // A page out of sight is a game paused: its music waits too.
    if (sound.context) (b ? sound.context.suspend() : sound.context.resume()).catch(function () {});
  }
  document.addEventListener('visibilitychange', function () { setBackground(document.hidden); });
  window.addEventListener('pagehide', function () { setBackground(true); });
  window.addEventListener('pageshow', function () { if (!document.hidden) setBackground(false); });

  // --- export and import boxes ------------------------------------------------------
  function box(id) { return document.getElementById(id); }
  Module.forjariaExported = function (text) {
    var area = box('export-text');
    if (!area) return;
    area.value = text;
    box('export-box').hidden = false;
    if (navigator.clipboard) navigator.clipboard.writeText(text).catch(function () {});
  };
  Module.forjariaAskImport = function () {
    var b = box('import-box');
    if (b) b.hidden = false;
  };
  function wireBoxes() {
    if (!box('export-box')) return;
    box('export-copy').onclick = function () {
      var area = box('export-text');
      area.select();
      if (navigator.clipboard) navigator.clipboard.writeText(area.value).catch(function () { document.execCommand('copy'); });
      else document.execCommand('copy');
    };
    box('export-download').onclick = function () {
      var when = new Date().toISOString().replace(/[:.]/g, '-');
      var a = document.createElement('a');
      a.href = URL.createObjectURL(new Blob([box('export-text').value + '\n'], { type: 'text/plain' }));
      a.download = 'forjaria-save-' + when + '.txt';
      document.body.appendChild(a);
      a.click();
      a.remove();
    };
    box('export-close').onclick = function () { box('export-box').hidden = true; };
    box('import-file').onchange = function (e) {
      var f = e.target.files && e.target.files[0];
      if (f) f.text().then(function (t) { box('import-text').value = t.trim(); });
    };
    box('import-go').onclick = function () {
      var text = box('import-text').value.trim();
      box('import-box').hidden = true;
      box('import-text').value = '';
      if (text) Module.ccall('forjaria_web_import', 'number', ['string'], [text]);
    };
    box('import-cancel').onclick = function () { box('import-box').hidden = true; };
  }

  // --- the start ----------------------------------------------------------------------
  var args = ['--store', storeName];
  if (navigator.language) args.push('--lang', navigator.language);
  if (params.get('seed') && /^[0-9]{1,19}$/.test(params.get('seed'))) args.push('--seed', params.get('seed'));
  var ready = Promise.resolve();

  if (!/^[A-Za-z0-9_-]{1,64}$/.test(storeName)) {
    ready = Promise.reject({ code: 2, text: 'store names are 1 to 64 letters, digits, - or _' });
  } else if (script !== null) {
    if (!plainName.test(script)) {
      ready = Promise.reject({ code: 2, text: 'script: only a plain file name beside the page: ' + script });
    } else {
      args.push('--script', script);
      ready = fetchFile(script).then(function (text) {
        // Files the script reads are fetched beside the page too.
        var names = [];
        text.split('\n').forEach(function (line) {
          var m = /^\s*(prefs-import|import)\s+(\S+)\s*$/.exec(line);
          if (m && plainName.test(m[2]) && names.indexOf(m[2]) < 0) names.push(m[2]);
        });
        return Promise.all(names.map(function (n) { return fetchFile(n).catch(function () {}); }));
      }, function () {
        throw { code: 2, text: 'cannot fetch the script ' + script };
      });
    }
  }

  function fetchFile(name) {
    return fetch(name, { cache: 'no-store' }).then(function (r) {
      if (!r.ok) throw new Error(name + ': ' + r.status);
      return r.text();
    }).then(function (text) {
      pending.push([name, text]);
      return text;
    });
  }
  var pending = [];

  // One tab per store: a second one would write over the first one's saves.
  function holdStore() {
    if (!navigator.locks) return Promise.resolve();
    return new Promise(function (resolve, reject) {
      navigator.locks.request('forjaria-store-' + storeName, { ifAvailable: true }, function (lock) {
        if (!lock) {
          reject({ code: 2, text: 'The game is open in another tab: play it there, or close that tab and reload.' });
          return undefined;
        }
        resolve();
        return new Promise(function () {});  // held while the page lives
      });
    });
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir('/save');
    FS.mount(IDBFS, {}, '/save');
    addRunDependency('forjaria-start');
    ready.then(holdStore).then(function () {
      return new Promise(function (resolve, reject) {
        FS.syncfs(true, function (err) {
          if (err) reject({ code: 2, text: 'cannot read the browser storage: ' + err });
          else resolve();
        });
      });
    }).then(function () {
      pending.forEach(function (f) { FS.writeFile('/' + f[0], f[1]); });
      lastStamp = stamp();
      removeRunDependency('forjaria-start');
    }, function (e) {
      fail(e.code || 2, e.text || String(e));
    });
  });
  Module.onRuntimeInitialized = function () {
    wireBoxes();
    started = true;
    say('');
    Module.callMain(args);
    tellSound();  // a gesture made while the game was still loading
  };
})();
