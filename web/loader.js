// Starts the game: picks the threaded build where the page is cross-origin isolated (served with
// the COOP and COEP headers, as tools/web/serve.py does) and the single-threaded one elsewhere,
// so the same folder plays on any static host. The game calls Module.onFirstFrame when its
// first picture is on the canvas; tests read window.meadowHouse.
(function () {
  "use strict";
  var status = document.getElementById("status");
  var canvas = document.getElementById("canvas");
  var state = (window.meadowHouse = { threads: false, firstFrameMs: null, stopped: null, errors: [] });

  function show(text) {
    status.textContent = text;
    status.style.display = text ? "flex" : "none";
  }

  var threaded = window.crossOriginIsolated === true && typeof SharedArrayBuffer !== "undefined";
  var build = threaded ? "threads/meadowhouse.js" : "meadowhouse.js";
  state.threads = threaded;

  // "?scene=KitchenScene" opens that scene first (the game refuses names that are not scenes).
  var scene = new URLSearchParams(location.search).get("scene");
  window.Module = {
    arguments: scene ? ["--scene", scene] : [],
    canvas: canvas,
    locateFile: function (path) { return (threaded ? "threads/" : "") + path; },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    onFirstFrame: function () {
      state.firstFrameMs = performance.now();
      show("");
    },
    onGameStopped: function (code) {
      state.stopped = code;
      if (code !== 0) show("The farm house could not open. Please reload the page.");
    },
    onAbort: function (what) {
      state.errors.push(String(what));
      show("Something went wrong. Please reload the page.");
    },
    setStatus: function (text) {
      // emscripten reports the download of the assets here ("Downloading data... (n/m)").
      var m = /\((\d+)\/(\d+)\)/.exec(text || "");
      if (m && state.firstFrameMs === null) show("Opening the farm house… " + Math.floor((100 * m[1]) / m[2]) + " %");
    },
  };
  canvas.addEventListener("pointerdown", function () { canvas.focus(); });

  // A folder without the threaded build still plays, on one thread.
  function start(src, fallback) {
    var script = document.createElement("script");
    script.src = src;
    script.onerror = function () {
      if (fallback) {
        threaded = state.threads = false;
        start(fallback, null);
      } else {
        show("The game files are missing next to this page.");
      }
    };
    document.body.appendChild(script);
  }
  start(build, threaded ? "meadowhouse.js" : null);
  // The running game's state dump (tests read it), and the time its latest frames took.
  state.dump = function () { return JSON.parse(Module.ccall("meadowHouseStateDump", "string", [], [])); };
  state.frameCosts = function () { return (Module.mhFrameCosts || []).slice(); };
  state.clearFrameCosts = function () { Module.mhFrameCosts = []; };
})();
