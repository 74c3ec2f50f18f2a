// Tests of balvinor.html, loaded from file://, in headless Chromium or
// Firefox (BALVINOR_BROWSER=chromium or firefox). The cases and their files
// are the shared end-to-end table's, written by the Web suite of e2e_test
// into a folder:
//   node --test page.test.mjs     with BALVINOR_BROWSER, BALVINOR_PAGE,
//                                 BALVINOR_CASES_DIR and (for the pictures
//                                 of the README) BALVINOR_SCREENSHOT set
import {after, before, test} from "node:test";
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import {readFileSync} from "node:fs";
import {createRequire} from "node:module";
import {join} from "node:path";
import {pathToFileURL} from "node:url";
import puppeteer from "puppeteer-core";

const page_url = pathToFileURL(process.env.BALVINOR_PAGE).href;
const dir = process.env.BALVINOR_CASES_DIR;
const firefox = process.env.BALVINOR_BROWSER === "firefox";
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
const axe = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

// The browser from PATH, or where BALVINOR_CHROMIUM or BALVINOR_FIREFOX
// says. Chromium as root needs --no-sandbox; nobody else gets it.
function browser_path(name, variable) {
    return process.env[variable] || execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
}

// A browser in light or dark mode, or with scripts off. Firefox takes both
// as preferences at its start; Chromium as settings of each page.
async function launch({dark = false, scripts = true} = {}) {
    if (firefox)
        return puppeteer.launch({
            browser: "firefox",
            executablePath: browser_path("firefox-esr", "BALVINOR_FIREFOX"),
            headless: true,
            extraPrefsFirefox: {"layout.css.prefers-color-scheme.content-override": dark ? 0 : 1,
                                "javascript.enabled": scripts},
        });
    return puppeteer.launch({
        executablePath: browser_path("chromium", "BALVINOR_CHROMIUM"),
        headless: true,
        args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
               "--disable-component-update", "--disable-sync",
               ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])],
    });
}

async function open_page(browser, dark, prepare = async () => {}) {
    const page = await browser.newPage();
    if (!firefox)
        await page.emulateMediaFeatures([{name: "prefers-color-scheme", value: dark ? "dark" : "light"}]);
    await prepare(page);
    await page.goto(page_url);
    return page;
}

let browser, page, dark_browser, scriptless_browser;
const requests = [];
// Errors the page's script throws, at any time.
const page_errors = [];

before(async () => {
    browser = await launch();
    const errors = [];
    page = await open_page(browser, false, async (p) => {
        p.on("request", (request) => requests.push(request.url()));
        p.on("console", (message) => message.type() === "error" && errors.push(message.text()));
        p.on("pageerror", (error) => page_errors.push(error.message));
    });
    await page.waitForSelector("body.ready");
    assert.deepEqual(errors, [], "the page's console");
});

after(async () => {
    await browser?.close();
    await dark_browser?.close();
    await scriptless_browser?.close();
});

async function blocks(on = page) {
    return on.$$eval(".result", (nodes) => nodes.map((n) => n.textContent));
}

// Waits until the page shows n blocks. (A wait for a selector, not for a
// function, which Firefox 140 runs through Function(), which the page's
// policy forbids.)
function until_blocks(n, on = page) {
    return on.waitForSelector(`#results > .result:nth-child(${n})`);
}

// Chooses files through the picker; gives the blocks they add.
async function choose(names, on = page) {
    const before = (await blocks(on)).length;
    const input = await on.$("#files");
    await input.uploadFile(...names.map((name) => join(dir, name)));
    await until_blocks(before + names.length, on)
        .catch((error) => { throw new Error(`choosing ${names.join(", ")}: ${error.message}`); });
    return (await blocks(on)).slice(before);
}

// Drops files on the drop zone, as a user's drag from a file manager does:
// Chromium's driver drags real files and folders; Firefox's cannot drag at
// all, so there the files go into a drop event of the page's own.
async function drop(paths) {
    const before = (await blocks()).length;
    if (firefox) {
        const source = await page.evaluateHandle(() => {
            const input = document.createElement("input");
            input.type = "file";
            input.multiple = true;
            return input;
        });
        await source.uploadFile(...paths);
        await source.evaluate((input) => {
            const data = new DataTransfer();
            for (const file of input.files)
                data.items.add(file);
            const zone = document.getElementById("drop");
            for (const type of ["dragenter", "dragover", "drop"])
                zone.dispatchEvent(new DragEvent(type, {bubbles: true, cancelable: true, dataTransfer: data}));
        });
    } else {
        await page.$eval("#drop", (zone) => zone.scrollIntoView());
        const zone = await (await page.$("#drop")).boundingBox();
        const at = {x: zone.x + zone.width / 2, y: zone.y + zone.height / 2};
        const data = {items: [], files: paths, dragOperationsMask: 1};
        const session = await page.createCDPSession();
        for (const type of ["dragEnter", "dragOver", "drop"])
            await session.send("Input.dispatchDragEvent", {type, ...at, data});
    }
    await until_blocks(before + paths.length);
    return (await blocks()).slice(before);
}

