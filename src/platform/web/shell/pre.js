// The page's side of the game (linked into index.js before the compiled code): the data folder
// on IndexedDB, the first-touch sound unlock and full screen, and what the play-script driver
// (scripts/web-play) reads back.
(function () {
  var params = new URLSearchParams(location.search);
  var dataFolder = '/save';

  // The data folder: IndexedDB, read in full before main starts. "persist=0" keeps it in memory
  // only (the browser tests' check that a lost folder is noticed).
  Module.preRun = (Module.preRun || []).concat(function () {
    FS.mkdir(dataFolder);
    if (params.get('persist') === '0') return;
    FS.mount(IDBFS, {}, dataFolder);
    addRunDependency('moocafe-data-folder');
    FS.syncfs(true, function (err) {
      if (err) console.error('moocafe: cannot read the saved game from IndexedDB: ' + err);
      removeRunDependency('moocafe-data-folder');
    });
  });

  // Writes the data folder to IndexedDB. One sync at a time: a request during one runs once it
  // ends, so the last save always gets its own sync.
  var syncing = false, again = false, waiting = [];
  Module.moocafeSync = function () {
    if (params.get('persist') === '0') return;
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      if (err) console.error('moocafe: cannot save the game to IndexedDB: ' + err);
      syncing = false;
      if (again) { again = false; Module.moocafeSync(); return; }
      var done = waiting; waiting = [];
      done.forEach(function (resolve) { resolve(); });
    });
  };
  // Resolves once every sync asked for so far has ended.
  Module.moocafeSynced = function () {
    return syncing ? new Promise(function (resolve) { waiting.push(resolve); }) : Promise.resolve();
  };

  Module.moocafeShowError = function (text) {
    Module.moocafeError = text;
    var box = document.getElementById('error');
    if (box) { box.textContent = text; box.style.display = 'flex'; }
    hideLoading();
  };
  function hideLoading() {
    var box = document.getElementById('loading');
    if (box) box.style.display = 'none';
  }
  Module.moocafeFirstFrame = function () {
    Module.moocafeFirstFrameAt = performance.now();
    hideLoading();
  };
  Module.moocafeScriptReady = function () {
    Module.moocafeReady = true;
    hideLoading();
  };
  Module.printErr = function (text) { console.warn(text); };

  // Sound may start only from a person's gesture: a touch's end, a click or a key resumes it
  // (a touch's start is no such gesture on phones). The first touch also asks for full screen
  // in a browser tab (the installed app is full screen already) and keeps the phone upright.
  var standalone = matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches;
  var askedFullScreen = false;
  function gesture(e) {
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') audio.resume();
    if (e.type !== 'touchend' || askedFullScreen || standalone || params.has('script')) return;
    askedFullScreen = true;
    var root = document.documentElement;
    if (!root.requestFullscreen || document.fullscreenElement) return;
    root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('portrait');
    }).catch(function () { /* refused: the tab stays as it is */ });
  }
  ['touchend', 'click', 'keydown'].forEach(function (type) {
    addEventListener(type, gesture, { capture: true, passive: true });
  });

  // Files the game wrote under `dir` (a play script's screenshots), as base64, removed from the
  // page's memory once read.
  Module.moocafeTakeFiles = function (dir) {
    var out = [];
    function walk(path) {
      if (!FS.analyzePath(path).exists) return;
      FS.readdir(path).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var full = path + '/' + name;
        if (FS.isDir(FS.stat(full).mode)) { walk(full); return; }
        var bytes = FS.readFile(full);
        var text = '';
        for (var i = 0; i < bytes.length; i += 0x8000) {
          text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        }
        out.push({ path: full.slice(dir.length + 1), base64: btoa(text) });
        FS.unlink(full);
      });
    }
    walk(dir);
    return out;
  };
})();
