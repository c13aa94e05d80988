// Runs a play script against the built page in headless Chromium. The page runs the desktop
// runner's own code (platform/web/ScriptBridge.cpp): this side hands it one line at a time,
// copies its screenshots out, and carries out what only the browser can, a restart as a reload
// of the page on the same IndexedDB.
'use strict';
const fs = require('fs');
const path = require('path');
const browsers = require('./browser');
const { serve } = require('./server');

// The page's address for a scripted run: "script" (a first start) or "script=restart".
function pageUrl(base, { scene, restarted, persist }) {
  const parts = [restarted ? 'script=restart' : 'script'];
  if (scene) parts.push(`scene=${encodeURIComponent(scene)}`);
  if (persist === false) parts.push('persist=0');
  return `${base}index.html?${parts.join('&')}`;
}

// Opens the page and waits until the game has started (or said why it cannot).
async function open(page, url) {
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && (Module.moocafeReady || Module.moocafeError), null, {
    timeout: 120000,
  });
  const error = await page.evaluate(() => Module.moocafeError || '');
  if (error) throw new Error(error);
}

const runLine = (page, line) =>
  page.evaluate((text) => Module.ccall('moocafe_script_line', 'string', ['string'], [text]), line);
const runFrames = (page, count) =>
  page.evaluate((n) => Module.ccall('moocafe_script_frames', 'string', ['number'], [n]), count);
const status = (page) => page.evaluate(() => Module._moocafe_script_status());

async function takeScreenshots(page, dir) {
  const files = await page.evaluate(() => Module.moocafeTakeFiles('/shots'));
  for (const f of files) {
    const target = path.resolve(dir || '.', f.path);
    fs.mkdirSync(path.dirname(target), { recursive: true });
    fs.writeFileSync(target, Buffer.from(f.base64, 'base64'));
  }
}

// Plays `file` on a page of `context` (a phone). Resolves to { code, message }: 0 when every line
// ran and held, 1 with "FILE:LINE: expected ..., got ..." otherwise.
async function playOnPage(context, base, file, options = {}) {
  const text = fs.readFileSync(file, 'utf8');
  const lines = text.split('\n');
  const page = context.pages()[0] || (await context.newPage());
  const problems = [];
  page.on('pageerror', (e) => problems.push(String(e && e.message ? e.message : e)));
  page.on('crash', () => problems.push('the page crashed'));
  page.on('console', (m) => {
    // As the desktop runner: a scripted run shows warnings and errors only.
    if (options.echo !== false && (m.type() === 'warning' || m.type() === 'error')) process.stderr.write(`${m.text()}\n`);
  });
  const fail = (number, message) => ({ code: 1, message: `${file}:${number}: ${message}` });
  try {
    await open(page, pageUrl(base, options));
  } catch (e) {
    return fail(1, `the page did not start: ${e.message}`);
  }
  for (let i = 0; i < lines.length; ++i) {
    let failure;
    try {
      failure = await runLine(page, lines[i]);
      await takeScreenshots(page, options.screenshots);
      if (!failure && ((await status(page)) & 2)) {
        // restart: what the app saved on quitting reaches IndexedDB before the page goes.
        await page.evaluate(() => Module.moocafeSynced());
        await open(page, pageUrl(base, { ...options, restarted: true }));
        failure = await runFrames(page, 1);
      }
    } catch (e) {
      failure = `the page failed: ${problems.concat([e.message]).join('; ')}`;
    }
    if (failure) return fail(i + 1, failure);
    if ((await status(page)) & 1) break;
  }
  return { code: 0, message: '' };
}

// The whole run: a server for `site`, a fresh browser, the script. `userDataDir` keeps the
// browser's profile there (else a new one that goes with the run).
async function play(site, file, options = {}) {
  if (!fs.existsSync(path.join(site, 'index.html'))) {
    return { code: 1, message: `${site}/index.html is missing: run make web first` };
  }
  const server = await serve(site);
  const dir = options.userDataDir || fs.mkdtempSync(path.join(require('os').tmpdir(), 'moocafe-web-play-'));
  let context;
  try {
    context = await browsers.launchPersistent(dir);
    return await playOnPage(context, server.url, file, options);
  } finally {
    if (context) await context.close();
    await server.close();
    if (!options.userDataDir) fs.rmSync(dir, { recursive: true, force: true });
  }
}

module.exports = { play, playOnPage, pageUrl, open, runLine, runFrames };
