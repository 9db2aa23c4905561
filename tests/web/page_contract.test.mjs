// The contract between the page and the browser backend (web/page_contract.js) in node:
// the backend's JavaScript side uses no member of Module.page that the contract does not
// declare, and the contract declares none that the backend does not use. (That the page
// gives each member is a case of browser.test.mjs.)
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

import { kPageContract } from '../../web/page_contract.js';

// The members the library reads off Module['page'], directly or through a local `page`.
function membersUsed(source) {
  const code = source.replace(/\/\/.*$/gm, '');
  const used = new Set();
  for (const match of code.matchAll(/(?:Module\['page'\]|\bpage)(?:\.(\w+)|\['(\w+)'\])/g)) {
    used.add(match[1] ?? match[2]);
  }
  return [...used].sort();
}

test('the backend uses exactly the members the contract declares', () => {
  const library = readFileSync(
    new URL('../../src/platform/web/web_library.js', import.meta.url), 'utf8');
  assert.deepEqual(membersUsed(library), Object.keys(kPageContract).sort());
});

test('a member used and not declared is found, in either form', () => {
  assert.deepEqual(membersUsed(`var page = Module['page'];
    page.stage.x(); Module['page'].showMode(1); Module['page']['newOne'](); // page.inAComment`),
  ['newOne', 'showMode', 'stage']);
});
