// The web figures for docs/performance.md, measured in headless Chromium: the download
// (raw and gzip-compressed: what must arrive before the logo, and the whole game), time from
// navigation to the logo's first picture, the page's memory and the CPU the browser uses
// while a chapter line waits for a tap; each in an 800 x 480 desktop window played with the
// mouse and as a phone held sideways (740 x 360 CSS px at 3x density, touch) played with the
// finger, with WebGL and with ?renderer=software. Not a test:
//   node measure.js [another build's site folder, measured beside this one as "before"]
// (after tools/web.sh). With a second site, every measurement alternates between the two.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { serve, launch, open, site } = require('./support');
const { processes, cpuTicks } = require('./processes');
const { playUntil } = require('./game');

const runs = 7;
const median = xs => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const mb = n => (n / 1048576).toFixed(1) + ' MB';
const setups = {
  desktop: { options: {}, how: 'mouse' },
  phone: { options: { viewport: { width: 740, height: 360 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true }, how: 'touch' },
};
const firstDownload = ['index.html', 'page.js', 'files.json', 'jadekey.js', 'jadekey.wasm', 'jadekey.data'];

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

function filesOf(root) {
  return fs.readdirSync(root, { recursive: true }).filter(f => fs.statSync(path.join(root, f)).isFile());
}

function sizes(label, root) {
  const sum = list => list.reduce((s, f) => {
    const bytes = fs.readFileSync(path.join(root, f));
    return { raw: s.raw + bytes.length, gz: s.gz + zlib.gzipSync(bytes, { level: 9 }).length };
  }, { raw: 0, gz: 0 });
  const first = sum(firstDownload.filter(f => fs.existsSync(path.join(root, f))));
  const all = sum(filesOf(root));
  console.log(`${label}: before the logo ${mb(first.raw)} raw, ${mb(first.gz)} gzip -9; the whole game ${mb(all.raw)} raw, ${mb(all.gz)} gzip -9`);
}

async function firstPicture(server, setup, query) {
  const b = await launch(setup.options);
  try {
    await open(b.page, server.url, query);
    return await b.page.evaluate(() => window.jadekeyPage.firstPictureAt);
  } finally { await b.close(); }
}

async function waitingLine(server, setup, query) {
  const b = await launch(setup.options);
  try {
    await open(b.page, server.url, query);
    await playUntil(b.page, v => v.screen === 'myroom_chapter_01' && v.overlay === '' && !v.look_picker, { name: 'Mira', how: setup.how });
    await b.page.waitForTimeout(3000);
    const pids = processes(b.profile);
    const before = cpuTicks(pids), t0 = Date.now();
    await b.page.waitForTimeout(10000);
    const cpu = (cpuTicks(pids) - before) / 100 / ((Date.now() - t0) / 1000);
    const heap = await b.page.evaluate(() => HEAPU8.length);
    const session = await b.context.newCDPSession(b.page);
    await session.send('Performance.enable');
    const metrics = Object.fromEntries((await session.send('Performance.getMetrics').catch(() => ({ metrics: [] }))).metrics?.map(m => [m.name, m.value]) || []);
    return `memory: WebAssembly heap ${mb(heap)}, JS heap ${mb(metrics.JSHeapUsedSize || 0)}, renderer process ${mb(rssOf(pids, 'renderer'))}, ` +
           `all browser processes ${mb(rssOf(pids))}; CPU while a line waits, 10 s: ${(cpu * 100).toFixed(1)} % of a core (all browser processes)`;
  } finally { await b.close(); }
}

(async () => {
  const sites = [['this build', site]];
  if (process.argv[2]) sites.push(['before', path.resolve(process.argv[2])]);
  for (const [label, root] of sites) sizes(label, root);
  const servers = await Promise.all(sites.map(([, root]) => serve(root)));
  for (const [setupName, setup] of Object.entries(setups))
    for (const [renderer, query] of [['WebGL', ''], ['software', '?renderer=software']]) {
      const firsts = sites.map(() => []);
      for (let i = 0; i < runs; i++)
        for (let s = 0; s < sites.length; s++) firsts[s].push(await firstPicture(servers[s], setup, query));
      for (let s = 0; s < sites.length; s++) {
        console.log(`${sites[s][0]}, ${setupName}, ${renderer}: first picture ${median(firsts[s]).toFixed(0)} ms (median of ${runs}: ${firsts[s].map(x => x.toFixed(0)).join(' ')})`);
        console.log(`${sites[s][0]}, ${setupName}, ${renderer}: ${await waitingLine(servers[s], setup, query)}`);
      }
    }
  for (const server of servers) server.close();
})();
