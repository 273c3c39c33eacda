// What must hold after every event of the page's randomized use, judged from
// what the page shows (random_view.mjs) and from what the user did: the
// picture of each window against velmora-render for the state the page
// reports, the second window's modality, where the focus is, the companion's
// fields, and the kinds of sum chosen in the menus.

import { SUM_KINDS } from './sum_kinds.mjs';

export const SUMS = SUM_KINDS.map((kind) => kind.word);
// A description without a kind of sum is the default's; its key is undefined.
const DESCRIBED = Object.fromEntries(SUM_KINDS.map((kind) => [kind.described, kind.word]));
const PRINTED = Object.fromEntries(SUM_KINDS.map((kind) => [kind.printed, kind.word]));
const MAX_STEPS = 200;
const COMPANION = 'CompanionForm';
const WINDOW_OF = { Form2: 'main', Form3: 'second' };

// The picture's description: "Graf rychlosti: 5 schodů, dolní součet; vzorec …".
function readPicture(description) {
  const m = /: (\d+) schod[^,;]*(?:, ([^;]+))?(?:; vzorec (.*))?$/.exec(description || '');
  if (!m) return null;
  const sum = DESCRIBED[m[2]];
  return { n: Number(m[1]), sum, formula: m[3] ?? null };
}

// The distance graph's: "Graf dráhy: …, n = 12, horní součet".
function readDistance(description) {
  const m = /, n = (\d+), (.+)$/.exec(description || '');
  if (!m) return null;
  const sum = PRINTED[m[2]];
  return { n: Number(m[1]), sum };
}

// A field's problem, or its value: a decimal with a comma or a point,
// spaces and tabs around it, at most a million; zero only where allowed.
function fieldProblem(text, positive) {
  const trimmed = text.replace(/^[ \t]+|[ \t]+$/g, '');
  if (trimmed === '') return { problem: 'empty' };
  const decimal = (s) => (/^[0-9]*[.,]?[0-9]*$/.test(s) && /[0-9]/.test(s) ? Number(s.replace(',', '.')) : null);
  const minus = /^[-\u2212]/.exec(trimmed);
  if (minus) {
    const magnitude = decimal(trimmed.slice(minus[0].length).replace(/^[ \t]+/, ''));
    if (magnitude === null) return { problem: 'not a number' };
    if (magnitude > 0) return { problem: 'negative' };
    return positive ? { problem: 'zero' } : { value: 0 };
  }
  const value = decimal(trimmed);
  if (value === null) return { problem: 'not a number' };
  if (value > 1e6) return { problem: 'too large' };
  if (positive && value === 0) return { problem: 'zero' };
  return { value };
}

// Which fields the companion must mark: a field is judged once the user has
// typed in it. A field that holds text was typed in, so it is marked exactly
// when it is wrong; a blank one, wrong only where another holds text, may
// have been typed in and emptied or never reached, so either is right
// (null). With every field blank none is marked. The numbers always show: a
// bad field darkens only the numbers that need it.
function expectedFields(second, t, v1, v2) {
  const values = { TimeEdit: t, FinalVelocityEdit: v2 };
  const check = { TimeEdit: fieldProblem(t, true), FinalVelocityEdit: fieldProblem(v2, true) };
  if (second) {
    values.InitialVelocityEdit = v1;
    check.InitialVelocityEdit = fieldProblem(v1, false);
    const [a, b] = [check.InitialVelocityEdit, check.FinalVelocityEdit];
    if (!a.problem && !b.problem && a.value >= b.value) check.InitialVelocityEdit = { problem: 'not below v2' };
  }
  const blank = (s) => /^[ \t]*$/.test(s);
  const asked = Object.values(values).some((value) => !blank(value));
  const invalid = {};
  for (const [field, c] of Object.entries(check)) {
    invalid[field] = !asked || !c.problem ? false : blank(values[field]) ? null : true;
  }
  return { invalid, numbers: true };
}

// The user's side: what each window's sum is and whether the companion is
// open, from the menu items chosen; the main window as it was when the
// second opened.
export function newModel() {
  return { sum: { Form2: 'right', Form3: 'right' }, companion: false, frozen: null };
}

