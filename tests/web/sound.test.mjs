// The pictures' sound in the page: "Zvuk" in each picture's menu, off at the
// start. Once a click turns it on, each new picture is played through Web
// Audio, and the samples the page hands to the browser equal those
// velmora-render writes for the same picture. The live region says when the
// sound goes on and off.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { renderedSound as rendered, useChromium, withPage } from './harness.mjs';

const session = useChromium();

// Each text the live region takes: a picture's news may follow at once.
const LISTEN = String.raw`(() => {
  window.__said = [];
  new MutationObserver(() => {
    const said = document.getElementById('velmora-live')?.textContent;
    if (said && said !== window.__said.at(-1)) window.__said.push(said);
  }).observe(document, { subtree: true, childList: true, characterData: true });
})();`;

// The page's samples against the file's, which hold them to 16 bits.
function assertSameSound(buffer, wav, what) {
  assert.equal(buffer.channels, 1, what);
  assert.equal(buffer.rate, wav.rate, what);
  assert.equal(buffer.length, wav.samples.length, what);
  let worst = 0;
  for (let k = 0; k < wav.samples.length; k++) {
    worst = Math.max(worst, Math.abs(buffer.samples[k] - wav.samples[k]));
  }
  assert.ok(worst <= 1 / 32767, `${what}: a sample differs by ${worst}`);
}

const played = (s) => s.page.evaluate(() => window.__velmoraProbe.soundCount());
const buffer = (s, k) => s.page.evaluate((i) => window.__velmoraProbe.sound(i), k);

async function rightClick(s, form) {
  const r = await s.rect(form, 'Image1');
  await s.page.mouse.click(r.left + r.width / 2, r.top + r.height / 2, { button: 'right' });
  await s.until(() => !!document.querySelector('.menu:not([hidden])'), null, 'the menu to open');
}

// The sound item of the open menu, as it is shown and heard.
const soundItem = (s) => s.page.$$eval('.menu:not([hidden]) [role^=menuitem]', (items) => {
  const item = items.find((i) => i.textContent === 'Zvuk');
  return item && { role: item.getAttribute('role'), checked: item.getAttribute('aria-checked'),
                   disabled: item.getAttribute('aria-disabled') };
});

async function clickSound(s, form) {
  await rightClick(s, form);
  const items = await s.page.$$('.menu:not([hidden]) [role^=menuitem]');
  for (const item of items) {
    if ((await item.evaluate((i) => i.textContent)) === 'Zvuk') {
      await item.click();
      return;
    }
  }
  throw new Error('no menu item Zvuk');
}

test('off at the start; a click turns it on, plays the picture as velmora-render writes it, and says so', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await s.focusOn('Form2', 'ScrollBar1');
    await s.keysTo('Form2', 4);
    await s.pictureAt('Form2', 4);
    assert.equal(await played(s), 0, 'a sound played while it was off');
    await rightClick(s, 'Form2');
    assert.deepEqual(await soundItem(s), { role: 'menuitemcheckbox', checked: 'false', disabled: null });
    await s.press('Escape');

    const described = () => s.page.$eval('[data-form="Form2"] [data-name="Image1"]',
                                         (image) => image.getAttribute('aria-description'));
    const silent = await described();
    await clickSound(s, 'Form2');
    await s.until(() => window.__velmoraProbe.soundCount() === 1, null, 'the sound of the picture');
    assert.equal(await described(), silent, 'the picture\'s description changed with the sound');
    assertSameSound(await buffer(s, 0), rendered('--steps', '4'), 'n = 4');
    assert.equal(await s.page.evaluate(() => window.__velmoraProbe.soundContexts()[0]), 'running',
                 'the click did not start the browser\'s sound');
    await s.until(() => window.__said.includes('Zvuk zapnut'), null, 'the live region to say the sound is on');
    await rightClick(s, 'Form2');
    assert.equal((await soundItem(s)).checked, 'true');
    await s.press('Escape');

    // A new picture ends the old sound and plays its own.
    await s.focusOn('Form2', 'ScrollBar1');
    await s.keyPicture('Form2', 'ArrowRight', 5);
    await s.until(() => window.__velmoraProbe.soundCount() === 2, null, 'the sound of the next picture');
    assertSameSound(await buffer(s, 1), rendered('--steps', '5'), 'n = 5');
    assert.ok(await s.page.evaluate(() => window.__velmoraProbe.soundsStopped() >= 1), 'the old sound went on');

    await clickSound(s, 'Form2');
    await s.until(() => window.__said.includes('Zvuk vypnut'), null, 'the live region to say the sound is off');
    await s.focusOn('Form2', 'ScrollBar1');
    await s.keyPicture('Form2', 'ArrowRight', 6);
    assert.equal(await played(s), 2, 'a sound played after it was turned off');
  }, { init: LISTEN });
});

test('each kind of sum and the second window sound as velmora-render writes them', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await clickSound(s, 'Form2');
    await s.until(() => window.__velmoraProbe.soundCount() === 1, null, 'the first sound');
    let count = 1;
    const sums = [['Dolní součet', 'left'], ['Středy intervalů', 'midpoint'], ['Lichoběžníky', 'trapezoid']];
    for (const [item, name] of sums) {
      await rightClick(s, 'Form2');
      const items = await s.page.$$('.menu:not([hidden]) [role^=menuitem]');
      for (const found of items) {
        if ((await found.evaluate((i) => i.textContent)).startsWith(item)) await found.click();
      }
      count++;
      await s.until((n) => window.__velmoraProbe.soundCount() === n, count, `the sound of ${name}`);
      assertSameSound(await buffer(s, -1), rendered('--steps', '1', '--sum', name), name);
    }
    await s.openSecond();
    await s.until((n) => window.__velmoraProbe.soundCount() > n, count, 'the second window\'s sound');
    assertSameSound(await buffer(s, -1), rendered('--window', 'second', '--steps', '1'),
                    'the second window');
  }, { init: LISTEN });
});
