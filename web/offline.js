// The hosted site works offline once visited: its service worker (service_worker.js) keeps
// the build's files. The browser looks for a new worker as it loads the page again (a new
// build's worker replaces the old and its files the old ones); without a network, the
// kept build runs. Neither a page opened from disk nor the single file has a worker.
import { singleFile } from './loader.js';

export function keepSiteOffline() {
  if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol) || singleFile()) {
    return;
  }
  navigator.serviceWorker.register('service_worker.js').catch(() => {
    // no worker to be had (a private window, say): the page runs on without one
  });
}
