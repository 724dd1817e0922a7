// Starts the app in the page. The child's data folder lives in the browser's storage (IndexedDB,
// made persistent when the browser allows): it is read in before the app starts, and after any
// frame that changed it the folder is written back, the frames after it waiting until it has
// reached the storage. The shipped data is fetched into the module's file system (kept offline by
// the service worker), then the module runs.
'use strict';
(function () {
  const DATA_DIR = '/data';
  const SHIPPED_DIR = '/shipped';
  const status = document.getElementById('status');
  const say = (text) => { status.textContent = text; };
  const params = new URLSearchParams(location.search);

  // Resolves once the service worker answers the page's requests (on a first visit after it has
  // kept the whole app), or at once where there is none: the app's files are then fetched through
  // it, from its cache, so they cross the network once and serve every start after it offline.
  async function underServiceWorker() {
    if (!('serviceWorker' in navigator) || params.has('no-offline')) return;
    try {
      const registration = await navigator.serviceWorker.register('sw.js');
      if (navigator.serviceWorker.controller) return;
      say('はじめての じゅんびを しています…');
      await new Promise((resolve) => {
        navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true });
        const worker = registration.installing || registration.waiting;
        if (!worker) return resolve();
        worker.addEventListener('statechange', () => {
          if (worker.state === 'redundant') {
            console.warn('The app could not be kept for offline use; it runs from the network');
            resolve();
          }
        });
      });
    } catch (error) {
      console.warn('No offline use: ' + error.message);
    }
  }

  // Fetches the files a folder of the site lists (FOLDER/files.json) into the module's file
  // system under `into`.
  async function fetchListed(FS, folder, into) {
    const listing = await (await fetch(folder + '/files.json')).json();
    await Promise.all(listing.files.map(async (path) => {
      const answer = await fetch(folder + '/' + path);
      if (!answer.ok) throw new Error(folder + '/' + path + ': HTTP ' + answer.status);
      const bytes = new Uint8Array(await answer.arrayBuffer());
      const full = into + '/' + path;
      FS.mkdirTree(full.substring(0, full.lastIndexOf('/')));
      FS.writeFile(full, bytes);
    }));
  }

  // Marks the data folder changed whenever the module writes, renames, removes or makes
  // something in it.
  const storage = { dirty: false, syncing: false, failed: null };
  function watchDataFolder(FS) {
    const inData = (path) => typeof path === 'string' && (path === DATA_DIR || path.startsWith(DATA_DIR + '/'));
    const wrap = (name, pathOf) => {
      const original = FS[name];
      FS[name] = function (...args) {
        if (inData(pathOf(...args))) storage.dirty = true;
        return original.apply(this, args);
      };
    };
    wrap('write', (stream) => stream && stream.path);
    wrap('rename', (from) => from);
    wrap('unlink', (path) => path);
    wrap('rmdir', (path) => path);
    wrap('mkdir', (path) => path);
    wrap('truncate', (path) => path);
    wrap('ftruncate', (fd) => { const stream = FS.getStream(fd); return stream && stream.path; });
  }
  // A write-back the browser refuses (storage full or denied) leaves IndexedDB as it was (one
  // transaction), tells the child, and is tried again a while later; the next one that reaches
  // the storage takes the notice away.
  const STORAGE_RETRY_MS = 5000;
  const STORAGE_REFUSED = 'きろくが ほぞん できません。おうちの 人に 見せてね';
  let retryAt = 0;
  function writeBack(FS) {
    if (!storage.dirty || storage.syncing || performance.now() < retryAt) return;
    storage.dirty = false;
    storage.syncing = true;
    FS.syncfs(false, (error) => {
      storage.syncing = false;
      if (error) {
        storage.dirty = true;
        retryAt = performance.now() + STORAGE_RETRY_MS;
        if (!storage.failed) console.error('The progress could not be kept in the browser\'s storage: ' + error);
        storage.failed = error;
        say(STORAGE_REFUSED);
      } else if (storage.failed) {
        storage.failed = null;
        say('');
      }
    });
  }

  // The system's back gesture (a phone's, the browser's back button) is the app's back key: the
  // page keeps a history entry of its own above its address, and a back that takes it presses the
  // back key (the keys as the browser sends them to the app) and puts the entry back. Only where
  // the app would quit on that key is the page left.
  const BACK_GRACE_MS = 1500;
  let lastBack = -Infinity;
  function pressBackKey() {
    const key = (type) => {
      const event = new KeyboardEvent(type, { key: 'Escape', code: 'Escape', bubbles: true });
      Object.defineProperty(event, 'keyCode', { get: () => 27 });
      window.dispatchEvent(event);
    };
    key('keydown');
    requestAnimationFrame(() => requestAnimationFrame(() => key('keyup')));
  }
  history.pushState({ kanjiDrill: 'back' }, '');
  window.addEventListener('popstate', () => {
    lastBack = performance.now();
    history.pushState({ kanjiDrill: 'back' }, '');
    pressBackKey();
  });
  // Where the app would quit: the data folder written back, then the page left when a back
  // gesture asked for it (loaded afresh when there is nothing to go back to), else loaded afresh.
  function restartApp() {
    Module.FS.syncfs(false, () => {
      if (performance.now() - lastBack > BACK_GRACE_MS) return location.reload();
      history.go(-2);
      setTimeout(() => location.reload(), BACK_GRACE_MS);
    });
  }

  // A fatal error of the module (a trap, an abort) ends the app where no signal handler runs: the
  // page writes the crash report the app's own reporter would have (crash/ of the data folder, in
  // its format, with the last lines the app logged), keeps it, tells the child and starts afresh;
  // the next start tells of the report. A report the app wrote itself (a signal) is not doubled.
  const CRASH_DIR = DATA_DIR + '/crash';
  const RECENT_LINES = 40;
  const recent = [];
  const keepLine = (text) => {
    recent.push(text);
    if (recent.length > RECENT_LINES) recent.shift();
  };
  let reportsAtStart = null;
  const reportsNow = (FS) => {
    try {
      return FS.readdir(CRASH_DIR).filter((name) => name.startsWith('crash-') && name.endsWith('.txt'));
    } catch {
      return [];
    }
  };
  let ended = false;
  function onFatal(what) {
    if (ended) return;
    ended = true;
    const FS = Module.FS;
    const two = (n) => String(n).padStart(2, '0');
    const now = new Date();
    const stamp = `${now.getUTCFullYear()}${two(now.getUTCMonth() + 1)}${two(now.getUTCDate())}-` +
      `${two(now.getUTCHours())}${two(now.getUTCMinutes())}${two(now.getUTCSeconds())}`;
    const written = reportsAtStart !== null && reportsNow(FS).some((name) => !reportsAtStart.includes(name));
    if (reportsAtStart !== null && !written) {
      try {
        FS.mkdirTree(CRASH_DIR);
        FS.writeFile(`${CRASH_DIR}/crash-${stamp}-1.txt`,
          'kanji-drill crash report\nsignal: SIGABRT (6)\n' +
          `time: ${now.toISOString().slice(0, 19).replace('T', ' ')} UTC\nprocess: 1\n` +
          `error: ${what}\n\nlast log lines:\n${recent.join('\n')}\n`);
      } catch (error) {
        console.error('The crash report could not be written: ' + error);
      }
    }
    say('とまって しまいました。もう一度 ひらきます…');
    FS.syncfs(false, () => setTimeout(() => location.reload(), 3000));
  }
  // A trap in a frame ends the frame loop with an error no one catches.
  window.addEventListener('error', (event) => {
    if (event.error instanceof WebAssembly.RuntimeError) onFatal(String(event.error));
  });

  const args = ['--data-dir', DATA_DIR, '--shipped-dir', SHIPPED_DIR];
  // The browser tests hand the page a script of the headless driver to run ({name, text}).
  const script = window.kdScript;
  if (script) args.push('--headless', '--script', '/scripts/' + script.name);
  window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: args,
    storage,
    // Frames run so far: a frame after the one that stored something runs only once it is kept.
    framesRun: 0,
    // A frame waits while the data folder is being written back.
    preMainLoop: () => !storage.syncing,
    postMainLoop: () => {
      Module.framesRun += 1;
      writeBack(Module.FS);
    },
    restartApp,
    preRun: [function () {
      const FS = Module.FS;
      FS.mkdir(DATA_DIR);
      FS.mount(Module.IDBFS, {}, DATA_DIR);
      Module.addRunDependency('data');
      if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
      Promise.all([
        new Promise((resolve, reject) => FS.syncfs(true, (error) => (error ? reject(error) : resolve()))),
        offline.then(() => Promise.all([
          fetchListed(FS, 'shipped', SHIPPED_DIR),
          // The fonts the app opens at the machine's paths.
          fetchListed(FS, 'system', ''),
        ])),
      ]).then(() => {
        say('');
        reportsAtStart = reportsNow(FS);
        watchDataFolder(FS);
        if (script) {
          FS.mkdirTree('/scripts');
          FS.writeFile('/scripts/' + script.name, script.text);
        }
        Module.removeRunDependency('data');
      }, (error) => {
        say('The app could not start: ' + error.message);
        console.error(error);
      });
    }],
    onAbort: onFatal,
    print: (text) => {
      keepLine(text);
      console.log(text);
    },
    printErr: (text) => {
      keepLine(text);
      console.warn(text);
    },
  };
  // The module too is fetched through the service worker (on a first visit, once it has kept it).
  const offline = underServiceWorker();
  const module = document.createElement('script');
  module.src = 'kanji-drill.js';
  offline.then(() => document.body.appendChild(module));
})();
