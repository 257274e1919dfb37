// Plays the web build in Debian's Chromium (headless, driven by playwright-core): the page opens,
// its first frame is drawn, the meat is dragged from the cupboard into the frying pan with the
// mouse, the room is panned across and back (its frame times printed), and the meat is still in
// the pan after the kitchen was left by the browser's back button and the page reloaded.
// Screenshots go to the output folder.
//
//   node tests/web/browser-test.mjs PAGE_DIR OUT_DIR
//
// The page is served by tools/web/serve.py on a free loopback port, once cross-origin isolated
// (the threaded build, where the page has one) and once as a plain static host would serve it.
// Prints one line per check and closes with "N passed, M failed"; exits 1 on any failure.
import { spawn } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, "..", "..");
const pageDir = path.resolve(process.argv[2] ?? path.join(repo, "build", "web", "page"));
const outDir = path.resolve(process.argv[3] ?? path.join(repo, "build", "web", "browser-test"));
mkdirSync(outDir, { recursive: true });

// The game's logical screen, and a viewport of another shape, so the picture is letterboxed.
const SCREEN = { width: 1360, height: 768 };
const VIEWPORT = { width: 1280, height: 800 };

// Page coordinates of a world point seen by the dump's camera, through the letterbox.
function pageOf(camera, [x, y]) {
  const unit = SCREEN.height / (2 * camera.orthographicSize);
  const sx = SCREEN.width / 2 + (x - camera.position[0]) * unit;
  const sy = SCREEN.height / 2 + (y - camera.position[1]) * unit;
  const k = Math.min(VIEWPORT.width / SCREEN.width, VIEWPORT.height / SCREEN.height);
  const left = (VIEWPORT.width - SCREEN.width * k) / 2;
  const top = (VIEWPORT.height - SCREEN.height * k) / 2;
  return { x: left + sx * k, y: top + (SCREEN.height - sy) * k };
}

