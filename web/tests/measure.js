// The web figures for docs/performance.md, measured in headless Chromium: the download
// (raw and gzip-compressed), time from navigation to the logo's first picture, the page's
// memory and the CPU the browser uses while a chapter line waits for a tap. Not a test:
//   node measure.js    (after tools/web.sh; with WebGL and with ?renderer=software)
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { serve, launch, open, site } = require('./support');
const { processes, cpuTicks } = require('./processes');
const { view, playUntil } = require('./game');

const runs = 7;
const median = xs => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const mb = n => (n / 1048576).toFixed(1) + ' MB';

function rssOf(pids, type) {
  let sum = 0;
  for (const p of pids) {
    try {
      if (type && !fs.readFileSync(`/proc/${p}/cmdline`, 'utf8').includes(`--type=${type}`)) continue;
      sum += Number(fs.readFileSync(`/proc/${p}/status`, 'utf8').match(/VmRSS:\s+(\d+)/)[1]) * 1024;
    } catch { /* gone */ }
  }
  return sum;
}

(async () => {
  let raw = 0, gz = 0;
  for (const f of ['index.html', 'page.js', 'files.json', 'jadekey.js', 'jadekey.wasm', 'jadekey.data']) {
    const bytes = fs.readFileSync(path.join(site, f));
    raw += bytes.length;
    gz += zlib.gzipSync(bytes, { level: 9 }).length;
    console.log(`${f}: ${mb(bytes.length)} raw`);
  }
  console.log(`download: ${mb(raw)} raw, ${mb(gz)} gzip -9`);

  const server = await serve();
  for (const [label, query] of [['WebGL', ''], ['software', '?renderer=software']]) {
    const firsts = [];
    for (let i = 0; i < runs; i++) {
      const b = await launch();
      await open(b.page, server.url, query);
      firsts.push(await b.page.evaluate(() => window.jadekeyPage.firstPictureAt));
      await b.close();
    }
    const b = await launch();
    const profile = b.profile;
    await open(b.page, server.url, query);
    // To a chapter line that waits for a tap.
    await playUntil(b.page, v => v.screen === 'myroom_chapter_01' && v.overlay === '' && !v.look_picker, { name: 'Mira' });
    await b.page.waitForTimeout(3000);
    const pids = processes(profile);
    const before = cpuTicks(pids), t0 = Date.now();
    await b.page.waitForTimeout(10000);
    const cpu = (cpuTicks(pids) - before) / 100 / ((Date.now() - t0) / 1000);
    const heap = await b.page.evaluate(() => HEAPU8.length);
    const session = await b.context.newCDPSession(b.page);
    await session.send('Performance.enable');
    const metrics = Object.fromEntries((await session.send('Performance.getMetrics').catch(() => ({ metrics: [] }))).metrics?.map(m => [m.name, m.value]) || []);
    console.log(`${label}: first picture ${median(firsts).toFixed(0)} ms (median of ${runs}: ${firsts.map(x => x.toFixed(0)).join(' ')})`);
    console.log(`${label}: memory: WebAssembly heap ${mb(heap)}, JS heap ${mb(metrics.JSHeapUsedSize || 0)}, renderer process ${mb(rssOf(pids, 'renderer'))}, all browser processes ${mb(rssOf(pids))}`);
    console.log(`${label}: CPU while a line waits, 10 s: ${(cpu * 100).toFixed(1)} % of a core (all browser processes)`);
    await b.close();
  }
  server.close();
})();
