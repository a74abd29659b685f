// A new player's first minutes at the keyboard: the keys are typed into the
// game's own window by xdotool, as a person would type them, and the
// developer server only reads what they did. Title, a new profile, the
// tutorial paused and skipped from its menu, the hub, campaign stage 1 with
// ZAVO's briefing and her intro transmission, the stage lost and retried
// from its report by R, each screen captured as a picture and read back by
// pixels; then the profile on disk.
//   node keyboard_walk.mjs <game executable> <folder holding node_modules>
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { check, finish, read, sleep, startGame } from './game_session.mjs';
import { decodePNG, savePicture } from './png.mjs';

const [game, sdkHome] = process.argv.slice(2);
const xdotool = (...args) => execFileSync('xdotool', args, { encoding: 'utf8' }).trim();

let session;
let error;
try {
  session = await startGame(game, sdkHome);
  const { client } = session;
  const call = async (name, args = {}) => {
    const r = await client.callTool({ name, arguments: args });
    return { ok: !r.isError, text: r.content[0].text, content: r.content };
  };
  const state = async () => JSON.parse((await read(client, 'get_state')).content[0].text);
  const ui = async () => JSON.parse((await read(client, 'get_ui')).content[0].text);
  const waitFor = async (what, ready) => {
    for (let i = 0; i < 200; i++) {
      if (await ready()) return;
      await sleep(100);
    }
    throw new Error(`never reached: ${what}`);
  };
  const waitForScreen = (scene) => waitFor(scene, async () => {
    const u = await ui();
    return u.scene === scene && !u.transitioning;
  });
  const waitForState = (want) => waitFor(`state ${want}`, async () => (await state()).state === want);

  // The game's window on screen, focused: the keys go where a player's would.
  await waitForScreen('main_menu');
  const win = xdotool('search', '--sync', '--onlyvisible', '--name', 'Lantern Quill').split('\n')[0];
  xdotool('windowfocus', '--sync', win);
  // Held for a tenth of a second, so that a slow frame still sees it.
  const press = async (key) => {
    xdotool('keydown', key);
    await sleep(100);
    xdotool('keyup', key);
    await sleep(50);
  };

  // The frame as the player sees it, at full size; at() reads it in the
  // layout's 1920 x 1080 units.
  const grab = async () => {
    let shot;
    for (let i = 0; i < 12; i++) {
      const r = await read(client, 'screenshot', { max_dim: 1920 });
      shot = { ok: !r.isError, text: r.content[0].text, content: r.content };
      if (!(!shot.ok && shot.text.startsWith('frame capture timed out'))) break;
    }
    if (!shot.ok) throw new Error(`screenshot: ${shot.text}`);
    const png = Buffer.from(shot.content[0].data, 'base64');
    const img = decodePNG(png);
    const k = img.width / 1920;
    return { png, img, k, at: (x, y) => img.at(Math.round(x * k), Math.round(y * k)) };
  };
  // A capture kept as a picture. Fades count frames, so on a slow display
  // they last longer: with a settling box, frames are taken until two in a
  // row agree inside it.
  const capture = async (name, settle) => {
    let frame = await grab();
    for (let i = 0; settle && i < 20; i++) {
      const next = await grab();
      let same = true;
      for (let y = settle[1]; y < settle[3] && same; y += 8) {
        for (let x = settle[0]; x < settle[2] && same; x += 8) {
          same = !next.at(x, y).some((v, c) => Math.abs(v - frame.at(x, y)[c]) > 2);
        }
      }
      frame = next;
      if (same) break;
    }
    const { png, img, k, at } = frame;
    console.log(`picture: ${savePicture(name, png)}`);
    const bright = (x, y) => at(x, y).reduce((a, b) => a + b, 0);
    // Whether any point of the box (layout units, every pixel of the
    // capture) passes the test.
    const anyPixel = (x0, y0, x1, y1, test) => {
      for (let y = Math.round(y0 * k); y < Math.round(y1 * k); y++) {
        for (let x = Math.round(x0 * k); x < Math.round(x1 * k); x++) {
          if (test(img.at(x, y))) return true;
        }
      }
      return false;
    };
    const anyBrighter = (x0, y0, x1, y1, threshold) =>
      anyPixel(x0, y0, x1, y1, (p) => p[0] + p[1] + p[2] > threshold);
    // The strongest colour channel of any point of a box.
    const strongestChannel = (x0, y0, x1, y1) => {
      let strongest = 0;
      for (let y = Math.round(y0 * k); y < Math.round(y1 * k); y++) {
        for (let x = Math.round(x0 * k); x < Math.round(x1 * k); x++) strongest = Math.max(strongest, ...img.at(x, y));
      }
      return strongest;
    };
    // The first and last columns between x0 and x1 with a point of rows y0
    // to y1 brighter than the threshold.
    const litSpan = (x0, x1, y0, y1, threshold) => {
      const lit = (x) => {
        for (let y = Math.round(y0 * k); y < Math.round(y1 * k); y++) {
          if (img.at(x, y).reduce((a, b) => a + b, 0) > threshold) return true;
        }
        return false;
      };
      let first = -1, last = -1;
      for (let x = Math.round(x0 * k); x < Math.round(x1 * k); x++) {
        if (!lit(x)) continue;
        if (first < 0) first = x;
        last = x;
      }
      return [first / k, last / k];
    };
    return { at, bright, anyPixel, anyBrighter, strongestChannel, litSpan };
  };
  // Captures until the frame shows what a key should have brought (a loaded
  // display can take a few frames to act on it), for about six seconds.
  const captureUntil = async (name, shows, settle) => {
    let frame = await capture(name, settle);
    for (let i = 0; i < 30 && !shows(frame); i++) {
      await sleep(200);
      frame = await capture(name, settle);
    }
    return frame;
  };

  // Title, then the first empty slot: a player who has not trained starts
  // in the tutorial.
  await press('Return');
  await waitForScreen('profile_select');
  check((await ui()).focus === 'profile_1 (empty)', 'the first slot is empty and chosen', JSON.stringify(await ui()));
  await press('Return');
  await waitFor('the tutorial', async () => (await state()).scene === 'gameplay');
  let s = await state();
  check(s.mode === 'tutorial' && s.level === 1, 'the new profile starts the tutorial', JSON.stringify(s));
  await waitForState('playing');

  // The pointer rests beside the battlefield, away from the menu's panel,
  // where hovering would pick a row; Escape pauses into the menu and holds
  // the clock.
  xdotool('mousemove', '--sync', '1880', '1000');
  await press('Escape');
  await waitForState('paused');
  const pausedAt = (await state()).sim_tick;
  await sleep(500);
  s = await state();
  check(s.state === 'paused' && s.sim_tick === pausedAt, 'paused, the clock held', `${pausedAt} -> ${s.sim_tick}`);
  const menu = await capture('keyboard_walk_pause_menu.png', [740, 280, 1180, 800]);
  const differs = (a, b, by) => a.some((v, i) => Math.abs(v - b[i]) > by);
  // The panel (760, 300, 400, 480): a lit left and top edge, its face
  // inside, the darkened frame outside.
  check(menu.bright(760, 540) > 150 && menu.bright(754, 540) < 30, 'the panel\'s left edge at x 760',
        `${menu.at(760, 540)} / ${menu.at(754, 540)}`);
  check(menu.bright(960, 300) > 150 && menu.bright(960, 294) < 30, 'the panel\'s top edge at y 300',
        `${menu.at(960, 300)} / ${menu.at(960, 294)}`);
  check(menu.bright(1150, 540) > 40 && menu.bright(1172, 540) < 20, 'the panel ends at x 1160',
        `${menu.at(1150, 540)} / ${menu.at(1172, 540)}`);
  check(menu.bright(960, 772) > 30 && menu.bright(960, 792) < 20, 'the panel ends at y 780',
        `${menu.at(960, 772)} / ${menu.at(960, 792)}`);
  check(menu.anyBrighter(930, 332, 990, 352, 250), 'the MENU title around y 342');
  // Six rows, 300 x 50 from x 810, y 370 + 62i, each face tinted with its
  // item's colour; the panel's face beside them.
  const tints = [
    ['RESUME', ([r, g, b]) => g > r + 15 && g > b],
    ['SETTINGS', ([r, g, b]) => g > r + 15 && b > r + 15],
    ['STATS', ([r, g, b]) => r > b + 12 && g > b + 12],
    ['CONTROLS', ([r, g, b]) => r > g && b > g],
    ['RESTART LEVEL', ([r, g, b]) => r > g && g > b],
    ['SKIP TUTORIAL', ([r, g, b]) => r > g + 10 && r > b],
  ];
  tints.forEach(([name, tinted], i) => {
    const y = 370 + 62 * i, face = menu.at(830, y + 12), panel = menu.at(790, y + 25);
    check(tinted(face), `row ${i} is ${name}`, String(face));
    // The panel's face shades from left to right.
    const [left, start, end, right, rightPanel] = [806, 816, 1104, 1114, 1130].map((x) => menu.at(x, y + 25));
    check(!differs(left, panel, 5) && differs(start, panel, 7) && differs(end, rightPanel, 7) &&
          !differs(right, rightPanel, 5), `row ${i} spans x 810 to 1110`,
          `${panel} ${left} | ${start} .. ${end} | ${right} ${rightPanel}`);
  });
  // The selected row's foot is ruled in a colour half again as strong as
  // the others' (-1 when no row stands out).
  const selectedRow = (shot) => {
    const feet = tints.map((_, i) => shot.strongestChannel(900, 414 + 62 * i, 1020, 426 + 62 * i));
    const best = feet.indexOf(Math.max(...feet));
    return feet.every((v, i) => i === best || feet[best] > 1.4 * v) ? best : -1;
  };
  check(selectedRow(menu) === 0, 'RESUME is selected', String(selectedRow(menu)));

  // Up from RESUME wraps to SKIP TUTORIAL.
  await press('Up');
  const chosen = await captureUntil('keyboard_walk_pause_skip.png', (f) => selectedRow(f) === 5,
                                    [740, 280, 1180, 800]);
  check(selectedRow(chosen) === 5, 'SKIP TUTORIAL is selected', String(selectedRow(chosen)));
  await press('Return');
  await waitForScreen('stage_select');

  // The hub's campaign list by its key, then the chosen stage.
  await press('1');
  await waitFor('the campaign list', async () => (await ui()).view === 'CAMPAIGN');
  check((await ui()).focus === 'stage_1', 'stage 1 is chosen', JSON.stringify(await ui()));
  await press('Return');
  await waitFor('stage 1', async () => (await state()).scene === 'gameplay');
  s = await state();
  check(s.mode === 'campaign' && s.level === 1 && s.state === 'briefing', 'stage 1 opens with its briefing',
        JSON.stringify(s));

  // The briefing types while it is read; brightness is judged against the
  // title's own.
  await waitFor('the stage on screen', async () => !(await ui()).transitioning);
  const briefing = await capture('keyboard_walk_briefing.png', [500, 150, 1420, 262]);
  const cyan = briefing.strongestChannel(700, 176, 1220, 210);
  check(cyan > 100, 'the stage title is lit', String(cyan));
  // "STAGE 1 - GRID ALPHA" from y 180, its ends the same distance from x 960.
  const [titleLeft, titleRight] = briefing.litSpan(500, 1420, 182, 205, cyan);
  check(titleLeft > 700 && titleRight < 1220 && Math.abs((titleLeft + titleRight) / 2 - 960) <= 4,
        'the stage title centred on x 960', `${titleLeft} to ${titleRight}`);
  check(briefing.anyBrighter(930, 232, 990, 248, cyan), 'ZAVO from y 230');
  check(briefing.anyBrighter(812, 256, 814, 260, 30) && briefing.anyBrighter(1106, 256, 1108, 260, 30) &&
        !briefing.anyBrighter(798, 256, 800, 260, 60) && !briefing.anyBrighter(1122, 256, 1124, 260, 60),
        'the rule spans x 810 to 1110 at y 258');
  check(briefing.anyBrighter(400, 276, 700, 300, 2 * cyan), 'typed text from the box corner (400, 274)');
  check(!briefing.anyBrighter(400, 600, 1860, 976, 300), 'the box is empty lower down while the text types');

  // Enter completes the typing, the next begins the stage: ZAVO's intro
  // then holds play.
  await press('Return');
  await sleep(300);
  s = await state();
  check(s.state === 'briefing', 'the first Enter only completes the text', JSON.stringify(s));
  const typed = await captureUntil('keyboard_walk_briefing_typed.png', (f) => f.anyBrighter(1700, 276, 1860, 300, 500));
  // The whole text, wrapped at the box's right side: the box is 1460 wide
  // from x 400.
  check(typed.anyBrighter(1700, 276, 1860, 300, 500), 'the first line runs to the box\'s right side');
  check(!typed.anyBrighter(340, 276, 396, 976, 400) && !typed.anyBrighter(1866, 276, 1920, 976, 400),
        'the typed text stays inside the box (x 400 to 1860)');
  await press('Return');
  await waitForState('playing');
  s = await state();
  check(s.overlay_blocking === true && s.overlay_id === 'intro_1', 'the intro transmission holds play',
        JSON.stringify(s));
  const heldAt = s.sim_tick;
  await sleep(400);
  const intro = await capture('keyboard_walk_intro.png');
  check((await state()).sim_tick === heldAt, 'the clock waits for the transmission');
  // "ZAVO // RESONANCE LINK ACTIVE" over the text while it types; the
  // prompt to continue comes once it is all there.
  const header = [880, 612, 1320, 640], secondParagraph = [600, 715, 1600, 745], prompt = [930, 966, 1270, 990];
  check(intro.anyBrighter(...header, 400), 'the transmission\'s header');
  const cyanPoint = ([r, g, b]) => g > r + 40 && b > r + 40;
  check(!intro.anyBrighter(...secondParagraph, 400) && !intro.anyPixel(...prompt, cyanPoint),
        'no second paragraph and no prompt while it types');

  // Enter while it types completes it; the next closes it with a 0.3 s fade.
  await press('Return');
  await sleep(300);
  s = await state();
  check(s.overlay_blocking === true, 'the first Enter completes the transmission', JSON.stringify(s));
  let introTyped = await captureUntil('keyboard_walk_intro_typed.png',
                                      (f) => f.anyBrighter(...header, 400) && f.anyBrighter(...secondParagraph, 400));
  check(introTyped.anyBrighter(...header, 400) && introTyped.anyBrighter(...secondParagraph, 400),
        'the whole transmission under its header');
  // The prompt pulses, fading out for a moment every 2.5 s; a loaded display
  // can stretch that moment, so it is looked for over several seconds.
  for (let i = 0; i < 30 && !introTyped.anyPixel(...prompt, cyanPoint); i++) {
    await sleep(300);
    introTyped = await capture('keyboard_walk_intro_typed.png');
  }
  check(introTyped.anyPixel(...prompt, cyanPoint), 'the prompt to continue');
  await press('Return');
  await waitFor('the intro closed', async () => !(await state()).overlay_blocking);
  await sleep(400);
  await capture('keyboard_walk_playing.png');
  const before = (await state()).sim_tick;
  await sleep(500);
  check((await state()).sim_tick > before, 'play runs after the transmission');

  // With nothing built the stage is lost; the automation only speeds the
  // clock to the report. R there starts the stage again in place: no scene
  // switch, and the briefing opens once more.
  await call('set_time_mode', { mode: 'frozen' });
  let last;
  for (let i = 0; i < 20 && !last?.text.startsWith('condition met'); i++) {
    last = await call('advance_until', { condition: 'victory_or_defeat', max_ticks: 36000 });
  }
  check(last.text.startsWith('condition met') && last.text.includes('state=defeat'), 'stage 1 is lost', last.text);
  await call('set_time_mode', { mode: 'realtime' });
  s = await state();
  check(JSON.stringify(s.blockers?.map((b) => b.id)) === '["endscreen"]', 'the report is up', JSON.stringify(s));
  await sleep(300);
  const report = await capture('keyboard_walk_report_defeat.png');
  check(report.anyPixel(118, 70, 330, 110, ([r, g, b]) => r > 150 && g < 90), 'DEFEAT in red from (118, 70)');
  const scenesBefore = session.count('[SCENE]');
  await press('r');
  await waitForState('briefing');
  s = await state();
  check(s.scene === 'gameplay' && s.mode === 'campaign' && s.level === 1 && s.lives === 20 && s.wave === 0,
        'the same stage afresh', JSON.stringify(s));
  check(session.count('[SCENE]') === scenesBefore, 'no scene switch for the retry',
        session.log().split('\n').filter((l) => l.includes('[SCENE]')).slice(-2).join(' | '));

  // ZAVO's two lines are remembered as seen in the new profile.
  const file = join(session.home, 'Lanternquill', 'profile_1.json');
  await waitFor('the transmissions saved', async () => {
    try {
      const seen = JSON.parse(readFileSync(file, 'utf8')).seen_transmissions ?? {};
      return JSON.stringify(seen).includes('briefing_1') && JSON.stringify(seen).includes('intro_1');
    } catch {
      return false;
    }
  }).catch(() => {});
  const profile = JSON.parse(readFileSync(file, 'utf8'));
  const seen = profile.seen_transmissions;
  const has = (id) => (Array.isArray(seen) ? seen.includes(id) : seen?.[id] === true);
  check(has('briefing_1') && has('intro_1'), 'profile_1.json has briefing_1 and intro_1 as seen',
        JSON.stringify(seen));
} catch (e) {
  error = e;
}
await finish(session, 'keyboard walk', error);
