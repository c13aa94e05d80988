// What the browser tests share: the built site served on 127.0.0.1, a phone's browser with its
// own profile folder, and a scripted page of the game to run play-script lines on.
'use strict';
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const browsers = require('../../scripts/web/browser');
const { serve } = require('../../scripts/web/server');
const play = require('../../scripts/web/play');

const site = process.env.MOOCAFE_WEB_SITE || path.join(__dirname, '..', '..', 'build', 'web');
if (!fs.existsSync(path.join(site, 'index.html'))) throw new Error(`${site}/index.html is missing: run make web first`);

function profileDir() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'moocafe-web-test-'));
}

// A scripted page: `lines` runs play-script lines and fails the test at the first failure.
function scripted(page, base, options = {}) {
  return {
    page,
    url: (restarted) => play.pageUrl(base, { ...options, restarted }),
    async open(restarted = false) {
      await play.open(page, this.url(restarted));
    },
    async line(text) {
      return play.runLine(page, text);
    },
    async lines(...texts) {
      for (const text of texts) assert.strictEqual(await play.runLine(page, text), '', `"${text}"`);
    },
    // The point of the active object NAME in the page's CSS pixels.
    async point(name) {
      const fractions = await page.evaluate((n) => Module.ccall('moocafe_script_point', 'string', ['string'], [n]), name);
      assert.notStrictEqual(fractions, '', `no active ${name}`);
      const [fx, fy] = fractions.split(' ').map(Number);
      const r = await page.evaluate(() => {
        const b = Module.canvas.getBoundingClientRect();
        return { left: b.left, top: b.top, width: b.width, height: b.height };
      });
      return { x: r.left + fx * r.width, y: r.top + fy * r.height };
    },
  };
}

// The page hidden or shown as a switch of tabs or apps does it. Headless Chromium never hides
// a page by itself, so the state and its event are given to the page as the browser would.
async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// A served site and a browser on a profile folder; `done` closes both and removes the folder.
async function session(dir = profileDir()) {
  const server = await serve(site);
  let context = await browsers.launchPersistent(dir);
  return {
    server,
    dir,
    get context() {
      return context;
    },
    page: () => context.pages()[0] || context.newPage(),
    // The browser closed and started again on the same profile.
    async restartBrowser() {
      await context.close();
      context = await browsers.launchPersistent(dir);
    },
    async done() {
      await context.close();
      await server.close();
      fs.rmSync(dir, { recursive: true, force: true });
    },
  };
}

module.exports = { site, session, scripted, setHidden, profileDir };
