// Browser tests of Bling Road's page: Debian's headless chromium (WebGL 2 on
// SwiftShader) driven by puppeteer-core, against the site scripts/web built,
// served on 127.0.0.1 by web/serve.py; the catalogues come from two more
// loopback servers of this script's own. Nothing leaves the machine.
//
//   node web/tests/browser-tests.mjs [--site build-web/site] [--only NAME]
//
// Under scripts/test (BLINGROAD_REQUIRE_WEB=1) a browser that cannot start, a
// site that was not built or a driver that is not installed fails the run;
// run alone, the tests skip and say why. Closes with "N passed, N failed".
import {spawn} from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import {createRequire} from "node:module";
import os from "node:os";
import path from "node:path";
import {fileURLToPath} from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 && at + 1 < args.length ? args[at + 1] : fallback;
};
const site = path.resolve(option("--site", path.join(root, "build-web/site")));
const only = option("--only", "");
const required = process.env.BLINGROAD_REQUIRE_WEB === "1";
const nodeDir = process.env.BLINGROAD_WEB_NODE || path.join(root, "build-web/node");

function unavailable(why) {
  if (required) {
    console.error("browser tests: cannot run: " + why);
    console.log("0 passed, 1 failed");
    process.exit(1);
  }
  console.log("browser tests: skipped: " + why + " (scripts/web builds the site and installs the driver)");
  process.exit(0);
}

function findChromium() {
  const candidates = [process.env.BLINGROAD_CHROMIUM];
  for (const dir of (process.env.PATH || "").split(":")) candidates.push(path.join(dir, "chromium"));
  candidates.push("/usr/bin/chromium");
  return candidates.find((c) => c && fs.existsSync(c));
}

if (!fs.existsSync(path.join(site, "blingroad.wasm"))) unavailable("no site in " + site);
let puppeteer;
try {
  puppeteer = createRequire(path.join(nodeDir, "package.json"))("puppeteer-core");
} catch (e) {
  unavailable("puppeteer-core is not installed in " + nodeDir);
}
const chromium = findChromium();
if (!chromium) unavailable("chromium is not on PATH (set BLINGROAD_CHROMIUM)");

// -- servers ---------------------------------------------------------------------------------------

/// Starts web/serve.py on a free loopback port; resolves to {port, stop}.
function serveSite() {
  return new Promise((resolve, reject) => {
    const probe = http.createServer();
    probe.listen(0, "127.0.0.1", () => {
      const port = probe.address().port;
      probe.close(() => {
        const child = spawn("python3", [path.join(root, "web/serve.py"), "--root", site, "--port", String(port),
                                        "--quiet"], {stdio: ["ignore", "pipe", "inherit"]});
        child.stdout.once("data", () => resolve({port, stop: () => child.kill()}));
        child.once("exit", (code) => reject(new Error("web/serve.py ended with " + code)));
      });
    });
  });
}

/// A catalogue server on a free loopback port: the example catalogue with pictures beside it, with or
/// without the CORS header. Resolves to {url, stop}.
function serveCatalogue(withCors) {
  const examples = path.join(root, "docs/examples");
  const server = http.createServer((req, res) => {
    const name = path.basename(new URL(req.url, "http://x").pathname);
    const headers = withCors ? {"Access-Control-Allow-Origin": "*"} : {};
    let body;
    if (name === "house-ads.json") {
      const catalogue = JSON.parse(fs.readFileSync(path.join(examples, "house-ads.json"), "utf8"));
      // Pictures from this server, whatever the example names.
      const here = "http://127.0.0.1:" + server.address().port + "/";
      const rewrite = (v) => typeof v === "string" && /house-ad-\d\.png$/.test(v) ? here + path.basename(v) : v;
      const walk = (o) => {
        for (const k of Object.keys(o)) o[k] = typeof o[k] === "object" && o[k] ? walk(o[k]) : rewrite(o[k]);
        return o;
      };
      body = JSON.stringify(walk(catalogue));
      headers["Content-Type"] = "application/json";
    } else if (/^house-ad-\d\.png$/.test(name)) {
      body = fs.readFileSync(path.join(examples, name));
      headers["Content-Type"] = "image/png";
    } else {
      res.writeHead(404, headers);
      return res.end();
    }
    res.writeHead(200, headers);
    res.end(body);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve({
    url: "http://127.0.0.1:" + server.address().port + "/house-ads.json",
    stop: () => server.close(),
  })));
}

