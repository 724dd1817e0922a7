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
  function writeBack(FS) {
    if (!storage.dirty || storage.syncing) return;
    storage.dirty = false;
    storage.syncing = true;
    FS.syncfs(false, (error) => {
      storage.syncing = false;
      if (error) {
        storage.dirty = true;
        storage.failed = error;
        console.error('The progress could not be kept in the browser\'s storage: ' + error);
      }
    });
  }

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
    // Where the app would quit: the data folder written back, then the page loaded afresh.
    restartApp: () => Module.FS.syncfs(false, () => location.reload()),
    preRun: [function () {
      const FS = Module.FS;
      FS.mkdir(DATA_DIR);
      FS.mount(Module.IDBFS, {}, DATA_DIR);
      Module.addRunDependency('data');
      if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
      Promise.all([
        new Promise((resolve, reject) => FS.syncfs(true, (error) => (error ? reject(error) : resolve()))),
        underServiceWorker().then(() => Promise.all([
          fetchListed(FS, 'shipped', SHIPPED_DIR),
          // The fonts the app opens at the machine's paths.
          fetchListed(FS, 'system', ''),
        ])),
      ]).then(() => {
        say('');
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
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };
  const module = document.createElement('script');
  module.src = 'kanji-drill.js';
  document.body.appendChild(module);
})();
