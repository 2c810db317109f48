// The page around the game: checks the browser can run it, downloads the game with a
// progress bar, and answers the game's calls for links, full screen, the phone keyboard's
// text field and saved-game storage (web/page_pre.js passes them on).
(function () {
  'use strict';
  var $ = function (id) { return document.getElementById(id); };
  var canvas = $('canvas'), field = $('name-field'), fullButton = $('full-screen');

  // What the tests and the figures read: when the first picture came, saves stored, problems.
  var status = window.jadekeyPage = { firstPictureAt: null, stores: 0, problems: [],
                                      late: { total: 0, arrived: 0, waitingFor: null, waits: 0 } };

  function message(text, isNote) {
    var box = $('message');
    box.textContent = text;
    box.className = isNote ? 'note' : '';
    box.style.display = 'block';
  }

  function stop(text) {
    $('status').textContent = '';
    $('bar').style.display = 'none';
    message(text);
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    stop('This browser cannot run The Jade Key: it has no WebAssembly. Please open the page in a current Chrome, Firefox, Safari or Edge.');
    return;
  }
  var storage = true;
  try { storage = typeof indexedDB === 'object' && indexedDB !== null; } catch (e) { storage = false; }
  if (!storage)
    message('This browser does not let the game keep saved games (IndexedDB is not available, as in some private windows). You can play, but your progress will be lost when the page closes.', true);

  // ---- the canvas's density -------------------------------------------------------------
  // The picture is drawn from art made at 1600 x 960: a canvas denser than that around the
  // letterboxed picture shows nothing more of it, and a phone pays for every pixel of every
  // frame. SDL sizes the canvas from devicePixelRatio, so the game is told the screen's own
  // density, lowered to the one at which the picture is 1600 pixels wide (never below 1).
  var screenDensity = Object.getOwnPropertyDescriptor(window, 'devicePixelRatio') ||
                      Object.getOwnPropertyDescriptor(Window.prototype, 'devicePixelRatio');
  if (screenDensity && screenDensity.get) {
    var artWidth = 1600, pictureShape = 800 / 480;
    Object.defineProperty(window, 'devicePixelRatio', {
      configurable: true,
      get: function () {
        var own = screenDensity.get.call(window);
        var pictureWidth = Math.min(window.innerWidth, window.innerHeight * pictureShape);
        return pictureWidth > 0 ? Math.min(own, Math.max(1, artWidth / pictureWidth)) : own;
      },
    });
  }

  // ---- sound that starts with the first touch ----------------------------------------
  // The title music makes its AudioContext before the player has touched anything, and a
  // browser keeps such a context suspended until the page resumes it during a gesture. A
  // touch only counts as one when it ends (its start does not, and SDL cancels the mouse
  // events that would follow), so every context the game makes is resumed on the release of
  // a touch, a click or a key, whenever that first comes.
  var audioContexts = [], pageHidden = false;
  ['AudioContext', 'webkitAudioContext'].forEach(function (name) {
    var Original = window[name];
    if (typeof Original !== 'function') return;
    var Kept = class extends Original {
      constructor(options) { super(options); audioContexts.push(this); }
    };
    window[name] = Kept;
  });
  function resumeSound() {
    if (pageHidden) return;
    audioContexts.forEach(function (context) {
      if (context.state === 'suspended') context.resume().catch(function () {});
    });
  }
  ['pointerup', 'touchend', 'click', 'keydown', 'keyup'].forEach(function (type) {
    window.addEventListener(type, resumeSound, true);
  });
  status.audioContexts = function () { return audioContexts.slice(); };
  status.audioStates = function () { return audioContexts.map(function (c) { return c.state; }); };

  // ---- full screen, kept out of the picture where there is a letterbox ----------------
  function fullScreenNow() { return !!(document.fullscreenElement || document.webkitFullscreenElement); }
  function toggleFullScreen() {
    var root = document.documentElement;
    if (fullScreenNow()) (document.exitFullscreen || document.webkitExitFullscreen).call(document);
    else if (root.requestFullscreen) root.requestFullscreen().catch(function () {});
    else if (root.webkitRequestFullscreen) root.webkitRequestFullscreen();
  }
  function placeFullScreenButton() {
    var w = window.innerWidth, h = window.innerHeight, picture = 800 / 480;
    var side = w / h > picture ? (w - h * picture) / 2 : 0;
    var below = w / h < picture ? (h - w / picture) / 2 : 0;
    // In a letterbox bar when one is wide enough, else over the picture's bottom corner.
    fullButton.style.right = (side >= 44 ? (side - 36) / 2 : 8) + 'px';
    fullButton.style.bottom = (below >= 44 ? (below - 36) / 2 : 8) + 'px';
  }
  var canFullScreen = !!(document.documentElement.requestFullscreen || document.documentElement.webkitRequestFullscreen);
  fullButton.addEventListener('click', function () { toggleFullScreen(); canvas.focus(); });
  window.addEventListener('resize', placeFullScreenButton);

  // ---- the name box's text field ------------------------------------------------------
  // While the name box is up, the hidden field has the focus (a phone shows its keyboard
  // for it). What is typed there goes to the game as text and Backspace presses, worked out
  // from the field's value, so a phone keyboard's word suggestions arrive right too.
  var textWanted = false, mirror = [], edited = false;
  function key(code) { Module.ccall('jadekey_key', null, ['number'], [code]); }
  function typed(text) { Module.ccall('jadekey_typed', null, ['string'], [text]); }
  // The name the box offers, as the game shows it.
  function offeredName() {
    try { return JSON.parse(Module.ccall('jadekey_view', 'string', [], [])).typed || ''; } catch (e) { return ''; }
  }
  // The field starts with the offered name selected: a phone keyboard's first letter then
  // replaces it (the difference from the mirror sends the Backspaces), and Enter keeps it.
  function selectOffered() { field.setSelectionRange(0, field.value.length); }
  function wantTextField(wanted) {
    textWanted = wanted;
    field.value = wanted ? offeredName() : '';
    mirror = Array.from(field.value);
    edited = false;
    if (wanted) { field.focus({ preventScroll: true }); selectOffered(); }
    else field.blur();
  }
  // Until the player has typed, the offered name stays selected when the field gets its
  // focus back.
  function focusField() {
    if (!textWanted) return;
    field.focus({ preventScroll: true });
    if (!edited) selectOffered();
  }
  field.addEventListener('input', function () {
    edited = true;
    var now = Array.from(field.value), same = 0;
    while (same < now.length && same < mirror.length && now[same] === mirror[same]) same++;
    for (var i = same; i < mirror.length; i++) key(8);
    if (same < now.length) typed(now.slice(same).join(''));
    mirror = now;
  });
  // The field's keys are its own: SDL would otherwise see them a second time.
  ['keydown', 'keyup', 'keypress'].forEach(function (type) {
    field.addEventListener(type, function (event) {
      event.stopPropagation();
      if (type !== 'keydown') return;
      if (event.key === 'Enter') { event.preventDefault(); key(13); }
      else if (event.key === 'Backspace' && field.value === '') { event.preventDefault(); key(8); }
    });
  });
  // A tap on the game while the name box is up gives the field its focus back (a phone
  // shows its keyboard only for a focus given during a tap).
  canvas.addEventListener('pointerup', focusField);
  canvas.addEventListener('touchend', focusField);

  // ---- turning the phone ----------------------------------------------------------------
  // In portrait the picture is letterboxed small; once per visit, a quiet line under it
  // suggests turning the phone. It takes no touch and fades by itself.
  var hint = $('turn-hint'), hintOffered = false, hintTimer = null;
  function portrait() { return window.innerHeight > window.innerWidth * 1.1; }
  function hideHint() { hint.className = ''; }
  function offerTurnHint() {
    if (hintOffered || !portrait() || !status.firstPictureAt) return;
    hintOffered = true;
    status.turnHints = (status.turnHints || 0) + 1;
    hint.textContent = 'Turn your phone sideways for a bigger picture';
    hint.className = 'shown';
    hintTimer = setTimeout(hideHint, 6000);
  }
  window.addEventListener('resize', function () {
    if (!portrait() && hintTimer) { clearTimeout(hintTimer); hintTimer = null; hideHint(); }
    offerTurnHint();
  });

  // ---- the page going out of sight ---------------------------------------------------
  // When the tab is hidden or the page closes, the game keeps the player's place (its resume
  // file and the save folder copied into IndexedDB) and its sound pauses; it carries on when
  // the page is seen again. Builds of the game without those calls still get the sound paused.
  function pageGoes() {
    if (pageHidden) return;
    pageHidden = true;
    if (typeof Module._jadekey_page_hidden === 'function') Module._jadekey_page_hidden();
    if (Module.jadekey && Module.jadekey.keepNow) Module.jadekey.keepNow(); // the page may close before IndexedDB has it
    audioContexts.forEach(function (context) {
      if (context.state === 'running') { context.pausedByPage = true; context.suspend().catch(function () {}); }
    });
  }
  function pageComes() {
    if (!pageHidden) return;
    pageHidden = false;
    audioContexts.forEach(function (context) {
      if (context.pausedByPage) { context.pausedByPage = false; context.resume().catch(function () {}); }
    });
    if (typeof Module._jadekey_page_shown === 'function') Module._jadekey_page_shown();
  }
  document.addEventListener('visibilitychange', function () {
    if (!status.firstPictureAt) return;
    if (document.visibilityState === 'hidden') pageGoes(); else pageComes();
  });
  window.addEventListener('pagehide', function () { if (status.firstPictureAt) pageGoes(); });
  window.addEventListener('pageshow', function (event) { if (event.persisted && document.visibilityState !== 'hidden') pageComes(); });

  // ---- offline play ----------------------------------------------------------------------
  // The service worker (written by tools/web.sh) keeps this version of the game for play
  // without a connection. It is registered once the game runs and the rest of its data has
  // arrived, so its copying never slows the first download nor the files the story needs
  // next; a newer version waits until the game is next opened.
  function keepForOffline() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext || params.get('offline') === 'no') return;
    navigator.serviceWorker.register('sw.js').catch(function (error) { console.warn('The game cannot be kept for offline play: ' + error.message); });
  }

  // ---- download with real progress ----------------------------------------------------
  var files = ['jadekey.js', 'jadekey.wasm', 'jadekey.data'];
  var params = new URLSearchParams(location.search);

  // The files are asked for at once; their sizes (files.json) only size the progress bar,
  // so waiting for them would cost a round trip before the first byte of the game.
  function download(sizesComing) {
    var total = 0, received = {};
    files.forEach(function (f) { received[f] = 0; });
    sizesComing.then(function (sizes) {
      files.forEach(function (f) { total += sizes[f] || 0; });
      progress();
    });
    function progress() {
      var got = 0;
      files.forEach(function (f) { got += received[f]; });
      var share = total ? Math.min(1, got / total) : 0;
      $('bar-fill').style.width = (share * 100).toFixed(1) + '%';
      $('bar').setAttribute('aria-valuenow', Math.round(share * 100));
      $('status').textContent = 'Loading… ' + (got / 1048576).toFixed(1) + (total ? ' of ' + (total / 1048576).toFixed(1) : '') + ' MB';
    }
    return Promise.all(files.map(function (name) {
      return fetch(name).then(function (response) {
        if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
        if (!response.body || !response.body.getReader) return response.arrayBuffer().then(function (b) { received[name] = b.byteLength; progress(); return b; });
        var reader = response.body.getReader(), parts = [];
        function next() {
          return reader.read().then(function (step) {
            if (step.done) return new Blob(parts).arrayBuffer();
            parts.push(step.value);
            received[name] += step.value.byteLength;
            progress();
            return next();
          });
        }
        return next();
      });
    }));
  }

  // ---- waiting for a file of the data ----------------------------------------------------
  // The game holds still while a picture or track it needs is still on its way; if that
  // takes more than a moment, a small mark in the corner says it is loading.
  var waitMark = $('wait-mark'), waitTimer = null;
  function waiting(path) {
    clearTimeout(waitTimer);
    if (path) waitTimer = setTimeout(function () { waitMark.className = 'shown'; }, 600);
    else waitMark.className = '';
  }

  window.Module = {
    canvas: canvas,
    page: {
      storage: storage,
      softwareRenderer: params.get('renderer') === 'software',
      toggleFullScreen: toggleFullScreen,
      wantTextField: wantTextField,
      stored: function () { status.stores++; },
      storageFailed: function (text) { message(text, true); console.warn(text); },
      firstPicture: function () {
        status.firstPictureAt = performance.now();
        $('loading').style.display = 'none';
        if (canFullScreen) { fullButton.className = ''; placeFullScreenButton(); }
        canvas.focus();
        offerTurnHint();
      },
      late: status.late,
      allArrived: keepForOffline,
      waiting: waiting,
      problem: function (text) { status.problems.push(text); console.error('The Jade Key: ' + text); message(text); },
    },
    locateFile: function (path) { return path; },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
  };

  download(fetch('files.json').then(function (r) { return r.ok ? r.json() : {}; }).catch(function () { return {}; }))
    .then(function (buffers) {
      $('status').textContent = 'Starting…';
      Module.wasmBinary = buffers[1];
      // Handed over once: the game keeps its own copy of the data, the page none.
      Module.getPreloadedPackage = function () { var data = buffers[2]; buffers[2] = null; return data; };
      var script = document.createElement('script');
      script.src = URL.createObjectURL(new Blob([buffers[0]], { type: 'text/javascript' }));
      script.onerror = function () { stop('The game could not start: its code did not load.'); };
      document.body.appendChild(script);
    })
    .catch(function (error) { stop('The game could not be downloaded (' + error.message + '). Please check the connection and reload the page.'); });

  window.addEventListener('error', function (event) { if (!status.firstPictureAt) stop('The game stopped while starting: ' + event.message); });
})();
