// Writes the site's service worker: Workbox precaches every file of the site under its
// content's revision, so a visit keeps the whole game for offline play. A new version's worker
// copies its files beside the old ones and waits; it takes over when the game is next opened
// (never under a running chapter), then drops the old version's files. Nothing is ever
// answered from another version's copy.
//   node write_service_worker.js SITE_FOLDER
'use strict';
const path = require('node:path');
const { generateSW } = require('workbox-build');

const site = path.resolve(process.argv[2] || '');
if (!process.argv[2]) {
  console.error('usage: node write_service_worker.js SITE_FOLDER');
  process.exit(2);
}

generateSW({
  globDirectory: site,
  // The page and the game with the first of its data, and data/: the rest, fetched after.
  globPatterns: ['*.{html,js,wasm,data,json,png,webmanifest}', 'data/**/*'],
  globIgnores: ['sw.js', 'workbox-*.js'],
  swDest: path.join(site, 'sw.js'),
  cacheId: 'jadekey',
  // The game's first data file is a few megabytes, its largest later file under one.
  maximumFileSizeToCacheInBytes: 256 * 1024 * 1024,
  // The page's own choices (?renderer=software) are read by the page, not the server.
  ignoreURLParametersMatching: [/.*/],
  directoryIndex: 'index.html',
  navigateFallback: 'index.html',
  cleanupOutdatedCaches: true,
  skipWaiting: false,
  clientsClaim: false,
  sourcemap: false,
  mode: 'production',
}).then(({ count, size, warnings }) => {
  for (const w of warnings) console.warn('service worker: ' + w);
  console.log(`The service worker keeps ${count} files (${(size / 1048576).toFixed(1)} MB) for offline play`);
}).catch(error => {
  console.error('service worker: ' + error.message);
  process.exit(1);
});
