// make bench-web: the app in Debian's chromium, served on loopback, with its figures printed:
//   first-visit bytes=… splash_ms=… ms=…   what the grade page needed on a first visit (an empty
//                              profile): the bytes of the files the server sent for it (the
//                              service worker's too), the time from the address opened to the
//                              app's first scene (the splash, 2.5 s long) and to the grade page
//   warm-start bytes=… splash_ms=… ms=…    the same on a reload (the app kept by the service worker)
//   tracing frames=… work_p50_ms=… work_p99_ms=… interval_p99_ms=…   a practice pass of 愛
//                              traced with touches: the app's work in each frame, and the time
//                              between frames the page saw
//   check-judged ms=…          from a written kanji's last lift to its judgement in the check
//                              (the check's own pause included)
//   sizes module=… js=… shipped=… fonts=… (bytes)
import { readdirSync, statSync } from 'node:fs';
import path from 'node:path';
import { SITE, serveSite, startBrowser, openApp, waitForLine, drive, driveUntil, touch, tap, gradePage,
  openFirstDrill, openFirstCheck, tracePass, sleep } from './browser.mjs';

const sizeOf = (file) => { try { return statSync(file).size; } catch { return 0; } };
const folderSize = (folder) => readdirSync(folder, { recursive: true })
  .reduce((sum, name) => sum + (statSync(path.join(folder, name)).isFile() ? sizeOf(path.join(folder, name)) : 0), 0);
const bytesServed = (paths) => paths.reduce((sum, url) => sum + sizeOf(path.join(SITE, url.endsWith('/') ? url + 'index.html' : url)), 0);
const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))] : 0;
};
const ms = (value) => value.toFixed(1);

const served = [];
const site = await serveSite(SITE, { onRequest: (url) => served.push(url) });
const browser = await startBrowser({ width: 1180, height: 820 });
try {
  // The times to the splash and to the grade page, from `start`.
  const startTimes = async (app, start) => {
    await waitForLine(app, 'Scene "SplashScreen" loaded', 300000);
    const splash = performance.now() - start;
    await waitForLine(app, 'Scene "Grade Select" loaded', 60000);
    return `splash_ms=${ms(splash)} ms=${ms(performance.now() - start)}`;
  };
  let start = performance.now();
  const app = await openApp(browser, site.url);
  let times = await startTimes(app, start);
  console.log(`first-visit bytes=${bytesServed(served)} ${times}`);

  served.length = 0;
  app.lines.length = 0;
  start = performance.now();
  await app.page.reload();
  times = await startTimes(app, start);
  console.log(`warm-start bytes=${bytesServed(served)} ${times}`);

  // Each frame's work (the page's hooks around it) and the time between frames.
  await gradePage(app);
  await openFirstDrill(app);
  await app.page.evaluate(() => {
    const before = Module.preMainLoop;
    const after = Module.postMainLoop;
    window.kdFrames = { work: [], intervals: [], began: 0, last: 0 };
    Module.preMainLoop = () => {
      const go = before();
      if (go !== false) kdFrames.began = performance.now();
      return go;
    };
    Module.postMainLoop = () => {
      const now = performance.now();
      kdFrames.work.push(now - kdFrames.began);
      if (kdFrames.last) kdFrames.intervals.push(kdFrames.began - kdFrames.last);
      kdFrames.last = kdFrames.began;
      after();
    };
  });
  await tracePass(app, 'qavelo-clear:30_0-0', 1);
  const frames = await app.page.evaluate(() => kdFrames);
  console.log(`tracing frames=${frames.work.length} work_p50_ms=${ms(percentile(frames.work, 0.5))} ` +
    `work_p99_ms=${ms(percentile(frames.work, 0.99))} interval_p99_ms=${ms(percentile(frames.intervals, 0.99))}`);

  // The check: 愛 written with touches, timed from its last lift to the judgement.
  await tap(app, 'Menu Button');
  await driveUntil(app, 'expect-scene Grade Select');
  await sleep(1500);
  await openFirstCheck(app);
  await touch(app, await drive(app, 'write "Writing Area" 愛'));
  start = performance.now();
  await driveUntil(app, 'expect-kanji 1 0 0 cleared', 15000);
  console.log(`check-judged ms=${ms(performance.now() - start)}`);
} finally {
  await browser.close();
  await site.stop();
}
const fonts = folderSize(path.join(SITE, 'system'));
console.log(`sizes module=${sizeOf(path.join(SITE, 'kanji-drill.wasm'))} js=${sizeOf(path.join(SITE, 'kanji-drill.js'))} ` +
  `shipped=${folderSize(path.join(SITE, 'shipped'))} fonts=${fonts}`);
