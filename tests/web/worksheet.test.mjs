// Copying, saving and printing the picture in the page: made in the page,
// with nothing fetched, and checked against velmora-render's own pictures.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fnv1a, renderDigest, renderPath, useChromium, withPage } from './harness.mjs';

const session = useChromium();

async function setSteps(s, n) {
  await s.focusOn('Form2', 'ScrollBar1');
  await s.keysTo('Form2', n);
  await s.pictureAt('Form2', n);
}

async function choose(s, text) {
  const r = await s.rect('Form2', 'Image1');
  await s.page.mouse.click(r.left + r.width / 2, r.top + r.height / 2, { button: 'right' });
  await s.until(() => !!document.querySelector('.menu:not([hidden])'), null, 'the menu to open');
  const items = await s.page.$$('.menu:not([hidden]) [role^=menuitem]');
  for (const item of items) {
    if ((await item.evaluate((i) => i.textContent)).startsWith(text)) return item.click();
  }
  throw new Error(`no menu item ${text}`);
}

// PNG bytes as the page's browser decodes them: width, height and RGBA.
async function pngPixels(s, bytes) {
  const decoded = await s.page.evaluate(async (base64) => {
    const blob = new Blob([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], { type: 'image/png' });
    const bitmap = await createImageBitmap(blob);
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const d = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    let text = '';
    for (let k = 0; k < d.length; k += 0x8000) text += String.fromCharCode(...d.subarray(k, k + 0x8000));
    return { width: bitmap.width, height: bitmap.height, rgba: btoa(text) };
  }, Buffer.from(bytes).toString('base64'));
  return { ...decoded, rgba: Buffer.from(decoded.rgba, 'base64') };
}

const pngDigest = async (s, bytes) => fnv1a((await pngPixels(s, bytes)).rgba);

// Downloads go into a folder of the test's; waits for the file to be whole.
async function downloads(s) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-downloads-'));
  const cdp = await s.page.createCDPSession();
  await cdp.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
  return {
    folder,
    // The browser may make the file before it writes it: it is read once it
    // holds bytes and two looks in a row find the same size.
    async file(name) {
      const file = path.join(folder, name);
      const size = () => (fs.existsSync(file) ? fs.statSync(file).size : -1);
      let last = -1;
      for (let k = 0; k < 200; k++) {
        const now = size();
        if (now > 0 && now === last) break;
        last = now;
        await s.frames(2);
      }
      assert.ok(size() > 0, `${name} was not downloaded whole; the folder holds ${fs.readdirSync(folder)}`);
      return fs.readFileSync(file);
    },
    remove() { fs.rmSync(folder, { recursive: true, force: true }); },
  };
}

const saveRows = [
  ['PNG, by the menu', 'png', 'menu'],
  ['SVG, by Ctrl+S', 'svg', 'key'],
];

for (const [row, type, how] of saveRows) {
  test(`saving: ${row}`, { timeout: 60_000 }, async (t) => {
    await withPage(session.browser, t, async (s) => {
      const place = await downloads(s);
      try {
        await setSteps(s, 7);
        if (how === 'menu') await choose(s, 'Uložit obrázek');
        else {
          await s.page.keyboard.down('Control');
          await s.press('s');
          await s.page.keyboard.up('Control');
        }
        await s.until(() => !!document.querySelector('dialog.save[open]'), null, 'the save dialog');
        await s.page.click(`dialog.save button[data-type="${type}"]`);
        const bytes = await place.file(`velmora-7.${type}`);
        if (type === 'png') {
          assert.equal(await pngDigest(s, bytes), await renderDigest('--steps', '7'));
        } else {
          const svg = path.join(place.folder, 'reference.svg');
          execFileSync(renderPath, ['--steps', '7', '-o', svg]);
          assert.equal(bytes.toString(), fs.readFileSync(svg).toString());
        }
      } finally {
        place.remove();
      }
    });
  });
}

