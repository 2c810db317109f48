// Runs inside the game's module, before the game starts: the player's saved files come back
// from IndexedDB into /save before main reads them, and the calls the game makes into the
// page (src/platform/web/web_page.cpp) are answered here.
var page = Module['page'];

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/save');
  if (!page.storage) return; // no IndexedDB: the game plays on, its progress kept in memory
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('saved-files');
  FS.syncfs(true, function (error) {
    if (error) page.storageFailed('Your saved game could not be read from this browser\'s storage (' + error + ').');
    removeRunDependency('saved-files');
  });
});

Module['jadekey'] = (function () {
  var storing = false, again = false;
  // One copy into IndexedDB at a time; writes made while one runs make one more after it.
  function storeSaves() {
    if (!page.storage) return;
    if (storing) { again = true; return; }
    storing = true;
    FS.syncfs(false, function (error) {
      storing = false;
      if (error) page.storageFailed('Your progress could not be stored in this browser (' + error + ').');
      else page.stored();
      if (again) { again = false; storeSaves(); }
    });
  }
  return {
    openLink: function (address) { window.open(address, '_blank', 'noopener'); },
    toggleFullScreen: page.toggleFullScreen,
    wantTextField: page.wantTextField,
    storeSaves: storeSaves,
    firstPicture: page.firstPicture,
    problem: page.problem,
    softwareRenderer: function () { return page.softwareRenderer; },
  };
})();
