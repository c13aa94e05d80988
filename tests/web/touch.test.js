// Touch is the pointer: a finger's tap through the browser reaches the game, and a swipe over the
// page neither scrolls nor zooms it.
'use strict';
const assert = require('assert');
const { test } = require('node:test');
const { session, scripted } = require('./page');

test('a tap of a finger starts the game; a swipe moves the page not at all', async () => {
  const s = await session();
  try {
    const page = await s.page();
    const game = scripted(page, s.server.url);
    await game.open();
    await game.lines('wait 0.5', 'expect-scene Title');
    const start = await game.point('StartGameButton');
    // The browser's own touch events (trusted, as from a screen), not injected into the game.
    await page.touchscreen.tap(start.x, start.y);
    await game.lines('wait 0.1', 'wait-input', 'expect-scene MainGame');

    const cdp = await page.context().newCDPSession(page);
    const touch = (type, y) =>
      cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x: 200, y }] });
    await touch('touchStart', 700);
    for (let y = 650; y >= 150; y -= 50) await touch('touchMove', y);
    await touch('touchEnd', 150);
    const view = await page.evaluate(() => ({ x: scrollX, y: scrollY, scale: visualViewport.scale }));
    assert.deepStrictEqual(view, { x: 0, y: 0, scale: 1 });
  } finally {
    await s.done();
  }
});
