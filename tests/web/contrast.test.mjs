// A contrast theme (forced colours, as Windows' contrast themes set them):
// the browser paints boxes in the theme's few colours, and what the page
// draws with backgrounds must keep its shape.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { screenImage, useChromium, withPage } from './harness.mjs';

const session = useChromium();

async function contrastTheme(s) {
  const cdp = await s.page.createCDPSession();
  await cdp.send('Emulation.setEmulatedMedia', {
    features: [{ name: 'forced-colors', value: 'active' }, { name: 'prefers-color-scheme', value: 'dark' }],
  });
}

// The colour at the middle of a box, and at a point a fraction of the way
// into it from its top left corner.
async function colourAt(s, box, fx = 0.5, fy = 0.5) {
  const image = await screenImage(s, box);
  return image.at(image.width * fx, image.height * fy).join(',');
}

test('in a contrast theme the scroll bar shows its thumb and its arrows', { timeout: 30_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await contrastTheme(s);
    const track = await s.rect('Form2', 'ScrollBar1', 'track');
    const thumb = await s.rect('Form2', 'ScrollBar1', 'thumb');
    assert.notEqual(await colourAt(s, thumb), await colourAt(s, track, 0.75),
      'the thumb cannot be told from the track');
    for (const arrow of ['left', 'right']) {
      const box = await s.rect('Form2', 'ScrollBar1', arrow);
      assert.notEqual(await colourAt(s, box), await colourAt(s, box, 0.2, 0.2),
        `the ${arrow} arrow shows no triangle`);
    }
  });
});

test("in a contrast theme the picture's menu shows which item has the keyboard", { timeout: 30_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await contrastTheme(s);
    const picture = await s.rect('Form2', 'Image1');
    await s.page.mouse.click(picture.left + picture.width / 2, picture.top + picture.height / 2, { button: 'right' });
    await s.page.waitForSelector('.menu:not([hidden]) [role^=menuitem]:focus');
    await s.page.keyboard.press('ArrowDown');
    const boxes = await s.page.$$eval('.menu:not([hidden]) [role^=menuitem]', (items) => items.map((item) => {
      const r = item.getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height, focused: item === document.activeElement };
    }));
    const focused = boxes.findIndex((b) => b.focused);
    assert.equal(focused, 1, 'ArrowDown moves to the second item');
    // Left of the text, where nothing but the item's own background is.
    const colours = [];
    for (const box of boxes.slice(0, 3)) colours.push(await colourAt(s, box, 0.02, 0.5));
    assert.notEqual(colours[1], colours[0], 'the focused item looks like the one above it');
    assert.notEqual(colours[1], colours[2], 'the focused item looks like the one below it');
  });
});
