// Lighthouse's scores of the served page in its mobile preset (a mid-range phone on slow 4G,
// the CPU slowed 4 times, simulated), run on Debian's Chromium through the browser the
// benchmark starts, each run in a browser of its own so that nothing is cached or stored.
// Lighthouse comes from npm as bench/web/package-lock.json locks it (scripts/install-deps.sh
// --bench installs it).
import {launch} from '../../tests/web/browser.mjs';

import {median} from './measures.mjs';

async function lighthouseModule() {
  try {
    return (await import('lighthouse')).default;
  } catch (e) {
    throw new Error(`Lighthouse is not installed (scripts/install-deps.sh --bench installs it): ${e.message}`, {
      cause: e,
    });
  }
}

// The metrics the performance score is made of, in milliseconds (the layout shift has no unit).
const metrics = [
  'first-contentful-paint',
  'largest-contentful-paint',
  'speed-index',
  'total-blocking-time',
  'cumulative-layout-shift',
];

// The performance and accessibility scores (0 to 100) of `runs` runs and their medians, the
// medians of the performance metrics, and the accessibility audits that failed in any run.
export async function lighthouseScores(url, runs = 3) {
  const lighthouse = await lighthouseModule();
  const performance = [],
    accessibility = [],
    values = Object.fromEntries(metrics.map((m) => [m, []]));
  const failed = new Set();
  for (let i = 0; i < runs; i++) {
    const browser = await launch({canvas: 'accelerated'});
    try {
      const port = Number(new URL(browser.wsEndpoint()).port);
      const result = await lighthouse(url, {
        port,
        output: 'json',
        logLevel: 'error',
        onlyCategories: ['performance', 'accessibility'],
      });
      const {categories, runtimeError} = result.lhr;
      if (runtimeError) throw new Error(`Lighthouse: ${runtimeError.code}: ${runtimeError.message}`);
      performance.push(Math.round(categories.performance.score * 100));
      accessibility.push(Math.round(categories.accessibility.score * 100));
      for (const m of metrics) values[m].push(result.lhr.audits[m].numericValue);
      for (const ref of categories.accessibility.auditRefs) {
        const audit = result.lhr.audits[ref.id];
        if (ref.weight > 0 && audit.score !== null && audit.score < 1) failed.add(ref.id);
      }
    } finally {
      await browser.close();
    }
  }
  return {
    performance: median(performance),
    accessibility: median(accessibility),
    runs: {performance, accessibility},
    metrics: Object.fromEntries(metrics.map((m) => [m, median(values[m])])),
    failed: [...failed].sort(),
  };
}
