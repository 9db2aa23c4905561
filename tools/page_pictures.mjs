// Screenshots of the browser edition on the devices a class has, to look at: two phones
// upright and lying, a tablet, a small laptop and a large screen, each running nine
// planets (and the phones at the prompt; upright, the scene above the panel column, and the
// page scrolled down to the panel's last row too), in headless chromium through the browser
// tests' harness (npm ci in tests/web first).
//   node tools/page_pictures.mjs FOLDER [SITE] [WORDS]   (site: build-web/site)
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import {
  launchBrowser, openProgram, startStaticServer, waitForState,
} from '../tests/web/harness.mjs';
import { kViewports } from '../tests/web/viewports.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const folder = path.resolve(process.argv[2] ?? 'page-pictures');
const site = path.resolve(process.argv[3] ?? path.join(here, '../build-web/site'));
const words = (process.argv[4] ?? 'planet=9').split('&').filter((w) => w !== '');
mkdirSync(folder, { recursive: true });

const server = await startStaticServer(site);
try {
  for (const viewport of kViewports) {
    const browser = await launchBrowser(viewport.options);
    try {
      for (const [name, shown] of [['prompt', []], ['running', words]]) {
        if (name === 'prompt' && !viewport.options.hasTouch) continue;
        const { page } = await openProgram(browser, server.base, shown);
        await waitForState(page, name);
        await page.waitForTimeout(1500);  // a few steps drawn
        const file = path.join(folder, `${viewport.name}-${name}.png`);
        await page.screenshot({ path: file });
        const box = await page.locator(name === 'prompt' ? '#text-screen' : '#screen').boundingBox();
        console.log(`${file}: picture ${box.width.toFixed(1)} x ${box.height.toFixed(1)} CSS px ` +
          `at (${box.x.toFixed(1)}, ${box.y.toFixed(1)})`);
        if (await page.evaluate(() => window.umlaufwerk.layout === 'split')) {
          await page.evaluate(() => {
            const stage = document.getElementById('stage');
            stage.scrollTop = stage.scrollHeight;
          });
          const panelFile = path.join(folder, `${viewport.name}-${name}-panel.png`);
          await page.screenshot({ path: panelFile });
          const panel = await page.locator('#panel-screen').boundingBox();
          console.log(`${panelFile}: the panel column ${panel.width.toFixed(1)} x ` +
            `${panel.height.toFixed(1)} CSS px, scrolled to its last row`);
        }
        await page.close();
      }
    } finally {
      await browser.close();
    }
  }
} finally {
  await server.close();
}
