// A new player's road through the running game, driven only through the
// official MCP client: the title, a new profile in the first slot, the
// first-run tutorial won with pulse towers on a frozen, stepped clock, the
// end screen left for the hub, the saved profile, then campaign stage 1 from
// the hub, past ZAVO's briefing and intro, won by the hero alone with every
// life; its report retried in place with R and won again, left with Enter
// for the hub, which shows the stage cleared, and the profile on disk and in
// the profile list; last, the developer launch straight into the stage.
//   node campaign_walk.mjs <game executable> <folder holding node_modules>
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { check, finish, readers, screenshot, sleep, startGame } from './game_session.mjs';

const [game, sdkHome] = process.argv.slice(2);

// Pulse spots beside the tutorial's route (world units), where a tower
// covers two or three of its legs; the first four are bought at once.
const spots = [[670, 400], [1020, 520], [420, 400], [1370, 520], [670, 170], [1520, 300], [1700, 520], [970, 760]];

let session;
let error;
try {
  session = await startGame(game, sdkHome);
  const { client } = session;
  const call = async (name, args = {}) => {
    const r = await client.callTool({ name, arguments: args });
    return { ok: !r.isError, text: r.content[0].text };
  };
  const { state, ui, waitFor, ticks: waitTicks } = readers(client);
  const waitForScreen = (scene) => waitFor(scene, async () => {
    const u = await ui();
    return u.scene === scene && !u.transitioning;
  });
  // Steps until the match is over; one call may stop early on its wall-clock
  // budget, so it is asked again.
  const playOut = async () => {
    let last;
    for (let i = 0; i < 20; i++) {
      last = await call('advance_until', { condition: 'victory_or_defeat', max_ticks: 36000 });
      check(last.ok, 'advance_until', last.text);
      if (last.text.startsWith('condition met')) return last.text;
    }
    throw new Error(`the match never ended: ${last.text}`);
  };
  const leaveEndScreen = async () => {
    const s = await state();
    check(JSON.stringify(s.blockers?.map((b) => [b.id, b.kind, b.sim_blocking, b.choices])) ===
          JSON.stringify([['endscreen', 'terminal', true, ['quit_to_menu']]]), 'the end screen is the one blocker',
          JSON.stringify(s.blockers));
    const left = await call('resolve_blocker', { id: 'endscreen', choice: 'quit_to_menu' });
    check(left.ok && left.text === 'left the endscreen to stage select', 'resolve_blocker endscreen', left.text);
    await waitForScreen('stage_select');
  };

  // Stage 1 from its briefing to the report: Enter completes ZAVO's typing
  // and the next begins the stage, whose intro transmission holds play until
  // it is read and dismissed; then, frozen, the Overture by the route's first
  // two bends, raised whenever the credits reach its next level, each wave
  // sent once the last is cleared. Answers the match result.
  const winStageOne = async () => {
    let s = await state();
    check(s.mode === 'campaign' && s.level === 1 && s.state === 'briefing' && s.sim_frozen === false,
          'stage 1 opens running, with its briefing', JSON.stringify(s));
    for (let i = 0; i < 6 && (await state()).state === 'briefing'; i++) {
      await call('press_key', { key: 'enter' });
      await sleep(250);
    }
    s = await state();
    check(s.state === 'playing' && s.overlay_blocking === true && s.overlay_id === 'intro_1',
          'the intro transmission after the briefing', JSON.stringify(s));
    for (let i = 0; i < 6 && (await state()).overlay_blocking; i++) {
      await call('press_continue');
      await sleep(250);
    }
    await waitFor('the intro dismissed', async () => !(await state()).overlay_blocking);
    await call('set_time_mode', { mode: 'frozen' });
    s = await state();
    check(s.lives === 20 && s.towers.length === 0, 'stage 1 starts with 20 lives and nothing built',
          JSON.stringify(s));
    const pulse = await call('place_tower', { tower_id: 'pulse', x: spots[0][0], y: spots[0][1] });
    check(!pulse.ok && pulse.text.endsWith('— available: hero_overture'), 'stage 1 offers the hero alone',
          pulse.text);
    const hero = await call('place_tower', { tower_id: 'hero_overture', x: 400, y: 410 });
    check(hero.ok && hero.text.startsWith('placed hero_overture (id '), 'place_tower hero_overture', hero.text);
    for (let w = 0; w < 12; w++) {
      s = await state();
      if (s.state !== 'playing' || s.wave >= s.total_waves) break;
      const t = s.towers.find((x) => x.type === 'hero_overture');
      if (t?.upgrade_cost !== undefined && s.currency >= t.upgrade_cost) {
        const up = await call('upgrade_tower', { tower_id: t.id });
        check(up.ok && up.text.startsWith(`upgraded hero_overture (id ${t.id}) to level ${t.level + 1}`),
              'upgrade_tower hero_overture', up.text);
      }
      const wave = await call('start_wave');
      check(wave.ok && wave.text.startsWith(`wave ${s.wave + 1}/${s.total_waves} started`), 'start_wave',
            wave.text);
      const cleared = await call('advance_until', { condition: 'wave_complete', max_ticks: 36000 });
      check(cleared.ok && cleared.text.startsWith('condition met'), 'the wave is cleared', cleared.text);
    }
    const won = await playOut();
    check(won.includes('state=victory'), 'stage 1 is won', won);
    s = await state();
    const result = s.match_result ?? {};
    check(result.victory === true && result.lives_remaining === 20 && result.stars_awarded === 3 &&
          result.waves_completed === s.total_waves && result.score > 0, 'match_result of stage 1',
          JSON.stringify(result));
    check(s.towers.length === 1 && s.towers[0].level > 0 && s.towers[0].kills === result.enemies_killed &&
          result.enemies_killed > 0, 'the Overture grew and killed every enemy once', JSON.stringify(s.towers));
    check(JSON.stringify(s.blockers?.map((b) => [b.id, b.kind])) === JSON.stringify([['endscreen', 'terminal']]),
          'the report is the one blocker', JSON.stringify(s.blockers));
    return result;
  };

  // Title, then a new profile: a player who has not trained starts in the
  // tutorial on level 1.
  await waitForScreen('main_menu');
  await call('press_key', { key: 'enter' });
  await waitForScreen('profile_select');
  check((await ui()).focus === 'profile_1 (empty)', 'the first slot is empty and chosen');
  await call('press_key', { key: 'enter' });
  await waitFor('the tutorial', async () => (await state()).scene === 'gameplay');

  const frozen = await call('set_time_mode', { mode: 'frozen' });
  check(frozen.text === 'simulation frozen — rendering continues; advance with step_ticks / advance_until',
        'set_time_mode frozen', frozen.text);
  let s = await state();
  check(s.mode === 'tutorial' && s.level === 1 && s.state === 'playing' && s.sim_frozen === true,
        'the tutorial entered and held', JSON.stringify(s));
  const startingLives = s.lives;

  // The missile waits for the first flyer; the roster offers the chosen hero
  // and the pulse.
  const missile = await call('place_tower', { tower_id: 'missile', x: spots[0][0], y: spots[0][1] });
  check(!missile.ok && missile.text === 'missile is not in this run\'s tower roster (locked, mode-restricted, or ' +
        'hero not selected) — available: hero_overture, pulse', 'missile refused by the roster', missile.text);
  const early = await call('start_wave');
  check(!early.ok && early.text === 'tutorial is currently blocking early wave sends', 'tutorial keeps its pace',
        early.text);

  // Build: every five seconds of game time, pulses on free spots until six
  // stand, then one upgrade for each of the lowest in turn, as the credits
  // allow, until the last wave is out.
  let next = 0;
  const spend = async (now) => {
    let credits = now.currency;
    const remain = (text) => Number(text.match(/— (\d+) credits remain$/)?.[1] ?? 0);
    const pulses = now.towers.filter((t) => t.type === 'pulse').sort((a, b) => a.level - b.level);
    if (pulses.length < 6 || pulses.every((t) => t.level >= 2)) {
      while (next < spots.length && credits >= 50) {
        const placed = await call('place_tower', { tower_id: 'pulse', x: spots[next][0], y: spots[next][1] });
        next++;
        check(placed.ok && placed.text.startsWith('placed pulse (id '), 'place_tower pulse', placed.text);
        credits = remain(placed.text);
      }
      return;
    }
    for (const t of pulses) {
      if (credits < t.upgrade_cost) return;
      const up = await call('upgrade_tower', { tower_id: t.id });
      check(up.ok && up.text.startsWith(`upgraded pulse (id ${t.id}) to level ${t.level + 1}`), 'upgrade_tower',
            up.text);
      credits = remain(up.text);
    }
  };
  for (let round = 0; round < 40; round++) {
    s = await state();
    if (s.state !== 'playing' || s.wave >= s.total_waves) break;
    await spend(s);
    const stepped = await call('step_ticks', { ticks: 300 });
    check(stepped.ok && stepped.text.startsWith('advanced 300 ticks (5.0s game time) — '), 'step_ticks',
          stepped.text);
  }
  const won = await playOut();
  check(won.includes('state=victory'), 'the tutorial is won', won);

  s = await state();
  const result = s.match_result ?? {};
  check(result.victory === true && result.lives_remaining === s.lives && s.lives > 0, 'match_result of the win',
        JSON.stringify(result));
  const stars = s.lives === startingLives ? 3 : startingLives - s.lives < 3 ? 2 : 1;
  check(result.stars_awarded === stars, `stars_awarded ${stars}`, JSON.stringify(result));
  check(result.enemies_killed > 0 && result.tower_counts?.pulse === s.towers.length, 'kills and the build counted',
        JSON.stringify(result));
  const again = await call('advance_until', { condition: 'victory_or_defeat' });
  check(again.text.startsWith('condition "victory_or_defeat" already satisfied — state=victory '),
        'a won match is not stepped again', again.text);
  await leaveEndScreen();

  // The profile on disk, written before the hub came up: the first slot with
  // the hero the first activation chose, level 1 cleared with the match's
  // score and stars, and the clear's crystals.
  const profile = JSON.parse(readFileSync(join(session.home, 'Lanternquill', 'profile_1.json'), 'utf8'));
  const saved = JSON.stringify(profile);
  check(profile.selected_hero === 'hero_overture' && profile.unlocked_towers?.pulse === true,
        'the saved profile', saved);
  check(profile.completed_levels?.['1'] === true && profile.star_ratings?.['1'] === stars &&
        profile.high_scores?.['1'] === result.score, 'the saved clear of level 1', saved);
  check(result.crystals_awarded > 0 && profile.crystals === result.crystals_awarded, 'the clear\'s crystals saved',
        `${result.crystals_awarded} awarded; ${saved}`);

  // Campaign stage 1 from the hub: the freeze of the last stage is gone and
  // the roster is the chosen hero alone.
  await call('press_key', { key: '1' });
  await waitFor('the campaign list', async () => (await ui()).view === 'CAMPAIGN');
  // The cleared stage 1 gave way to stage 2, which the list now offers.
  check((await ui()).focus === 'stage_2', 'the list moves on to the next stage');
  const card = (await ui()).items.find((i) => i.label === 'stage_1');
  await call('click', { x: card.x + card.w / 2, y: card.y + card.h / 2 });
  await waitFor('stage 1 chosen', async () => (await ui()).focus === 'stage_1');
  await call('press_key', { key: 'enter' });
  await waitFor('stage 1', async () => (await state()).scene === 'gameplay');
  const first = await winStageOne();

  // The report as the player sees it: the green VICTORY title at the top
  // left, the three stars lit beside it.
  let frame = await screenshot(session, 'stage1_report');
  // Whether a pixel of the last frame inside a reference-pixel rectangle
  // passes the colour test.
  const near = (x0, y0, w, h, want) => {
    const sx = frame.width / 1920, sy = frame.height / 1080;
    for (let y = y0; y < y0 + h; y++) {
      for (let x = x0; x < x0 + w; x++) {
        const [r, g, b] = frame.at(x * sx, y * sy);
        if (want(r, g, b)) return true;
      }
    }
    return false;
  };
  check(near(118, 60, 200, 40, (r, g, b) => r < 60 && g > 200 && b > 60 && b < 150), 'VICTORY drawn in green');
  // Three lit stars 40 apart around x 513 on the title's line, gaps between.
  const gold = (r, g, b) => r > 200 && g > 200 && b < 80;
  check([473, 513, 553].every((x) => near(x - 3, 92, 7, 7, gold)) &&
        ![493, 533].some((x) => near(x - 1, 94, 3, 3, gold)), 'three stars beside VICTORY');

  // R re-enters the stage in place: no scene switch, ZAVO's briefing again.
  const switches = session.count('[SCENE]');
  await call('press_key', { key: 'r' });
  await waitFor('the stage entered again', async () => (await state()).state === 'briefing');
  s = await state();
  check(s.scene === 'gameplay' && s.mode === 'campaign' && s.level === 1 && s.towers.length === 0 &&
        !('match_result' in s) && s.sim_frozen === false, 'a fresh stage 1 after the retry', JSON.stringify(s));
  check(session.count('[SCENE]') === switches, 'the retry switched no scene', session.log().slice(-2000));
  const second = await winStageOne();

  // MENU: Enter on the report returns to the hub on stage 1, now cleared.
  await call('press_key', { key: 'enter' });
  await waitForScreen('stage_select');
  const best = Math.max(first.score, second.score);
  let hub = await ui();
  check(hub.view === 'CAMPAIGN' && hub.focus === 'stage_1', 'the hub comes back on stage 1', JSON.stringify(hub));
  check(hub.items.some((i) => i.label === 'stage_2') && !hub.items.some((i) => i.label === 'stage_3'),
        'stage 2 open, stage 3 not yet', JSON.stringify(hub.items.map((i) => i.label)));
  const px = (i) => [i.x * 1920, i.y * 1080, i.w * 1920, i.h * 1080].map((v) => Math.round(v * 100) / 100);
  const start = hub.items.find((i) => i.label === 'START');
  const endless = hub.items.find((i) => i.label === 'ENDLESS');
  check(start && JSON.stringify(px(start)) === JSON.stringify([1572.45, 956, 149.77, 46]), 'START beside ENDLESS',
        JSON.stringify(start && px(start)));
  check(endless && endless.x > start.x + start.w && endless.y === start.y, 'ENDLESS right of START',
        JSON.stringify(endless));
  // What the hub says of the chosen stage: its progress card.
  const hubState = async () => (await state()).hub ?? {};
  check(JSON.stringify((await hubState()).stage) ===
        JSON.stringify({ id: 1, name: 'Grid Alpha', status: 'CLEARED', best, top: 'NORMAL', stars: 3 }),
        'the hub shows stage 1 cleared with its best and three stars', JSON.stringify(await hubState()));
  await waitTicks(20); // past the fade from the report and the hub's own, for the picture
  frame = await screenshot(session, 'hub_stage1_cleared');
  // The progress card's star row, 14 apart around (968, 177): three lit.
  const lit = (r, g, b) => r > 200 && g > 200 && b < 60;
  check([954, 968, 982].every((x) => near(x - 3, 174, 7, 7, lit)), 'three stars lit on the progress card');

  // Escape: the PLAY grid counts the clear and opens MULTIPLAYER.
  await call('press_key', { key: 'escape' });
  await waitFor('the landing grid', async () => (await ui()).view === 'SELECT MODE');
  const cards = Object.fromEntries(((await hubState()).cards ?? []).map((c) => [c.label, c]));
  check(cards.CAMPAIGN?.status === '1/75' && cards.CAMPAIGN?.open === true && cards.MULTIPLAYER?.open === true,
        'the grid after the clear', JSON.stringify(cards));
  check((await ui()).items.some((i) => i.label === 'MULTIPLAYER' && i.kind === 'card'), 'MULTIPLAYER clickable');
  if (process.env.LANTERNQUILL_SHOTS) { // a picture for a person, once the cards have slid in
    await waitTicks(30);
    await screenshot(session, 'hub_grid_after_clear');
  }

  // Escape again: the profile's slot counts the level and its stars.
  await call('press_key', { key: 'escape' });
  await waitForScreen('profile_select');
  check((await ui()).focus === 'profile_1 (level 1, 3 stars)', 'the slot after the clear', (await ui()).focus);

  // The developer launch from here: stage 1 held on its first tick, without
  // ZAVO's briefing or intro, as a test run.
  const launched = await call('load_level', { level: 1, seed: 11, start_frozen: true });
  check(launched.ok && launched.text === 'loading level 1 (campaign), seed 11 (deterministic), perf-test run (no ' +
        'save writes) — scene fades in over ~0.6s; poll get_state to confirm', 'load_level', launched.text);
  await waitFor('the launched stage', async () => (await state()).scene === 'gameplay');
  s = await state();
  check(s.state === 'playing' && s.overlay_blocking === false && s.sim_frozen === true && s.sim_tick === 0 &&
        s.seed === 11 && s.perf_test_run === true && s.towers.length === 0, 'the launched stage', JSON.stringify(s));

  // The profile on disk after both clears of stage 1.
  const cleared = JSON.parse(readFileSync(join(session.home, 'Lanternquill', 'profile_1.json'), 'utf8'));
  const record = JSON.stringify(cleared);
  check(cleared.completed_levels?.['1'] === true && cleared.star_ratings?.['1'] === 3 &&
        cleared.high_scores?.['1'] === best, 'the saved clear of stage 1', record);
  check(['briefing_1', 'intro_1'].every((id) => cleared.seen_transmissions?.[id] === true),
        'ZAVO\'s briefing and intro marked seen', JSON.stringify(cleared.seen_transmissions));
} catch (e) {
  error = e;
}
await finish(session, 'mcp campaign walk', error);
