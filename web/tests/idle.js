// What a page costs while nothing moves, measured side by side in one run for
// docs/performance.md: the game with a chapter line waiting for a tap, the game's title
// (its pulse moves on every tick), the waiting line with the sound held, the smallest SDL2 page with a 60 fps timer doing nothing
// (web/bench, built beside the site by tools/web.sh), and a static page. For each: the
// page's main-thread task time (CDP Performance.getMetrics, TaskDuration) and the CPU of all
// the browser's processes (from /proc), over `seconds`. Not a test:
//   node idle.js [another build's site folder, measured beside this one as "before"]
'use strict';
const path = require('node:path');
const { serve, launch, open, site } = require('./support');
const { processes, cpuTicks } = require('./processes');
const { playUntil } = require('./game');

const seconds = Number(process.env.IDLE_SECONDS || 10);
const rounds = Number(process.env.IDLE_ROUNDS || 3);
const bench = path.resolve(site, '../bench');
const phone = { viewport: { width: 740, height: 360 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

// Main-thread busy share and all processes' CPU share over the next `seconds`.
async function cost(b) {
  const session = await b.context.newCDPSession(b.page);
  await session.send('Performance.enable');
  const task = async () => (await session.send('Performance.getMetrics')).metrics.find(m => m.name === 'TaskDuration').value;
  const pids = processes(b.profile);
  const cpu0 = cpuTicks(pids), task0 = await task(), t0 = Date.now();
  await b.page.waitForTimeout(seconds * 1000);
  const wall = (Date.now() - t0) / 1000;
  return { main: (await task() - task0) / wall * 100, cpu: (cpuTicks(pids) - cpu0) / 100 / wall * 100 };
}

const waitingLine = v => v.screen === 'myroom_chapter_01' && v.overlay === '' && !v.look_picker && v.options === 0;

(async () => {
  const sites = [['this build', await serve()]];
  if (process.argv[2]) sites.push(['before', await serve(path.resolve(process.argv[2]))]);
  const yardstick = await serve(bench);
  const cases = [];
  for (const [label, server] of sites) {
    cases.push([`game, a line waiting (${label})`, async page => {
      await open(page, server.url);
      await playUntil(page, waitingLine, { name: 'Mira', how: 'touch' });
    }]);
    // The same with the page's sound held still, which leaves the frames alone: the music's
    // mixing runs on the main thread too, and the yardstick plays none.
    cases.push([`game, a line waiting, sound held (${label})`, async page => {
      await open(page, server.url);
      await playUntil(page, waitingLine, { name: 'Mira', how: 'touch' });
      await page.evaluate(() => Promise.all(window.jadekeyPage.audioContexts().map(c => c.suspend())));
    }]);
    cases.push([`game, the title's pulse (${label})`, async page => {
      await open(page, server.url);
      await page.waitForFunction(() => JSON.parse(Module.ccall('jadekey_view', 'string', [], [])).screen === 'myroom_title',
                                 null, { timeout: 30000 });
    }]);
  }
  cases.push(['SDL2 page, 60 fps timer doing nothing', async page => {
    await page.goto(yardstick.url + 'idle.html');
    await page.waitForFunction(() => typeof Module === 'object' && Module.calledRun === true, null, { timeout: 30000 });
  }]);
  cases.push(['static page', async page => {
    await page.setContent('<!doctype html><title>still</title><p>Nothing moves here.</p>');
  }]);

  const results = new Map(cases.map(([name]) => [name, []]));
  // Rounds in turns, so that whatever else the machine does falls on every case alike.
  for (let round = 0; round < rounds; round++) {
    for (const [name, reach] of cases) {
      // A phone held sideways, played with the finger, as a phone player meets the game.
      const b = await launch(phone);
      try {
        await reach(b.page);
        await b.page.waitForTimeout(2000); // past the quiet spell after the last change
        results.get(name).push(await cost(b));
      } finally { await b.close(); }
    }
  }
  const median = xs => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];
  console.log(`median of ${rounds} rounds of ${seconds} s each, % of one core`);
  for (const [name, rs] of results)
    console.log(`${name}: main thread ${median(rs.map(r => r.main)).toFixed(2)} %, browser processes ${median(rs.map(r => r.cpu)).toFixed(2)} %` +
                `  (main ${rs.map(r => r.main.toFixed(2)).join(' ')}; cpu ${rs.map(r => r.cpu.toFixed(1)).join(' ')})`);
  for (const [, server] of sites) server.close();
  yardstick.close();
})();
