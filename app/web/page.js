// The page's side of the game: the save folder kept in IndexedDB, the canvas fitted to the
// window at the game's shape, sound started by the first touch, the game sent to the background
// with the page, and the figures a test or a benchmark reads. The game's size in pixels is chosen
// in the page itself (shell.html), before this script runs.
Module['arguments'] = ['--save', '/save/settings.sqlite', '--assets', '/assets', '--size',
                       Module['tenkoroGameSize'].width + 'x' + Module['tenkoroGameSize'].height];

// Whether the browser draws WebGL with the processor (no graphics chip, or one it will not use),
// and with what: the game then draws its frames itself, as the desktop does without a graphics
// chip, which costs far less than the processor drawing WebGL (Renderer). Empty when a graphics
// chip draws it, or when there is no WebGL at all (the game draws its frames itself then too).
// A browser that hides what draws its WebGL is taken to have a chip.
Module['tenkoroWebGlByProcessor'] = (function () {
  var gl = document.createElement('canvas').getContext('webgl');
  if (!gl) return '';
  var info = gl.getExtension('WEBGL_debug_renderer_info');
  var name = (info && gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) || '';
  var lose = gl.getExtension('WEBGL_lose_context');
  if (lose) lose.loseContext();
  return /SwiftShader|llvmpipe|softpipe|Software|Basic Render/i.test(name) ? name : '';
})();

// Everything under /save written since the last sync goes to IndexedDB in one sync at the end
// of the frame. written counts changes made, durable the changes IndexedDB has confirmed.
Module['tenkoroSaves'] = {
  written: 0,
  durable: 0,
  running: false,
  failures: 0,
  failuresTold: 0,
  syncMillis: [],
  sync: function () {
    var saves = this;
    if (saves.running || saves.durable === saves.written) return;
    saves.running = true;
    var upTo = saves.written;
    var started = performance.now();
    FS.syncfs(false, function (err) {
      saves.running = false;
      if (err) {
        // The game tells the player at the end of its next frame (the failures it has not told).
        saves.failures++;
        console.error('saves: the browser did not keep the save: ' + err);
        return;
      }
      saves.durable = upTo;
      saves.syncMillis.push(performance.now() - started);
    });
  }
};

function tenkoroWatchSaves() {
  var saves = Module['tenkoroSaves'];
  function underSave(path) { return typeof path === 'string' && path.indexOf('/save/') === 0; }
  ['write', 'unlink', 'rename', 'truncate', 'ftruncate'].forEach(function (name) {
    var original = FS[name];
    FS[name] = function (target) {
      var path = target && typeof target === 'object' ? target.path : target;
      if (typeof target === 'number') {
        var stream = FS.getStream(target);
        path = stream && stream.path;
      }
      if (underSave(path)) saves.written++;
      return original.apply(FS, arguments);
    };
  });
}

// The canvas as large as the room inside the safe area allows at the game's shape; checked
// every frame, which also catches a phone turned round or a window resized. The game keeps the
// pixels it started with: a smaller canvas is drawn down by the browser, a larger one enlarged.
var tenkoroFitted = '';
function tenkoroFitCanvas() {
  var canvas = Module['canvas'];
  var body = document.body;
  var style = getComputedStyle(body);
  var width = body.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  var height = body.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
  var key = [width, height, canvas.width, canvas.height].join(' ');
  if (key === tenkoroFitted || !canvas.width || !canvas.height || width <= 0 || height <= 0) return;
  tenkoroFitted = key;
  var scale = Math.min(width / canvas.width, height / canvas.height);
  canvas.style.width = canvas.width * scale + 'px';
  canvas.style.height = canvas.height * scale + 'px';
}

// A finger is the one pointer: SDL takes a touch on the canvas whole (the browser makes up no
// mouse events after it and neither scrolls nor zooms), and the page's style keeps the
// browser's own gestures off the rest. Safari's pinch comes as a gesture of its own.
document.addEventListener('gesturestart', function (e) { e.preventDefault(); });

// Sound may start only from a player's gesture: every touch, click or key tries until it runs.
function tenkoroAudio() { return Module['SDL2'] && Module['SDL2'].audioContext; }
['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (name) {
  document.addEventListener(name, function () {
    var audio = tenkoroAudio();
    if (audio && audio.state === 'suspended' && !document.hidden) audio.resume();
  }, true);
});