// -- the browser -----------------------------------------------------------------------------------

const profiles = [];
function newProfile() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "blingroad-chromium-"));
  profiles.push(dir);
  return dir;
}

/// A phone-sized page in headless chromium with `profile`; every console line is kept.
async function openPage(profile, {width = 390, height = 844, dpr = 3} = {}) {
  const flags = ["--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
                 "--disable-quic", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                 "--autoplay-policy=user-gesture-required", `--window-size=${width},${height}`];
  if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
  let browser;
  try {
    browser = await puppeteer.launch({executablePath: chromium, headless: true, userDataDir: profile, args: flags,
                                      protocolTimeout: 240000});
  } catch (e) {
    unavailable("chromium does not start: " + String(e.message || e).split("\n")[0]);
  }
  const page = await browser.newPage();
  await page.setViewport({width, height, deviceScaleFactor: dpr, isMobile: true, hasTouch: true});
  const lines = [];
  page.on("console", (m) => lines.push({type: m.type(), text: m.text()}));
  page.on("pageerror", (e) => lines.push({type: "pageerror", text: String(e)}));
  return {browser, page, lines};
}

const status = (page) => page.evaluate(() => (window.Module && Module.blStatus) || {frames: 0, scene: "", ended: false});

async function waitFor(page, predicate, what, seconds) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const s = await status(page);
    if (predicate(s)) return s;
    if (Date.now() > until) throw new Error("timed out waiting for " + what + " (status " + JSON.stringify(s) + ")");
    await new Promise((r) => setTimeout(r, 100));
  }
}

/// The report line's JSON, or null.
function reportOf(lines) {
  const line = lines.find((l) => l.text.startsWith("report "));
  return line ? JSON.parse(line.text.substring(7)) : null;
}
const summaryOf = (lines) => lines.find((l) => /^scene=\S+ frames=\d+ time=[\d.]+$/.test(l.text));
const errorsOf = (lines) => lines.filter((l) => l.type === "error" || l.type === "pageerror" ||
                                               l.text.startsWith("error\t"));

/// Plays `query` to its end in a fresh page of `profile`; returns the console lines.
async function playToEnd(base, query, profile, seconds) {
  const {browser, page, lines} = await openPage(profile);
  try {
    await page.goto(base + query);
    await waitFor(page, (s) => s.ended, "the end of " + query, seconds);
    // The report and the saves' flush follow the last frame in the same task.
    await new Promise((r) => setTimeout(r, 300));
  } finally {
    await browser.close();
  }
  return lines;
}

/// How many colours a screenshot of the page holds (counted in the page itself).
async function coloursOnScreen(page) {
  const shot = await page.screenshot({encoding: "base64"});
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = "data:image/png;base64," + data;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const g = canvas.getContext("2d");
    g.drawImage(image, 0, 0);
    const px = g.getImageData(0, 0, image.width, image.height).data;
    const seen = new Set();
    for (let i = 0; i < px.length && seen.size < 64; i += 4 * 97) seen.add((px[i] << 16) | (px[i + 1] << 8) | px[i + 2]);
    return seen.size;
  }, shot);
}

// -- the tests -------------------------------------------------------------------------------------

function check(condition, message) {
  if (!condition) throw new Error(message);
}

