// Balvinor in the browser: each file chosen or dropped is run through the
// same identification as the programs, compiled to WebAssembly. The page
// reads a file's name, its size and its first two bytes, and nothing else;
// nothing leaves the machine.
"use strict";

const results = document.getElementById("results");
let instance = null;
let output = [];

// What the program may know of a file, as src/web/platform.cc numbers it.
const kind = {missing: 0, unreadable: 1, readable: 2};

async function load() {
    const base64 = document.getElementById("module").textContent.trim();
    const code = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const imports = {
        page: {
            write(text, length) {
                const memory = new Uint8Array(instance.exports.memory.buffer);
                output.push(memory.slice(text, text + length));
            },
        },
    };
    instance = (await WebAssembly.instantiate(code, imports)).instance;
}

// What the program may know of a file, read before it runs: its kind, its
// size and its first two bytes.
async function probe(file, isFolder) {
    if (isFolder)
        return {known: kind.missing, size: 0, bytes: []};
    try {
        const bytes = new Uint8Array(await file.slice(0, 2).arrayBuffer());
        return {known: kind.readable, size: file.size, bytes: [...bytes]};
    } catch {
        return {known: kind.unreadable, size: 0, bytes: []};
    }
}

// Runs the program on one file and shows its output, as UTF-8 text.
function identify(name, {known, size, bytes}) {
    const buffer = new Uint8Array(instance.exports.memory.buffer, instance.exports.name_buffer(),
                                  instance.exports.name_buffer_size());
    // A name that does not fit is cut one byte past the longest path, so
    // that the program refuses it rather than reading another name.
    const encoded = new TextEncoder().encode(name).slice(0, buffer.length - 1);
    buffer.set(encoded);
    buffer[encoded.length] = 0;
    output = [];
    instance.exports.identify(known, size, bytes.length, bytes[0] ?? 0, bytes[1] ?? 0);
    const block = document.createElement("pre");
    block.className = "result";
    block.textContent = new TextDecoder().decode(new Uint8Array(output.flatMap((p) => [...p])));
    results.append(block);
    // On a small screen a new result may start below the fold; scrolling to
    // it leaves the focus where it was.
    block.scrollIntoView({block: "nearest"});
}

// Files in the order they came, one after another.
async function run(items) {
    for (const {file, isFolder} of items)
        identify(file.name, await probe(file, isFolder));
}

const picker = document.getElementById("files");
picker.addEventListener("change", async () => {
    await run([...picker.files].map((file) => ({file, isFolder: false})));
    picker.value = "";
});

const dropZone = document.getElementById("drop");
dropZone.addEventListener("dragover", (event) => {
    event.preventDefault();
    if (instance)
        dropZone.classList.add("over");
});
dropZone.addEventListener("dragleave", () => dropZone.classList.remove("over"));
dropZone.addEventListener("drop", async (event) => {
    event.preventDefault();
    dropZone.classList.remove("over");
    if (!instance)
        return;
    const items = [...event.dataTransfer.items]
        .filter((item) => item.kind === "file")
        .map((item) => ({file: item.getAsFile(), isFolder: item.webkitGetAsEntry?.()?.isDirectory}));
    await run(items);
});

// The picker and the drop zone wait for the module; a browser without
// WebAssembly gets a word instead.
load().then(() => {
    picker.disabled = false;
    dropZone.setAttribute("aria-disabled", "false");
    document.body.classList.add("ready");
}, () => {
    document.getElementById("no-module").hidden = false;
});
