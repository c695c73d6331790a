// Keeps the page's files so that it starts and plays without a network: the build lists them and
// names this version by a hash of their contents. Every file is cached when the page is first
// loaded and answered from the cache from then on; a new build's version caches its own files and
// deletes every other version's once it is installed.
var VERSION = 'wordlooms-@VERSION@';
var FILES = @FILES@;

self.addEventListener('install', function(e) {
  e.waitUntil(caches.open(VERSION).then(function(cache) {
    return cache.addAll(FILES);
  }).then(function() { return self.skipWaiting(); }));
});

self.addEventListener('activate', function(e) {
  e.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(name) { return name !== VERSION; })
                            .map(function(name) { return caches.delete(name); }));
  }).then(function() { return self.clients.claim(); }));
});

self.addEventListener('fetch', function(e) {
  if (e.request.method !== 'GET') return;
  e.respondWith(caches.open(VERSION).then(function(cache) {
    return cache.match(e.request, {ignoreSearch: true});
  }).then(function(kept) { return kept || fetch(e.request); }));
});
