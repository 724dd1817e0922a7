// The app in the page played with real touches (the browser's touch events on the canvas, SDL's
// finger events in the app) on the real recognizer, and the child's progress in the browser's
// storage: kept over a reload and over a browser killed between two answers.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { serveSite, startBrowser, openApp, drive, driveUntil, waitFrames, touch, tap, killBrowser, gradePage,
  openFirstDrill, openFirstCheck, tracePass, sleep } from './browser.mjs';


let site;
before(async () => { site = await serveSite(); });
after(async () => { await site.stop(); });

async function reload(app) {
  app.lines.length = 0;
  await app.page.reload();
  await gradePage(app);
}

// Opens the first test of the grade from the grade page.
async function openFirstTest(app) {
  await tap(app, 'テスト 1 Button');
  await sleep(1000);
  await tap(app, 'Test item 1');
  await driveUntil(app, 'expect-scene Exam Menu');
}

test('a practice pass traced with touches is stored and kept over a reload', async () => {
  const browser = await startBrowser();
  try {
    const app = await openApp(browser, site.url);
    await gradePage(app);
    await openFirstDrill(app);
    await tracePass(app, 'qavelo-clear:30_0-0', 1);
    await waitFrames(app);
    await drive(app, 'expect-file kanji_3_0_00.png');
    await drive(app, 'expect-drill strip 1');

    await reload(app);
    await drive(app, 'expect-pref qavelo-clear:30_0-0 1');
    await drive(app, 'expect-file kanji_3_0_00.png');
    await drive(app, 'expect-pref skip_intro_grade3 1');
    assert.ok(!app.lines.some((line) => line.startsWith('page error')), app.lines.join('\n'));
  } finally {
    await browser.close();
  }
});

test('a second finger on the glass never draws', async () => {
  const browser = await startBrowser();
  try {
    const app = await openApp(browser, site.url);
    await gradePage(app);
    await openFirstDrill(app);
    // The first stroke's path, held by a first finger while a second one traces it.
    const [stroke] = await drive(app, 'trace-pass 1');
    app.cdp ??= await app.page.context().newCDPSession(app.page);
    const box = await app.page.locator('#canvas').boundingBox();
    const at = ([x, y], id) => ({ x: box.x + x * box.width, y: box.y + y * box.height, id });
    const corner = [0.02, 0.95];
    await app.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at(corner, 1)] });
    await sleep(50);
    for (const point of stroke) {
      await app.cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [at(corner, 1), at(point, 2)] });
      await sleep(20);
    }
    await app.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await sleep(500);
    await drive(app, 'expect-no-pref qavelo-clear:30_0-0');
    // The pass is still the first one's: its first stroke traced alone goes on as ever.
    await tracePass(app, 'qavelo-clear:30_0-0', 1);
  } finally {
    await browser.close();
  }
});

test('a kanji written with touches in the check is judged right on the real recognizer', async () => {
  const browser = await startBrowser();
  try {
    const app = await openApp(browser, site.url);
    await gradePage(app);
    await tap(app, '練習 Button');
    await sleep(1000);
    await openFirstCheck(app);
    await touch(app, await drive(app, 'write "Writing Area" 愛'));
    await driveUntil(app, 'expect-kanji 1 0 0 cleared', 15000);
    await waitFrames(app);
    await drive(app, 'expect-file kanji_3_0_10.png');
  } finally {
    await browser.close();
  }
});

test('a browser killed between two answers of a test resumes at the next problem', async () => {
  const profile = mkdtempSync(path.join(tmpdir(), 'kd-profile-'));
  try {
    let browser = await startBrowser({ profile });
    let app = await openApp(browser, site.url);
    await gradePage(app);
    await drive(app, 'set-pref "exam_random_index:3_-_0:0" "0 1 2 3 4 5 6 7 8 9"');
    await openFirstTest(app);
    await sleep(2000);
    for (const [kanji, problem] of [['愛', 1], ['案', 2]]) {
      await touch(app, await driveUntil(app, `write @writing ${kanji}`, 15000));
      await driveUntil(app, `expect-pref "exam3_-_0_-_0: problem" ${problem}`, 15000);
      await driveUntil(app, `expect-pref "exam3_-_0_-_0:${problem - 1}" 1`, 15000);
    }
    // Acknowledged: a frame after the second answer's has run. Then the whole browser dies.
    await waitFrames(app);
    killBrowser(browser);
    await browser.close();

    browser = await startBrowser({ profile });
    try {
      app = await openApp(browser, site.url);
      await gradePage(app);
      await drive(app, 'expect-pref "exam3_-_0_-_0: problem" 2');
      await openFirstTest(app);
      await driveUntil(app, 'expect-text "Mondai Text" もんだい3', 10000);
      await drive(app, 'expect-active "Canvas/Test View/Score Board/Grid 2/Mark"');
      await drive(app, 'expect-inactive "Canvas/Test View/Score Board/Grid 3/Mark"');
    } finally {
      await browser.close();
    }
  } finally {
    rmSync(profile, { recursive: true, force: true });
  }
});

test('the back gesture is the app\'s back key, and leaves the page only where the app would quit', async () => {
  const browser = await startBrowser();
  try {
    const app = await openApp(browser, `${site.url}icon.png`);
    await app.page.goto(site.url);
    await gradePage(app);
    await tap(app, '練習 Button');
    await driveUntil(app, 'expect-phase KanjiSelect');
    for (const [expectation, after] of [['expect-phase Mainpage', 'grade page'], ['expect-scene Main Menu', 'title']]) {
      await app.page.goBack();
      await driveUntil(app, expectation, 10000);
      assert.equal(app.page.url(), site.url, `the page was left on the back to the ${after}`);
    }
    // On the title scene the back key quits: the page goes back to what was open before it.
    await app.page.goBack();
    await app.page.waitForURL(/icon\.png$/, { timeout: 15000 });
  } finally {
    await browser.close();
  }
});
