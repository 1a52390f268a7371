// The web edition in Debian's Chromium, headless, driven by Playwright
// against the built site served on loopback. The native tools are the
// oracles: klangvirke-script for the headless raster and the Tab chain,
// klangvirke-wav for the sound.
//
//   node --test tests/web/page_test.mjs
//
// with KLANGVIRKE_SITE (the built site), KLANGVIRKE_SCRIPT and KLANGVIRKE_WAV
// (the native tools) and, if chromium is not on PATH, KLANGVIRKE_CHROMIUM.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, describe, it } from "node:test";

import { launchChromium, serveSite } from "./page_support.mjs";

const site = process.env.KLANGVIRKE_SITE;
const nativeScript = process.env.KLANGVIRKE_SCRIPT;
const nativeWav = process.env.KLANGVIRKE_WAV;

// What the native klangvirke-script prints for script, one parsed JSON
// object per dump, the Danish window with the Danish decimal comma.
function nativeDumps(script, language = "da") {
  const output = execFileSync(nativeScript, ["--language", language, "-"], {
    input: script,
    maxBuffer: 256 * 1024 * 1024,
    env: { ...process.env, LC_ALL: language === "da" ? "da_DK.UTF-8" : "en_US.UTF-8" },
  });
  return output
    .toString("utf8")
    .split("\n")
    .filter((line) => line.length > 0)
    .map((line) => JSON.parse(line));
}

function nativeSound(args) {
  return execFileSync(nativeWav, [...args, "-o", "-"]);
}

// The samples of a WAVE image as WebAudio is to get them: (b - 128) / 128.
function expectedSamples(image) {
  const data = image.indexOf(Buffer.from("data"));
  const count = image.readUInt32LE(data + 4);
  return Float32Array.from(image.subarray(data + 8, data + 8 + count), (b) => (b - 128) / 128);
}

function sampleRateOf(image) {
  return image.readUInt32LE(24);
}

let server;
let browser;