// One page at a time plays on the save this browser keeps: the first holds a lock for as long
// as it is open. Another page says so in place of the game, never reads or writes the save
// while the lock is held elsewhere, and starts when the other page is gone (a reload lets go of
// the lock a moment after the new page asks for it).
function tenkoroHoldSave(start) {
  if (!navigator.locks) { start(); return; }
  function hold() { start(); return new Promise(function () {}); }
  navigator.locks.request('tenkoro-save', { ifAvailable: true }, function (lock) {
    if (lock) return hold();
    var canvas = Module['canvas'];
    var notice = document.createElement('p');
    notice.id = 'tenkoro-notice';
    notice.textContent = '天コロはほかのタブで開いています。そのタブを閉じると、ここで始まります。';
    notice.style.cssText = 'color:#fff;font:16px sans-serif;padding:2em;text-align:center';
    canvas.style.display = 'none';
    canvas.parentNode.insertBefore(notice, canvas);
    Module['tenkoroWaitingForSave'] = true;
    navigator.locks.request('tenkoro-save', function () {
      notice.remove();
      canvas.style.display = '';
      Module['tenkoroWaitingForSave'] = false;
      return hold();
    });
    return undefined;
  });
}

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  ENV['SDL_VIDEODRIVER'] = 'emscripten';
  addRunDependency('saves');
  tenkoroHoldSave(function () {
    FS.mkdir('/save');
    FS.mount(IDBFS, {}, '/save');
    FS.syncfs(true, function (err) {
      if (err) console.error('saves: cannot read the saved game from the browser: ' + err);
      tenkoroWatchSaves();
      removeRunDependency('saves');
    });
  });
});

// The large pictures on a screen with the pixels for them: a page this build's service worker
// started reads them from the worker's cache before the game starts, when the worker keeps them
// there. Otherwise the game starts with the base pictures alone (a first visit downloads no more)
// and, once it runs, asks the worker to fetch them in the background for the next start.
function tenkoroAskWorker(worker, question) {
  return new Promise(function (resolve) {
    var channel = new MessageChannel();
    channel.port1.onmessage = function (e) { resolve(e.data === true); };
    worker.postMessage(question, [channel.port2]);
  });
}

// The worker is asked as soon as this script runs, and the file's script (which starts fetching
// the file) is added as soon as it answers: the file comes while the program and the base
// pictures do. The game waits for it before it starts.
Module['tenkoroLargeRead'] = false;
var tenkoroLargeAdded = (function () {
  var worker = navigator.serviceWorker && navigator.serviceWorker.controller;
  if (!Module['tenkoroLargePictures'] || !worker) return null;
  return tenkoroAskWorker(worker, 'large pictures kept?').then(function (kept) {
    if (!kept) return false;
    return new Promise(function (resolve) {
      // The file's script packs its pictures in before the game starts.
      var script = document.createElement('script');
      script.src = 'index-x2.js';
      script.onload = function () { resolve(true); };
      script.onerror = function () { resolve(false); };
      document.body.appendChild(script);
    });
  });
})();
Module['preRun'].push(function () {
  if (!tenkoroLargeAdded) return;
  addRunDependency('large pictures');
  tenkoroLargeAdded.then(function (added) {
    Module['tenkoroLargeRead'] = added;
    removeRunDependency('large pictures');
  });
});

function tenkoroKeepLargePictures() {
  if (!Module['tenkoroLargePictures'] || Module['tenkoroLargeRead'] || !window.isSecureContext ||
      !navigator.serviceWorker) {
    return;
  }
  navigator.serviceWorker.ready.then(function (registration) {
    return tenkoroAskWorker(registration.active, 'keep large pictures');
  }).then(function (kept) { Module['tenkoroLargeKept'] = kept; });
}

// The build has no web server for the game, so the page fetches nothing. One given in the page's
// address (?web.host=https://...) is used, to try a server.
var tenkoroWebHost = new URLSearchParams(window.location.search).get('web.host');
if (tenkoroWebHost && /^https?:\/\/\S+$/.test(tenkoroWebHost)) {
  Module['arguments'].push('--config', '/page.conf');
  Module['preRun'].push(function () {
    FS.writeFile('/page.conf', 'web.host = ' + tenkoroWebHost + '\n');
  });
}

// Each frame's cost in milliseconds (the last few thousand), when the first one was done, in
// milliseconds since the page was asked for, and whether the game plays.
Module['tenkoroFrameMillis'] = [];
Module['tenkoroFrameDone'] = function (millis, playing) {
  var frames = Module['tenkoroFrameMillis'];
  Module['tenkoroPlaying'] = !!playing;
  tenkoroFitCanvas();
  if (frames.length === 0) {
    Module['tenkoroFirstFrame'] = performance.now();
    tenkoroKeepLargePictures();
  }
  if (frames.length >= 5000) frames.shift();
  frames.push(millis);
};

// Leaving the page or hiding it (a hidden tab gets no frames): whatever is unsynced goes now.
// The game goes to the background and back through its own loop (WebLoop); the sound stops
// with it and comes back on return.
window.addEventListener('pagehide', function () { Module['tenkoroSaves'].sync(); });
document.addEventListener('visibilitychange', function () {
  var audio = tenkoroAudio();
  if (document.hidden) {
    Module['tenkoroSaves'].sync();
    Module['tenkoroSoundWasOn'] = !!audio && audio.state === 'running';
    if (Module['tenkoroSoundWasOn']) audio.suspend();
  } else if (Module['tenkoroSoundWasOn']) {
    audio.resume();
  }
});
