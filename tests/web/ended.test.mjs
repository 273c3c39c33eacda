// "Konec" ends the program from either window; restart begins afresh.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { assertPicture, useChromium, withPage } from './harness.mjs';

const session = useChromium();

for (const form of ['Form2', 'Form3']) {
  test(`Konec in ${form} ends, and restart starts again from one step`, { timeout: 60_000 }, async (t) => {
    await withPage(session.browser, t, async (s) => {
      assert.equal((await s.snapshot()).endedShown, false, 'the ended element shows while running');
      if (form === 'Form3') await s.openSecond();
      await s.focusOn(form, 'ScrollBar1');
      await s.keysTo(form, 7);
      await s.click(form, 'BitBtn1');
      await s.until(() => window.__velmoraProbe.snapshot().state === 'ended', null, 'data-state "ended"');
      const end = await s.snapshot();
      assert.deepEqual(
        { Form2: end.forms.Form2.displayNone, Form3: end.forms.Form3.displayNone, ended: end.endedShown, restart: end.restartShown },
        { Form2: true, Form3: true, ended: true, restart: true });

      const restart = await s.page.evaluate(() => {
        const r = document.querySelector('[data-velmora="restart"]').getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
      });
      await s.clickAt(restart.x, restart.y);
      await s.waitRunning();
      await assertPicture(s, session.refs, 'Form2', 1);
      const again = await s.snapshot();
      assert.deepEqual(
        { Form2: again.forms.Form2.shown, Form3: again.forms.Form3.displayNone, ended: again.endedShown, focus: again.focus },
        { Form2: true, Form3: true, ended: false, focus: { form: 'Form2', name: 'BitBtn1' } });
      // The restarted program works: the second window opens at one step.
      await s.openSecond();
      await assertPicture(s, session.refs, 'Form3', 1);
    });
  });
}
