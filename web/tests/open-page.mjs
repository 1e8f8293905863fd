// Opens one address of the page in Debian's headless chromium (a phone's 390x844 at pixel ratio 3,
// WebGL 2 on SwiftShader) and prints the console until the run ends (or --wait seconds pass); with
// --profile DIR the browser keeps its storage there between launches; with --screenshot FILE it takes a
// picture of the page at the end.
//
//   node web/tests/open-page.mjs 'http://127.0.0.1:8123/?scene=Game&seed=3&bot=money&seconds=90&report=1' \
//     --profile /tmp/blingroad-profile [--wait 180] [--screenshot page.png]
import fs from "node:fs";
import {createRequire} from "node:module";
import os from "node:os";
import path from "node:path";
import {fileURLToPath} from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const args = process.argv.slice(2);
const option = (name, fallback) => (args.indexOf(name) >= 0 ? args[args.indexOf(name) + 1] : fallback);
const address = args[0];
if (!address || address.startsWith("--")) {
  console.error("usage: node web/tests/open-page.mjs URL [--profile DIR] [--wait SECONDS] [--screenshot FILE]");
  process.exit(2);
}
const url = new URL(address);
if (url.hostname !== "127.0.0.1" && url.hostname !== "localhost") {
  console.error("open-page: only loopback addresses (127.0.0.1) are opened");
  process.exit(2);
}
const profile = option("--profile", "") || fs.mkdtempSync(path.join(os.tmpdir(), "blingroad-page-"));
fs.mkdirSync(profile, {recursive: true});
const wait = Number(option("--wait", "180"));
const shot = option("--screenshot", "");
const puppeteer = createRequire(path.join(root, "build-web/node/package.json"))("puppeteer-core");
const flags = ["--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
               "--disable-quic", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--window-size=390,844"];
if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
const browser = await puppeteer.launch({executablePath: process.env.BLINGROAD_CHROMIUM || "/usr/bin/chromium",
                                        headless: true, userDataDir: profile, args: flags});
const page = await browser.newPage();
await page.setViewport({width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
page.on("console", (m) => console.log(`[console.${m.type()}] ${m.text()}`));
page.on("pageerror", (e) => console.log(`[page error] ${e}`));
await page.goto(address);
const until = Date.now() + wait * 1000;
while (Date.now() < until) {
  const ended = await page.evaluate(() => Boolean(window.Module && Module.blStatus && Module.blStatus.ended));
  if (ended) break;
  await new Promise((r) => setTimeout(r, 200));
}
await new Promise((r) => setTimeout(r, 300));
if (shot) await page.screenshot({path: shot});
await browser.close();
