// Saves live in IndexedDB: they survive a reload and a browser restart, a hidden page saves the
// progress, and the checks notice a data folder that is not kept.
'use strict';
const assert = require('assert');
const { test } = require('node:test');
const { session, scripted, setHidden } = require('./page');

// The tutorial that the start from the title brings; its end is saved at once ("doWatchHowto").
const finishTutorial = [
  'wait 0.5', 'tap StartGameButton', 'wait-input', 'expect-scene MainGame', 'tap-until-missing OkButton',
  'expect-saved doWatchHowto true',
];
const tutorialKept = ['wait 0.2', 'expect-saved doWatchHowto true'];

test('a save survives a reload of the page and a restart of the browser', async () => {
  const s = await session();
  try {
    let game = scripted(await s.page(), s.server.url, {});
    await game.open();
    await game.lines(...finishTutorial);
    await game.page.evaluate(() => Module.moocafeSynced());
    await game.open();
    await game.lines(...tutorialKept);

    await s.restartBrowser();
    game = scripted(await s.page(), s.server.url, {});
    await game.open();
    await game.lines(...tutorialKept);
  } finally {
    await s.done();
  }
});

test('with a data folder that is not kept, the same check fails after a reload', async () => {
  const s = await session();
  try {
    const game = scripted(await s.page(), s.server.url, { persist: false });
    await game.open();
    await game.lines(...finishTutorial);
    await game.open();
    assert.match(await game.line('expect-saved doWatchHowto true'), /^expected doWatchHowto = true, got /);
  } finally {
    await s.done();
  }
});

// Takes the coin under the window table (saved at the end of the frame, like every state).
const takeCoin = [
  'tap LeftMoveButton', 'wait-input', 'tap ToUnderTable', 'wait-input', 'tap doGetMoney', 'wait-input',
  'expect-state doGetMoney 1',
];

// The coin is taken while no save reaches IndexedDB (the data folder's syncs are held back, as
// when the tab goes before they end); then, with `hide`, the page is hidden with syncs working
// again. The page is reloaded with syncs held back: the next start reads what the hiding kept.
async function coinAfterReload(hide) {
  const s = await session();
  try {
    const game = scripted(await s.page(), s.server.url, {});
    await game.open();
    await game.lines(...finishTutorial);
    await game.page.evaluate(async () => {
      await Module.moocafeSynced();
      Module.realSync = Module.moocafeSync;
      Module.moocafeSync = () => {};
    });
    await game.lines(...takeCoin);
    if (hide) {
      await game.page.evaluate(() => (Module.moocafeSync = Module.realSync));
      await setHidden(game.page, true);
      // The app went to the background: its pause ran there and then.
      await game.lines('expect-log =OnApplicationPause');
      await game.page.evaluate(async () => {
        await Module.moocafeSynced();
        Module.moocafeSync = () => {};
      });
    }
    await game.open();
    await game.lines('wait 0.5', 'tap StartGameButton', 'wait-input', 'expect-scene MainGame');
    return await game.line('expect-state doGetMoney 1');
  } finally {
    await s.done();
  }
}

test('a hidden page pauses the game and keeps its progress; without it the progress is lost', async () => {
  assert.strictEqual(await coinAfterReload(true), '');
  assert.match(await coinAfterReload(false), /^expected .*doGetMoney.*, got /);
});
