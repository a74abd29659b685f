// One run of the game for an end-to-end client: the program under the
// caller's X server with its developer server on a free port and its own
// data folder, the official MCP client connected to it, and the checks'
// tally. Every client script starts the game through here.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createRequire } from 'node:module';
import { decodePNG } from './png.mjs';

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

let failures = 0;
export function check(ok, what, detail = '') {
  if (ok) return;
  failures++;
  console.error(`FAIL: ${what}${detail ? `: ${detail}` : ''}`);
}

async function freePort() {
  return new Promise((resolve) => {
    const s = createServer();
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
  });
}

// The bridge gives up on a call after 15 s while the game thread is busy
// (entering a stage prepares its text for seconds on a loaded machine). A
// read changes nothing in the game, so it is asked again; an action is not,
// since its job still runs after the time-out.
const bridgeTimeouts = ['game loop did not finish the command in time', 'game loop is not accepting commands'];
export async function read(client, name, args = {}) {
  for (let attempt = 1; ; attempt++) {
    const r = await client.callTool({ name, arguments: args });
    const timedOut = r.isError && bridgeTimeouts.some((t) => r.content[0]?.text?.startsWith(t));
    if (!timedOut || attempt === 4) return r;
  }
}

// The readers and waits every walk uses: the game's state and interface as
// JSON, a condition polled for up to 30 s, and n game ticks (every call waits
// for the game thread's next tick, so n calls let at least n ticks pass,
// however slowly the frames come).
export function readers(client) {
  const state = async () => JSON.parse((await read(client, 'get_state')).content[0].text);
  const ui = async () => JSON.parse((await read(client, 'get_ui')).content[0].text);
  const waitFor = async (what, ready) => {
    for (let i = 0; i < 300; i++) {
      if (await ready()) return;
      await sleep(100);
    }
    throw new Error(`never reached: ${what}`);
  };
  const ticks = async (n) => {
    for (let i = 0; i < n; i++) await ui();
  };
  return { state, ui, waitFor, ticks };
}

// Starts the game and connects. env adds to the game's environment (the
// data and cache folders are always private).
export async function startGame(game, sdkHome, env = {}) {
  const require = createRequire(join(sdkHome, 'node_modules', 'x.js'));
  const { Client } = require('@modelcontextprotocol/sdk/client/index.js');
  const { StreamableHTTPClientTransport } = require('@modelcontextprotocol/sdk/client/streamableHttp.js');

  const port = await freePort();
  const home = mkdtempSync(join(tmpdir(), 'lq-mcp-'));
  let stderr = '';
  const child = spawn(game, [], {
    cwd: home,
    env: { ...process.env, LANTERNQUILL_MCP: String(port), XDG_DATA_HOME: home, XDG_CACHE_HOME: home,
           SDL_AUDIODRIVER: 'dummy', ...env },
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  child.stderr.on('data', (d) => { stderr += d.toString(); });
  const session = {
    port, home, child, transport: null, client: null,
    log: () => stderr,
    count: (text) => stderr.split(text).length - 1,
  };
  for (let i = 0; i < 300 && !stderr.includes('[MCP] dev server listening'); i++) await sleep(100);
  check(stderr.includes(`[MCP] dev server listening on http://127.0.0.1:${port}/mcp`), 'server listening line', stderr);
  session.transport = new StreamableHTTPClientTransport(new URL(`http://127.0.0.1:${port}/mcp`));
  session.client = new Client({ name: 'lanternquill-test', version: '1.0.0' });
  await session.client.connect(session.transport);
  return session;
}

// The frame the player sees, full size, decoded; with LANTERNQUILL_SHOTS set
// to a folder it is also kept there as <name>.png for a person to look at.
export async function screenshot(session, name) {
  const r = await read(session.client, 'screenshot', { max_dim: 1920 });
  const image = r.content.find((c) => c.type === 'image');
  if (r.isError || !image) throw new Error(`screenshot ${name}: ${r.content[0]?.text}`);
  const png = Buffer.from(image.data, 'base64');
  if (process.env.LANTERNQUILL_SHOTS) writeFileSync(join(process.env.LANTERNQUILL_SHOTS, `${name}.png`), png);
  return decodePNG(png);
}

// Ends the run and the process: the game is stopped, its folder removed, and
// the exit status tells the tally (with the game's last log lines on failure).
export async function finish(session, name, error) {
  if (error) {
    failures++;
    console.error('FAIL:', error);
  }
  if (session) {
    try { await session.client?.close(); } catch { /* the game may be gone already */ }
    session.child.kill('SIGTERM');
    await sleep(500);
    if (session.child.exitCode === null) session.child.kill('SIGKILL');
    rmSync(session.home, { recursive: true, force: true });
  }
  if (failures > 0) {
    if (session) console.error(session.log().split('\n').slice(-40).join('\n'));
    process.exit(1);
  }
  console.log(`${name}: all checks passed`);
}
