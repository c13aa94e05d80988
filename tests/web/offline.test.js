// Installed to the home screen, the game starts with no network after a first visit: the service
// worker keeps every file of the build.
'use strict';
const assert = require('assert');
const { test } = require('node:test');
const { session } = require('./page');

const started = (page) =>
  page.waitForFunction(() => window.Module && (Module.moocafeFirstFrameAt || Module.moocafeError), null, {
    timeout: 60000,
  });

test('after a first visit the game starts with the server gone and the browser offline', async () => {
  const s = await session();
  try {
    const page = await s.page();
    await page.goto(`${s.server.url}index.html`);
    await started(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    assert.strictEqual(manifest.display, 'fullscreen');
    assert.strictEqual(manifest.orientation, 'portrait');

    await s.server.close();
    await s.context.setOffline(true);
    await page.reload();
    await started(page);
    assert.strictEqual(await page.evaluate(() => Module.moocafeError || ''), '');
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
  } finally {
    await s.done().catch(() => {});
  }
});
