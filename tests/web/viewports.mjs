// The devices the page is tried on: playwright context options for each.
import { devices } from 'playwright-core';

// A device of playwright's list, as a context of our chromium.
function emulated(name) {
  const { defaultBrowserType, ...options } = devices[name];
  return options;
}

export const kViewports = [
  { name: 'phone-portrait', options: { viewport: { width: 390, height: 844 },
    deviceScaleFactor: 3, hasTouch: true, isMobile: true } },
  { name: 'phone-landscape', options: { viewport: { width: 844, height: 390 },
    deviceScaleFactor: 3, hasTouch: true, isMobile: true } },
  { name: 'pixel-portrait', options: emulated('Pixel 7') },
  { name: 'pixel-landscape', options: emulated('Pixel 7 landscape') },
  { name: 'tablet', options: { viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2,
    hasTouch: true, isMobile: true } },
  { name: 'laptop', options: { viewport: { width: 1366, height: 768 }, deviceScaleFactor: 1 } },
  { name: 'large', options: { viewport: { width: 2560, height: 1440 }, deviceScaleFactor: 1 } },
];