const tests = [
  ["first frame drawn, then the hub", async (base) => {
    const {browser, page, lines} = await openPage(newProfile());
    try {
      await page.goto(base);
      await waitFor(page, (s) => s.frames >= 2, "the first frame", 60);
      check(await coloursOnScreen(page) > 3, "the first frame is one colour");
      await waitFor(page, (s) => s.scene === "HomeScreen", "the hub after the splash", 60);
      check(await coloursOnScreen(page) > 3, "the hub is one colour");
      check(errorsOf(lines).length === 0, "console errors: " + JSON.stringify(errorsOf(lines)));
    } finally {
      await browser.close();
    }
  }],

  ["the canvas fills phone screens at device pixels, at most 1080 on its short side", async (base) => {
    for (const [width, height, dpr] of [[360, 640, 1], [390, 844, 3], [430, 932, 3], [412, 915, 2.625]]) {
      const {browser, page} = await openPage(newProfile(), {width, height, dpr});
      try {
        await page.goto(base + "?scene=HomeScreen");
        await waitFor(page, (s) => s.frames > 3, "the hub at " + width + "x" + height, 60);
        const c = await page.evaluate(() => {
          const canvas = document.getElementById("canvas");
          const box = canvas.getBoundingClientRect();
          return {w: canvas.width, h: canvas.height, cssW: box.width, cssH: box.height, scrollY: window.scrollY};
        });
        const ratio = Math.min(dpr, 1080 / Math.min(width, height));
        check(c.cssW === width && c.cssH === height, `at ${width}x${height} the canvas covers ${c.cssW}x${c.cssH}`);
        check(Math.abs(c.w - width * ratio) <= 1 && Math.abs(c.h - height * ratio) <= 1,
              `at ${width}x${height}@${dpr} the drawing buffer is ${c.w}x${c.h}, not ${width * ratio}x${height * ratio}`);
        check(Math.min(c.w, c.h) <= 1080, `the short side is ${Math.min(c.w, c.h)} px`);
      } finally {
        await browser.close();
      }
    }
  }],

  ["a touch tap on PLAY opens the level choice", async (base) => {
    const {browser, page} = await openPage(newProfile());
    try {
      await page.goto(base + "?scene=HomeScreen");
      await waitFor(page, (s) => s.scene === "HomeScreen" && s.frames > 30, "the hub", 60);
      // PLAY sits in the middle of the hub, just below its centre (390x844 portrait).
      await page.touchscreen.tap(195, 408);
      // PLAY may show an interstitial first (the page's sandbox networks fill): its X closes it after 2 s.
      // One tap is one press: a tap that counted twice would open the level choice behind the ad.
      await new Promise((r) => setTimeout(r, 2500));
      if ((await status(page)).scene !== "LevelSelection") await page.touchscreen.tap(350, 115);
      await waitFor(page, (s) => s.scene === "LevelSelection", "the level choice after a tap on PLAY", 30);
    } finally {
      await browser.close();
    }
  }],

  ["a touch hold walks the character", async (base) => {
    // Standing still, the character's wealth stays where it starts; walking seed 3's track it picks things up.
    const still = reportOf(await playToEnd(base, "?scene=Game&seed=3&seconds=6&report=1", newProfile(), 120));
    check(still && still.level, "no report of the level standing still");
    const {browser, page, lines} = await openPage(newProfile());
    try {
      await page.goto(base + "?scene=Game&seed=3&seconds=8&report=1");
      await waitFor(page, (s) => s.scene === "Game" && s.frames > 10, "the level", 60);
      // One finger held, swept slowly across the track and back, as a player steers: the walk meets the
      // money and the junk of whichever lanes the track has.
      await page.touchscreen.touchStart(60, 600);
      for (let step = 0; !(await status(page)).ended; step++) {
        check(step < 1200, "the held run did not end within two minutes");
        const x = 60 + Math.abs(((step * 15) % 540) - 270);
        await page.touchscreen.touchMove(x, 600);
        await new Promise((r) => setTimeout(r, 100));
      }
      await page.touchscreen.touchEnd();
      await new Promise((r) => setTimeout(r, 300));
    } finally {
      await browser.close();
    }
    const held = reportOf(lines);
    check(held && held.level, "no report of the held run");
    check(held.level.peakWealth !== still.level.peakWealth || held.level.wealth !== still.level.wealth,
          "holding changed nothing: " + JSON.stringify(held.level) + " standing: " + JSON.stringify(still.level));
  }],

  ["the money bot wins seed 3 with summary and report lines, and no console error", async (base, state) => {
    const profile = newProfile();
    const lines = await playToEnd(base, "?scene=Game&seed=3&bot=money&seconds=90&report=1", profile, 240);
    check(summaryOf(lines), "no summary line");
    const report = reportOf(lines);
    check(report && report.level && report.level.outcome === "won", "not won: " + JSON.stringify(report));
    check(report.coins > 0, "the win paid no coins: " + JSON.stringify(report));
    check(errorsOf(lines).length === 0, "console errors: " + JSON.stringify(errorsOf(lines)));
    state.wonProfile = profile;
    state.wonCoins = report.coins;
  }],

  ["coins stay with the profile across a browser restart, and only with it", async (base, state) => {
    if (!state.wonProfile) {
      const profile = newProfile();
      const won = reportOf(await playToEnd(base, "?scene=Game&seed=3&bot=money&seconds=90&report=1", profile, 240));
      state.wonProfile = profile;
      state.wonCoins = won ? won.coins : -1;
    }
    const again = reportOf(await playToEnd(base, "?scene=HomeScreen&seconds=2&report=1", state.wonProfile, 60));
    check(again && again.coins === state.wonCoins,
          "after the restart " + JSON.stringify(again) + ", before it " + state.wonCoins + " coins");
    const other = reportOf(await playToEnd(base, "?scene=HomeScreen&seconds=2&report=1", newProfile(), 60));
    check(other && other.coins === 0, "a new profile has coins: " + JSON.stringify(other));
  }],

  ["a catalogue with CORS headers is shown; one without is refused in one line", async (base) => {
    const open = await serveCatalogue(true);
    const closed = await serveCatalogue(false);
    try {
      const good = await playToEnd(base, "?scene=HomeScreen&seconds=6&url=" + encodeURIComponent("catalogue2=" + open.url),
                                   newProfile(), 90);
      check(!good.some((l) => /^(info|warning|error)\t.*Access-Control-Allow-Origin/.test(l.text)),
            "the open catalogue was refused: " + JSON.stringify(good.filter((l) => /catalogue|house/.test(l.text))));
      check(good.some((l) => l.text.startsWith("info\thouse ads: showing")),
            "no house ad shown: " + JSON.stringify(good.map((l) => l.text)));
      const bad = await playToEnd(base, "?scene=HomeScreen&seconds=6&url=" + encodeURIComponent("catalogue2=" + closed.url),
                                  newProfile(), 90);
      // The game's own lines (LEVEL<TAB>text); the browser adds lines of its own about the refusal.
      const refusals = bad.filter((l) => /^(info|warning|error)\t.*Access-Control-Allow-Origin/.test(l.text));
      check(refusals.length === 1, "expected one line naming the missing CORS header, got " +
                                   JSON.stringify(bad.map((l) => l.text)));
      check(!bad.some((l) => l.text.startsWith("info\thouse ads: showing")), "the refused catalogue was shown");
    } finally {
      open.stop();
      closed.stop();
    }
  }],

  ["after its first load the game starts with its server gone", async () => {
    const own = await serveSite();
    const address = "http://127.0.0.1:" + own.port + "/";
    const profile = newProfile();
    try {
      const first = await openPage(profile);
      try {
        await first.page.goto(address + "?scene=HomeScreen");
        await waitFor(first.page, (s) => s.frames > 2, "the first load", 60);
        // The service worker has kept the build's files once it is active.
        await first.page.evaluate(() => navigator.serviceWorker.ready);
      } finally {
        await first.browser.close();
      }
    } finally {
      own.stop();
    }
    await new Promise((r) => setTimeout(r, 300));
    const offline = await openPage(profile);
    try {
      await offline.page.goto(address + "?scene=HomeScreen&seconds=1&report=1");
      await waitFor(offline.page, (s) => s.ended, "the run offline", 60);
      check(reportOf(offline.lines), "no report offline");
    } finally {
      await offline.browser.close();
    }
  }],

  ["a bad page address is one error line and the hub", async (base) => {
    const {browser, page, lines} = await openPage(newProfile());
    try {
      await page.goto(base + "?seed=banana");
      await waitFor(page, (s) => s.scene === "HomeScreen" && s.frames > 5, "the hub", 60);
      const errors = errorsOf(lines);
      check(errors.length === 1 && /seed/.test(errors[0].text), "expected one error naming seed: " + JSON.stringify(errors));
    } finally {
      await browser.close();
    }
  }],
];

const server = await serveSite();
const base = "http://127.0.0.1:" + server.port + "/";
let passed = 0, failed = 0;
const state = {};
for (const [name, run] of tests) {
  if (only && !name.includes(only)) continue;
  const started = Date.now();
  try {
    await run(base, state);
    passed++;
    console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (e) {
    failed++;
    console.log(`FAIL ${name}: ${e.message}`);
  }
}
server.stop();
for (const dir of profiles) fs.rmSync(dir, {recursive: true, force: true});
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
