#!/usr/bin/env node
// Measures the browser build (build/web) in headless Chromium on the phone page:
//   - bytes sent on a first visit (gzip, as served), the service worker's fetches included;
//   - page load to the first drawn title frame, median of RUNS cold visits;
//   - the main thread's CPU per frame on a view, from Chromium's own counters, while the game
//     runs its frames in the browser's loop for SECONDS.
// Usage: node bench/web/measure.js [--runs N] [--seconds S] [--site DIR]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const browsers = require('../../scripts/web/browser');
const { serve } = require('../../scripts/web/server');

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
};
const runs = Number(option('--runs', 5));
const seconds = Number(option('--seconds', 5));
const site = option('--site', path.join(__dirname, '..', '..', 'build', 'web'));
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function fresh(fn) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'moocafe-measure-'));
  const context = await browsers.launchPersistent(dir);
  try {
    return await fn(context);
  } finally {
    await context.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

const firstFrame = (page) =>
  page.waitForFunction(() => window.Module && (Module.moocafeFirstFrameAt || Module.moocafeError), null, { timeout: 120000 });

(async () => {
  const server = await serve(site);
  try {
    // Transfer of a first visit, until the service worker has cached everything.
    const transfer = await fresh(async (context) => {
      const sizes = [];
      context.on('requestfinished', async (request) => {
        const s = await request.sizes().catch(() => null);
        if (s) sizes.push({ url: request.url(), bytes: s.responseBodySize + s.responseHeadersSize, sw: !!request.serviceWorker() });
      });
      const page = context.pages()[0] || (await context.newPage());
      await page.goto(`${server.url}index.html`);
      await firstFrame(page);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForTimeout(1500);
      return sizes;
    });
    const total = transfer.reduce((n, s) => n + s.bytes, 0);
    console.log(`first visit: ${transfer.length} responses, ${(total / 1048576).toFixed(2)} MiB on the wire (gzip)`);
    for (const s of transfer.sort((a, b) => b.bytes - a.bytes).slice(0, 6))
      console.log(`  ${(s.bytes / 1024).toFixed(0).padStart(6)} KiB ${s.sw ? '(worker) ' : ''}${s.url.replace(server.url, '')}`);

    // Page load to the first title frame, cold each time.
    const times = [];
    for (let i = 0; i < runs; ++i) {
      times.push(
        await fresh(async (context) => {
          const page = context.pages()[0] || (await context.newPage());
          await page.goto(`${server.url}index.html`);
          await firstFrame(page);
          return page.evaluate(() => Module.moocafeFirstFrameAt);
        }),
      );
    }
    console.log(`first title frame after navigation: median ${median(times).toFixed(0)} ms of ${runs} (${times.map((t) => t.toFixed(0)).join(', ')})`);

    // CPU of the page's main thread per frame, on the views the game opens at start.
    for (const view of [{ name: 'title', query: '' }, { name: 'main game (tutorial open)', query: '?scene=MainGame' }]) {
      const result = await fresh(async (context) => {
        const page = context.pages()[0] || (await context.newPage());
        await page.goto(`${server.url}index.html${view.query}`);
        await firstFrame(page);
        await page.waitForTimeout(2000);
        const cdp = await context.newCDPSession(page);
        await cdp.send('Performance.enable');
        const metric = async () => {
          const { metrics } = await cdp.send('Performance.getMetrics');
          const get = (n) => metrics.find((m) => m.name === n).value;
          return { task: get('TaskDuration'), script: get('ScriptDuration') };
        };
        await page.evaluate(() => {
          window.frames_ = 0;
          const tick = () => {
            ++window.frames_;
            requestAnimationFrame(tick);
          };
          requestAnimationFrame(tick);
        });
        const before = await metric();
        await page.waitForTimeout(seconds * 1000);
        const after = await metric();
        const frames = await page.evaluate(() => window.frames_);
        return { frames, task: (after.task - before.task) * 1000, script: (after.script - before.script) * 1000 };
      });
      console.log(`${view.name}: ${result.frames} frames in ${seconds} s; main thread ${(result.task / result.frames).toFixed(2)} ms a frame (script ${(result.script / result.frames).toFixed(2)} ms)`);
    }
  } finally {
    await server.close();
  }
})().catch((e) => {
  console.error(e.message);
  process.exit(1);
});
