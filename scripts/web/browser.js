// Debian's Chromium driven by playwright-core, as a phone: what scripts/web-play, the browser
// tests and the measurements share.
'use strict';
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');

// The first chromium on PATH (Debian's package puts it in /usr/bin).
function findChromium() {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir || '.', name);
      try {
        fs.accessSync(file, fs.constants.X_OK);
        return file;
      } catch (_) {
        // not here
      }
    }
  }
  throw new Error('no chromium on PATH: run scripts/setup-web (Debian package chromium)');
}

function launchOptions() {
  const args = [
    // WebGL without a GPU: Chromium's software GL, which it no longer picks by itself.
    '--enable-unsafe-swiftshader',
    '--use-angle=swiftshader',
    '--autoplay-policy=no-user-gesture-required',
  ];
  // Chromium refuses to start its sandbox as root; a user keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return { executablePath: findChromium(), headless: true, args };
}

// A phone held upright: 390 x 844 CSS pixels at twice the density, touch only.
const phone = {
  viewport: { width: 390, height: 844 },
  deviceScaleFactor: 2,
  isMobile: true,
  hasTouch: true,
};

async function launch() {
  return chromium.launch(launchOptions());
}

// A browser whose profile (IndexedDB, the service worker's cache) lives in `dir`, so a second
// launch on the same folder is the same browser restarted.
async function launchPersistent(dir, extra = {}) {
  return chromium.launchPersistentContext(dir, { ...launchOptions(), ...phone, ...extra });
}

module.exports = { findChromium, launch, launchPersistent, launchOptions, phone };
