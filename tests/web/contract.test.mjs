// The form framework's contract (tests/platform/contract_cases.h) on the web
// backend: a program of the table's cases built into a page of its own
// (make web-tests), whose verdicts, one console line a row, are read here.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { launchBrowser, pagePath } from './harness.mjs';

const contractPath = path.resolve(
  process.env.VELMORA_CONTRACT_PAGE || path.join(path.dirname(pagePath), 'velmora-contract.html'));
const contractUrl = pathToFileURL(contractPath).href;
// As the program's page: data: and blob: stay in the page, which fetches
// nothing but itself.
const allowed = (url) => url.startsWith('data:') || url.startsWith('blob:') || url.split(/[?#]/)[0] === contractUrl;

let chromium;
before(async () => {
  if (!fs.existsSync(contractPath)) {
    throw new Error(`no contract page at ${contractPath} (make web-tests, or set VELMORA_CONTRACT_PAGE)`);
  }
  chromium = await launchBrowser();
});
after(async () => { await chromium?.close(); });

// The program's lines until its last; a page error or a console error ends
// the run at once.
async function verdicts() {
  const context = await chromium.browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setRequestInterception(true);
    const problems = [];
    page.on('request', (r) => {
      if (allowed(r.url())) { r.continue(); return; }
      problems.push(`request other than the page itself: ${r.url()}`);
      r.abort('blockedbyclient');
    });
    const lines = [];
    const done = new Promise((resolve, reject) => {
      page.on('pageerror', (e) => reject(new Error(`page error: ${e}`)));
      page.on('console', (m) => {
        if (m.type() === 'error') reject(new Error(`console error: ${m.text()}`));
        const text = m.text();
        if (!text.startsWith('contract: ')) return;
        lines.push(text.slice('contract: '.length));
        if (text.startsWith('contract: done')) resolve();
      });
    });
    await page.goto(contractUrl, { waitUntil: 'load' });
    await done;
    assert.deepEqual(problems, []);
    return lines;
  } finally {
    await context.close();
  }
}

test('the framework keeps its contract in a browser, row by row', { timeout: 60_000 }, async (t) => {
  const lines = await verdicts();
  const ran = Number(/^done, (\d+) ran$/.exec(lines.at(-1))?.[1]);
  const rows = lines.slice(0, -1);
  for (const line of rows) {
    const [, verdict, name, why] = /^(ok|not ok|skip) ([^\t]*)\t?(.*)$/.exec(line) ?? [null, 'unreadable', line, ''];
    if (verdict === 'skip') {
      t.diagnostic(`not for a browser: ${name}: ${why}`);
      continue;
    }
    await t.test(name, () => assert.equal(verdict, 'ok', why || line));
  }
  assert.ok(ran > 0, 'no row ran');
  assert.equal(rows.filter((l) => !l.startsWith('skip ')).length, ran, 'a row was reported twice or not at all');
});
