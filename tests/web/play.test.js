// scripts/web-play: the whole game in the browser, and a failure worded as the desktop runner's.
'use strict';
const assert = require('assert');
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { test } = require('node:test');
const { site } = require('./page');

const root = path.join(__dirname, '..', '..');
const webPlay = (...args) =>
  spawnSync(path.join(root, 'scripts', 'web-play'), [...args, '--site', site], { encoding: 'utf8', timeout: 600000 });

test('the whole game plays to the clear scene', () => {
  const shots = fs.mkdtempSync(path.join(os.tmpdir(), 'moocafe-web-shots-'));
  try {
    const r = webPlay(path.join(root, 'tests', 'game', 'maingame_full.play'), '--screenshots', shots);
    assert.strictEqual(r.status, 0, r.stderr);
    assert.ok(fs.statSync(path.join(shots, 'full_clear.png')).size > 1000);
  } finally {
    fs.rmSync(shots, { recursive: true, force: true });
  }
});

test('an expectation that does not hold reads FILE:LINE: expected ..., got ... and exits 1', () => {
  const file = path.join(__dirname, 'fixtures', 'wrong_scene.play');
  const r = webPlay(file);
  assert.strictEqual(r.status, 1);
  assert.match(r.stderr, new RegExp(`${file.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}:3: expected scene "MainGame", got "Title"`));
});
