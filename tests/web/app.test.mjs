// The app in Debian's chromium: the real module, page and service worker, served on loopback.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serveSite, startBrowser, openApp, waitForLine } from './browser.mjs';

const SCRIPTS = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../scripts');
const script = (name) => ({ name, text: readFileSync(path.join(SCRIPTS, name), 'utf8') });

let site;
before(async () => { site = await serveSite(); });
after(async () => { await site.stop(); });

test('the app starts in the page and reaches the grade page', async () => {
  const browser = await startBrowser();
  try {
    const app = await openApp(browser, site.url);
    await waitForLine(app, 'Scene "Grade Select" loaded');
    assert.ok(!app.lines.some((line) => line.startsWith('page error')), app.lines.join('\n'));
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
