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

// The devices of a class trying the page on a teacher's words: phones small and large, upright
// and on their side, a tablet both ways, a touch laptop whose touchpad is its main pointer, a
// projector and a 4K board driven by a PC with a mouse.
export const kClassDevices = [
  { name: 'iPhone SE', options: emulated('iPhone SE') },
  { name: 'iPhone 14', options: emulated('iPhone 14') },
  { name: 'Galaxy S8', options: emulated('Galaxy S8') },
  { name: 'Pixel 7', options: emulated('Pixel 7') },
  { name: 'iPad upright', options: emulated('iPad (gen 7)') },
  { name: 'iPad on its side', options: emulated('iPad (gen 7) landscape') },
  { name: 'touch laptop', options: { viewport: { width: 1366, height: 768 }, deviceScaleFactor: 1,
    hasTouch: true } },
  { name: 'projector', options: { viewport: { width: 1920, height: 1080 }, deviceScaleFactor: 1 } },
  { name: '4K board', options: { viewport: { width: 1920, height: 1080 }, deviceScaleFactor: 2 } },
  { name: 'phone on its side', options: emulated('Galaxy S8 landscape') },
];
