// The front of the game as a player meets it, typed and clicked into its own
// window by xdotool, the developer server only reading back: the title's
// controls and its one start for a click and Enter together, the profile
// cards with a damaged second save left as it was, a new profile through the
// tutorial's skip to the hub's landing grid, the campaign page with its
// pulsing START, scrolled by the wheel and by drags, its tiers clicked and
// stage 1 started on EASY, then, back from the stage, on NORMAL by a click on
// START. A second run deletes a saved profile from its card and leaves the
// title by Escape. Each screen is kept as a picture.
//   node front_walk.mjs <game executable> <folder holding node_modules>
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { check, finish, read, readers, sleep, startGame } from './game_session.mjs';
import { decodePNG, savePicture } from './png.mjs';

const [game, sdkHome] = process.argv.slice(2);
const here = dirname(fileURLToPath(import.meta.url));
const xdotool = (...args) => execFileSync('xdotool', args, { encoding: 'utf8' }).trim();

// One run of the game on a data folder prepared beforehand.
async function withGame(name, prepare, walk) {
  const data = mkdtempSync(join(tmpdir(), 'lq-front-'));
  const saves = join(data, 'Lanternquill');
  mkdirSync(saves);
  prepare(saves);
  let session;
  let error;
  try {
    session = await startGame(game, sdkHome, { XDG_DATA_HOME: data });
    await walk(session, saves);
  } catch (e) {
    error = e;
  }
  await finish(session, name, error);
  rmSync(data, { recursive: true, force: true });
}

// Reads, waits, keys and pictures of one session.
function controls(session) {
  const { client } = session;
  const { state, ui, waitFor, ticks } = readers(client);
  // A new scene is in place once the switch is done, and fully seen once its
  // fade back in (15 ticks) is over.
  const waitForScreen = async (scene) => {
    await waitFor(scene, async () => {
      const u = await ui();
      return u.scene === scene && !u.transitioning;
    });
    await ticks(16);
  };
  let win;
  const focusWindow = () => {
    win = xdotool('search', '--sync', '--onlyvisible', '--name', 'Lantern Quill').split('\n')[0];
    xdotool('windowfocus', '--sync', win);
  };
  // Held over two ticks and let go before the next, so that the game sees
  // the press however slowly its frames come.
  const press = async (key) => {
    xdotool('keydown', key);
    await ticks(2);
    xdotool('keyup', key);
    await ticks(1);
  };
  // Layout units (1920 x 1080) to the window's pixels.
  const windowPoint = (x, y) => {
    const g = xdotool('getwindowgeometry', win).match(/Geometry: (\d+)x(\d+)/);
    return [Math.round((x * Number(g[1])) / 1920), Math.round((y * Number(g[2])) / 1080)];
  };
  // The frame on screen; with a name it is also kept as a picture.
  const picture = async (name = '') => {
    const r = await read(client, 'screenshot', { max_dim: 1920 });
    const image = r.content.find((c) => c.type === 'image');
    if (r.isError || !image) throw new Error(`screenshot ${name}: ${r.content[0]?.text}`);
    const png = Buffer.from(image.data, 'base64');
    if (name) console.log(`picture: ${savePicture(`front_walk_${name}.png`, png)}`);
    const img = decodePNG(png);
    const k = img.width / 1920;
    // The colour at (x, y) in layout units.
    const at = (x, y) => img.at(Math.round(x * k), Math.round(y * k)).slice(0, 3);
    // Whether a point of the box around (x, y), in layout units, is brighter
    // than the threshold.
    const litNear = (x, y, r, threshold) => {
      for (let py = Math.round((y - r) * k); py <= Math.round((y + r) * k); py++) {
        for (let qx = Math.round((x - r) * k); qx <= Math.round((x + r) * k); qx++) {
          if (img.at(qx, py).reduce((a, b) => a + b, 0) > threshold) return true;
        }
      }
      return false;
    };
    return { litNear, at };
  };
  return { state, ui, ticks, waitFor, waitForScreen, focusWindow, press, windowPoint, picture, window: () => win };
}

// An item's rectangle in layout units, to two decimals.
const px = (i) => [i.x * 1920, i.y * 1080, i.w * 1920, i.h * 1080].map((v) => Math.round(v * 100) / 100);
const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);

const damaged = '{ "version": 2, "crystals": ';

