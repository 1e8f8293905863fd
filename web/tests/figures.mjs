// Figures of Bling Road's page for docs/benchmarks.md (a benchmark, not a test):
//   - bytes of a first load, as a host that gzips its answers sends them (each file the page asked
//     for, compressed with gzip -9 by this script);
//   - time from navigation to the first frame and to the hub, with an empty cache and a new profile
//     (the default start: the splash, then the hub 5 s of game time later; and ?scene=HomeScreen);
//   - main-thread time inside the game's steps per frame, and frames per second, of seed 3's level
//     played by the money bot at 390x844 CSS px and pixel ratio 3, in headless chromium on SwiftShader.
//
//   scripts/web && node web/tests/figures.mjs [--site build-web/site] [--rounds 3]
import {spawn} from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import {createRequire} from "node:module";
import os from "node:os";
import path from "node:path";
import {fileURLToPath} from "node:url";
import zlib from "node:zlib";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const args = process.argv.slice(2);
const option = (name, fallback) => (args.indexOf(name) >= 0 ? args[args.indexOf(name) + 1] : fallback);
const site = path.resolve(option("--site", path.join(root, "build-web/site")));
const rounds = Number(option("--rounds", "3"));
const puppeteer = createRequire(path.join(root, "build-web/node/package.json"))("puppeteer-core");
const chromium = process.env.BLINGROAD_CHROMIUM || "/usr/bin/chromium";

function serve() {
  return new Promise((resolve, reject) => {
    const probe = http.createServer();
    probe.listen(0, "127.0.0.1", () => {
      const port = probe.address().port;
      probe.close(() => {
        const child = spawn("python3", [path.join(root, "web/serve.py"), "--root", site, "--port", String(port), "--quiet"],
                            {stdio: ["ignore", "pipe", "inherit"]});
        child.stdout.once("data", () => resolve({port, stop: () => child.kill()}));
        child.once("exit", (code) => reject(new Error("serve.py ended with " + code)));
      });
    });
  });
}

async function open() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "blingroad-figures-"));
  const flags = ["--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
                 "--disable-quic", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--window-size=390,844"];
  if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
  const browser = await puppeteer.launch({executablePath: chromium, headless: true, userDataDir: profile, args: flags});
  const page = await browser.newPage();
  await page.setViewport({width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
  return {browser, page, close: async () => { await browser.close(); fs.rmSync(profile, {recursive: true, force: true}); }};
}

const status = (page) => page.evaluate(() => (window.Module && Module.blStatus) || {frames: 0});
async function until(page, predicate, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const s = await status(page);
    if (predicate(s)) return s;
    if (Date.now() > end) throw new Error("timed out: " + JSON.stringify(s));
    await new Promise((r) => setTimeout(r, 50));
  }
}
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const server = await serve();
const base = `http://127.0.0.1:${server.port}/`;

// First load: what the page asked for, gzipped.
const loaded = new Set();
let firstFrame = [], hub = [], hubDirect = [];
for (let round = 0; round < rounds; round++) {
  const {page, close} = await open();
  page.on("request", (r) => { const u = new URL(r.url()); if (u.origin === base.slice(0, -1)) loaded.add(u.pathname); });
  const t0 = Date.now();
  await page.goto(base);
  const navStart = await page.evaluate(() => performance.timeOrigin);
  const s = await until(page, (s) => s.hubAt > 0, 60);
  firstFrame.push(s.firstFrameAt);
  hub.push(s.hubAt);
  void t0; void navStart;
  await close();
  const direct = await open();
  await direct.page.goto(base + "?scene=HomeScreen");
  hubDirect.push((await until(direct.page, (s) => s.hubAt > 0, 60)).hubAt);
  await direct.close();
}
let raw = 0, gzipped = 0;
for (const p of loaded) {
  const file = path.join(site, p === "/" ? "index.html" : p);
  if (!fs.existsSync(file) || fs.statSync(file).isDirectory()) continue;
  const bytes = fs.readFileSync(file);
  raw += bytes.length;
  gzipped += zlib.gzipSync(bytes, {level: 9}).length;
}

// A level: main-thread time per frame and frames per second, after the first two seconds.
const perFrame = [], fps = [];
for (let round = 0; round < rounds; round++) {
  const {page, close} = await open();
  await page.goto(base + "?scene=Game&seed=3&bot=money&seconds=40");
  const a = await until(page, (s) => s.scene === "Game" && s.frames > 30, 60);
  const ta = Date.now();
  await new Promise((r) => setTimeout(r, 15000));
  const b = await status(page);
  const tb = Date.now();
  perFrame.push((b.busyMs - a.busyMs) / (b.frames - a.frames));
  fps.push((b.frames - a.frames) / ((tb - ta) / 1000));
  await close();
}
server.stop();

const f1 = (x) => x.toFixed(1), f0 = (x) => x.toFixed(0);
console.log(`first load: ${[...loaded].sort().join(" ")}`);
console.log(`first load bytes: ${raw} raw, ${gzipped} gzip (${(gzipped / 1048576).toFixed(2)} MiB)`);
console.log(`first frame: median ${f0(median(firstFrame))} ms (${firstFrame.map(f0).join(", ")})`);
console.log(`hub after the splash: median ${f0(median(hub))} ms (${hub.map(f0).join(", ")})`);
console.log(`hub started directly (?scene=HomeScreen): median ${f0(median(hubDirect))} ms (${hubDirect.map(f0).join(", ")})`);
console.log(`level, main thread per frame: median ${f1(median(perFrame))} ms (${perFrame.map(f1).join(", ")})`);
console.log(`level, frames per second: median ${f1(median(fps))} (${fps.map(f1).join(", ")})`);
