// File syncs in a browser page (and under node). A page's files live in memory and go with it, so
// the data folder is mounted on IndexedDB (emscripten's IDBFS): brought back from the browser's
// store at start, and written back after every write that renames a finished file into place.
// fsync means nothing in memory; under node (the host's own files) it is the real call.
#include <emscripten.h>
#include <unistd.h>

#include <string>

#include "platform/storage/FileSync.h"

namespace mh {
namespace {

// Mounts IndexedDB at the folder and reads it in; Module.mhKept.ready turns true when done (also
// when the browser refuses storage, a private window say: the game then plays without keeping).
EM_JS(void, mountKeptFolder, (const char* folder), {
  var path = UTF8ToString(folder);
  while (path.length > 1 && path.charAt(path.length - 1) === "/") path = path.slice(0, -1);
  var kept = Module.mhKept = { path: path, ready: false, busy: false, again: false };
  try {
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
  } catch (e) {
    err("meadowhouse: the data folder cannot be kept in this browser: " + e);
    kept.ready = true;
    kept.path = null;
    return;
  }
  FS.syncfs(true, function(error) {
    if (error) err("meadowhouse: the kept data could not be read: " + error);
    kept.ready = true;
  });
});

EM_JS(int, keptFolderIsReady, (), { return Module.mhKept ? (Module.mhKept.ready ? 1 : 0) : 1; });

// Writes the kept folder back to IndexedDB. One copy runs at a time (IDBFS compares the whole
// folder, so overlapping copies could store an older state last); a write during a copy asks for
// one more copy after it.
EM_JS(void, persistKeptFolder, (const char* folder), {
  var kept = Module.mhKept;
  if (!kept || !kept.path || !kept.ready) return;
  var path = UTF8ToString(folder);
  while (path.length > 1 && path.charAt(path.length - 1) === "/") path = path.slice(0, -1);
  if (path !== kept.path && path.indexOf(kept.path + "/") !== 0) return;
  if (kept.busy) {
    kept.again = true;
    return;
  }
  var copy = function() {
    kept.busy = true;
    kept.again = false;
    FS.syncfs(false, function(error) {
      if (error) err("meadowhouse: the data folder could not be stored: " + error);
      kept.busy = false;
      if (kept.again) copy();
    });
  };
  copy();
});

}  // namespace

bool syncFileToDisk(std::FILE* file) {
  if (std::fflush(file) != 0) return false;
  return ::fsync(::fileno(file)) == 0;
}

bool syncFolderToDisk(const std::filesystem::path& folder) {
  persistKeptFolder(folder.string().c_str());
  return true;
}

void openKeptFolder(const std::filesystem::path& folder) { mountKeptFolder(folder.string().c_str()); }

bool keptFolderReady() { return keptFolderIsReady() != 0; }

}  // namespace mh