const writeDamaged = (saves) => writeFileSync(join(saves, 'profile_2.json'), damaged);
await withGame('front walk', writeDamaged, async (session, saves) => {
  const c = controls(session);

  // The title: START in focus, QUIT below it.
  await c.waitForScreen('main_menu');
  let u = await c.ui();
  check(u.focus === 'START' && u.hint === 'enter or click anywhere = START; escape = QUIT',
        'the title\'s focus and hint', JSON.stringify(u));
  const start = u.items.find((i) => i.label === 'START'), quit = u.items.find((i) => i.label === 'QUIT');
  check(start && px(start)[1] === 668 && px(start)[3] === 48, 'START at y 668, 48 high',
        JSON.stringify(start && px(start)));
  check(quit && px(quit)[1] === 740, 'QUIT at y 740', JSON.stringify(quit && px(quit)));
  // Sixteen shapes in a row along y 918, 110 apart from x 135 to 1785.
  const title = await c.picture('title');
  const bare = Array.from({ length: 16 }, (_, i) => 135 + 110 * i).filter((x) => !title.litNear(x, 918, 45, 200));
  check(bare.length === 0, 'a shape at every place of the row', `none at x ${bare.join(', ')}`);

  // A click and Enter together start once, in the click's name.
  c.focusWindow();
  const [cx, cy] = c.windowPoint(960, 400);
  xdotool('mousemove', '--window', c.window(), String(cx), String(cy), 'click', '1', 'key', 'Return');
  await c.waitForScreen('profile_select');
  const starts = session.log().split('\n').filter((l) => l.includes('[MENU INPUT] START'));
  check(starts.length === 1 && starts[0].includes('[MENU INPUT] START source=mouse_edge '),
        'one start, from the mouse\'s press', starts.join(' | '));

  // Three cards in a row; the damaged save is not offered as a profile.
  u = await c.ui();
  const cards = u.items.filter((i) => i.kind === 'card');
  check(same(cards.map((i) => i.label), ['profile_1 (empty)', 'profile_2 (empty)', 'profile_3 (empty)']),
        'three slots, none readable', JSON.stringify(cards.map((i) => i.label)));
  check(same(cards.map(px), [[420, 330, 340, 380], [790, 330, 340, 380], [1160, 330, 340, 380]]),
        'cards 340 x 380 at x 420, 790, 1160, y 330', JSON.stringify(cards.map(px)));
  check(u.focus === 'profile_1 (empty)', 'the first slot is chosen', u.focus);
  await c.press('Left');
  await c.waitFor('Left to the third slot', async () => (await c.ui()).focus === 'profile_3 (empty)');

  // The damaged slot, chosen: logged, marked, its file untouched.
  await c.press('2');
  await c.press('Return');
  await c.waitFor('the failure logged', async () => session.log().includes('[PROFILE] Failed to load slot 1: '));
  await c.ticks(20);
  u = await c.ui();
  check(u.scene === 'profile_select' && !u.transitioning, 'a damaged save opens nothing', JSON.stringify(u));
  check(readFileSync(join(saves, 'profile_2.json'), 'utf8') === damaged, 'profile_2.json byte-identical');
  await c.picture('profile_damaged');

  // The first slot: a new profile with the first hero, into the tutorial.
  await c.press('1');
  await c.press('Return');
  await c.waitFor('the tutorial', async () => (await c.state()).scene === 'gameplay');
  const s = await c.state();
  check(s.mode === 'tutorial' && s.level === 1, 'a new profile starts the tutorial', JSON.stringify(s));
  const profile = JSON.parse(readFileSync(join(saves, 'profile_1.json'), 'utf8'));
  check(profile.selected_hero === 'hero_overture', 'profile_1.json holds the first hero', profile.selected_hero);

  // Skipped from its menu: the hub's landing grid.
  await c.waitFor('play', async () => (await c.state()).state === 'playing');
  xdotool('mousemove', '--window', c.window(), ...c.windowPoint(1880, 1000).map(String));
  await c.press('Escape');
  await c.waitFor('the pause menu', async () => (await c.state()).state === 'paused');
  await c.press('Up');
  await c.press('Return');
  await c.waitForScreen('stage_select');
  u = await c.ui();
  const tabs = u.items.filter((i) => i.kind === 'tab');
  check(same(tabs.map((i) => px(i)[1]), [350, 398, 446, 494, 542, 602]), 'sidebar entries, OPTIONS below the divider',
        JSON.stringify(tabs.map((i) => [i.label, ...px(i)])));
  const grid = u.items.filter((i) => i.kind === 'card' || i.kind === 'locked_card');
  check(u.view === 'SELECT MODE' && grid.length === 7 && grid.every((i) => px(i)[2] === 520 && px(i)[3] === 280),
        'SELECT MODE: seven cards 520 x 280', JSON.stringify(grid.map((i) => [i.label, ...px(i)])));
  check(same(grid.map((i) => px(i).slice(0, 2)), [[260, 110.13], [790, 110.13], [1320, 110.13], [260, 400.13],
                                                   [790, 400.13], [1320, 400.13], [790, 690.13]]),
        'three rows at y 110.125, 400.125, 690.125', JSON.stringify(grid.map(px)));
  const hub = (await c.state()).hub ?? {};
  const status = Object.fromEntries((hub.cards ?? []).map((k) => [k.label, k.status]));
  check(status.CAMPAIGN === '0/75' && Object.values(status).filter((v) => v === 'Complete Level 15').length === 6,
        'CAMPAIGN 0/75, six cards locked', JSON.stringify(hub));
  await c.ticks(16); // the cards slide in
  await c.picture('hub_grid');

  // Key 1: the campaign page on stage 1.
  await c.press('1');
  await c.waitFor('the campaign page', async () => (await c.ui()).view === 'CAMPAIGN');
  u = await c.ui();
  const first = u.items.find((i) => i.label === 'stage_1');
  check(u.focus === 'stage_1' && first && px(first)[0] === 200 && px(first)[1] === 24 && px(first)[3] === 123.2,
        'stage 1 at (200, 24), 123.2 high', JSON.stringify(first && px(first)));
  check(u.items.some((i) => i.label === 'stage_2 (locked)'), 'stage 2 locked',
        JSON.stringify(u.items.map((i) => i.label)));
  const startButton = u.items.find((i) => i.label === 'START');
  check(startButton && same(px(startButton), [1572.45, 956, 309.55, 46]), 'START at (1572.45, 956, 309.55, 46)',
        JSON.stringify(startButton && px(startButton)));
  check(same((await c.state()).hub?.stage, { id: 1, name: 'Grid Alpha', status: 'READY', best: null, top: 'NORMAL',
                                             stars: 0 }), 'the hub reports stage 1 ready',
        JSON.stringify((await c.state()).hub));
  await c.ticks(16); // the page fades in after the drill
  await c.picture('campaign');

  // A first stage's START pulses in cyan: the face left of its label keeps
  // its hue while its brightness rises and falls.
  const faces = [];
  await c.waitFor('START pulsing', async () => {
    faces.push((await c.picture()).at(1590, 979));
    await c.ticks(5);
    const greens = faces.map((f) => f[1]);
    return Math.max(...greens) - Math.min(...greens) >= 25;
  });
  check(faces.every(([r, g, b]) => r <= 20 && g >= 40 && Math.abs(g - b) <= 8), 'START\'s face stays cyan',
        JSON.stringify(faces));

  // The wheel moves the list 40 a notch. A press on the list moved 10 before
  // it is let go scrolls it and chooses nothing; one moved 9 is a click on
  // the card it is let go over. Held still before the release, so that
  // nothing flings.
  const at = (x, y) => c.windowPoint(x, y).map(String);
  const firstY = async () => px((await c.ui()).items.find((i) => i.label === 'stage_1'))[1];
  xdotool('mousemove', '--window', c.window(), ...at(400, 600));
  xdotool('click', '5');
  await c.waitFor('a notch down', async () => (await firstY()) === -16);
  xdotool('click', '4');
  await c.waitFor('a notch up', async () => (await firstY()) === 24);
  const drag = async (from, to) => {
    xdotool('mousemove', '--window', c.window(), ...at(400, from));
    xdotool('mousedown', '1');
    await c.ticks(2);
    xdotool('mousemove', '--window', c.window(), ...at(400, to));
    await c.ticks(2);
    xdotool('mouseup', '1');
    await c.ticks(2);
  };
  await drag(300, 290);
  u = await c.ui();
  check((await firstY()) === 14 && u.focus === 'stage_1', 'a drag of 10 scrolls and chooses nothing',
        `${await firstY()} ${u.focus}`);
  await drag(300, 291);
  u = await c.ui();
  check((await firstY()) === 5 && u.focus === 'stage_3 (locked)', 'a drag of 9 is a click on stage 3',
        `${await firstY()} ${u.focus}`);
  await c.press('Up');
  await c.press('Up');
  await c.waitFor('stage 1 chosen again', async () => (await c.ui()).focus === 'stage_1');

  // The tiers by the mouse: HARD, not yet earned, ignores a click; EASY
  // takes it; START then launches stage 1 on EASY.
  const clickOn = async (label) => {
    const r = px((await c.ui()).items.find((i) => i.label === label));
    xdotool('mousemove', '--window', c.window(), ...at(r[0] + r[2] / 2, r[1] + r[3] / 2), 'click', '1');
    await c.ticks(3);
  };
  const pickedTier = async () => (await c.ui()).items.find((i) => i.focused && i.kind.endsWith('button'))?.label;
  check((await pickedTier()) === 'NORMAL', 'NORMAL is picked at first', await pickedTier());
  check((await c.ui()).items.find((i) => i.label === 'HARD')?.kind === 'locked_button', 'HARD not yet earned');
  await clickOn('HARD');
  check((await pickedTier()) === 'NORMAL', 'a click on HARD changes nothing', await pickedTier());
  await clickOn('EASY');
  check((await pickedTier()) === 'EASY', 'a click on EASY picks it', await pickedTier());
  await clickOn('START');
  await c.waitFor('stage 1', async () => (await c.state()).scene === 'gameplay');
  let launched = await c.state();
  check(launched.mode === 'campaign' && launched.level === 1 && launched.difficulty === 'EASY',
        'stage 1 of the campaign on EASY', JSON.stringify(launched));

  // Back by the pause menu's last entry: the campaign page on stage 1, the
  // tier back at NORMAL.
  await c.waitFor('the briefing read', async () => {
    const s = await c.state();
    if (s.state === 'playing' && !s.overlay_blocking) return true;
    await c.press('Return');
    return false;
  });
  await c.press('Escape');
  await c.waitFor('the pause menu', async () => (await c.state()).state === 'paused');
  await c.press('Up');
  await c.press('Return');
  await c.waitForScreen('stage_select');
  u = await c.ui();
  check(u.view === 'CAMPAIGN' && u.focus === 'stage_1' && (await pickedTier()) === 'NORMAL',
        'back on the campaign page, stage 1 on NORMAL', JSON.stringify(u));

  // Up from the first stage wraps to the last; a locked stage never starts.
  await c.press('Up');
  await c.waitFor('the last stage', async () => (await c.ui()).focus === 'stage_15 (locked)');
  await c.press('Return');
  await c.ticks(20);
  u = await c.ui();
  check(u.scene === 'stage_select' && !u.transitioning, 'a locked stage does not start', JSON.stringify(u));
  await c.press('Down');
  await c.waitFor('stage 1 again', async () => (await c.ui()).focus === 'stage_1');

  // A click on START launches it on the normal tier.
  await clickOn('START');
  await c.waitFor('stage 1', async () => (await c.state()).scene === 'gameplay');
  launched = await c.state();
  check(launched.mode === 'campaign' && launched.level === 1 && launched.difficulty === 'NORMAL',
        'stage 1 of the campaign on NORMAL', JSON.stringify(launched));
});

