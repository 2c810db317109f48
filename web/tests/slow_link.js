// The logo's first picture over a phone's slow link, for docs/performance.md: Chromium's
// emulated network (CDP Network.emulateNetworkConditions, 1.6 Mbit/s down, 750 kbit/s up,
// 150 ms latency), an empty cache, and again on a second visit once the service worker
// keeps the game (its copying is let run at full speed: the second visit's time does not
// depend on how the copy was made), and a third with no network at all. The server sends
// gzip as a web host would (support.js). Not a test:
//   node slow_link.js [another build's site folder, measured beside this one as "before"]
'use strict';
const path = require('node:path');
const { serve, launch } = require('./support');

const link = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
const fast = { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 };
const none = { offline: true, latency: 0, downloadThroughput: 0, uploadThroughput: 0 };

async function firstPicture(page) {
  const t0 = Date.now();
  await page.waitForFunction(() => window.jadekeyPage && window.jadekeyPage.firstPictureAt !== null, null,
                             { timeout: 600000, polling: 100 });
  return { page: await page.evaluate(() => window.jadekeyPage.firstPictureAt), wall: Date.now() - t0 };
}

async function measure(label, server) {
  const b = await launch();
  try {
    const cdp = await b.context.newCDPSession(b.page);
    await cdp.send('Network.enable');
    let bytes = 0;
    cdp.on('Network.dataReceived', e => { bytes += e.encodedDataLength || e.dataLength; });
    await cdp.send('Network.emulateNetworkConditions', link);
    await b.page.goto(server.url, { waitUntil: 'commit' });
    const first = await firstPicture(b.page);
    const firstBytes = bytes;
    await cdp.send('Network.emulateNetworkConditions', fast);
    await b.page.evaluate(() => navigator.serviceWorker.ready);
    await b.page.waitForFunction(() => navigator.serviceWorker.controller || true);
    await cdp.send('Network.emulateNetworkConditions', link);
    bytes = 0;
    await b.page.goto(server.url, { waitUntil: 'commit' });
    const second = await firstPicture(b.page);
    const secondBytes = bytes;
    await cdp.send('Network.emulateNetworkConditions', none);
    await b.page.goto(server.url, { waitUntil: 'commit' });
    const offline = await firstPicture(b.page);
    console.log(`${label}: empty cache ${(first.page / 1000).toFixed(1)} s to the logo (${(firstBytes / 1e6).toFixed(1)} MB over the link); ` +
                `second visit ${(second.page / 1000).toFixed(2)} s (${(secondBytes / 1e6).toFixed(2)} MB read, from the kept copy); ` +
                `offline ${(offline.page / 1000).toFixed(2)} s`);
  } finally { await b.close(); }
}

(async () => {
  const sites = [['this build', await serve()]];
  if (process.argv[2]) sites.push(['before', await serve(path.resolve(process.argv[2]))]);
  for (const [label, server] of sites) await measure(label, server);
  for (const [, server] of sites) server.close();
})();
