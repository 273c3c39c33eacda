// The page on a phone and a tablet: the picture's menu under a finger, the
// long press that opens it, and the presentation view held upright. The
// devices are emulated as the browser's device mode does (a mobile view with
// touch), which makes the primary pointer coarse with no hover, as on a
// phone.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useChromium, withPage } from './harness.mjs';

const session = useChromium();
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const TABLET = { width: 768, height: 1024, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const PHONE_ON_ITS_SIDE = { ...PHONE, width: 844, height: 390 };
const DESKTOP = { width: 1280, height: 800 };

const centre = (r) => ({ x: r.left + r.width / 2, y: r.top + r.height / 2 });
const menuOpen = (s) => s.page.evaluate(() => !!document.querySelector('.menu:not([hidden])'));

// One finger through the DevTools protocol, on one session, as the browser
// sees one finger.
async function finger(s) {
  const cdp = await s.page.createCDPSession();
  return {
    cdp,
    down: (at) => cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at] }),
    up: () => cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] }),
  };
}

async function longPressMenu(s) {
  const at = centre(await s.rect('Form2', 'Image1'));
  const touch = await finger(s);
  await touch.down(at);
  await s.until(() => !!document.querySelector('.menu:not([hidden])'), null, 'the menu after a long press');
  await touch.up();
  await touch.cdp.detach();
}

// The open menu as it is seen: its box, and its items' boxes, text sizes
// and the text shown (innerText leaves out what is not rendered).
const seenMenu = (s) => s.page.$eval('.menu:not([hidden])', (menu) => {
  const box = (r) => ({ left: r.left, top: r.top, right: r.right, bottom: r.bottom, height: r.height });
  return {
    box: box(menu.getBoundingClientRect()),
    view: { width: innerWidth, height: innerHeight },
    scrolls: menu.scrollHeight > menu.clientHeight,
    overflow: getComputedStyle(menu).overflowY,
    items: [...menu.querySelectorAll('[role^=menuitem]')].map((item) => ({
      ...box(item.getBoundingClientRect()),
      font: parseFloat(getComputedStyle(item).fontSize),
      text: item.innerText,
    })),
  };
});

// What a screen reader is told of the open menu's items.
async function spokenMenu(s) {
  const menu = await s.page.$('.menu:not([hidden])');
  const tree = await s.page.accessibility.snapshot({ root: menu, interestingOnly: false });
  const items = [];
  const walk = (node) => {
    if (/^menuitem/.test(node.role)) {
      items.push({ role: node.role, name: node.name, keys: node.keyshortcuts, checked: node.checked,
                   disabled: node.disabled });
    }
    for (const child of node.children || []) walk(child);
  };
  walk(tree);
  return { role: tree.role, name: tree.name, items };
}

const SHORTCUT = /\b(F11|Ctrl\+[A-Z])\b/;

function assertFitsTheView(menu, where) {
  const { box, view } = menu;
  assert.ok(box.left >= 0 && box.top >= 0 && box.right <= view.width && box.bottom <= view.height,
    `${where}: the menu lies at ${JSON.stringify(box)} in a view of ${JSON.stringify(view)}`);
  if (menu.scrolls) assert.equal(menu.overflow, 'auto', `${where}: a menu taller than the view does not scroll`);
}

for (const [name, viewport] of [['a phone', PHONE], ['a tablet', TABLET], ['a phone on its side', PHONE_ON_ITS_SIDE]]) {
  test(`on ${name} the picture's menu has items for a finger and no shortcut keys`, { timeout: 60_000 }, async (t) => {
    await withPage(session.browser, t, async (s) => {
      await longPressMenu(s);
      const menu = await seenMenu(s);
      assert.ok(menu.items.length >= 4, `only ${menu.items.length} items`);
      for (const item of menu.items) {
        assert.ok(item.height >= 44, `"${item.text}" is ${item.height} pixels tall`);
        assert.ok(item.font >= 14, `"${item.text}" has ${item.font} pixel text`);
        assert.doesNotMatch(item.text, SHORTCUT, 'a shortcut key is shown');
      }
      assertFitsTheView(menu, name);
    }, { viewport });
  });
}

test('on a phone on its side a finger scrolls the menu to its last item, choosing none', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await longPressMenu(s);
    const menu = await seenMenu(s);
    assert.ok(menu.scrolls, `the menu does not scroll: ${menu.box.height} pixels tall in a view of ${menu.view.height}`);
    const last = menu.items[menu.items.length - 1];
    assert.ok(last.bottom > menu.box.bottom, 'the last item is in view before the swipe');
    const x = (menu.box.left + menu.box.right) / 2;
    const from = menu.box.bottom - 20;
    // Two swipes up, as a finger goes down a long menu.
    for (let swipe = 0; swipe < 2; swipe++) {
      await s.page.touchscreen.touchStart(x, from);
      for (let k = 1; k <= 10; k++) await s.page.touchscreen.touchMove(x, from - 20 * k);
      await s.page.touchscreen.touchEnd();
    }
    await s.until(() => {
      const menu = document.querySelector('.menu:not([hidden])');
      const items = menu.querySelectorAll('[role^=menuitem]');
      return items[items.length - 1].getBoundingClientRect().bottom <= menu.getBoundingClientRect().bottom;
    }, null, 'the last item to scroll into the menu');
    assert.equal(await menuOpen(s), true, 'the swipe closed the menu');
    const snapshot = await s.snapshot();
    assert.equal(snapshot.forms.Form2.label, '1');
    assert.equal(await s.page.$('#velmora-presentation'), null, 'the swipe chose an item');
  }, { viewport: PHONE_ON_ITS_SIDE });
});

