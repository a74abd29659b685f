// Drives the running game through the official MCP client: the game starts
// under a private X server with its developer server on a free port, and the
// client checks the identity, the tool list, captures and synthetic input.
//   node sdk_client.mjs <game executable> <folder holding node_modules>
import { writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { join } from 'node:path';
import { check, finish, sleep, startGame } from './game_session.mjs';

// One exchange with the game's server on a connection of its own, headers
// chosen by the caller. A refusal may come before the whole body left: the
// answer counts, the broken write does not.
function raw(port, method, body, headers = {}) {
  return new Promise((resolve, reject) => {
    const req = request({ host: '127.0.0.1', port, path: '/mcp', method, agent: false,
                          headers: { 'Content-Type': 'application/json', Accept: 'application/json, text/event-stream',
                                     'Content-Length': Buffer.byteLength(body), ...headers } },
                        (res) => {
                          let text = '';
                          res.setEncoding('utf8');
                          res.on('data', (d) => { text += d; });
                          res.on('end', () => resolve({ status: res.statusCode, text }));
                        });
    req.on('error', (e) => { if (!req.res) reject(e); });
    req.end(body);
  });
}

const [game, sdkHome] = process.argv.slice(2);
let session;
let error;
try {
  session = await startGame(game, sdkHome, { LANTERNQUILL_AGENT: '1', ENGINE_SCREENSHOT_KEY: 'q' });
  const { client, transport, count } = session;
  const info = client.getServerVersion();
  check(info.name === 'lanternquill' && info.title === 'Lantern Quill Dev Server' && info.version === '0.1.0',
        'server identity', JSON.stringify(info));
  check(transport.protocolVersion === '2025-11-25', 'protocol version', transport.protocolVersion);

  const { tools } = await client.listTools();
  const names = tools.map((t) => t.name).join(',');
  check(names === [
    'screenshot,get_state,set_clean_capture,set_capture_mode,show_transmission,capture_burst',
    'scroll,mouse_down,mouse_up,key_down,key_up,type_text',
    'gamepad_input,get_state_digest,get_state_digest_rows,resolve_blocker,get_ui,place_tower',
    'upgrade_tower,activate_ultimate,undo_tower,sell_tower,start_wave,set_game_speed',
    'set_time_mode,press_continue,step_ticks,advance_until,activate_aria,aria_target',
    'activate_reprise,cycle_tower_mode,set_targeting_mode,set_paused,click,move_cursor',
    'press_key,load_level',
  ].join(','), 'tool list', names);
  const typeText = tools.find((t) => t.name === 'type_text');
  check(JSON.stringify(typeText.inputSchema) === JSON.stringify({
    type: 'object',
    properties: { text: { type: 'string', description:
      'unicode text delivered to the focused text field via the input-rune stream (max 256 bytes)' } },
    required: ['text'], additionalProperties: false }), 'type_text schema', JSON.stringify(typeText.inputSchema));

  // Let the start-up screens pass before the first capture.
  for (let i = 0; i < 100; i++) {
    const s = await client.callTool({ name: 'get_state', arguments: {} });
    if (s.content[0].text.includes('"main_menu"')) break;
    await sleep(100);
  }

  // A busy machine's software renderer can miss the capture's frame wait
  // while it compiles the first programs: ask again until a frame comes.
  let shot;
  for (let i = 0; i < 12; i++) {
    shot = await client.callTool({ name: 'screenshot', arguments: {} });
    if (!(shot.isError && shot.content[0].text.startsWith('frame capture timed out'))) break;
  }
  check(!shot.isError, 'screenshot answered', shot.content[0].text);
  const png = Buffer.from(shot.content[0].data, 'base64');
  check(shot.content[0].type === 'image' && shot.content[0].mimeType === 'image/png', 'screenshot is a PNG');
  check(png.readUInt32BE(16) === 960 && png.readUInt32BE(20) === 540 && png[25] === 2, 'screenshot 960x540 RGB',
        `${png.readUInt32BE(16)}x${png.readUInt32BE(20)} type ${png[25]}`);
  check(shot.content[1].text === 'frame captured (960x540)', 'screenshot label', shot.content[1].text);
  if (process.env.LANTERNQUILL_SHOTS) writeFileSync(join(process.env.LANTERNQUILL_SHOTS, 'sdk_title.png'), png);

  const press = await client.callTool({ name: 'press_key', arguments: { key: 'q' } });
  check(press.content[0].text === 'pressed "q" — consumed on the next tick', 'press_key text', press.content[0].text);
  for (let i = 0; i < 50 && count('Saved screenshot: ') < 1; i++) await sleep(100);
  check(count('Saved screenshot: ') === 1, 'one screenshot saved by the key', String(count('Saved screenshot: ')));

  await client.callTool({ name: 'key_down', arguments: { key: 'q' } });
  await sleep(20 * 1000 / 60 + 200);
  await client.callTool({ name: 'key_up', arguments: { key: 'q' } });
  for (let i = 0; i < 50 && count('Saved screenshot: ') < 2; i++) await sleep(100);
  await sleep(300);
  check(count('Saved screenshot: ') === 2, 'a held key saves one more', String(count('Saved screenshot: ')));

  const bad = await client.callTool({ name: 'press_key', arguments: { key: 'f13' } });
  check(bad.isError === true && bad.content[0].text.startsWith('unknown key "f13"'), 'unknown key', bad.content[0].text);

  // Refusals the running game gives on the title: a step outside a level and
  // a text over the limit.
  const step = await client.callTool({ name: 'step_ticks', arguments: { ticks: 1 } });
  check(step.isError === true && step.content[0].text ===
        'not in the gameplay scene (current: main_menu) — use load_level or exec_console to enter one',
        'step_ticks on the title', step.content[0].text);
  const long = await client.callTool({ name: 'type_text', arguments: { text: 'é'.repeat(128) + 'x' } });
  check(long.isError === true && long.content[0].text === 'text too long (257 bytes, max 256)', 'type_text of 257 bytes',
        long.content[0].text);

  const burst = await client.callTool({ name: 'capture_burst', arguments: { frames: 2 } });
  check(burst.content.length === 4 && burst.content[2].text === 'frame 2/2 (t+30 ticks) [wall-clock spacing]',
        'capture_burst labels', JSON.stringify(burst.content.filter((c) => c.type === 'text')));

  const state = await client.callTool({ name: 'get_state', arguments: {} });
  const doc = JSON.parse(state.content[0].text);
  check(doc.scene === 'main_menu' && doc.transitioning === false && typeof doc.note === 'string', 'get_state',
        state.content[0].text);

  // The transport's refusals and the protocol's errors, as any HTTP client
  // meets them on the running game.
  const sid = { 'Mcp-Session-Id': transport.sessionId, 'MCP-Protocol-Version': '2025-11-25' };
  const rpc = (method, params, id = 1) => JSON.stringify({ jsonrpc: '2.0', id, method, ...(params && { params }) });
  const cases = [
    ['not JSON', '{', sid, 400, -32700, null],
    ['no method', '{"jsonrpc":"2.0","id":7}', sid, 400, -32600, 7],
    ['unknown method', rpc('resources/list', undefined, 8), sid, 200, -32601, 8],
    ['unknown tool', rpc('tools/call', { name: 'nope', arguments: {} }, 9), sid, 200, -32602, 9],
  ];
  for (const [what, body, headers, status, code, id] of cases) {
    const r = await raw(session.port, 'POST', body, headers);
    const doc = JSON.parse(r.text);
    check(r.status === status && doc.error?.code === code && (doc.id ?? null) === id, `raw HTTP: ${what}`,
          `${r.status} ${r.text}`);
  }
  const extra = await raw(session.port, 'POST', rpc('tools/call', { name: 'get_ui', arguments: { x: 1 } }), sid);
  const extraDoc = JSON.parse(extra.text);
  check(extra.status === 200 && extraDoc.result?.isError === true &&
        extraDoc.result.content[0].text.startsWith('validating "arguments": '), 'raw HTTP: get_ui refuses x', extra.text);
  const huge = await raw(session.port, 'POST', ' '.repeat(1048577), sid);
  check(huge.status === 413, 'raw HTTP: a body over 1 MiB', `${huge.status} ${huge.text}`);
  const evil = await raw(session.port, 'POST', rpc('ping'), { ...sid, Origin: 'http://evil.example' });
  check(evil.status === 403, 'raw HTTP: a foreign origin', `${evil.status} ${evil.text}`);
  const local = await raw(session.port, 'POST', rpc('ping'), { ...sid, Origin: `http://localhost:${session.port}` });
  check(local.status === 200 && JSON.parse(local.text).id === 1, 'raw HTTP: the loopback origin', `${local.status} ${local.text}`);
  const get = await raw(session.port, 'GET', '', sid);
  check(get.status === 405, 'raw HTTP: GET', `${get.status} ${get.text}`);
  const stranger = await raw(session.port, 'POST', rpc('ping'));
  check(stranger.status === 400, 'raw HTTP: no session', `${stranger.status} ${stranger.text}`);
  // None of it disturbed the session.
  const after = await client.callTool({ name: 'get_state', arguments: {} });
  check(!after.isError && after.content[0].text.includes('"main_menu"'), 'the session after the refusals',
        after.content[0].text);
} catch (e) {
  error = e;
}
await finish(session, 'mcp sdk client', error);
