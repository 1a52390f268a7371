// The web edition's speed in Debian's Chromium (a benchmark, not a test):
//
//   node bench/web/page_bench.mjs [RUNS]
//
// with KLANGVIRKE_SITE (build-web/site) and KLANGVIRKE_IMAGE_BENCH (the
// native build's bench/engine/image_bench). Paired runs, the medians:
//  1. building sound W in the page (the image LYD plays, after the lesson of
//     W is opened) against the native production builder, as the program
//     runs it (its widest instruction set, up to four threads); the target
//     is at most 3 times the native time;
//  2. the time from navigation until the page shows its controls, against
//     the time the same browser needs to load a page that only instantiates
//     the same module (the target: at most 1.5 times).
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { launchChromium, serveSite } from "../../tests/web/page_support.mjs";

const runs = Number(process.argv[2] || 9);
const site = process.env.KLANGVIRKE_SITE || "build-web/site";
const imageBench = process.env.KLANGVIRKE_IMAGE_BENCH || "build/bench/engine/image_bench";
const here = path.dirname(fileURLToPath(import.meta.url));

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor((sorted.length - 1) / 2)];
};

// The heaviest sound, as bench/engine/image_bench and klangvirke-wav's
// bench know it.
const lessonW = {
  format: "klangvirke",
  version: 1,
  view: "extended",
  rate: 44100,
  tones: 4,
  start: [0, 1000, 3000, 5000],
  length: 5000,
  sine: [94, 88, 82, 76, 70, 64, 58, 52, 46, 40, 34, 28],
  cosine: [-35, -30, -25, -20, -15, -10, -5, 0, 5, 10, 15, 20],
  "vibrato-depth": 10.0,
  "vibrato-rate": 5,
  envelope: 9,
  damping: 10,
};

// The native builders' medians in ms: production as the program runs it,
// and its portable variant on one thread (the page's case: one thread, no
// wider vectors than SIMD128).
function nativeMilliseconds() {
  const out = path.join(scratch, "native.json");
  execFileSync(imageBench, [
    "--benchmark_filter=^BuildImage/W/(production|generic)$",
    "--benchmark_repetitions=3",
    "--benchmark_report_aggregates_only=true",
    `--benchmark_out=${out}`,
    "--benchmark_out_format=json",
  ]);
  const json = JSON.parse(fs.readFileSync(out, "utf8"));
  const medianOf = (name) =>
    json.benchmarks.find((b) => b.aggregate_name === "median" && b.run_name === name).real_time;
  return {
    production: medianOf("BuildImage/W/production"),
    generic: medianOf("BuildImage/W/generic"),
  };
}

// A copy of the site with the yardstick page beside it, served on loopback.
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "klangvirke-bench-"));
fs.cpSync(site, scratch, { recursive: true });
fs.copyFileSync(path.join(here, "empty_module.html"), path.join(scratch, "empty_module.html"));
const lessonFile = path.join(scratch, "w.klangvirke");
fs.writeFileSync(lessonFile, JSON.stringify(lessonW));
const server = await serveSite(scratch);
const browser = await launchChromium();

async function pageBuildMilliseconds() {
  const context = await browser.newContext({ locale: "da-DK" });
  const page = await context.newPage();
  await page.goto(server.url);
  await page.waitForFunction(() => window.klangvirkePage && window.klangvirkePage.ready);
  await page.keyboard.press("F10");
  const [chooser] = await Promise.all([
    page.waitForEvent("filechooser"),
    page.locator('[data-command="openLesson"]').click(),
  ]);
  await chooser.setFiles(lessonFile);
  await page.waitForFunction(
    () => klangvirkePage.lastState.controls.find((c) => c.name === "LbSek").caption === "5000"
  );
  const result = await page.evaluate(() => ({
    ms: Module.ccall("klangvirke_time_sound_build", "number", ["number"], [3]),
    variant: klangvirkePage.variant,
  }));
  await context.close();
  return result;
}

// The steps of the page's last start: its module instantiated, and its
// first contentful paint.
const steps = { instantiated: 0, painted: 0 };

async function startMilliseconds(url, ready) {
  const context = await browser.newContext({ locale: "da-DK" });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(ready);
  const at = await page.evaluate(ready);
  await page.waitForFunction(() => performance.getEntriesByName("first-contentful-paint").length > 0, null, {
    timeout: 2000,
  }).catch(() => {});
  Object.assign(
    steps,
    await page.evaluate(() => ({
      instantiated: performance.getEntriesByName("klangvirke-instantiated")[0]?.startTime ?? 0,
      painted: performance.getEntriesByName("first-contentful-paint")[0]?.startTime ?? 0,
    }))
  );
  await context.close();
  return at;
}

const build = { page: [], native: [], ratio: [], generic: [], genericRatio: [] };
const start = { page: [], module: [], ratio: [], instantiated: [], painted: [] };
let variant = "";
for (let run = 0; run < runs; ++run) {
  const native = nativeMilliseconds();
  const inPage = await pageBuildMilliseconds();
  variant = inPage.variant;
  build.native.push(native.production);
  build.generic.push(native.generic);
  build.page.push(inPage.ms);
  build.ratio.push(inPage.ms / native.production);
  build.genericRatio.push(inPage.ms / native.generic);

  const moduleAt = await startMilliseconds(
    server.url + "empty_module.html?module=klangvirke-" + variant + ".wasm",
    () => window.instantiatedAt
  );
  const shownAt = await startMilliseconds(server.url, () => window.klangvirkePage?.firstControlsShown);
  start.module.push(moduleAt);
  start.page.push(shownAt);
  start.instantiated.push(steps.instantiated);
  start.painted.push(steps.painted);
  start.ratio.push(shownAt / moduleAt);
}
await browser.close();
await server.close();
fs.rmSync(scratch, { recursive: true });

console.log(`sound W, ${runs} pairs (medians), the page's ${variant} module:`);
console.log(`  page ${median(build.page).toFixed(1)} ms, native production ${median(build.native).toFixed(1)} ms`);
console.log(`  page / native: ${median(build.ratio).toFixed(2)} times (target: at most 3)`);
console.log(`  native portable variant on one thread ${median(build.generic).toFixed(1)} ms; page / that: ${median(build.genericRatio).toFixed(2)} times`);
console.log(`the page's start, ${runs} pairs (medians):`);
console.log(`  controls shown ${median(start.page).toFixed(0)} ms, module alone ${median(start.module).toFixed(0)} ms`);
console.log(`  page / module alone: ${median(start.ratio).toFixed(2)} times (target: at most 1.5)`);
console.log(
  `  in the page: its module instantiated at ${median(start.instantiated).toFixed(0)} ms, ` +
    `its first contentful paint at ${median(start.painted).toFixed(0)} ms`
);