let passed = 0;
let failed = 0;
function check(name, ok, detail = "") {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? "ok  " : "FAIL"} ${name}${detail ? ": " + detail : ""}`);
  return ok;
}

function serve(isolated) {
  const args = [path.join(repo, "tools", "web", "serve.py"), "--port", "0", "--dir", pageDir, "--quiet"];
  if (!isolated) args.push("--no-isolation");
  const server = spawn("python3", args, { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve, reject) => {
    let text = "";
    server.stdout.on("data", (chunk) => {
      text += chunk;
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(text);
      if (m) resolve({ url: m[0], stop: () => server.kill() });
    });
    server.on("exit", (code) => reject(new Error(`serve.py ended with ${code}`)));
  });
}

function launch() {
  const args = ["--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--autoplay-policy=no-user-gesture-required"];
  // Chromium's sandbox cannot start as root (CI runs as root); elsewhere it stays on.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return chromium.launch({ executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium", headless: true, args });
}

// Opens the page (or, with no address, reloads it) and waits for the game's first frame.
async function openGame(page, url) {
  const started = Date.now();
  if (url) await page.goto(url);
  else await page.reload();
  await page.waitForFunction(() => window.meadowHouse && (window.meadowHouse.firstFrameMs !== null ||
    window.meadowHouse.stopped !== null || window.meadowHouse.errors.length > 0), null, { timeout: 90_000 });
  const state = await page.evaluate(() => ({ ...window.meadowHouse }));
  return { ...state, waitedMs: Date.now() - started };
}

const dump = (page) => page.evaluate(() => window.meadowHouse.dump());
const meatOf = (state) => state.objects.find((o) => o.name === "Meat");
// On a placing point of the frying pan (which a room brought back from its save keeps at the top
// of the scene, as the desktop game does).
const inPan = (meat) => meat !== undefined && /(^|\/)Pan\/Point\d+\/Meat$/.test(meat.path);
const settle = (page, ms) => page.waitForTimeout(ms);

// Holds the meat and carries it over the pan the way a child's finger would: up, across, down.
async function dragMeatIntoPan(page, state, label) {
  const meat = meatOf(state).position;
  const pan = state.objects.find((o) => o.path === "Kitchen/Cooker/Pan").position;
  const lift = Math.max(meat[1], pan[1]) + 0.6;
  const route = [meat, [meat[0], lift], [pan[0], lift], [pan[0], pan[1] + 0.1]];
  const start = pageOf(state.camera, route[0]);
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  for (let i = 1; i < route.length; i++) {
    const p = pageOf(state.camera, route[i]);
    await page.mouse.move(p.x, p.y, { steps: 8 });
    await settle(page, 60);
  }
  await page.screenshot({ path: path.join(outDir, `${label}-held.png`) });
  await page.mouse.up();
  await settle(page, 1200);
}

// Swipes the kitchen across to its far end and back the way a child pans it (about a screen and a
// half a second), from the bare floor at the bottom of the screen; the frames it took.
async function panFigures(page, label) {
  await page.evaluate(() => window.meadowHouse.clearFrameCosts());
  const k = Math.min(VIEWPORT.width / SCREEN.width, VIEWPORT.height / SCREEN.height);
  const top = (VIEWPORT.height - SCREEN.height * k) / 2;
  const at = (x) => ({ x: x * k, y: top + 755 * k });
  let p = at(1200);
  await page.mouse.move(p.x, p.y);
  await page.mouse.down();
  for (const [from, to] of [[1200, 160], [160, 1200]]) {
    for (let i = 1; i <= 40; i++) {
      p = at(from + ((to - from) * i) / 40);
      await page.mouse.move(p.x, p.y);
      await settle(page, 16);
    }
    if (to === 160) await page.screenshot({ path: path.join(outDir, `${label}-panned.png`) });
  }
  await page.mouse.up();
  await settle(page, 500);
  const costs = await page.evaluate(() => window.meadowHouse.frameCosts());
  const sorted = [...costs].sort((a, b) => a - b);
  return { frames: costs.length, p95Ms: sorted[Math.floor(0.95 * (sorted.length - 1))], longestMs: sorted[sorted.length - 1],
    over20: costs.filter((c) => c > 20).length };
}

async function figures(page) {
  await settle(page, 2000);
  const costs = await page.evaluate(() => window.meadowHouse.frameCosts());
  const sorted = [...costs].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return { frames: costs.length, medianMs: at(0.5), p95Ms: at(0.95) };
}

// One visit of the whole page as a child would make it.
async function play(browser, isolated) {
  const label = isolated ? "isolated" : "plain";
  const server = await serve(isolated);
  const context = await browser.newContext({ viewport: VIEWPORT });
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (e) => problems.push(String(e)));
  page.on("response", (r) => {
    if (r.status() >= 400) problems.push(`${r.status()} ${r.url()}`);
  });
  try {
    const opened = await openGame(page, `${server.url}?scene=KitchenScene`);
    check(`${label}: the first frame is drawn`, opened.firstFrameMs !== null,
      opened.errors.join("; ") || (opened.stopped !== null ? `stopped with ${opened.stopped}` : ""));
    if (opened.firstFrameMs === null) return;
    check(`${label}: the ${isolated ? "threaded" : "single-threaded"} build runs`, opened.threads === isolated);
    console.log(`     first frame ${opened.firstFrameMs.toFixed(0)} ms after the page began loading`);
    await page.screenshot({ path: path.join(outDir, `${label}-first-frame.png`) });
    // The room's curtain opens first; a child waits for it too.
    await settle(page, 2500);

    const before = await dump(page);
    check(`${label}: the kitchen is the scene`, before.scene === "KitchenScene", before.scene);
    check(`${label}: the meat starts on the cupboard`, !inPan(meatOf(before)), meatOf(before)?.path);
    await dragMeatIntoPan(page, before, label);
    const after = await dump(page);
    check(`${label}: the dragged meat lies in the frying pan`, inPan(meatOf(after)), meatOf(after)?.path);
    await page.screenshot({ path: path.join(outDir, `${label}-meat-in-pan.png`) });
    const f = await figures(page);
    console.log(`     kitchen frame time: median ${f.medianMs.toFixed(2)} ms, 95th percentile ${f.p95Ms.toFixed(2)} ms over ${f.frames} frames`);
    const pan = await panFigures(page, label);
    console.log(`     kitchen panned across and back: longest frame ${pan.longestMs.toFixed(1)} ms, 95th percentile ` +
      `${pan.p95Ms.toFixed(1)} ms, ${pan.over20} of ${pan.frames} frames over 20 ms`);
    writeFileSync(path.join(outDir, `${label}-figures.json`),
      JSON.stringify({ firstFrameMs: opened.firstFrameMs, ...f, pan }, null, 2));

    if (isolated) await keepsTheMeatAcrossAReload(page);
    check(`${label}: no errors on the page`, problems.length === 0, problems.slice(0, 3).join(" | "));
  } finally {
    await context.close();
    server.stop();
  }
}

// Leaves the kitchen by the browser's back button (the game's back key), reloads the page and
// comes back to the kitchen: the meat is where the child left it.
async function keepsTheMeatAcrossAReload(page) {
  await page.goBack();
  await page.waitForFunction(() => window.meadowHouse.dump().scene !== "KitchenScene", null, { timeout: 30_000 })
    .catch(() => {});
  const left = await dump(page);
  check("isolated: the back button leaves the kitchen", left.scene !== "KitchenScene", left.scene);
  await settle(page, 500);
  await page.screenshot({ path: path.join(outDir, "left-the-kitchen.png") });
  const reopened = await openGame(page, null);
  check("isolated: the page opens again after a reload", reopened.firstFrameMs !== null);
  await settle(page, 1500);
  const back = await dump(page);
  check("isolated: the kitchen opens again", back.scene === "KitchenScene", back.scene);
  check("isolated: the meat is still in the pan after the reload", inPan(meatOf(back)), meatOf(back)?.path);
  await page.screenshot({ path: path.join(outDir, "after-reload.png") });
}

const browser = await launch();
try {
  await play(browser, true);
  await play(browser, false);
} catch (e) {
  check("the browser test ran to its end", false, String(e));
} finally {
  await browser.close();
}
console.log(`browser: ${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
