// The steps of the web page's start, as its performance marks (klangvirke-*)
// and the browser's paint entries, for two built sites side by side (a
// benchmark for comparing a change with what it changes; not a test):
//
//   node bench/web/start_steps.mjs SITE_BEFORE SITE_AFTER [PAIRS]
//
// Each pair loads both sites in fresh browser contexts, in turns; printed
// are the medians in ms since navigation, the earlier site's first.
import { launchChromium, serveSite } from "../../tests/web/page_support.mjs";
const sites = process.argv.slice(2, 4);
const runs = Number(process.argv[4] || 11);
const servers = [await serveSite(sites[0]), await serveSite(sites[1])];
const browser = await launchChromium();
const rows = [{}, {}];
async function once(i) {
  const context = await browser.newContext({ locale: "da-DK" });
  const page = await context.newPage();
  await page.goto(servers[i].url);
  await page.waitForFunction(() => window.klangvirkePage?.firstControlsShown);
  await page.waitForTimeout(250);
  const marks = await page.evaluate(() => {
    const out = {};
    // The first time of each mark: the start, not a later update.
    for (const m of performance.getEntriesByType("mark")) {
      if (!(m.name in out)) {
        out[m.name] = m.startTime;
      }
    }
    out.shown = klangvirkePage.firstControlsShown;
    for (const p of performance.getEntriesByType("paint")) out[p.name] = p.startTime;
    return out;
  });
  for (const [k, v] of Object.entries(marks)) (rows[i][k] ||= []).push(v);
  await context.close();
}
for (let run = 0; run < runs; ++run) {
  await once(run % 2);
  await once(1 - (run % 2));
}
const med = (a) => [...a].sort((x, y) => x - y)[Math.floor((a.length - 1) / 2)];
const steps = new Set([...Object.keys(rows[0]), ...Object.keys(rows[1])]);
const at = (i, step) => (rows[i][step] ? med(rows[i][step]).toFixed(1) : "-").padStart(8);
console.log(`${runs} pairs, medians in ms:`, "before".padStart(8), "after".padStart(8));
for (const step of [...steps].sort((a, b) => med(rows[0][a] || rows[1][a]) - med(rows[0][b] || rows[1][b]))) {
  console.log(step.padEnd(34), at(0, step), at(1, step));
}
await browser.close();
for (const server of servers) {
  await server.close();
}