// The accessibility audit. The page's policy allows no script but its own;
// the driver's evaluation is not bound by it, so the audit goes in so.
async function audit(on) {
    await on.evaluate(axe);
    const result = await on.evaluate(async () => {
        const {violations} = await window.axe.run(document);
        return violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
    });
    assert.deepEqual(result, []);
}

const files = cases.filter((c) => !c.folder);
const doom = cases.find((c) => c.what === "DOOM v1.9");
const folder = cases.find((c) => c.folder);

test("the page passes the accessibility audit before any result", async () => {
    await audit(page);
});

test("once loaded, the drop zone is on and new results are announced", async () => {
    const seen = await page.evaluate(() => ({
        drop: document.getElementById("drop").getAttribute("aria-disabled"),
        live: document.getElementById("results").getAttribute("aria-live"),
    }));
    assert.deepEqual(seen, {drop: "false", live: "polite"});
});

test("each file of the shared table, chosen through the picker", async () => {
    for (const c of files)
        assert.deepEqual(await choose([c.file]), [c.expected], c.what);
});

test("several files at once give their blocks in order", async () => {
    const chosen = files.slice(0, 3);
    assert.deepEqual(await choose(chosen.map((c) => c.file)), chosen.map((c) => c.expected));
});

test("a dropped file is identified as a chosen one; a dropped folder is not found", async () => {
    if (firefox) {
        // A page's own drop event can carry files but no folder.
        assert.deepEqual(await drop([join(dir, doom.file)]), [doom.expected]);
        return;
    }
    assert.deepEqual(await drop([join(dir, doom.file), join(dir, folder.file)]),
                     [doom.expected, folder.expected]);
});

test("the same file chosen twice in a row gives two results", async () => {
    assert.deepEqual(await choose([doom.file]), [doom.expected]);
    assert.deepEqual(await choose([doom.file]), [doom.expected]);
});

// A drop event of the page's own, as a file manager's would be, of a file
// made in the page that holds MZ (and, with text, of a text item before
// it); tells whether the zone was highlighted.
async function drop_made(on, name, text = false) {
    return on.evaluate((name, text) => {
        const data = new DataTransfer();
        if (text)
            data.items.add("DOOM.EXE", "text/plain");
        data.items.add(new File(["MZ"], name));
        const zone = document.getElementById("drop");
        const event = (type) => new DragEvent(type, {bubbles: true, cancelable: true, dataTransfer: data});
        zone.dispatchEvent(event("dragenter"));
        zone.dispatchEvent(event("dragover"));
        const over = zone.classList.contains("over");
        zone.dispatchEvent(event("drop"));
        return over;
    }, name, text);
}

test("a drop that holds text beside a file gives the file's result alone", async () => {
    const two = cases.find((c) => c.what === "two-byte executable fills the field");
    const before = (await blocks()).length;
    await drop_made(page, two.file, true);
    await until_blocks(before + 1);
    assert.deepEqual((await blocks()).slice(before), [two.expected]);
    assert.deepEqual(page_errors, []);
});

test("a name is measured in bytes of UTF-8: 1,023 are taken whole, 1,024 refused", async () => {
    const fits = "\u00fc".repeat(511) + "p";
    const before = (await blocks()).length;
    await drop_made(page, fits);
    await until_blocks(before + 1);
    await drop_made(page, "\u00fc".repeat(512));
    await until_blocks(before + 2);
    assert.deepEqual((await blocks()).slice(before), [
        banner + `\n${fits} (${fits})        2 bytes (id: MZ)\nThis seems to be an unknown executable.`,
        banner + "\n*** Balvinor: path longer than 1023 bytes.",
    ]);
});

test("a file that cannot be read gives the cannot-open message", async () => {
    // A browser fails a read so when the file changed or went after it was
    // chosen; that moment cannot be hit from outside, so the read fails here.
    await page.evaluate(() => {
        window.realArrayBuffer = Blob.prototype.arrayBuffer;
        Blob.prototype.arrayBuffer = () => Promise.reject(new DOMException("gone", "NotReadableError"));
    });
    const [block] = await choose([doom.file]);
    await page.evaluate(() => { Blob.prototype.arrayBuffer = window.realArrayBuffer; });
    assert.equal(block, banner + "\n*** Balvinor: cannot open input file.");
});

test("the page with results passes the accessibility audit", async () => {
    await audit(page);
});

