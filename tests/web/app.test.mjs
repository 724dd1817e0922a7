// The app in Debian's chromium: the real module, page and service worker, served on loopback.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serveSite, startBrowser, openApp, waitForLine, drive, gradePage, sleep, TOP } from './browser.mjs';

const SCRIPTS = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../scripts');
const GALLERY = process.env.KD_WEB_GALLERY || path.join(TOP, 'build', 'gallery');
const script = (name) => ({ name, text: readFileSync(path.join(SCRIPTS, name), 'utf8') });

let site;
before(async () => { site = await serveSite(); });
after(async () => { await site.stop(); });

test('the app starts in the page and reaches the grade page', async () => {
  const browser = await startBrowser();
  try {
    const app = await openApp(browser, site.url);
    await waitForLine(app, 'Scene "Grade Select" loaded');
    await sleep(1000);
    // Every font the app draws with is there (a missing one leaves its texts empty).
    assert.ok(!app.lines.some((line) => line.startsWith('page error') || /Font .* could not be opened/.test(line)),
      app.lines.join('\n'));
  } finally {
    await browser.close();
  }
});

test('a script of the headless driver runs in the page', async () => {
  const browser = await startBrowser();
  try {
    const app = await openApp(browser, site.url, { script: script('tabs-grade-page.txt') });
    await waitForLine(app, 'tabs-grade-page.txt: ', 120000);
    assert.ok(app.lines.some((line) => /tabs-grade-page.txt: \d+ commands done/.test(line)), app.lines.join('\n'));
  } finally {
    await browser.close();
  }
});

test('the app is drawn at the screen\'s own pixels, letterboxed, at a tablet\'s and a phone\'s size', async () => {
  mkdirSync(GALLERY, { recursive: true });
  for (const device of [{ name: 'tablet', width: 1180, height: 820, deviceScaleFactor: 2 },
    { name: 'phone', width: 844, height: 390, deviceScaleFactor: 3 }]) {
    const browser = await startBrowser(device);
    try {
      const app = await openApp(browser, site.url);
      await waitForLine(app, 'Scene "Grade Select" loaded', 90000);
      await sleep(2500);
      const canvas = await app.page.evaluate(() => {
        const element = document.getElementById('canvas');
        const box = element.getBoundingClientRect();
        return { width: element.width, height: element.height, cssWidth: box.width, cssHeight: box.height };
      });
      const where = `${device.name}: ${JSON.stringify(canvas)}`;
      // The whole 16:10 page, as large as the screen allows, at the screen's own pixels.
      assert.ok(Math.abs(canvas.cssWidth / canvas.cssHeight - 1.6) < 0.01, where);
      assert.ok(Math.abs(canvas.cssWidth - device.width) < 1 || Math.abs(canvas.cssHeight - device.height) < 1, where);
      assert.ok(Math.abs(canvas.width - canvas.cssWidth * device.deviceScaleFactor) <= 1.5, where);
      assert.ok(Math.abs(canvas.height - canvas.cssHeight * device.deviceScaleFactor) <= 1.5, where);
      const screen = app.lines.map((line) => line.match(/Screen: (\d+)×(\d+)/)).find(Boolean);
      assert.ok(screen, 'the app logged no screen size');
      assert.ok(Math.abs(screen[1] - canvas.width) <= 1 && Math.abs(screen[2] - canvas.height) <= 1, `${where}: ${screen[0]}`);
      assert.equal(await app.page.isVisible('#turn'), false, where);
      await app.page.screenshot({ path: path.join(GALLERY, `web-${device.name}-grade-page.png`) });
      if (device.name === 'phone') {
        // Held upright, the phone asks to be turned.
        await app.page.setViewportSize({ width: device.height, height: device.width });
        assert.equal(await app.page.isVisible('#turn'), true);
        await app.page.screenshot({ path: path.join(GALLERY, 'web-phone-upright.png') });
      }
    } finally {
      await browser.close();
    }
  }
});

test('after a first visit the app starts with no network', async () => {
  const own = await serveSite();
  const browser = await startBrowser();
  try {
    const app = await openApp(browser, own.url);
    await waitForLine(app, 'Scene "Grade Select" loaded', 120000);
    assert.ok(await app.page.evaluate(() => Boolean(navigator.serviceWorker.controller)), 'no service worker');
    await own.stop();
    app.lines.length = 0;
    await app.page.reload();
    await waitForLine(app, 'Scene "Grade Select" loaded', 90000);
    // The address opened afresh in a new tab, too.
    const again = await openApp(browser, own.url);
    await waitForLine(again, 'Scene "Grade Select" loaded', 90000);
  } finally {
    await browser.close();
    await own.stop();
  }
});

test('a trap of the module leaves a crash report in the data folder that the next start tells of', async () => {
  const browser = await startBrowser();
  try {
    const app = await openApp(browser, site.url);
    await gradePage(app);
    // As in a frame: the command runs from the page's own event loop, and nothing catches the trap.
    await app.page.evaluate(() => setTimeout(() => Module.ccall('kd_drive', 'string', ['string'], ['crash trap'])));
    await waitForLine(app, 'The app stopped on a fatal signal', 60000);
    const told = app.lines.filter((line) => line.includes('in an earlier run'));
    assert.equal(told.length, 1, told.join('\n'));
    const report = told[0].match(/written to \/data\/(crash\/crash-\d{8}-\d{6}-\d+\.txt)/);
    assert.ok(report, told[0]);
    await gradePage(app);
    await drive(app, `expect-file ${report[1]}`);
  } finally {
    await browser.close();
  }
});

test('when the browser will not keep the progress the page says so plainly, until it keeps it again', async () => {
  const browser = await startBrowser();
  try {
    // The storage refuses writes while the page says so, as a full one does.
    await browser.context.addInitScript(() => {
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...args) {
        if (window.kdStorageFull) throw new DOMException('The storage is full', 'QuotaExceededError');
        return put.apply(this, args);
      };
    });
    const app = await openApp(browser, site.url);
    await gradePage(app);
    const notice = () => app.page.evaluate(() => document.getElementById('status').textContent);
    assert.equal(await notice(), '');
    await app.page.evaluate(() => { window.kdStorageFull = true; });
    await drive(app, 'set-pref storage_probe 1');
    await app.page.waitForFunction(() => document.getElementById('status').textContent.includes('ほぞん できません'),
      null, { timeout: 10000 });
    assert.ok(await app.page.isVisible('#status'));
    assert.ok(app.lines.some((line) => line.includes('could not be kept in the browser\'s storage')));
    mkdirSync(GALLERY, { recursive: true });
    await app.page.screenshot({ path: path.join(GALLERY, 'web-storage-refused.png') });
    // Room again: the next try keeps it, the notice goes, and the value is there after a reload.
    await app.page.evaluate(() => { window.kdStorageFull = false; });
    await app.page.waitForFunction(() => document.getElementById('status').textContent === '', null, { timeout: 15000 });
    app.lines.length = 0;
    await app.page.reload();
    await gradePage(app);
    await drive(app, 'expect-pref storage_probe 1');
  } finally {
    await browser.close();
  }
});
