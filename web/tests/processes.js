// A browser's processes and what they cost, read from /proc: for the measuring scripts.
'use strict';
const fs = require('node:fs');

// Every Chromium process of this browser's profile, by its command line.
function processes(profile) {
  return fs.readdirSync('/proc').filter(p => /^\d+$/.test(p)).filter(p => {
    try { return fs.readFileSync(`/proc/${p}/cmdline`, 'utf8').includes(profile); } catch { return false; }
  });
}

// Their CPU time so far, in 1/100 s (utime + stime).
function cpuTicks(pids) {
  let sum = 0;
  for (const p of pids) {
    try {
      const fields = fs.readFileSync(`/proc/${p}/stat`, 'utf8').split(') ')[1].split(' ');
      sum += Number(fields[11]) + Number(fields[12]);
    } catch { /* gone */ }
  }
  return sum;
}

module.exports = { processes, cpuTicks };
