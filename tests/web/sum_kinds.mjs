// The kinds of sum as written out by hand for the tests, in the menu's order
// (tests/shared/sum_kinds.tsv, which the C++ tests read too): each a word
// (--sum, sum=), its menu item, its printed caption's words and what the
// picture's description adds (undefined for the default).
import { readFileSync } from 'node:fs';

export const SUM_KINDS = readFileSync(new URL('../shared/sum_kinds.tsv', import.meta.url), 'utf8')
  .split('\n')
  .filter((line) => line && !line.startsWith('#'))
  .map((line) => {
    const [word, item, printed, described] = line.split('\t');
    return { word, item: item.replace('&', ''), printed, described: described === '-' ? undefined : described };
  });
