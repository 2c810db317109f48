// Runs inside the game's module, before the game starts: the player's saved files come back
// from IndexedDB into /save before main reads them, the rest of the game's data is fetched
// into /data once the game runs, and the calls the game makes into the page
// (src/platform/web/web_page.cpp) are answered here.
var page = Module['page'];

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/save');
  if (!page.storage) return; // no IndexedDB: the game plays on, its progress kept in memory
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('saved-files');
  FS.syncfs(true, function (error) {
    if (error) page.storageFailed('Your saved game could not be read from this browser\'s storage (' + error + ').');
    keptCopies.restore();
    removeRunDependency('saved-files');
  });
});

// Copying the save folder into IndexedDB takes a moment, and a page that closes does not
// wait for it. So when the page goes, the player's small files (the place in the chapter,
// the save, the settings) are also copied at once into the page's local storage, and on the
// next visit a copy newer than IndexedDB's wins.
var keptCopies = (function () {
  var prefix = 'jadekey-save:';
  var largest = 256 * 1024;
  function storage() { try { return window.localStorage; } catch (e) { return null; } }
  function kept(name) { return /\.(ini|txt)$/.test(name); }
  function keepNow() {
    var store = storage();
    if (!store) return;
    FS.readdir('/save').forEach(function (name) {
      if (!kept(name)) return;
      var path = '/save/' + name;
      try {
        var stat = FS.stat(path);
        if (!FS.isFile(stat.mode) || stat.size > largest) return;
        store.setItem(prefix + name, JSON.stringify({ time: stat.mtime.getTime(), text: FS.readFile(path, { encoding: 'utf8' }) }));
      } catch (e) { /* the storage is full or refused: IndexedDB's copy is still on its way */ }
    });
  }
  function restore() {
    var store = storage();
    if (!store) return;
    for (var i = store.length - 1; i >= 0; --i) {
      var key = store.key(i);
      if (!key || key.indexOf(prefix) !== 0) continue;
      var name = key.slice(prefix.length), path = '/save/' + name;
      try {
        var copy = JSON.parse(store.getItem(key));
        var there = FS.analyzePath(path).exists ? FS.stat(path).mtime.getTime() : -1;
        if (kept(name) && copy.time > there) {
          FS.writeFile(path, copy.text);
          FS.utime(path, copy.time, copy.time);
        }
      } catch (e) { /* a damaged copy is left to the game's own checks of IndexedDB's */ }
    }
  }
  // IndexedDB holds everything written before `since`: the copies made until then can go.
  function forget(since) {
    var store = storage();
    if (!store) return;
    for (var i = store.length - 1; i >= 0; --i) {
      var key = store.key(i);
      if (!key || key.indexOf(prefix) !== 0) continue;
      try { if (JSON.parse(store.getItem(key)).time <= since) store.removeItem(key); } catch (e) { store.removeItem(key); }
    }
  }
  return { keepNow: keepNow, restore: restore, forget: forget };
})();

// The data that did not come with the game (data/ on the site, listed in /data/late_files.txt
// in the order the story needs it) is fetched in the background once the game runs, a couple
// of files at a time, each put in place whole and announced to the game, which checks it.
// A file the game waits for is fetched next, beside the ones on their way.
var lateFiles = (function () {
  var queue = [], busy = 0, inFlight = {}, parallel = 2, waited = null;
  var progress = page.late; // what the tests and the figures read
  function list() {
    try {
      return FS.readFile('/data/late_files.txt', { encoding: 'utf8' }).split('\n').filter(Boolean)
        .map(function (line) { var f = line.split(' '); return { path: f[0], bytes: Number(f[1]), tries: 0 }; });
    } catch (e) { return []; }
  }
  function start() {
    queue = list();
    progress.total = queue.length;
    if (!queue.length) page.allArrived();
    if (waited) soonest(waited);
    pump();
  }
  // The file the game waits for is fetched now, beside those already on their way.
  function soonest(path) {
    if (inFlight[path]) return;
    for (var i = 0; i < queue.length; i++)
      if (queue[i].path === path) { fetchOne(queue.splice(i, 1)[0]); return; }
  }
  function pump() {
    while (busy < parallel && queue.length) fetchOne(queue.shift());
  }
  function place(file, bytes) {
    var target = '/data/' + file.path;
    FS.mkdirTree(target.slice(0, target.lastIndexOf('/')));
    FS.writeFile(target, bytes);
    progress.arrived++;
    Module.ccall('jadekey_arrived', null, ['string'], [file.path]);
    if (progress.arrived === progress.total) page.allArrived();
  }
  function fetchOne(file) {
    busy++;
    inFlight[file.path] = true;
    fetch('data/' + file.path).then(function (response) {
      if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
      return response.arrayBuffer();
    }).then(function (buffer) {
      delete inFlight[file.path];
      place(file, new Uint8Array(buffer));
    }).catch(function (error) {
      delete inFlight[file.path];
      // The connection may come back: a few more tries, further apart, then the player is told.
      if (++file.tries < 5) setTimeout(function () { queue.unshift(file); pump(); }, 1500 * file.tries);
      else page.problem('data/' + file.path + ' could not be downloaded (' + error.message + '). Please check the connection and reload the page.');
    }).then(function () { busy--; pump(); });
  }
  // The game holds still until `path` is here (null: the wait is over).
  function waitFor(path) {
    if (path === waited) return;
    page.waiting(path);
    waited = path;
    progress.waitingFor = path;
    if (!path) return;
    progress.waits++;
    progress.waited = (progress.waited || []).concat([path]);
    soonest(path);
  }
  return { start: start, waitFor: waitFor };
})();
Module['postRun'] = Module['postRun'] || [];
Module['postRun'].push(function () { lateFiles.start(); });

Module['jadekey'] = (function () {
  var storing = false, again = false;
  // One copy into IndexedDB at a time; writes made while one runs make one more after it.
  function storeSaves() {
    if (!page.storage) return;
    if (storing) { again = true; return; }
    storing = true;
    var started = Date.now();
    FS.syncfs(false, function (error) {
      storing = false;
      if (error) page.storageFailed('Your progress could not be stored in this browser (' + error + ').');
      else { keptCopies.forget(started - 1); page.stored(); }
      if (again) { again = false; storeSaves(); }
    });
  }
  return {
    openLink: function (address) { window.open(address, '_blank', 'noopener'); },
    toggleFullScreen: page.toggleFullScreen,
    wantTextField: page.wantTextField,
    storeSaves: storeSaves,
    keepNow: keptCopies.keepNow,
    firstPicture: page.firstPicture,
    problem: page.problem,
    waitingFor: lateFiles.waitFor,
    softwareRenderer: function () { return page.softwareRenderer; },
  };
})();
