// The page around the game: checks the browser can run it, downloads the game with a
// progress bar, and answers the game's calls for links, full screen, the phone keyboard's
// text field and saved-game storage (web/page_pre.js passes them on).
(function () {
  'use strict';
  var $ = function (id) { return document.getElementById(id); };
  var canvas = $('canvas'), field = $('name-field'), fullButton = $('full-screen');

  // What the tests and the figures read: when the first picture came, saves stored, problems.
  var status = window.jadekeyPage = { firstPictureAt: null, stores: 0, problems: [] };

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
  var textWanted = false, mirror = [];
  function key(code) { Module.ccall('jadekey_key', null, ['number'], [code]); }
  function typed(text) { Module.ccall('jadekey_typed', null, ['string'], [text]); }
  function wantTextField(wanted) {
    textWanted = wanted;
    field.value = '';
    mirror = [];
    if (wanted) field.focus({ preventScroll: true });
    else field.blur();
  }
  field.addEventListener('input', function () {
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
  canvas.addEventListener('pointerup', function () { if (textWanted) field.focus({ preventScroll: true }); });
  canvas.addEventListener('touchend', function () { if (textWanted) field.focus({ preventScroll: true }); });

  // ---- download with real progress ----------------------------------------------------
  var files = ['jadekey.js', 'jadekey.wasm', 'jadekey.data'];
  var params = new URLSearchParams(location.search);

  function download(sizes) {
    var total = 0, received = {};
    files.forEach(function (f) { total += sizes[f] || 0; received[f] = 0; });
    function progress() {
      var got = 0;
      files.forEach(function (f) { got += received[f]; });
      var share = total ? Math.min(1, got / total) : 0;
      $('bar-fill').style.width = (share * 100).toFixed(1) + '%';
      $('bar').setAttribute('aria-valuenow', Math.round(share * 100));
      $('status').textContent = 'Loading… ' + (got / 1048576).toFixed(1) + ' of ' + (total / 1048576).toFixed(1) + ' MB';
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
      },
      problem: function (text) { status.problems.push(text); console.error('The Jade Key: ' + text); message(text); },
    },
    locateFile: function (path) { return path; },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
  };

  fetch('files.json').then(function (r) { return r.ok ? r.json() : {}; }).catch(function () { return {}; })
    .then(download)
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
