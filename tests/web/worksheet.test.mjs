// Copying, saving and printing the picture in the page: made in the page,
// with nothing fetched, and checked against velmora-render's own pictures.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { renderDigest, renderPath, useChromium, withPage } from './harness.mjs';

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

// The digest of PNG bytes as the page decodes them: RGBA, FNV-1a.
function pngDigest(s, bytes) {
  return s.page.evaluate(async (base64) => {
    const blob = new Blob([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], { type: 'image/png' });
    const bitmap = await createImageBitmap(blob);
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const d = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    let h = 0x811c9dc5;
    for (let i = 0; i < d.length; i++) h = Math.imul(h ^ d[i], 0x01000193);
    return (h >>> 0).toString(16).padStart(8, '0');
  }, Buffer.from(bytes).toString('base64'));
}

// Downloads go into a folder of the test's; waits for the file to be whole.
async function downloads(s) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-downloads-'));
  const cdp = await s.page.createCDPSession();
  await cdp.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
  return {
    folder,
    async file(name) {
      const file = path.join(folder, name);
      for (let k = 0; k < 200 && !fs.existsSync(file); k++) await s.frames(2);
      assert.ok(fs.existsSync(file), `${name} was not downloaded; the folder holds ${fs.readdirSync(folder)}`);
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
      // The cream of the picture, row by row: it spans the paper between its margins.
      const spans = await s.page.evaluate(async (base64) => {
        const blob = new Blob([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], { type: 'image/png' });
        const bitmap = await createImageBitmap(blob);
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        const d = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
        let left = bitmap.width, right = -1;
        for (let y = 0; y < bitmap.height; y++) {
          for (let x = 0; x < bitmap.width; x++) {
            const k = 4 * (y * bitmap.width + x);
            if (d[k] === 255 && d[k + 1] === 251 && d[k + 2] === 240) { left = Math.min(left, x); right = Math.max(right, x); }
          }
        }
        return { left, right, width: bitmap.width };
      }, fs.readFileSync(path.join(folder, 'page.png')).toString('base64'));
      assert.ok(spans.right - spans.left + 1 >= 0.8 * spans.width,
        `the picture spans ${spans.left}..${spans.right} of ${spans.width} pixels`);
    } finally {
      fs.rmSync(folder, { recursive: true, force: true });
    }
  });
});
