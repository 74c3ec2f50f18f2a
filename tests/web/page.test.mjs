// Tests of balvinor.html in headless Chromium, loaded from file://. The
// cases and their files are the shared end-to-end table's, written by the
// Web suite of e2e_test into a folder:
//   node --test page.test.mjs     with BALVINOR_PAGE, BALVINOR_CASES_DIR and
//                                 BALVINOR_SCREENSHOT set
import {after, before, test} from "node:test";
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import {readFileSync} from "node:fs";
import {join} from "node:path";
import {pathToFileURL} from "node:url";
import puppeteer from "puppeteer-core";

const page_url = pathToFileURL(process.env.BALVINOR_PAGE).href;
const dir = process.env.BALVINOR_CASES_DIR;
// The banner, and each case: a file in dir and the program's output for it, in hex
// (the output need not be UTF-8), decoded as the page decodes it.
const hex = (text) => Buffer.from(text, "hex");
const table = JSON.parse(readFileSync(join(dir, "cases.json"), "utf8"));
const banner = new TextDecoder().decode(hex(table.banner));
const cases = table.cases.map((c) => ({
    what: c.what,
    folder: c.folder,
    file: hex(c.file).toString("utf8"),
    expected: new TextDecoder().decode(hex(c.expected)),
}));

// Chromium from PATH, or where BALVINOR_CHROMIUM says. Root needs
// --no-sandbox; nobody else gets it.
const chromium = process.env.BALVINOR_CHROMIUM ||
                 execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
let browser, page;
const requests = [];

before(async () => {
    browser = await puppeteer.launch({
        executablePath: chromium,
        headless: true,
        args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
               "--disable-component-update", "--disable-sync",
               ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])],
    });
    page = await browser.newPage();
    page.on("request", (request) => requests.push(request.url()));
    const errors = [];
    page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
    await page.goto(page_url);
    await page.waitForSelector("body.ready");
    assert.deepEqual(errors, [], "the page's console");
});

after(async () => browser?.close());

async function blocks() {
    return page.$$eval(".result", (nodes) => nodes.map((n) => n.textContent));
}

// Chooses files through the picker; gives the blocks they add.
async function choose(names) {
    const before = (await blocks()).length;
    const input = await page.$("#files");
    await input.uploadFile(...names.map((name) => join(dir, name)));
    await page.waitForFunction((n) => document.querySelectorAll(".result").length >= n, {},
                               before + names.length);
    return (await blocks()).slice(before);
}

// Drops files on the drop zone, as a user's drag from a file manager does.
async function drop(paths) {
    const before = (await blocks()).length;
    const zone = await (await page.$("#drop")).boundingBox();
    const at = {x: zone.x + zone.width / 2, y: zone.y + zone.height / 2};
    const data = {items: [], files: paths, dragOperationsMask: 1};
    const session = await page.createCDPSession();
    for (const type of ["dragEnter", "dragOver", "drop"])
        await session.send("Input.dispatchDragEvent", {type, ...at, data});
    await page.waitForFunction((n) => document.querySelectorAll(".result").length >= n, {},
                               before + paths.length);
    return (await blocks()).slice(before);
}

const files = cases.filter((c) => !c.folder);
const doom = cases.find((c) => c.what === "DOOM v1.9");
const folder = cases.find((c) => c.folder);

test("each file of the shared table, chosen through the picker", async () => {
    for (const c of files)
        assert.deepEqual(await choose([c.file]), [c.expected], c.what);
});

test("several files at once give their blocks in order", async () => {
    const chosen = files.slice(0, 3);
    assert.deepEqual(await choose(chosen.map((c) => c.file)), chosen.map((c) => c.expected));
});

test("a dropped file is identified as a chosen one; a dropped folder is not found", async () => {
    assert.deepEqual(await drop([join(dir, doom.file), join(dir, folder.file)]),
                     [doom.expected, folder.expected]);
});

test("a file that cannot be read gives the cannot-open message", async () => {
    // Chromium fails a read so when the file changed or went after it was
    // chosen; that moment cannot be hit from outside, so the read fails here.
    await page.evaluate(() => {
        window.realArrayBuffer = Blob.prototype.arrayBuffer;
        Blob.prototype.arrayBuffer = () => Promise.reject(new DOMException("gone", "NotReadableError"));
    });
    const [block] = await choose([doom.file]);
    await page.evaluate(() => { Blob.prototype.arrayBuffer = window.realArrayBuffer; });
    assert.equal(block, banner + "\n*** Balvinor: cannot open input file.");
});

test("no network request is made, and the page works offline", async () => {
    assert.deepEqual([...new Set(requests)], [page_url]);
    await page.setOfflineMode(true);
    await page.reload();
    await page.waitForSelector("body.ready");
    assert.deepEqual(await choose([doom.file]), [doom.expected]);
    await page.setViewport({width: 900, height: 640});
    await page.screenshot({path: process.env.BALVINOR_SCREENSHOT});
});