test('with a mouse the menu keeps its compact items and shows its shortcut keys', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    const at = centre(await s.rect('Form2', 'Image1'));
    await s.page.mouse.click(at.x, at.y, { button: 'right' });
    await s.until(() => !!document.querySelector('.menu:not([hidden])'), null, 'the menu after a right click');
    const menu = await seenMenu(s);
    assert.ok(menu.items.some((item) => SHORTCUT.test(item.text)), 'no shortcut key is shown');
    for (const item of menu.items) {
      assert.ok(item.height < 30, `"${item.text}" is ${item.height} pixels tall`);
      assert.equal(item.font, 13, `"${item.text}"`);
    }
    assertFitsTheView(menu, 'the desktop');
  }, { viewport: DESKTOP });
});

test('a screen reader hears the same menu under a finger as with a mouse', { timeout: 60_000 }, async (t) => {
  let withMouse;
  await withPage(session.browser, t, async (s) => {
    const at = centre(await s.rect('Form2', 'Image1'));
    await s.page.mouse.click(at.x, at.y, { button: 'right' });
    await s.until(() => !!document.querySelector('.menu:not([hidden])'), null, 'the menu after a right click');
    withMouse = await spokenMenu(s);
  }, { viewport: DESKTOP });
  assert.ok(withMouse.items.some((item) => item.keys === 'F11'), 'no item tells its keys');
  assert.ok(withMouse.items.every((item) => !SHORTCUT.test(item.name)), 'the seen keys are in a name');
  await withPage(session.browser, t, async (s) => {
    await longPressMenu(s);
    assert.deepEqual(await spokenMenu(s), withMouse);
  }, { viewport: PHONE });
});

// The page's clock is the browser's virtual time here, paused between the
// steps and advanced by set amounts, so that a press lasts what it should
// however busy the machine is.
test('a finger held briefly opens no menu; held past half a second it does', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    const at = centre(await s.rect('Form2', 'Image1'));
    const touch = await finger(s);
    const pass = (budget) => new Promise((resolve, reject) => {
      touch.cdp.once('Emulation.virtualTimeBudgetExpired', resolve);
      touch.cdp.send('Emulation.setVirtualTimePolicy', { policy: 'advance', budget }).catch(reject);
    });
    const clock = () => s.page.evaluate(() => performance.now());
    await touch.cdp.send('Emulation.setVirtualTimePolicy', { policy: 'pause' });

    await touch.down(at);
    const pressed = await clock();
    await pass(300);
    assert.equal(Math.round((await clock()) - pressed), 300, 'the page\'s clock did not follow');
    await touch.up();
    await pass(1000);
    assert.equal(await menuOpen(s), false, 'a press of 300 ms opened the menu');

    await touch.down(at);
    await pass(300);
    assert.equal(await menuOpen(s), false, 'the menu opened within 300 ms of a press');
    await pass(500);
    assert.equal(await menuOpen(s), true, 'a press of 800 ms opened no menu');
    await touch.up();
    await touch.cdp.send('Emulation.setVirtualTimePolicy', { policy: 'advance' });
    await touch.cdp.detach();
  }, { viewport: PHONE });
});

// The caption's band and the picture as the screen shows them.
const presentedBoxes = (s) => s.page.evaluate(() => {
  const view = document.getElementById('velmora-presentation');
  const box = (el) => { const r = el.getBoundingClientRect(); return { top: r.top, bottom: r.bottom }; };
  return { picture: box(view.querySelector('canvas')), caption: box(view.querySelector('.caption')),
           text: view.querySelector('.caption').textContent, height: innerHeight };
});

const postures = [
  ['a phone held upright', PHONE, 'under the picture'],
  ['a tablet held upright', TABLET, 'under the picture'],
  ['a phone on its side', PHONE_ON_ITS_SIDE, 'at the foot'],
];

for (const [name, viewport, where] of postures) {
  test(`on ${name} the presentation's caption lies ${where}`, { timeout: 60_000 }, async (t) => {
    await withPage(session.browser, t, async (s) => {
      const right = centre(await s.rect('Form2', 'ScrollBar1', 'right'));
      for (const n of [2, 3]) {
        await s.page.touchscreen.tap(right.x, right.y);
        await s.until((w) => window.__velmoraProbe.snapshot().forms.Form2.label === String(w), n, `${n} steps`);
      }
      await longPressMenu(s);
      const item = await s.page.waitForSelector('.menu:not([hidden]) [role^=menuitem]::-p-text(Prezentace)');
      const box = await item.boundingBox();
      await s.page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
      await s.until(() => !!document.getElementById('velmora-presentation'), null, 'the presentation view');
      await s.frames(2);
      const shown = await presentedBoxes(s);
      assert.equal(shown.text, 'n = 3');
      if (where === 'at the foot') {
        assert.ok(Math.abs(shown.caption.bottom - shown.height) <= 1, `the caption lies at ${JSON.stringify(shown)}`);
      } else {
        assert.ok(Math.abs(shown.caption.top - shown.picture.bottom) <= 2,
          `the caption lies at ${JSON.stringify(shown.caption)}, the picture at ${JSON.stringify(shown.picture)}`);
        // The two are centred together, not pushed to the foot.
        const above = shown.picture.top, below = shown.height - shown.caption.bottom;
        assert.ok(Math.abs(above - below) <= 2, `${above} pixels above the picture, ${below} below the caption`);
      }
    }, { viewport });
  });
}
