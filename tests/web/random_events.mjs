// The events of the page's randomized use: a seeded generator that picks each
// event from what the page shows now, and their one-line descriptions. An
// event names its target (window, control, part) and where on it, as
// fractions of its box; the pixels are found when it is played.

// mulberry32: small, fast, and the same sequence on every machine.
export function mulberry32(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// Keys as puppeteer names them; shift only where it means something else.
const KEYS = [
  ['Tab', 6], ['Tab+Shift', 4], ['F6', 2], ['F6+Shift', 2], ['F10+Shift', 2], ['ContextMenu', 2],
  ['ArrowLeft', 5], ['ArrowRight', 5], ['ArrowUp', 3], ['ArrowDown', 3], ['PageUp', 2], ['PageDown', 2],
  ['Home', 2], ['End', 2], ['Enter', 3], [' ', 3], ['Escape', 3],
];
// Pressed while the save dialog is open, besides the keys above: the
// function keys (but F5, the browser's reload) and the window's shortcuts,
// none of which may reach the page behind it.
const DIALOG_KEYS = [...KEYS, ...['F1', 'F2', 'F3', 'F4', 'F7', 'F8', 'F9', 'F11', 'F12'].map((k) => [k, 2]),
  ['s+Ctrl', 2], ['p+Ctrl', 2], ['c+Ctrl', 2]];
// Typed into the companion's fields: numbers it takes and ones it refuses.
const TEXTS = ['10', '2,5', '0.75', ' 3 ', '0', '-0', '-1', '−2', '1000000', '1000001', 'deset', '1e3',
  '1,2,3', '', '007', '.5', '5.', ',', '12', '0,001', '99999999999999999999'];

const COMPANION = 'CompanionForm';
const EDITS = ['TimeEdit', 'InitialVelocityEdit', 'FinalVelocityEdit'];
const BAR_PARTS = ['left', 'right', 'track', 'thumb'];

function weighted(random, table) {
  let total = 0;
  for (const [, w] of table) total += w;
  let r = random() * total;
  for (const [value, w] of table) {
    if ((r -= w) < 0) return value;
  }
  return table[table.length - 1][0];
}

const pick = (random, list) => list[Math.floor(random() * list.length)];
// Away from the very edge, where a neighbour's border may lie.
const fraction = (random) => 0.1 + 0.8 * random();

// What can be clicked or tapped in a window, other than what ends the program.
function targets(view, form) {
  if (form === COMPANION) {
    const edits = EDITS.filter((e) => view.forms[COMPANION].controls[e]);
    return [...edits, 'DistanceGraph', 'Line1', 'title', 'close'].map((name) => ({ name }));
  }
  return [
    { name: 'BitBtn2' }, { name: 'Button1' }, { name: 'Image1' }, { name: 'Label1' }, { name: 'title' },
    ...BAR_PARTS.map((part) => ({ name: 'ScrollBar1', part })),
    ...(form === 'Form3' ? [{ name: 'close' }] : []),
  ];
}

const shownForms = (view) => Object.keys(view.forms).filter((f) => view.forms[f].shown);

// One event, given the page as the last check saw it (see observe()).
export function nextEvent(random, view) {
  if (view.state === 'ended') {
    return { k: 'restart', via: weighted(random, [['click', 3], ['tap', 2], ['Enter', 1], [' ', 1]]) };
  }
  if (view.saveOpen) {
    if (random() < 0.5) return { k: 'save', choice: pick(random, ['png', 'svg', 'cancel', 'Escape']) };
    const [name, modifier] = weighted(random, DIALOG_KEYS).split('+');
    return { k: 'key', key: name, shift: modifier === 'Shift', ...(modifier === 'Ctrl' ? { ctrl: true } : {}) };
  }
  if (view.menu && random() < 0.6) {
    return { k: 'item', index: Math.floor(random() * view.menu.items.length),
             via: weighted(random, [['click', 3], ['tap', 1]]) };
  }
  const forms = shownForms(view);
  // The program's end comes now and then, not at every stray Enter on Konec.
  const kind = weighted(random, [
    ['click', 30], ['key', 34], ['drag', 8], ['wheel', 6], ['tap', 8], ['touchdrag', 4],
    ['menu', 8], ['longpress', 1], ['type', forms.includes(COMPANION) ? 10 : 0], ['end', 0.25],
  ]);
  const form = pick(random, forms);
  switch (kind) {
  case 'click':
  case 'tap': {
    const target = pick(random, targets(view, form));
    return { k: kind, form, ...target, fx: fraction(random), fy: fraction(random) };
  }
  case 'key': {
    let key = weighted(random, KEYS);
    const onKonec = view.focus && view.focus.name === 'BitBtn1';
    if (onKonec && (key === 'Enter' || key === ' ') && random() < 0.95) key = 'Tab';
    const [name, shift] = key.split('+');
    return { k: 'key', key: name, shift: shift === 'Shift' };
  }
  case 'drag':
  case 'touchdrag':
    if (form !== COMPANION && random() < 0.6) {
      return { k: kind, form, name: 'ScrollBar1', part: 'thumb', to: random() };
    }
    return { k: kind, form, name: 'title', dx: Math.round(400 * random() - 200),
             dy: Math.round(300 * random() - 150) };
  case 'wheel': {
    const f = pick(random, forms.filter((x) => x !== COMPANION));
    return { k: 'wheel', form: f, delta: pick(random, [100, -100, 300, -300, 50, 150]),
             sideways: random() < 0.2 };
  }
  case 'menu':
  case 'longpress': {
    const f = pick(random, forms.filter((x) => x !== COMPANION));
    return { k: kind, form: f, fx: fraction(random), fy: fraction(random) };
  }
  case 'type':
    return { k: 'type', field: pick(random, EDITS), text: pick(random, TEXTS), replace: random() < 0.8 };
  default: {
    const f = pick(random, forms.filter((x) => x !== COMPANION));
    return { k: 'end', form: f, via: weighted(random, [['click', 4], ['tap', 1], ['close', 1]]) };
  }
  }
}

export function describe(e) {
  const at = (x) => `${x.form}.${x.name}${x.part ? '/' + x.part : ''}`;
  switch (e.k) {
  case 'click': case 'tap': return `${e.k} ${at(e)} at (${e.fx.toFixed(2)}, ${e.fy.toFixed(2)})`;
  case 'key': return `key ${e.ctrl ? 'Ctrl+' : ''}${e.shift ? 'Shift+' : ''}${e.key === ' ' ? 'Space' : e.key}`;
  case 'drag': case 'touchdrag':
    return e.name === 'title' ? `${e.k} ${e.form} title by (${e.dx}, ${e.dy})`
      : `${e.k} ${e.form} thumb to ${e.to.toFixed(3)}`;
  case 'wheel': return `wheel ${e.sideways ? 'sideways ' : ''}${e.delta} over ${e.form}.ScrollBar1`;
  case 'menu': return `right click ${e.form}.Image1 at (${e.fx.toFixed(2)}, ${e.fy.toFixed(2)})`;
  case 'longpress': return `long press ${e.form}.Image1 at (${e.fx.toFixed(2)}, ${e.fy.toFixed(2)})`;
  case 'item': return `${e.via} menu item ${e.index}`;
  case 'type': return `type ${JSON.stringify(e.text)} into ${e.field}${e.replace ? ' (replacing)' : ''}`;
  case 'save': return `save dialog: ${e.choice}`;
  case 'end': return `Konec of ${e.form} by ${e.via}`;
  case 'restart': return `restart by ${e.via === ' ' ? 'Space' : e.via}`;
  default: return JSON.stringify(e);
  }
}
