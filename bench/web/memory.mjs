#!/usr/bin/env node
// The page's memory over long use: the JavaScript heap and the WebAssembly
// memory once both windows have drawn (100 step changes and a first opening
// of the second window), and after 10,000 step changes and 200 openings.
// Usage: node bench/web/memory.mjs   (VELMORA_PAGE as for the tests)
import { Session, launchBrowser } from '../../tests/web/harness.mjs';

const { browser, close } = await launchBrowser(['--enable-precise-memory-info', '--js-flags=--expose-gc']);
try {
  const s = await Session.open(browser);
  const memory = () => s.page.evaluate(() => {
    window.gc?.();
    return { heap: performance.memory.usedJSHeapSize, wasm: Module.HEAPU8.length };
  });
  const steps = async (changes) => {
    await s.focusOn('Form2', 'ScrollBar1');
    for (let k = 0; k < changes; k++) await s.page.keyboard.press(k % 400 < 200 ? 'ArrowRight' : 'ArrowLeft');
  };
  await steps(100);
  await s.openSecond();
  await s.closeSecond();
  const first = await memory();
  for (let k = 1; k < 200; k++) {
    await s.openSecond();
    await s.closeSecond();
  }
  await steps(10000 - 100);
  const last = await memory();
  const total = (m) => m.heap + m.wasm;
  console.log(`page: JS heap ${first.heap} → ${last.heap} bytes, WebAssembly memory ${first.wasm} → ${last.wasm} bytes; ` +
    `together ${(total(last) / total(first)).toFixed(3)} of the first`);
  if (s.problems().length) console.log(s.problems().join('\n'));
  await s.close();
} finally {
  await close();
}