// Checks a view; returns the problems and the pictures to compare with
// velmora-render ({key, args, digest, where}).
export function check(view, model, effects) {
  const problems = [];
  const pictures = [];
  const fail = (m) => problems.push(m);
  if (view.errorOpen) fail('the error box is open');
  // The run never asks for the presentation view, and a dialog takes the
  // keyboard alone: a view or a second dialog came from a key behind one.
  if (view.presentation) fail('the presentation view is open');
  if (view.dialogsOpen > 1) fail(`${view.dialogsOpen} dialogs are open`);
  // Windows stay where they were put: the page itself never scrolls.
  if (view.scrolled[0] || view.scrolled[1]) fail(`the page is scrolled to ${view.scrolled.join(', ')}`);
  if (view.state === 'ended') {
    if (!view.ended) fail('data-state is "ended" but the end is not shown');
    for (const [f, form] of Object.entries(view.forms)) if (form.shown) fail(`${f} shows after the end`);
    if (!view.restartFocused) fail(`after the end the focus is on ${JSON.stringify(view.focus)}, not the restart button`);
    return { problems, pictures };
  }
  if (view.state !== 'running') fail(`data-state is "${view.state}"`);
  if (view.ended) fail('the end shows while running');
  const { Form2, Form3 } = view.forms;
  const companion = view.forms[COMPANION];
  if (!Form2 || !Form2.shown) fail('the main window is not shown');

  // The second window is modal while it shows, and only then: the main
  // window takes no input meanwhile. (A companion opened from the second
  // window meanwhile may take it.)
  const modal = !!(Form3 && Form3.shown);
  for (const [f, form] of Object.entries(view.forms)) {
    if (!form.shown || (modal && f === COMPANION)) continue;
    const blocked = modal && f === 'Form2';
    if (form.inert !== blocked) fail(`${f} is ${form.inert ? '' : 'not '}inert${modal ? ' while Form3 is open' : ''}`);
  }
  if (modal && !Form3.modal) fail('Form3 shows without aria-modal');
  if (modal && model.frozen && Form2) {
    const now = { picture: Form2.controls.Image1?.digest, description: Form2.controls.Image1?.description,
                  now: Form2.controls.ScrollBar1?.now, label: Form2.controls.Label1?.text };
    for (const [what, was] of Object.entries(model.frozen)) {
      if (now[what] !== was) fail(`the main window's ${what} changed while Form3 was open: ${was} -> ${now[what]}`);
    }
  }

  // The focus: in a window that takes input, its open menu or the save dialog.
  const f = view.focus;
  const focusForm = f.form && view.forms[f.form];
  if (!(f.inMenu || f.inSave || (focusForm && focusForm.shown && !focusForm.inert)))
    fail(`the focus is on ${JSON.stringify(f)}, outside every window that takes input`);
  if (view.menusOpen > 1) fail(`${view.menusOpen} menus are open`);

  // Each velocity picture, its counter and its scroll bar tell one state.
  const sums = {};
  for (const name of ['Form2', 'Form3']) {
    const form = view.forms[name];
    if (!form || !form.shown) continue;
    const image = form.controls.Image1;
    const picture = image && readPicture(image.description);
    if (!picture) { fail(`${name}: the picture says "${image && image.description}"`); continue; }
    sums[name] = picture.sum;
    const { n, sum, formula } = picture;
    if (!(n >= 1 && n <= MAX_STEPS)) fail(`${name}: the picture has ${n} steps`);
    if (form.controls.Label1?.text !== String(n)) fail(`${name}: Label1 reads ${form.controls.Label1?.text}, the picture ${n}`);
    if (form.controls.ScrollBar1?.now !== String(n)) fail(`${name}: aria-valuenow is ${form.controls.ScrollBar1?.now}, the picture ${n}`);
    if (sum !== model.sum[name]) fail(`${name}: the picture shows the ${sum} sum, ${model.sum[name]} was chosen`);
    if (formula !== null && (formula === 's = v t') !== (n === 1)) fail(`${name}: the formula ${formula} at ${n} steps`);
    if (effects.expectN && effects.expectN.form === name && effects.expectN.n !== n)
      fail(`${name}: ${effects.expectN.key} should leave ${effects.expectN.n} steps, not ${n}`);
    if (effects.formula === name && formula === null) fail(`${name}: Button1 showed no formula`);
    const args = ['--window', WINDOW_OF[name], '--steps', String(n), '--sum', sum, ...(formula ? ['--formula'] : [])];
    pictures.push({ args, digest: image.digest, where: `${name}.Image1 (${image.description})` });
  }

  // The menu's checked items say the same.
  if (view.menu) {
    const owner = ['Form2', 'Form3'].find((name) => view.forms[name]?.controls.Image1?.label === view.menu.label);
    if (!owner) fail(`an open menu named "${view.menu.label}" belongs to no shown picture`);
    else {
      const checked = view.menu.items.slice(0, SUMS.length).map((i) => i.checked === 'true');
      const want = SUMS.map((s) => s === sums[owner]);
      if (checked.join() !== want.join()) fail(`${owner}'s menu checks ${checked} for the ${sums[owner]} sum`);
      if ((view.menu.items[SUMS.length].checked === 'true') !== !!(companion && companion.shown))
        fail(`${owner}'s menu says the companion is ${view.menu.items[SUMS.length].checked === 'true' ? '' : 'not '}shown`);
    }
  }

  // The companion follows the window in use, and checks its fields.
  if (!!(companion && companion.shown) !== model.companion)
    fail(`the companion is ${model.companion ? 'not ' : ''}shown`);
  if (companion && companion.shown) {
    const c = companion.controls;
    const second = !!c.InitialVelocityEdit;
    const follows = modal ? 'Form3' : 'Form2';
    const graph = readDistance(c.DistanceGraph?.description);
    const followed = view.forms[follows]?.controls.Image1 && readPicture(view.forms[follows].controls.Image1.description);
    if (!graph) fail(`the distance graph says "${c.DistanceGraph?.description}"`);
    else {
      if (second !== modal) fail(`the companion shows the fields of the ${second ? 'second' : 'main'} window`);
      if (followed && (graph.n !== followed.n || graph.sum !== followed.sum))
        fail(`the distance graph shows n=${graph.n} ${graph.sum}, ${follows} n=${followed.n} ${followed.sum}`);
      pictures.push({ args: ['--graph', 'distance', '--window', second ? 'second' : 'main', '--steps', String(graph.n),
                             '--sum', graph.sum], digest: c.DistanceGraph.digest,
                      where: `CompanionForm.DistanceGraph (${c.DistanceGraph.description})` });
    }
    const want = expectedFields(second, c.TimeEdit?.value ?? '', c.InitialVelocityEdit?.value ?? '',
      c.FinalVelocityEdit?.value ?? '');
    for (const [field, invalid] of Object.entries(want.invalid)) {
      if (c[field] && (c[field].invalid !== c[field].marked ||
                       (invalid !== null && c[field].invalid !== invalid)))
        fail(`${field} "${c[field].value}" is ${c[field].invalid ? '' : 'not '}invalid`);
    }
    const lines = ['Line1', 'Line2', 'Line3'].some((l) => c[l]?.text);
    if (lines !== want.numbers) fail(`the companion ${lines ? 'shows' : 'hides'} its numbers for ` +
      `t="${c.TimeEdit?.value}" v1="${c.InitialVelocityEdit?.value ?? ''}" v2="${c.FinalVelocityEdit?.value}"`);
  }
  return { problems, pictures };
}

// After a check: the main window as the second one found it.
export function remember(view, model) {
  const { Form2, Form3 } = view.forms;
  if (!(Form3 && Form3.shown)) { model.frozen = null; return; }
  if (!model.frozen && Form2) {
    model.frozen = { picture: Form2.controls.Image1?.digest, description: Form2.controls.Image1?.description,
                     now: Form2.controls.ScrollBar1?.now, label: Form2.controls.Label1?.text };
  }
}