// While the save dialog is open, no key reaches the window behind it: no
// presentation view, menu, second dialog, copy, print or other window; Tab
// stays among the dialog's buttons, and Esc closes it, giving the focus
// back to the window. (Shift+Tab on the first button would leave the page
// for the browser's own controls.)
const dialogKeyRows = [
  ['F11', 'F11', []], ['F1', 'F1', []], ['F6', 'F6', []], ['Shift+F10', 'F10', ['Shift']],
  ['the Menu key', 'ContextMenu', []], ['Ctrl+S', 's', ['Control']], ['Ctrl+P', 'p', ['Control']],
  ['Ctrl+C', 'c', ['Control']], ['Tab', 'Tab', []], ['Shift+Tab', 'Tab', ['Shift']],
];
for (const [row, key, modifiers] of dialogKeyRows) {
  test(`the save dialog keeps ${row} from the window behind it`, { timeout: 60_000 }, async (t) => {
    await withPage(session.browser, t, async (s) => {
      await s.page.evaluate(() => {
        window.__acted = [];
        window.print = () => window.__acted.push('print');
        navigator.clipboard.write = async () => { window.__acted.push('copy'); };
      });
      await choose(s, 'Uložit obrázek');
      await s.until(() => !!document.querySelector('dialog.save[open]'), null, 'the save dialog');
      for (const m of modifiers) await s.page.keyboard.down(m);
      await s.press(key);
      for (const m of modifiers) await s.page.keyboard.up(m);
      await s.frames(2);
      assert.deepEqual(await s.page.evaluate(() => ({
        dialogs: document.querySelectorAll('dialog[open]').length,
        focusInDialog: !!document.activeElement.closest('dialog.save'),
        presentation: !!document.getElementById('velmora-presentation'),
        menu: !!document.querySelector('.menu:not([hidden])'),
        acted: window.__acted,
      })), { dialogs: 1, focusInDialog: true, presentation: false, menu: false, acted: [] });
      await s.press('Escape');
      await s.until(() => !document.querySelector('dialog[open]'), null, 'the dialog to close');
      await s.frames(2);
      assert.equal(await s.page.evaluate(() => !!document.getElementById('velmora-presentation')), false);
      assert.equal((await s.focused()).form, 'Form2');
    });
  });
}

test('copying puts the picture on the clipboard as PNG, or says why it cannot', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    // What the page hands the Clipboard API, kept for the test.
    await s.page.evaluate(() => {
      window.__copied = [];
      navigator.clipboard.write = async (items) => {
        for (const item of items) window.__copied.push(await item.getType('image/png'));
      };
    });
    await setSteps(s, 5);
    await choose(s, 'Kopírovat obrázek');
    await s.until(() => window.__copied.length === 1, null, 'the copy');
    const base64 = await s.page.evaluate(async () => {
      const bytes = new Uint8Array(await window.__copied[0].arrayBuffer());
      let text = '';
      for (const b of bytes) text += String.fromCharCode(b);
      return btoa(text);
    });
    assert.equal(await pngDigest(s, Buffer.from(base64, 'base64')), await renderDigest('--steps', '5'));
  });
  // A browser without the Clipboard API: the item is there, disabled, with the reason.
  await withPage(session.browser, t, async (s) => {
    const r = await s.rect('Form2', 'Image1');
    await s.page.mouse.click(r.left + r.width / 2, r.top + r.height / 2, { button: 'right' });
    await s.until(() => !!document.querySelector('.menu:not([hidden])'), null, 'the menu to open');
    const copy = await s.page.$eval('.menu:not([hidden]) [aria-keyshortcuts="Control+C"]',
      (i) => [i.getAttribute('aria-disabled'), i.getAttribute('aria-description')]);
    assert.deepEqual(copy, ['true', 'Tento prohlížeč nedovoluje stránce kopírovat obrázky.']);
  }, { init: () => { delete window.ClipboardItem; } });
});

test('printing puts the picture alone on the paper, at its width, under the caption', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await setSteps(s, 3);
    await s.page.evaluate(() => { window.print = () => { window.__printed = true; }; });
    await choose(s, 'Tisk');
    await s.until(() => window.__printed === true, null, 'the print');
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-print-'));
    try {
      const pdf = path.join(folder, 'print.pdf');
      fs.writeFileSync(pdf, await s.page.pdf({ format: 'A4' }));
      const text = execFileSync('pdftotext', ['-layout', pdf, '-']).toString();
      assert.match(text, /Velmora – Graf rychlosti, n = 3, horní součet/);
      for (const word of ['Konec', 'Zobrazit vzorec', 'Nenulová']) assert.doesNotMatch(text, new RegExp(word));
      execFileSync('pdftoppm', ['-r', '40', '-png', '-singlefile', pdf, path.join(folder, 'page')]);
      // The cream of the picture spans the paper.
      const paper = await pngPixels(s, fs.readFileSync(path.join(folder, 'page.png')));
      const spans = { left: paper.width, right: -1, width: paper.width };
      for (let k = 0; k < paper.rgba.length; k += 4) {
        if (paper.rgba[k] === 255 && paper.rgba[k + 1] === 251 && paper.rgba[k + 2] === 240) {
          const x = (k / 4) % paper.width;
          spans.left = Math.min(spans.left, x);
          spans.right = Math.max(spans.right, x);
        }
      }
      assert.ok(spans.right - spans.left + 1 >= 0.8 * spans.width,
        `the picture spans ${spans.left}..${spans.right} of ${spans.width} pixels`);
    } finally {
      fs.rmSync(folder, { recursive: true, force: true });
    }
  });
});
