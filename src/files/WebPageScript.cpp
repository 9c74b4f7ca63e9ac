// SPDX-License-Identifier: GPL-3.0-or-later
// The script and style of a puzzle's web page (see WebPage.h).
#include "files/WebPage.h"

namespace qv::web {

// Supplies the look and the behaviour of the web pages as two raw string constants, which the page
// builder copies in unchanged. They meet through class names: the script sets "selected",
// "linked", "current", "shown", "revealed" and "solved", and the style decides how each looks, so
// a name must change in both and, where the markup uses it, in the page builder. The index page
// takes the style alone. On paper the last block of rules hides the controls, drops the highlights
// and prints letters in black.
const char* const kStyle = R"css(
body { font-family: "Liberation Sans", Arial, sans-serif; margin: 1em; color: #111; background: #fff; }
header h1 { font-size: 1.4em; margin: 0; }
.meta { margin: 0.2em 0 1em; color: #444; }
main { display: flex; flex-wrap: wrap; gap: 2em; align-items: flex-start; }
.play { flex: 1 1 520px; max-width: 760px; }
#board { width: 100%; height: auto; outline: none; }
#board:focus-visible { outline: 2px dashed #06c; }
.outline { fill: #c0c0c0; stroke: #000; stroke-width: 2; }
.hex.linked .outline { stroke: #e60; stroke-width: 4; }
.divider { stroke: #fff; stroke-width: 1; }
.disc { fill: #c0c0c0; stroke: #fff; }
.number { font-size: 10px; fill: #fff; text-anchor: middle; font-weight: bold; pointer-events: none; }
.cell { fill: transparent; cursor: pointer; }
.cell.given { cursor: default; }
.cell.selected { fill: rgba(255, 255, 160, 0.75); }
.letter { font-size: 22px; font-weight: bold; fill: #0000ff; text-anchor: middle; pointer-events: none; }
.letter.given { fill: #ff0000; }
.letter.revealed { fill: #ff0000; }
.cross { display: none; stroke: #0000ff; stroke-width: 3; }
.cross.shown { display: inline; }
.controls { margin: 0.5em 0; display: flex; gap: 0.5em; align-items: center; flex-wrap: wrap; }
button { font-size: 1em; padding: 0.3em 0.9em; }
#status { font-weight: bold; margin-left: 0.5em; }
#status.solved { color: #080; }
.help { color: #555; font-size: 0.9em; }
.cluepanel { flex: 1 1 300px; max-width: 520px; }
.cluepanel h2 { font-size: 1.1em; margin: 0.6em 0 0.2em; }
.clues { list-style: none; padding: 0; margin: 0; }
.clue { padding: 0.15em 0.3em; cursor: pointer; border-radius: 3px; }
.clue.current { background: #ffeb99; }
.clue.linked { outline: 2px solid #e60; }
.len { color: #666; }
.index li { margin: 0.2em 0; }
@media print {
  body { margin: 0; }
  .controls, .help, header a { display: none; }
  main { display: block; }
  .play { max-width: none; page-break-inside: avoid; }
  #board { width: 16cm; }
  .outline { fill: #fff; }
  .disc { fill: #fff; stroke: #000; }
  .number { fill: #000; }
  .divider { stroke: #888; }
  .cell.selected { fill: transparent; }
  .hex.linked .outline { stroke: #000; stroke-width: 2; }
  .clue.current, .clue.linked { background: none; outline: none; }
  .letter { fill: #000; }
  .letter.given { fill: #000; }
}
)css";

// The letters map holds the player's entries by cell, and show() redraws every open cell from it
// or, while revealed, from the solution; revealing never alters the map, so hiding brings the
// entries back, and typing is ignored meanwhile. Stored progress is filtered on load to single
// capitals in open cells, and a browser without storage just plays unsaved. Arrow keys skip given
// cells and gaps for up to 20 steps and stay put when nothing is found. Backspace on an empty cell
// first moves back, then clears. load() must run before the closing show().
const char* const kScript = R"js(
(function () {
  "use strict";
  var data = document.getElementById("puzzle-data");
  var key = data.getAttribute("data-key");
  var checking = data.getAttribute("data-check") === "1";
  var board = document.getElementById("board");
  var status = document.getElementById("status");
  var cells = Array.prototype.slice.call(board.querySelectorAll("rect.cell"));
  var byPos = {};
  cells.forEach(function (c) { byPos[c.dataset.r + "-" + c.dataset.c] = c; });
  var open = cells.filter(function (c) { return !c.classList.contains("given"); });
  open.sort(function (a, b) { return (a.dataset.r - b.dataset.r) || (a.dataset.c - b.dataset.c); });
  var letters = {};
  var selected = null;
  var revealed = false;
  var solution = {};
  if (checking) {
    data.textContent.trim().split(/\s+/).forEach(function (item) {
      if (!item) return;
      var parts = item.split(":"), rc = parts[0].split("-");
      var shifted = parts[1].charCodeAt(0) - 97;
      var code = ((shifted - 7 * rc[0] - 3 * rc[1]) % 26 + 26) % 26;
      solution[parts[0]] = String.fromCharCode(65 + code);
    });
  }
  function pos(c) { return c.dataset.r + "-" + c.dataset.c; }
  function text(c) { return document.getElementById("t" + pos(c)); }
  function save() {
    try { localStorage.setItem(key, JSON.stringify(letters)); } catch (e) { /* storage off */ }
  }
  function load() {
    try {
      var kept = JSON.parse(localStorage.getItem(key) || "{}");
      Object.keys(kept).forEach(function (p) {
        if (byPos[p] && !byPos[p].classList.contains("given") && /^[A-Z]$/.test(kept[p])) letters[p] = kept[p];
      });
    } catch (e) { letters = {}; }
  }
  function show() {
    open.forEach(function (c) {
      var t = text(c), p = pos(c);
      var l = revealed ? (solution[p] || "") : (letters[p] || "");
      t.textContent = l;
      t.classList.toggle("revealed", revealed);
    });
  }
  function hideCrosses() {
    board.querySelectorAll(".cross.shown").forEach(function (x) { x.classList.remove("shown"); });
  }
  function setStatus(message, solved) {
    status.textContent = message;
    status.classList.toggle("solved", !!solved);
  }
  function link(h) {
    board.querySelectorAll(".hex.linked").forEach(function (g) { g.classList.remove("linked"); });
    document.querySelectorAll(".clue.linked").forEach(function (g) { g.classList.remove("linked"); });
    if (!h) return;
    var hex = document.getElementById("hex" + h);
    if (hex) hex.classList.add("linked");
    ["ci", "co"].forEach(function (k) {
      var clue = document.getElementById(k + h);
      if (clue) clue.classList.add("linked");
    });
  }
  function select(c) {
    if (selected) selected.classList.remove("selected");
    selected = c;
    document.querySelectorAll(".clue.current").forEach(function (g) { g.classList.remove("current"); });
    if (!c) return;
    c.classList.add("selected");
    var inside = document.getElementById("ci" + c.dataset.h);
    var outside = c.dataset.o !== "0" ? document.getElementById("co" + c.dataset.o) : null;
    [inside, outside].forEach(function (clue) {
      if (!clue) return;
      clue.classList.add("current");
      if (clue.scrollIntoView) clue.scrollIntoView({ block: "nearest" });
    });
  }
  function step(c, dr, dc) {
    var r = +c.dataset.r, col = +c.dataset.c;
    for (var n = 0; n < 20; ++n) {
      r += dr; col += dc;
      var next = byPos[r + "-" + col];
      if (next && !next.classList.contains("given")) return next;
    }
    return c;
  }
  function nextOpen(c, forward) {
    var i = open.indexOf(c) + (forward ? 1 : -1);
    return open[Math.max(0, Math.min(open.length - 1, i))];
  }
  function type(l) {
    if (!selected || revealed) return;
    hideCrosses();
    var p = pos(selected);
    if (l) letters[p] = l; else delete letters[p];
    save();
    show();
    setStatus("");
  }
  cells.forEach(function (c) {
    c.addEventListener("click", function () {
      if (c.classList.contains("given")) return;
      select(c);
      board.focus();
    });
  });
  board.addEventListener("focus", function () { if (!selected && open.length) select(open[0]); });
  board.addEventListener("keydown", function (e) {
    if (!selected) { if (open.length) select(open[0]); }
    var k = e.key;
    if (/^[a-zA-Z]$/.test(k) && !e.ctrlKey && !e.metaKey && !e.altKey) {
      type(k.toUpperCase());
      select(nextOpen(selected, true));
    } else if (k === "Backspace") {
      if (!letters[pos(selected)]) select(nextOpen(selected, false));
      type("");
    } else if (k === "Delete" || k === "." || k === "Escape" || k === " ") {
      type("");
    } else if (k === "ArrowLeft") { select(step(selected, 0, -1)); }
    else if (k === "ArrowRight") { select(step(selected, 0, 1)); }
    else if (k === "ArrowUp") { select(step(selected, -1, 0)); }
    else if (k === "ArrowDown") { select(step(selected, 1, 0)); }
    else if (k === "Home") { select(open[0]); }
    else if (k === "End") { select(open[open.length - 1]); }
    else { return; }
    e.preventDefault();
  });
  document.querySelectorAll(".clue").forEach(function (clue) {
    function toggle() {
      var h = clue.dataset.h;
      var on = document.getElementById("hex" + h).classList.contains("linked");
      link(on ? 0 : h);
    }
    clue.addEventListener("click", toggle);
    clue.addEventListener("keydown", function (e) {
      if (e.key === "Enter" || e.key === " ") { toggle(); e.preventDefault(); }
    });
  });
  var verify = document.getElementById("verify");
  if (verify) verify.addEventListener("click", function () {
    // A hexagon is right when each of its cells that is not given holds
    // the solution's letter; the others are crossed out, as in the game.
    hideCrosses();
    var wrong = {};
    open.forEach(function (c) {
      if ((letters[pos(c)] || "") !== solution[pos(c)]) wrong[c.dataset.h] = true;
    });
    var count = Object.keys(wrong).length;
    Object.keys(wrong).forEach(function (h) { document.getElementById("x" + h).classList.add("shown"); });
    if (count === 0) setStatus("solved", true);
    else setStatus(count + (count === 1 ? " hexagon is" : " hexagons are") + " not right yet");
  });
  var reveal = document.getElementById("reveal");
  if (reveal) reveal.addEventListener("click", function () {
    revealed = !revealed;
    reveal.textContent = revealed ? "Hide solution" : "Reveal";
    reveal.setAttribute("aria-pressed", revealed ? "true" : "false");
    hideCrosses();
    show();
  });
  document.getElementById("clear").addEventListener("click", function () {
    letters = {};
    save();
    hideCrosses();
    show();
    setStatus("");
  });
  document.getElementById("print").addEventListener("click", function () { window.print(); });
  load();
  show();
})();
)js";

}  // namespace qv::web
