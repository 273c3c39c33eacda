// Links to a picture: the page's address (its query, or the same after #)
// shows the picture velmora-render draws for the same options; a part it
// cannot take leaves the start as it is and is named in one dismissible
// line, also said by the live region, only ever as text; and the picture
// menu's "Kopírovat odkaz" copies the address of what is shown.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { assertPicture, pageUrl, renderDigest, useChromium, withPage } from './harness.mjs';

const session = useChromium({ want: [['main', 37, false], ['main', 1, false]] });

const notice = (s) => s.page.evaluate(() => {
  const line = document.getElementById('velmora-link-notice');
  const shown = !!line && getComputedStyle(line).display !== 'none' && line.getClientRects().length > 0;
  return {
    shown,
    text: line ? line.querySelector('.text').textContent : null,
    elements: line ? line.querySelector('.text').children.length : null,
    live: document.getElementById('velmora-live')?.textContent ?? null,
  };
});

for (const address of ['?n=37', '#n=37', '#?n=37']) {
  test(`${address} shows the picture of velmora-render --steps 37`, { timeout: 60_000 }, async (t) => {
    await withPage(session.browser, t, async (s) => {
      await assertPicture(s, session.refs, 'Form2', 37);
      assert.equal((await notice(s)).text, null, 'no notice for a good link');
    }, { search: address });
  });
}

// Each row: the address's query, the window it shows, its step count, and
// velmora-render's options for the same picture.
const pictures = [
  ['?n=12&sum=midpoint&formula=1', 'Form2', 12, ['--steps', '12', '--sum', 'midpoint', '--formula']],
  ['?window=second&n=8&sum=trapezoid', 'Form3', 8, ['--window', 'second', '--steps', '8', '--sum', 'trapezoid']],
  ['#window=second&formula=1&lang=en', 'Form3', 1, ['--window', 'second', '--formula']],
];

for (const [address, form, n, options] of pictures) {
  test(`${address} shows velmora-render ${options.join(' ')}`, { timeout: 60_000 }, async (t) => {
    await withPage(session.browser, t, async (s) => {
      const digest = await s.pictureAt(form, n);
      assert.equal(digest, await renderDigest(...options));
    }, { search: address });
  });
}

test('a bad link starts as a bare address does, and says what it ignored', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await assertPicture(s, session.refs, 'Form2', 1);
    assert.equal((await s.snapshot()).forms.Form3.shown, false);
    const line = 'Z odkazu neplatí: n=500, colour=red, window=third';
    await s.until((want) => document.getElementById('velmora-live')?.textContent === want, line,
      'the live region to say the notice');
    assert.deepEqual(await notice(s), { shown: true, text: line, elements: 0, live: line });
    await s.page.click('#velmora-link-notice .dismiss');
    assert.equal((await notice(s)).shown, false, 'dismissed');
  }, { search: '?n=500&colour=red&window=third' });
});

test('the notice speaks the page\'s language', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await assertPicture(s, session.refs, 'Form2', 37);
    assert.equal((await notice(s)).text, 'Ignored in the link: sum=upper');
  }, { search: '#lang=en&n=37&sum=upper' });
});

test('markup in a link is shown as text and never made', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    const { text, elements } = await notice(s);
    assert.equal(text, 'Z odkazu neplatí: n=<img src=x onerror=window.__hit=1>');
    assert.equal(elements, 0);
    assert.equal(await s.page.evaluate(() => document.querySelectorAll('img').length), 0);
    assert.equal(await s.page.evaluate(() => window.__hit), undefined);
  }, { search: '?n=<img src=x onerror=window.__hit=1>' });
});

async function chooseFromMenu(s, form, text) {
  const r = await s.rect(form, 'Image1');
  await s.page.mouse.click(r.left + r.width / 2, r.top + r.height / 2, { button: 'right' });
  await s.until(() => !!document.querySelector('.menu:not([hidden])'), null, 'the menu to open');
  for (const item of await s.page.$$('.menu:not([hidden]) [role^=menuitem]')) {
    if ((await item.evaluate((i) => i.textContent)).startsWith(text)) return item.click();
  }
  throw new Error(`no menu item ${text}`);
}

// Each row: the address opened, what is done there, the window whose menu
// copies, its item's text, and the query of the copied link.
const copies = [
  ['', async () => {}, 'Form2', 'Kopírovat odkaz', ''],
  ['?n=9&sum=left&formula=1', async () => {}, 'Form2', 'Kopírovat odkaz', '?n=9&sum=left&formula=1'],
  ['#n=4&window=second&lang=de', async () => {}, 'Form3', 'Link kopieren', '?n=4&window=second&lang=de'],
  ['', async (s) => {
    await s.openSecond();
    await s.focusOn('Form3', 'ScrollBar1');
    await s.keysTo('Form3', 3);
    await s.click('Form3', 'Button1');
  }, 'Form3', 'Kopírovat odkaz', '?n=3&formula=1&window=second'],
];

for (const [address, act, form, item, query] of copies) {
  test(`"${item}" at ${address || 'the bare address'} copies ${query || 'the bare address'}`,
    { timeout: 60_000 }, async (t) => {
      await withPage(session.browser, t, async (s) => {
        // What the page hands the Clipboard API, kept for the test.
        await s.page.evaluate(() => {
          window.__copied = [];
          navigator.clipboard.writeText = async (text) => { window.__copied.push(text); };
        });
        await act(s);
        await chooseFromMenu(s, form, item);
        await s.until(() => window.__copied.length === 1, null, 'the copy');
        assert.equal(await s.page.evaluate(() => window.__copied[0]), pageUrl + query);
      }, { search: address });
    });
}
