// The browser tests' harness: serves the site with scripts/web/serve-web on a free loopback
// port and starts Debian's chromium (found on PATH, or KD_CHROMIUM) through playwright-core.
import { spawn, execFileSync } from 'node:child_process';
import { once } from 'node:events';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const TOP = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const SITE = process.env.KD_WEB_SITE || path.join(TOP, 'build-web');

function findChromium() {
  if (process.env.KD_CHROMIUM) return process.env.KD_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch { /* not this name */ }
  }
  throw new Error('No chromium on PATH (set KD_CHROMIUM to the browser to test in)');
}

// Starts the site's server; resolves to { url, stop }. `onRequest(path)` hears of every request
// the server answered with a file.
export async function serveSite(root = SITE, { onRequest } = {}) {
  const server = spawn(path.join(TOP, 'scripts/web/serve-web'),
    ['--port', '0', '--root', root, ...(onRequest ? [] : ['--quiet'])],
    { stdio: ['ignore', 'pipe', onRequest ? 'pipe' : 'inherit'] });
  if (onRequest) {
    let rest = '';
    server.stderr.on('data', (chunk) => {
      const lines = (rest + chunk).split('\n');
      rest = lines.pop();
      for (const line of lines) {
        const request = line.match(/"GET (\S+) HTTP\/[\d.]+" 200 /);
        if (request) onRequest(decodeURIComponent(request[1].split('?')[0]));
      }
    });
  }
  const ended = once(server, 'exit');
  const stop = async () => { server.kill(); await ended.catch(() => {}); };
  return new Promise((resolve, reject) => {
    let text = '';
    // The server's output is read for as long as it runs (a closed pipe would end it).
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const found = text.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (found) resolve({ url: found[0], stop });
    });
    server.on('exit', () => reject(new Error('serve-web ended before serving: ' + text)));
  });
}

// A browser with its own profile (kept across restarts of the same profile when given one).
export async function startBrowser({ profile, width = 1280, height = 800, deviceScaleFactor = 1, touch = true } = {}) {
  const ownProfile = !profile;
  const userDataDir = profile || mkdtempSync(path.join(tmpdir(), 'kd-browser-'));
  const context = await chromium.launchPersistentContext(userDataDir, {
    executablePath: findChromium(),
    headless: true,
    viewport: { width, height },
    deviceScaleFactor,
    hasTouch: touch,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader'],
  });
  return {
    context,
    userDataDir,
    close: async () => {
      await context.close().catch(() => {});
      if (ownProfile) rmSync(userDataDir, { recursive: true, force: true });
    },
  };
}

// Opens the app in a new page and collects what it logs; `script` ({name, text}) has the page run
// that script of the headless driver instead of the app's own loop.
export async function openApp(browser, url, { script } = {}) {
  const page = await browser.context.newPage();
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  page.on('pageerror', (error) => lines.push('page error: ' + error.message));
  if (script) await page.addInitScript((given) => { window.kdScript = given; }, script);
  await page.goto(url);
  return { page, lines };
}

// Waits until a logged line holds `text`; fails with the log when it does not come in time.
export async function waitForLine(app, text, timeoutMs = 60000) {
  const end = Date.now() + timeoutMs;
  while (Date.now() < end) {
    if (app.lines.some((line) => line.includes(text))) return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`no line "${text}" within ${timeoutMs} ms; the page logged:\n${app.lines.join('\n')}`);
}

// Runs one command of the headless driver in the app as it runs in the page (the module's kd_drive
// entry, between two frames); resolves to the finger's strokes the command would have made (as
// shares of the canvas), fails with the command's own message.
export async function drive(app, line) {
  const answer = await app.page.evaluate(
    (text) => JSON.parse(Module.ccall('kd_drive', 'string', ['string'], [text])), line);
  if (!answer.ok) throw new Error(`${line}: ${answer.message}`);
  return answer.strokes;
}

// Runs a command until it holds (an expectation about what the app shows).
export async function driveUntil(app, line, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    try {
      return await drive(app, line);
    } catch (error) {
      if (Date.now() > end) throw error;
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// Resolves after the app has run `count` more frames (a frame after one that stored something
// runs only once it has reached the browser's storage).
export async function waitFrames(app, count = 2) {
  await app.page.waitForFunction((until) => Module.framesRun >= until,
    (await app.page.evaluate(() => Module.framesRun)) + count, { polling: 'raf' });
}

const nextFrame = (page) => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));

// Plays strokes (points as shares of the canvas) as one finger's touches on the canvas, through
// the browser's own touch events, a point an animation frame.
export async function touch(app, strokes, { finger = 1 } = {}) {
  app.cdp ??= await app.page.context().newCDPSession(app.page);
  const box = await app.page.locator('#canvas').boundingBox();
  const at = ([x, y]) => ({ x: box.x + x * box.width, y: box.y + y * box.height, id: finger });
  for (const stroke of strokes) {
    await app.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at(stroke[0])] });
    await nextFrame(app.page);
    for (const point of stroke.slice(1)) {
      await app.cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [at(point)] });
      await nextFrame(app.page);
    }
    await app.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await nextFrame(app.page);
  }
}

// Taps what a driver command names (`tap NAME`) with a real touch.
export async function tap(app, name) {
  await touch(app, await drive(app, `tap ${name}`));
}

// Kills every process of the browser at once (SIGKILL), as a tab killed by the system would be.
export function killBrowser(browser) {
  for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    let command = '';
    try {
      command = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
    } catch { continue; /* ended meanwhile */ }
    if (command.includes(`--user-data-dir=${browser.userDataDir}`)) {
      try { process.kill(Number(pid), 'SIGKILL'); } catch { /* ended meanwhile */ }
    }
  }
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Waits until the grade page is up and has settled after its entrance.
export async function gradePage(app) {
  await waitForLine(app, 'Scene "Grade Select" loaded', 90000);
  await driveUntil(app, 'expect-scene Grade Select');
  await sleep(1500);
}

// Opens the practice drill of the first kanji (愛) from the grade page, straight in writing mode.
export async function openFirstDrill(app) {
  await drive(app, 'set-skip intro on');
  await drive(app, 'set-skip anim on');
  await tap(app, '練習 Button');
  await sleep(1000);
  await tap(app, '愛');
  await driveUntil(app, 'expect-scene Lesson Drill');
  await driveUntil(app, 'expect-drill markers shown');
}

// Traces the practice drill's current pass stroke by stroke with touches, until the pass is stored
// as the kanji's count `count`.
export async function tracePass(app, clearKey, count) {
  for (let stroke = 0; stroke < 40; ++stroke) {
    try {
      await drive(app, `expect-pref ${clearKey} ${count}`);
      return;
    } catch { /* the pass goes on */ }
    await touch(app, await drive(app, 'trace-pass 1'));
    await sleep(150);
  }
  await drive(app, `expect-pref ${clearKey} ${count}`);
}

// Opens the kanji check of the first kanji (愛) from the lesson tabs, ready for writing.
export async function openFirstCheck(app) {
  await tap(app, 'Tab 2');
  await sleep(1000);
  await tap(app, '愛 Kakunin');
  await driveUntil(app, 'expect-scene Kanji Kakunin');
  await driveUntil(app, 'expect-check-page 0');
  await sleep(1500);
}