before(async () => {
  server = await serveSite(site);
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

async function openPage({ language = "da-DK", query = "", context: options = {} } = {}) {
  const context = await browser.newContext({
    locale: language,
    deviceScaleFactor: 1,
    viewport: { width: 900, height: 760 },
    acceptDownloads: true,
    ...options,
  });
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(error.message));
  await page.goto(server.url + query);
  await page.waitForFunction(() => window.klangvirkePage && window.klangvirkePage.ready);
  return { context, page, problems };
}

// The element of a control of the window.
function control(page, name) {
  return page.locator(`[data-name="${name}"]`);
}

// Waits until every timer sequence has run out: nothing changes any more.
async function settle(page, ms = 1200) {
  await page.waitForTimeout(ms);
}

async function canvasRows(page, left, top, width, height) {
  return page.evaluate(
    ([l, t, w, h]) => {
      const canvas = document.getElementById("surface");
      const data = canvas.getContext("2d").getImageData(l, t, w, h).data;
      const rows = [];
      for (let y = 0; y < h; ++y) {
        const row = [];
        for (let x = 0; x < w; ++x) {
          const at = 4 * (y * w + x);
          row.push(
            "#" + [data[at], data[at + 1], data[at + 2]].map((v) => v.toString(16).padStart(2, "0")).join("")
          );
        }
        rows.push(row.join(" "));
      }
      return rows;
    },
    [left, top, width, height]
  );
}

async function clientSize(page) {
  return page.evaluate(() => [
    klangvirkePage.lastState.clientWidth,
    klangvirkePage.lastState.clientHeight,
  ]);
}

function controlState(page, name) {
  return page.evaluate(
    (wanted) => klangvirkePage.lastState.controls.find((c) => c.name === wanted),
    name
  );
}

describe("the canvas", () => {
  // Each state reached the same way in the page (clicks on the elements,
  // real time) and in the native script tool (clicks, virtual time).
  const states = [
    { name: "the start screen", clicks: [] },
    { name: "the extended model with its waveform graph", clicks: ["Button2"] },
    { name: "the next envelope and damping curves", clicks: ["BtnSkiftBaereFunkMBesked", "BtnSkiftVibratoFunk"] },
    { name: "the formula tutorial", clicks: ["BtVisFormler"], wait: 9000 },
  ];
  for (const state of states) {
    it(`equals the headless raster: ${state.name}`, async () => {
      const { context, page, problems } = await openPage();
      // The window's start has run its timers (the curves drawn) before
      // the first click, in both.
      await settle(page, 1000);
      for (const name of state.clicks) {
        await control(page, name).click();
        // Away from the window, so that no control the mouse would come
        // over meanwhile (the tutorial's button hops) opens its help.
        await page.mouse.move(895, 755);
        await settle(page, 300);
      }
      await settle(page, state.wait || 1200);
      const [width, height] = await clientSize(page);
      const script =
        "wait 1000\n" +
        state.clicks.map((name) => `click ${name}\nwait 300\n`).join("") +
        `wait ${state.wait || 1200}\ndump pixels 0 0 ${width} ${height}\n`;
      const [native] = nativeDumps(script);
      const rows = await canvasRows(page, 0, 0, width, height);
      const differing = rows.findIndex((row, y) => row !== native.rows[y]);
      assert.equal(differing, -1, `row ${differing} differs from the headless raster`);
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});

describe("the canvas at a device pixel ratio of 2", () => {
  it("draws the window's drawing sharp from what it is: frames exactly, the curve one smooth line", async () => {
    const { context, page, problems } = await openPage({ context: { deviceScaleFactor: 2 } });
    await settle(page, 1000);
    await control(page, "Button2").click();
    await page.mouse.move(895, 755);
    await settle(page, 1500);
    const [width, height] = await clientSize(page);
    const [native] = nativeDumps(`wait 1000\nclick Button2\nwait 1500\ndump pixels 0 0 ${width} ${height}\n`);
    const raster = native.rows.map((row) => row.split(" "));
    const canvas = await page.evaluate(() => {
      const element = document.getElementById("surface");
      const box = element.getBoundingClientRect();
      return { width: element.width, height: element.height, cssWidth: box.width, cssHeight: box.height };
    });
    assert.deepEqual(canvas, { width: 2 * width, height: 2 * height, cssWidth: width, cssHeight: height });
    const device = await canvasRows(page, 0, 0, 2 * width, 2 * height);
    const at = (x, y) => device[y].slice(8 * x, 8 * x + 7);

    // Wherever the raster shows one colour all around a pixel, the canvas
    // has that colour on all four of its device pixels: the frames, axes
    // and cleared areas lie just where they lie at 1x, edge for edge.
    const misplaced = [];
    for (let y = 1; y + 1 < height; ++y) {
      for (let x = 1; x + 1 < width; ++x) {
        const colour = raster[y][x];
        let even = true;
        for (let dy = -1; dy <= 1 && even; ++dy) {
          for (let dx = -1; dx <= 1 && even; ++dx) {
            even = raster[y + dy][x + dx] === colour;
          }
        }
        if (even && [at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1), at(2 * x + 1, 2 * y + 1)].some((c) => c !== colour)) {
          misplaced.push(`${x},${y}`);
        }
      }
    }
    assert.deepEqual(misplaced.slice(0, 10), [], `${misplaced.length} pixels differ from the raster's`);

    // The waveform's curve inside its frame: drawn at the device's pixels,
    // not the raster's pixels made twice as big (aligned 2x2 blocks all of
    // one colour), smoothed at its edges, and one connected line.
    const figure = (await page.evaluate(() => klangvirkePage.lastState.figures)).find((f) =>
      f.name.startsWith("Svingningsgraf")
    );
    assert.ok(figure && figure.shown, "no waveform graph shown");
    const dark = (colour) => parseInt(colour.slice(1, 3), 16) < 128;
    let inkedBlocks = 0;
    let evenBlocks = 0;
    let smoothed = 0;
    const inked = new Set();
    for (let y = 2 * figure.top + 4; y < 2 * (figure.top + figure.height) - 4; y += 2) {
      for (let x = 2 * figure.left + 4; x < 2 * (figure.left + figure.width) - 4; x += 2) {
        const block = [at(x, y), at(x + 1, y), at(x, y + 1), at(x + 1, y + 1)];
        if (block.some(dark)) {
          ++inkedBlocks;
          evenBlocks += block.every((c) => c === block[0]) ? 1 : 0;
        }
        smoothed += block.filter((c) => c !== "#000000" && c !== raster[figure.top + 1][figure.left + 1]).length;
        [[x, y], [x + 1, y], [x, y + 1], [x + 1, y + 1]].forEach(([px, py]) => {
          if (dark(at(px, py))) inked.add(`${px},${py}`);
        });
      }
    }
    assert.ok(inkedBlocks > 200, `only ${inkedBlocks} blocks of the curve`);
    assert.ok(evenBlocks < inkedBlocks / 2, `${evenBlocks} of ${inkedBlocks} blocks are whole raster pixels`);
    assert.ok(smoothed > 100, `only ${smoothed} smoothed device pixels`);
    // One 8-connected line (the curve runs across the whole graph).
    const [first] = inked;
    const reached = new Set([first]);
    const queue = [first];
    while (queue.length > 0) {
      const [x, y] = queue.pop().split(",").map(Number);
      for (let dy = -1; dy <= 1; ++dy) {
        for (let dx = -1; dx <= 1; ++dx) {
          const next = `${x + dx},${y + dy}`;
          if (inked.has(next) && !reached.has(next)) {
            reached.add(next);
            queue.push(next);
          }
        }
      }
    }
    assert.equal(reached.size, inked.size, "the curve falls apart");
    assert.deepEqual(problems, []);
    await context.close();
  });

  it("follows the ratio as it changes (the browser's zoom), and at 1 again is the headless raster", async () => {
    const { context, page, problems } = await openPage();
    await settle(page, 2200);
    const [width, height] = await clientSize(page);
    const session = await context.newCDPSession(page);
    const backing = () => page.evaluate(() => [document.getElementById("surface").width, document.getElementById("surface").height]);
    for (const ratio of [2, 1.5, 1]) {
      await session.send("Emulation.setDeviceMetricsOverride", {
        width: 900,
        height: 760,
        deviceScaleFactor: ratio,
        mobile: false,
      });
      await page.waitForFunction(
        (wanted) => document.getElementById("surface").width === wanted,
        Math.round(width * ratio)
      );
      assert.deepEqual(await backing(), [Math.round(width * ratio), Math.round(height * ratio)], `at ${ratio}`);
    }
    const [native] = nativeDumps(`wait 2200\ndump pixels 0 0 ${width} ${height}\n`);
    const rows = await canvasRows(page, 0, 0, width, height);
    const differing = rows.findIndex((row, y) => row !== native.rows[y]);
    assert.equal(differing, -1, `row ${differing} differs from the headless raster`);
    assert.deepEqual(problems, []);
    await context.close();
  });
});

describe("LYD", () => {
  it("hands WebAudio exactly the image's samples and locks the choices until the sound has ended", async () => {
    const { context, page } = await openPage();
    let downloads = 0;
    page.on("download", () => ++downloads);
    const started = Date.now();
    await control(page, "Button1").click();
    await page.waitForFunction(() => klangvirkePage.sounds.length === 1);
    // While it plays, the choices and the menus are locked, and what the
    // user does meanwhile is dropped.
    assert.equal(await control(page, "Button1").isDisabled(), true);
    assert.equal(await control(page, "RBToToner").locator("input").isDisabled(), true);
    assert.equal(
      await page.locator('[data-command="saveSound"]').getAttribute("aria-disabled"),
      "true"
    );
    await page.evaluate(() => document.querySelector('[data-name="BtKlaver"]').click());
    await page.keyboard.press("Control+s");
    await page.waitForFunction(
      () => !document.querySelector('[data-name="Button1"]').disabled,
      null,
      { timeout: 10000 }
    );
    const lockedFor = Date.now() - started;
    await settle(page, 300);
    // The piano's click and Ctrl+S came while the sound played: neither did
    // anything.
    assert.equal(await page.evaluate(() => klangvirkePage.sounds.length), 1);
    assert.equal(downloads, 0);
    assert.equal(
      await page.locator('[data-command="saveSound"]').getAttribute("aria-disabled"),
      "false"
    );
    const image = nativeSound([]);
    const sound = await page.evaluate(() => ({
      rate: klangvirkePage.sounds[0].rate,
      samples: Array.from(klangvirkePage.sounds[0].samples),
    }));
    assert.equal(sound.rate, sampleRateOf(image));
    const expected = Array.from(expectedSamples(image));
    assert.equal(sound.samples.length, expected.length);
    assert.deepEqual(sound.samples, expected);
    // 2.5 s of sound at the default settings.
    assert.ok(lockedFor >= 2400, `the choices came back after ${lockedFor} ms`);
    await context.close();
  });
});

describe("the value entry", () => {
  it("stores a typed value, and refuses one out of range with the window's message", async () => {
    const { context, page } = await openPage();
    await control(page, "LblToneEn").click();
    await page.waitForFunction(() => klangvirkePage.lastState.focused === "EdNySinCos");
    await page.keyboard.type("261.6");
    await page.keyboard.press("Enter");
    await page.waitForFunction(
      () => klangvirkePage.lastState.controls.find((c) => c.name === "LblToneEn").caption === "261,6 Hz"
    );
    const slider = await controlState(page, "SBToneEn");
    assert.equal(slider.position, 2616);
    assert.equal(slider.accessibleValue, "261,6 Hz");

    await control(page, "LblToneEn").click();
    await page.waitForFunction(() => klangvirkePage.lastState.focused === "EdNySinCos");
    await page.keyboard.type("2000");
    await page.keyboard.press("Enter");
    const message = page.locator("#message");
    await message.waitFor({ state: "visible" });
    assert.equal(await page.locator("#message-text").textContent(), "Skriv et tal mellem 0 og 1760");
    assert.equal(await page.locator("#message-title").textContent(), "Klangvirke");
    await page.keyboard.press("Enter");
    await message.waitFor({ state: "hidden" });
    // As the native window: the refused value leaves the entry open on the
    // edit, the stored value unchanged.
    const [focus, panel] = nativeDumps(
      "click LblToneEn\nkey Ctrl+A\ntype 261.6\nkey Enter\nclick LblToneEn\nkey Ctrl+A\ntype 2000\nkey Enter\ndump focus\ndump LblToneEn\n"
    );
    await page.waitForFunction((name) => klangvirkePage.lastState.focused === name, focus.name);
    assert.equal((await controlState(page, "LblToneEn")).caption, panel.caption);
    await context.close();
  });
});

describe("the keyboard alone", () => {
  it("walks the same Tab chain as the desktop, and the keys act as there", async () => {
    const { context, page } = await openPage();
    // The page opens with the focus on the first control of the chain, as
    // the desktop's window does; the script tool starts with none.
    const steps = 30;
    const native = nativeDumps("key Tab\ndump focus\n".repeat(steps + 1)).map((dump) => dump.name);
    const focusedElement = () =>
      page.evaluate(() => document.activeElement.closest(".control")?.dataset.name ?? null);
    assert.equal(await focusedElement(), native[0]);
    const walked = [];
    for (let i = 1; i <= steps; ++i) {
      await page.keyboard.press("Tab");
      await page
        .waitForFunction((n) => klangvirkePage.lastState.focused === n, native[i], { timeout: 2000 })
        .catch(() => {});
      walked.push(await focusedElement());
    }
    assert.deepEqual(walked, native.slice(1));
    // And back with Shift+Tab.
    await page.keyboard.press("Shift+Tab");
    await page
      .waitForFunction((n) => klangvirkePage.lastState.focused === n, native[steps - 1])
      .catch(() => {});
    assert.equal(await focusedElement(), native[steps - 1]);
    // On the length slider the arrow key moves one small step, as there.
    const length = native.indexOf("SBLength");
    assert.ok(length >= 0);
    await control(page, "SBLength").focus();
    await page.waitForFunction(() => klangvirkePage.lastState.focused === "SBLength");
    await page.keyboard.press("ArrowRight");
    const [nativeLength] = nativeDumps("key Tab\n".repeat(length + 1) + "key Right\ndump SBLength\n");
    await page.waitForFunction(
      (p) => klangvirkePage.lastState.controls.find((c) => c.name === "SBLength").position === p,
      nativeLength.position
    );
    await context.close();
  });
});

describe("Escape, F10 and the menus' letters", () => {
  const focusedElement = (page) =>
    page.evaluate(() => document.activeElement.closest(".control")?.dataset.name ?? null);
  const activeText = (page) => page.evaluate(() => document.activeElement.textContent);

  it("Escape closes the value entry from each of its parts and stores nothing, as on the desktop", async () => {
    const { context, page } = await openPage();
    // From the edit, over a typed value; and from its LUK button.
    const cases = [
      { from: "the edit", keys: [], script: "" },
      { from: "LUK", keys: ["Tab"], script: "key Tab\n" },
    ];
    for (const { from, keys, script } of cases) {
      await control(page, "LblToneEn").click();
      await page.waitForFunction(() => klangvirkePage.lastState.focused === "EdNySinCos");
      await page.keyboard.type("999");
      for (const key of keys) {
        await page.keyboard.press(key);
      }
      await page.keyboard.press("Escape");
      const [focus, panel, entry] = nativeDumps(
        `click LblToneEn\ntype 999\n${script}key Escape\ndump focus\ndump LblToneEn\ndump PlAngivVaerdi\n`
      );
      assert.equal(entry.visible, false, `${from}: the native entry stays open`);
      await page.waitForFunction(
        () => !klangvirkePage.lastState.controls.find((c) => c.name === "PlAngivVaerdi").visible
      );
      await page.waitForFunction((name) => klangvirkePage.lastState.focused === name, focus.name);
      assert.equal(await focusedElement(page), focus.name, from);
      assert.equal(await control(page, "LblToneEn").textContent(), panel.caption, from);
      assert.equal(panel.caption, "440,0 Hz", from);
    }
    await context.close();
  });

  it("Alt+F and Alt+H open their menus, the arrows walk them, Escape closes them, Enter runs an entry", async () => {
    const { context, page } = await openPage();
    const start = await focusedElement(page);
    assert.ok(start, "no control holds the focus at start");
    const menuShown = (title) =>
      page.evaluate(
        (wanted) =>
          Array.from(document.querySelectorAll("#menubar .menu"))
            .filter((menu) => !menu.querySelector("[role=menu]").hidden)
            .map((menu) => menu.firstChild.textContent)
            .join() === wanted,
        title
      );
    const cases = [
      { keys: "Alt+f", menu: "Filer", first: "Åbn lektion…", down: "Gem lektion…" },
      { keys: "Alt+h", menu: "Hjælp", first: "Tastatur", down: "Om Klangvirke" },
      { keys: "F10", menu: "Filer", first: "Åbn lektion…", down: "Gem lektion…" },
    ];
    for (const { keys, menu, first, down } of cases) {
      await page.keyboard.press(keys);
      assert.ok(await menuShown(menu), `${keys} does not open ${menu} alone`);
      assert.equal(
        await page.locator(`#menubar button:has-text("${menu}")`).getAttribute("aria-expanded"),
        "true"
      );
      assert.ok((await activeText(page)).startsWith(first), `${keys}: ${await activeText(page)}`);
      await page.keyboard.press("ArrowDown");
      assert.ok((await activeText(page)).startsWith(down), `${keys}, Down: ${await activeText(page)}`);
      await page.keyboard.press("Escape");
      assert.ok(await menuShown(""), `Escape leaves ${menu} open`);
      // The focus is back where it was in the window.
      assert.equal(await focusedElement(page), start, `after Escape in ${menu}`);
    }
    // Alt+H, Enter: the keyboard's help in the window's message box.
    await page.keyboard.press("Alt+h");
    await page.keyboard.press("Enter");
    await page.locator("#message").waitFor({ state: "visible" });
    assert.equal(await page.locator("#message-title").textContent(), "Tastatur");
    assert.match(await page.locator("#message-text").textContent(), /Tab/);
    await page.keyboard.press("Enter");
    await page.locator("#message").waitFor({ state: "hidden" });
    assert.ok(await menuShown(""));
    await context.close();
  });
});

describe("the elements", () => {
  it("are made for the shown controls first and for the hidden ones right after, in the window's order", async () => {
    const { context, page } = await openPage();
    await settle(page, 500);
    const { first, order } = await page.evaluate(() => {
      const controls = klangvirkePage.lastState.controls;
      // Each parent's children as the window stacks them, and as the page
      // has their elements.
      const wanted = controls
        .filter((c) => c.kind !== "window")
        .map((c) => `${c.parent}>${c.name}`);
      const have = Array.from(document.querySelectorAll("#client .control")).map((element) => {
        const parent = element.parentElement.closest(".control");
        return `${parent ? parent.dataset.name : "Form1"}>${element.dataset.name}`;
      });
      const byParent = (list) => {
        const groups = {};
        for (const item of list) {
          const [parent, name] = item.split(">");
          (groups[parent] = groups[parent] || []).push(name);
        }
        return groups;
      };
      return { first: klangvirkePage.firstControlCount, order: [byParent(wanted), byParent(have)] };
    });
    const [wanted, have] = order;
    assert.deepEqual(have, wanted);
    // The first sight held the shown controls alone.
    const all = Object.values(wanted).reduce((sum, names) => sum + names.length, 0);
    assert.ok(first > 50 && first < all, `the first state had ${first} of ${all} controls`);
    await context.close();
  });
});

describe("the accessibility tree", () => {
  async function fullTree(page) {
    const session = await page.context().newCDPSession(page);
    const { nodes } = await session.send("Accessibility.getFullAXTree");
    return nodes.filter((node) => !node.ignored);
  }

  function named(nodes, name) {
    return nodes.filter((node) => node.name && node.name.value === name);
  }

  it("has the roles, names and values the desktop gives", async () => {
    const { context, page } = await openPage();
    await settle(page, 500);
    const nodes = await fullTree(page);
    const role = (node) => node.role.value;
    const value = (node) => node.value?.value;

    const lyd = named(nodes, "LYD").filter((node) => role(node) === "button");
    assert.equal(lyd.length, 1);

    const [partial] = named(nodes, "Partialtone 3");
    assert.ok(partial, "no slider named Partialtone 3");
    assert.equal(role(partial), "slider");
    // The number in the units shown: 0.3, not the bar's position 70; the
    // text as the window shows it in aria-valuetext.
    assert.ok(Math.abs(value(partial) - 0.3) < 1e-6, `the value is ${value(partial)}`);
    assert.equal(await control(page, "SB3").getAttribute("aria-valuetext"), "0,3");

    const [tone] = named(nodes, "Tone 1, frekvens").filter((node) => role(node) === "slider");
    assert.ok(tone, "no slider named Tone 1, frekvens");
    assert.ok(Math.abs(value(tone) - 440) < 1e-6, `the value is ${value(tone)}`);
    assert.equal(await control(page, "SBToneEn").getAttribute("aria-valuetext"), "440,0 Hz");

    assert.ok(nodes.some((node) => role(node) === "menubar"));
    const images = nodes.filter((node) => role(node) === "image");
    assert.ok(
      images.some((node) => node.name.value.startsWith("Volumenkurve nr 1")),
      "the envelope drawing is no image with its description"
    );
    const live = nodes.filter((node) =>
      node.properties?.some((p) => p.name === "live" && p.value.value === "polite")
    );
    assert.equal(live.length, 1, "one polite live region, for what the window announces");
    assert.equal(role(live[0]), "status");

    // A help topic opened by its button is said once through the live
    // region, as the window says it.
    await control(page, "BtHelp1").click();
    await page.waitForFunction(() =>
      document.getElementById("announcer").textContent.startsWith("Hjælp: ")
    );
    const said = await page.evaluate(() => klangvirkePage.announcements);
    assert.equal(said.filter((text) => text.startsWith("Hjælp: ")).length, 1, said.join(" | "));

    // A button covered all over by another (the envelope's own lies under
    // the one that also opens its help) is not offered either.
    assert.equal(named(nodes, "BtnSkiftBaereFunk").length, 0);
    assert.equal(named(nodes, "Skift Vol.-forløb").filter((node) => role(node) === "button").length, 1);

    // The extended model's sliders are hidden: not offered.
    assert.equal(named(nodes, "Sinus, partialtone 1").length, 0);
    await context.close();
  });
});

describe("the captions", () => {
  // Whether each text shown fits as the desktop's window requires, in the
  // browser's metrics: a button's and a panel's inside it, a radio
  // button's and a check box's inside it beside the mark, a frame's title
  // before its right edge, and a label (sized by its text) ending inside
  // its parent. What a user can see only: shown, and inside the client
  // area (the window has a button below its bottom edge that nobody
  // reaches).
  // The misfits, and a misfit for each of kinds that had no text measured.
  async function misfits(page, kinds) {
    const { found, measured } = await page.evaluate(() => {
      const client = document.getElementById("client").getBoundingClientRect();
      const found = [];
      const measured = new Set();
      for (const element of document.querySelectorAll(".control")) {
        const box = element.getBoundingClientRect();
        if (element.offsetParent === null || box.top >= client.bottom || box.left >= client.right) {
          continue;
        }
        const kind = klangvirkePage.lastState.controls.find((c) => c.name === element.dataset.name).kind;
        let text = element.querySelector(":scope > .text");
        let room = box.right;
        if (kind === "radiobutton" || kind === "checkbox") {
          text = element.lastElementChild;
        } else if (kind === "groupbox") {
          text = element.querySelector(".caption");
          room = box.right - 2;
        } else if (kind === "label") {
          const parent = element.parentElement;
          const inner = parent.getBoundingClientRect();
          room = inner.left + parent.clientLeft + parent.clientWidth;
        }
        if (!text || text.textContent.trim() === "") {
          continue;
        }
        measured.add(kind);
        const right = text.getBoundingClientRect().right;
        if (right > room + 0.5) {
          found.push(`${element.dataset.name} "${text.textContent}" ends at ${right}, room to ${room}`);
        }
      }
      return { found, measured: Array.from(measured) };
    });
    return found.concat(kinds.filter((kind) => !measured.includes(kind)).map((kind) => `no ${kind} seen`));
  }

  it("fit their controls in the browser's own metrics of the window's faces, on every screen, in both languages", async () => {
    for (const query of ["?lang=da", "?lang=en"]) {
      const { context, page } = await openPage({ query });
      await page.evaluate(() => document.fonts.ready);
      await settle(page, 1000);
      assert.deepEqual(
        await misfits(page, ["label", "button", "panel", "groupbox", "radiobutton"]),
        [],
        `${query}: the start screen`
      );
      // The badge over the help text's "f(x)=" stands where the browser
      // draws that part of the text.
      const [badge, part] = await page.evaluate(() => {
        const text = document.querySelector('[data-name="LHelp3"] > .text').firstChild;
        const at = text.textContent.indexOf("f(x)=");
        const range = document.createRange();
        range.setStart(text, at);
        range.setEnd(text, at + 1);
        return [
          document.querySelector('[data-name="plHelp0"]').getBoundingClientRect().left,
          range.getBoundingClientRect().left,
        ];
      });
      assert.ok(Math.abs(badge - part) <= 1, `${query}: the badge at ${badge}, the part at ${part}`);
      await control(page, "Button2").click();
      await page.mouse.move(895, 755);
      await settle(page, 1500);
      assert.deepEqual(await misfits(page, ["label", "button", "panel"]), [], `${query}: the extended model`);
      await control(page, "Button2").click();
      await settle(page, 500);
      // The tutorial, once its button has stopped hopping, with its check
      // box and the choices' labels.
      await control(page, "BtVisFormler").click();
      await page.mouse.move(895, 755);
      await settle(page, 6000);
      assert.ok(await control(page, "CheckboxLyd").isVisible(), "no check box in the tutorial");
      assert.deepEqual(await misfits(page, ["label", "checkbox", "radiobutton", "button"]), [], `${query}: the tutorial`);
      await context.close();
    }
  });
});

describe("languages", () => {
  it("follows the browser's languages, and ?lang= overrides them", async () => {
    const cases = [
      { language: "en-GB", query: "", caption: "PLAY", frequency: "440.0 Hz", lang: "en" },
      { language: "da-DK", query: "", caption: "LYD", frequency: "440,0 Hz", lang: "da" },
      { language: "da-DK", query: "?lang=en", caption: "PLAY", frequency: "440.0 Hz", lang: "en" },
      { language: "en-US", query: "?lang=da", caption: "LYD", frequency: "440,0 Hz", lang: "da" },
    ];
    // A language the program has no translation for: as the desktop
    // chooses for it.
    const french = execFileSync(nativeScript, ["-"], {
      input: "dump Button1\n",
      env: { ...process.env, LANGUAGE: "fr_FR", LC_ALL: "fr_FR.UTF-8" },
    });
    const frenchCaption = JSON.parse(french.toString()).caption;
    cases.push({
      language: "fr-FR",
      query: "",
      caption: frenchCaption,
      frequency: frenchCaption === "LYD" ? "440,0 Hz" : "440.0 Hz",
      lang: frenchCaption === "LYD" ? "da" : "en",
    });
    for (const wanted of cases) {
      const { context, page } = await openPage({ language: wanted.language, query: wanted.query });
      const label = `${wanted.language}${wanted.query}`;
      assert.equal((await controlState(page, "Button1")).caption, wanted.caption, label);
      assert.equal(await control(page, "LblToneEn").textContent(), wanted.frequency, label);
      assert.equal(await page.evaluate(() => document.documentElement.lang), wanted.lang, label);
      await context.close();
    }
  });
});

describe("lessons and sounds", () => {
  it("opens a lesson through the file chooser, and LYD then plays klangvirke-wav --settings of it", async () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "klangvirke-web-"));
    const lesson = path.join(folder, "uge3.klangvirke");
    fs.writeFileSync(
      lesson,
      JSON.stringify({
        format: "klangvirke",
        version: 1,
        tones: 2,
        freq: [261.6, 329.6, 0, 0],
        start: [0, 300, 300, 300],
        length: 1200,
        sine: [100, 0, 40, 0, 20, 0, 0, 0, 0, 0, 0, 0],
        envelope: 4,
      })
    );
    const { context, page } = await openPage();
    await page.keyboard.press("F10");
    const [chooser] = await Promise.all([
      page.waitForEvent("filechooser"),
      page.locator('[data-command="openLesson"]').click(),
    ]);
    await chooser.setFiles(lesson);
    await page.waitForFunction(
      () => klangvirkePage.lastState.controls.find((c) => c.name === "LblToneEn").caption === "261,6 Hz"
    );
    await settle(page, 600);
    await control(page, "Button1").click();
    await page.waitForFunction(() => klangvirkePage.sounds.length === 1);
    const played = await page.evaluate(() => Array.from(klangvirkePage.sounds[0].samples));
    assert.deepEqual(played, Array.from(expectedSamples(nativeSound(["--settings", lesson]))));
    await context.close();
    fs.rmSync(folder, { recursive: true });
  });

  it("opens a lesson dropped on the page, and refuses a broken one with the reader's message", async () => {
    const { context, page } = await openPage();
    const drop = (name, text) =>
      page.evaluate(
        ([fileName, content]) => {
          const transfer = new DataTransfer();
          transfer.items.add(new File([content], fileName, { type: "application/x-klangvirke" }));
          document.getElementById("client").dispatchEvent(
            new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true })
          );
        },
        [name, text]
      );
    await drop("tone.klangvirke", JSON.stringify({ format: "klangvirke", version: 1, freq: [330, 330, 275, 440] }));
    await page.waitForFunction(
      () => klangvirkePage.lastState.controls.find((c) => c.name === "LblToneEn").caption === "330,0 Hz"
    );
    // A lesson the reader takes but the window refuses, and one that is not
    // JSON at all (the reader's error unwinds out of it as an exception).
    const broken = [
      ["broken.klangvirke", '{"format": "klangvirke", "version": 1, "rate": 8000}'],
      ["garbled.klangvirke", '{"format": "klangvirke", "version": 1, "rate": "x\\u12"}'],
    ];
    for (const [name, text] of broken) {
      await drop(name, text);
      await page.locator("#message").waitFor({ state: "visible" });
      const folder = fs.mkdtempSync(path.join(os.tmpdir(), "klangvirke-web-"));
      fs.writeFileSync(path.join(folder, name), text);
      const [messages] = nativeDumps(`open ${path.join(folder, name)}\ndump messages\n`);
      fs.rmSync(folder, { recursive: true });
      const shownText = await page.locator("#message-text").textContent();
      assert.equal(shownText, messages.messages[0].replace(path.join(folder, name), name), name);
      await page.locator("#message-ok").click();
      await page.locator("#message").waitFor({ state: "hidden" });
      // The call that showed the message ends once the page has resumed it.
      await settle(page, 300);
    }
    await context.close();
  });

  it("downloads with Ctrl+S the sound klangvirke-wav writes", async () => {
    const { context, page } = await openPage();
    await control(page, "BtKlaver").click();
    await settle(page, 5000);
    const [download] = await Promise.all([page.waitForEvent("download"), page.keyboard.press("Control+s")]);
    const saved = fs.readFileSync(await download.path());
    assert.equal(download.suggestedFilename(), "klangvirke-440Hz.wav");
    assert.ok(saved.equals(nativeSound(["--preset", "Klaver"])), "the downloaded sound differs");
    await context.close();
  });
});

describe("offline", () => {
  it("opens again without a network once the service worker has the site", async () => {
    const { context, page } = await openPage();
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((resolve) =>
          navigator.serviceWorker.addEventListener("controllerchange", resolve, { once: true })
        );
      }
    });
    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => window.klangvirkePage && window.klangvirkePage.ready);
    assert.equal(await control(page, "Button1").textContent(), "LYD");
    await context.close();
  });
});
