// Debian's chromium driven over its DevTools pipe alone, without playwright: for the one
// thing playwright hides, a page's visibility (it keeps every page it drives visible, so a
// second tab brought to the front does not hide the first). Messages are JSON, each ended
// by a zero byte, on the browser's descriptors 3 (to it) and 4 (from it).
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { chromiumPath } from './harness.mjs';

export async function launchPipeBrowser() {
  const profile = mkdtempSync(path.join(os.tmpdir(), 'umlaufwerk-chromium-pipe-'));
  const args = ['--headless', '--remote-debugging-pipe', `--user-data-dir=${profile}`,
    '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', 'about:blank'];
  if (process.getuid?.() === 0) args.unshift('--no-sandbox');
  const child = spawn(chromiumPath(), args, { stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'] });
  const toBrowser = child.stdio[3];
  const fromBrowser = child.stdio[4];
  const waiting = new Map();
  let nextId = 1;
  let buffered = Buffer.alloc(0);
  fromBrowser.on('data', (chunk) => {
    buffered = Buffer.concat([buffered, chunk]);
    for (let end = buffered.indexOf(0); end >= 0; end = buffered.indexOf(0)) {
      const message = JSON.parse(buffered.subarray(0, end).toString('utf8'));
      buffered = buffered.subarray(end + 1);
      const reply = waiting.get(message.id);
      if (reply === undefined) continue;
      waiting.delete(message.id);
      reply(message);
    }
  });

  // One DevTools command, in the page's session when one is given.
  function send(method, params = {}, sessionId = undefined) {
    const id = nextId++;
    const message = { id, method, params, ...(sessionId ? { sessionId } : {}) };
    return new Promise((resolve, reject) => {
      waiting.set(id, (answer) => {
        if (answer.error) reject(new Error(`${method}: ${answer.error.message}`));
        else resolve(answer.result);
      });
      toBrowser.write(JSON.stringify(message) + '\0');
    });
  }

  // A new tab in front, showing the address; its session for commands to the page.
  async function openTab(url) {
    const { targetId } = await send('Target.createTarget', { url });
    const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
    return {
      targetId,
      // The value of an expression in the page (a promise's value once it has settled).
      async evaluate(expression) {
        const { result, exceptionDetails } = await send('Runtime.evaluate',
          { expression, returnByValue: true, awaitPromise: true }, sessionId);
        if (exceptionDetails) throw new Error(exceptionDetails.exception?.description ?? expression);
        return result.value;
      },
      bringToFront: () => send('Target.activateTarget', { targetId }),
    };
  }

  return {
    openTab,
    async close() {
      await send('Browser.close').catch(() => {});
      await new Promise((resolve) => {
        if (child.exitCode !== null) resolve();
        else child.once('exit', resolve);
      });
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
