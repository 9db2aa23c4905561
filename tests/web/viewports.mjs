// The devices the page is tried on: playwright context options for each.
export const kViewports = [
  { name: 'phone-portrait', options: { viewport: { width: 390, height: 844 },
    deviceScaleFactor: 3, hasTouch: true, isMobile: true } },
  { name: 'phone-landscape', options: { viewport: { width: 844, height: 390 },
    deviceScaleFactor: 3, hasTouch: true, isMobile: true } },
  { name: 'tablet', options: { viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2,
    hasTouch: true, isMobile: true } },
  { name: 'laptop', options: { viewport: { width: 1366, height: 768 }, deviceScaleFactor: 1 } },
  { name: 'large', options: { viewport: { width: 2560, height: 1440 }, deviceScaleFactor: 1 } },
];