test("on a phone's screen words stay whole, and a new result comes into view", async () => {
    const phone = await open_page(browser, false);
    // As a phone's browser, Chromium lays a page out at its own width only
    // where the page asks for it.
    await phone.setViewport({width: 320, height: 568, isMobile: !firefox}).catch((error) => {
        // Firefox 140 (Debian 12's) sets the size but knows no screen
        // orientation, which the driver sets along with it.
        if (!/unknown command emulation\.setScreenOrientationOverride/.test(error.message))
            throw error;
    });
    await phone.waitForSelector("body.ready");
    await phone.focus("#files");
    const chosen = [doom, doom, doom, doom];
    assert.deepEqual(await choose(chosen.map((c) => c.file), phone), chosen.map((c) => c.expected));
    const seen = await phone.evaluate(() => {
        const last = [...document.querySelectorAll(".result")].pop();
        const box = last.getBoundingClientRect();
        // A word broken across lines has a box on each. A line may still
        // break where punctuation allows it (after "DOOM]").
        const text = last.firstChild;
        const broken = [];
        for (const match of text.data.matchAll(/[\p{L}\p{N}]+/gu)) {
            const range = document.createRange();
            range.setStart(text, match.index);
            range.setEnd(text, match.index + match[0].length);
            if (range.getClientRects().length > 1)
                broken.push(match[0]);
        }
        return {inView: box.top >= 0 && box.bottom <= window.innerHeight, focus: document.activeElement.id,
                broken, layout: {width: document.documentElement.clientWidth,
                                 scale: window.visualViewport.scale}};
    });
    assert.deepEqual({...seen, layout: undefined}, {inView: true, focus: "files", broken: [], layout: undefined});
    // (Firefox's driver has no phone's browser to be.)
    if (!firefox)
        assert.deepEqual(seen.layout, {width: 320, scale: 1}, "the page's layout at a phone's width");
    await phone.close();
});

test("in dark mode the page is dark and passes the accessibility audit", async () => {
    dark_browser = await launch({dark: true});
    const dark = await open_page(dark_browser, true);
    await dark.waitForSelector("body.ready");
    const background = await dark.evaluate(() => getComputedStyle(document.body).backgroundColor);
    const [r, g, b] = background.match(/\d+/g).map(Number);
    assert.ok(r + g + b < 3 * 64, `the background is ${background}`);
    await audit(dark);
    await choose([doom.file, files.find((c) => c.what === "reversed sign").file], dark);
    await audit(dark);
    if (!firefox && process.env.BALVINOR_SCREENSHOT) {
        await dark.setViewport({width: 900, height: 640});
        await dark.screenshot({path: process.env.BALVINOR_SCREENSHOT.replace(/\.png$/, "-dark.png")});
    }
});

test("without JavaScript the page says what is missing, and the picker is off", async () => {
    let off;
    if (firefox) {
        scriptless_browser = await launch({scripts: false});
        off = await open_page(scriptless_browser, false);
    } else {
        off = await open_page(browser, false, (p) => p.setJavaScriptEnabled(false));
    }
    const seen = await off.evaluate(() => ({
        // With scripts off, a noscript element's content is shown as markup.
        note: document.querySelector("noscript").textContent,
        shown: document.querySelector("noscript").offsetHeight > 0,
        disabled: document.getElementById("files").disabled,
    }));
    assert.match(seen.note, /needs JavaScript/);
    assert.match(seen.note, /command-line programs/);
    assert.deepEqual({shown: seen.shown, disabled: seen.disabled}, {shown: true, disabled: true});
    await off.close();
});

test("without WebAssembly the page says what is missing, and the picker is off", async () => {
    const errors = [];
    const bare = await open_page(browser, false, async (p) => {
        p.on("pageerror", (error) => errors.push(error.message));
        await p.evaluateOnNewDocument(() => {
            delete globalThis.WebAssembly;
        });
    });
    await bare.waitForSelector("#no-module:not([hidden])");
    // A drop does nothing then, as before the module is ready: no
    // highlight, no result and no error.
    const over = await drop_made(bare, "DOOM.EXE");
    await bare.evaluate(() => new Promise((done) => setTimeout(done, 200)));
    assert.deepEqual({over, results: (await blocks(bare)).length, errors}, {over: false, results: 0, errors: []});
    const seen = await bare.evaluate(() => ({
        note: document.getElementById("no-module").innerText,
        disabled: document.getElementById("files").disabled,
        drop: document.getElementById("drop").getAttribute("aria-disabled"),
    }));
    assert.match(seen.note, /cannot run WebAssembly/);
    assert.match(seen.note, /command-line programs/);
    assert.deepEqual({disabled: seen.disabled, drop: seen.drop}, {disabled: true, drop: "true"});
    await bare.close();
});

test("no network request is made, and the page works offline", async () => {
    // Firefox's driver reports no request for a file: page, Chromium's does.
    assert.deepEqual([...new Set(requests)], firefox ? [] : [page_url]);
    if (firefox)
        return;   // and it has no offline mode
    await page.setOfflineMode(true);
    await page.reload();
    await page.waitForSelector("body.ready");
    assert.deepEqual(await choose([doom.file]), [doom.expected]);
    if (process.env.BALVINOR_SCREENSHOT) {
        await page.setViewport({width: 900, height: 640});
        await page.screenshot({path: process.env.BALVINOR_SCREENSHOT});
    }
});
