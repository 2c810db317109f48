// How far the web's pictures are from the desktop's, for docs/performance.md: every PNG in
// the first folder against the one of the same name in the second, decoded, as PSNR over the
// colour channels (pixels weighted by how opaque they are) and the largest difference of a
// channel; the worst files first. Also takes two single pictures (renders of one frame).
//   node web/bench/picture_quality.js DESKTOP_ART_OR_PNG WEB_ART_OR_PNG
// (needs web/tests' npm ci, for pngjs)
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { PNG } = require(path.join(__dirname, '../tests/node_modules/pngjs'));

function compare(a, b) {
  const x = PNG.sync.read(fs.readFileSync(a)), y = PNG.sync.read(fs.readFileSync(b));
  if (x.width !== y.width || x.height !== y.height) throw new Error(`${b}: another size`);
  let squares = 0, weight = 0, largest = 0, alpha = 0;
  for (let i = 0; i < x.data.length; i += 4) {
    const w = Math.max(x.data[i + 3], y.data[i + 3]) / 255;
    for (let c = 0; c < 3; c++) {
      const d = x.data[i + c] - y.data[i + c];
      squares += w * d * d;
      if (w > 0.5) largest = Math.max(largest, Math.abs(d));
    }
    weight += 3 * w;
    alpha = Math.max(alpha, Math.abs(x.data[i + 3] - y.data[i + 3]));
  }
  const mse = weight ? squares / weight : 0;
  return { psnr: mse ? 10 * Math.log10(255 * 255 / mse) : Infinity, largest, alpha };
}

function pngsUnder(dir) {
  const out = [];
  for (const entry of fs.readdirSync(dir, { withFileTypes: true, recursive: true }))
    if (entry.isFile() && entry.name.endsWith('.png'))
      out.push(path.relative(dir, path.join(entry.parentPath || entry.path, entry.name)));
  return out.sort();
}

const [desktop, web] = process.argv.slice(2);
if (!web) { console.error('usage: node picture_quality.js DESKTOP WEB'); process.exit(2); }
if (fs.statSync(desktop).isFile()) {
  const r = compare(desktop, web);
  console.log(`${path.basename(web)}: PSNR ${r.psnr.toFixed(1)} dB, largest difference ${r.largest}, alpha ${r.alpha}`);
  process.exit(0);
}
const rows = pngsUnder(desktop).map(f => {
  const bytes = [fs.statSync(path.join(desktop, f)).size, fs.statSync(path.join(web, f)).size];
  return { f, bytes, ...compare(path.join(desktop, f), path.join(web, f)) };
}).sort((p, q) => p.psnr - q.psnr);
for (const r of rows.slice(0, 8))
  console.log(`${r.f}: PSNR ${r.psnr.toFixed(1)} dB, largest ${r.largest}, alpha ${r.alpha}, ${r.bytes[0]} -> ${r.bytes[1]} bytes`);
const total = i => rows.reduce((s, r) => s + r.bytes[i], 0);
const finite = rows.filter(r => Number.isFinite(r.psnr)).map(r => r.psnr).sort((a, b) => a - b);
console.log(`${rows.length} pictures, ${total(0)} -> ${total(1)} bytes; PSNR worst ${finite[0]?.toFixed(1)} dB, median ${finite[finite.length >> 1]?.toFixed(1)} dB`);