// A saved profile deleted from its card: Delete asks, Y moves its file
// aside. Two more, one past the tutorial and one that put its first lesson
// off, each open the hub.
await withGame('front walk (delete)', (saves) => {
  const fixture = join(here, '../../internal/save/testdata/level_one_cleared_profile.json');
  copyFileSync(fixture, join(saves, 'profile_1.json'));
  const saved = JSON.parse(readFileSync(fixture, 'utf8'));
  writeFileSync(join(saves, 'profile_2.json'),
                JSON.stringify({ ...saved, tutorial_completed: false, training_lessons: { basics: { deferred: true } } }));
  writeFileSync(join(saves, 'profile_3.json'), JSON.stringify({ ...saved, tutorial_completed: true }));
}, async (session, saves) => {
  const c = controls(session);
  await c.waitForScreen('main_menu');
  c.focusWindow();
  await c.press('Return');
  await c.waitForScreen('profile_select');
  let u = await c.ui();
  check(u.focus === 'profile_1 (level 1, 3 stars)' && u.items.some((i) => i.label === 'delete_profile_1'),
        'the saved profile with its delete button', JSON.stringify(u));
  await c.press('Delete');
  await c.waitFor('the question', async () => (await c.ui()).view === 'delete_confirm');
  await c.picture('delete_confirm');
  await c.press('y');
  await c.waitFor('the slot emptied', async () => (await c.ui()).focus === 'profile_1 (empty)');
  const files = readdirSync(saves);
  check(!files.includes('profile_1.json') && files.some((f) => f.startsWith('profile_1.json.deleted.')),
        'profile_1.json moved aside', files.join(' '));

  for (const slot of ['3', '2']) {
    await c.press(slot);
    await c.waitFor(`slot ${slot}`, async () => (await c.ui()).focus === `profile_${slot} (level 1, 3 stars)`);
    await c.press('Return');
    await c.waitForScreen('stage_select');
    check((await c.ui()).view === 'SELECT MODE', `profile ${slot} opens the hub's landing grid`);
    await c.press('Escape');
    await c.waitForScreen('profile_select');
  }

  // Escape to the title, and Escape there ends the game normally.
  await c.press('Escape');
  await c.waitForScreen('main_menu');
  // Held until the game is gone: it answers no call after this key.
  xdotool('keydown', 'Escape');
  for (let i = 0; i < 300 && session.child.exitCode === null; i++) await sleep(100);
  xdotool('keyup', 'Escape');
  check(session.child.exitCode === 0, 'Escape on the title exits 0', String(session.child.exitCode));
});
