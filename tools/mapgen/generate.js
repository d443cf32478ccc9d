#!/usr/bin/env node
// Generates the strategic map raster data/scenario/map.txt.
//
// Rerun:  cd tools/mapgen && npm install && node generate.js ../../data/scenario/map.txt
//
// Coastlines come from the Natural Earth 1:10m land polygons shipped by the npm package
// world-atlas (public domain). Each square is sampled 4 x 4 times; it is land when at least half
// of its samples are land. The kinds of land are laid over it from the regions in terrain.js,
// which are our own rough outlines of well-known geography (mountain ranges, deserts, river
// valleys, marshes, forests and steppe).
'use strict';
const fs = require('fs');
const path = require('path');
const regions = require('./terrain.js');

const COLS = 320, ROWS = 140;
const LON0 = -10.5, LAT0 = 52.8;            // north-west corner of square (0, 0)
const DLON = 0.2168, DLAT = 0.1657;         // size of one square in degrees
const SUB = 4;                              // samples per square along each axis

const CODE_CHAR = { 0: '~', 2: '.', 3: '"', 4: 'f', 5: 'h', 6: 'm', 7: 'M', 8: 'd', 9: 'w', 10: 's', 11: 'b' };

// ---- TopoJSON decoding (quantized, delta-encoded arcs) ----
function decodeArcs(topo) {
  const [sx, sy] = topo.transform.scale, [tx, ty] = topo.transform.translate;
  return topo.arcs.map(arc => {
    let x = 0, y = 0;
    return arc.map(([dx, dy]) => { x += dx; y += dy; return [x * sx + tx, y * sy + ty]; });
  });
}

function ringPoints(arcs, indexes) {
  const pts = [];
  for (const i of indexes) {
    const a = i >= 0 ? arcs[i] : arcs[~i].slice().reverse();
    for (let k = pts.length ? 1 : 0; k < a.length; k++) pts.push(a[k]);
  }
  return pts;
}

function landRings() {
  const topo = require('world-atlas/land-10m.json');
  const arcs = decodeArcs(topo);
  const rings = [];
  for (const g of topo.objects.land.geometries) {
    const polys = g.type === 'Polygon' ? [g.arcs] : g.arcs;
    for (const poly of polys) for (const ring of poly) rings.push(ringPoints(arcs, ring));
  }
  return rings;
}

// ---- scanline sampling: even-odd rule over every ring ----
function sampleLand(rings) {
  const sampleRows = ROWS * SUB, sampleCols = COLS * SUB;
  const latTop = LAT0, latBottom = LAT0 - ROWS * DLAT;
  const crossings = Array.from({ length: sampleRows }, () => []);
  for (const ring of rings) {
    for (let k = 0; k + 1 < ring.length; k++) {
      const [x1, y1] = ring[k], [x2, y2] = ring[k + 1];
      if (y1 === y2) continue;
      const ylo = Math.min(y1, y2), yhi = Math.max(y1, y2);
      if (yhi < latBottom || ylo > latTop) continue;
      // sample row j sits at latitude latTop - (j + 0.5) * DLAT / SUB
      const jFrom = Math.max(0, Math.ceil((latTop - yhi) / (DLAT / SUB) - 0.5));
      const jTo = Math.min(sampleRows - 1, Math.floor((latTop - ylo) / (DLAT / SUB) - 0.5));
      for (let j = jFrom; j <= jTo; j++) {
        const lat = latTop - (j + 0.5) * DLAT / SUB;
        if (lat < ylo || lat >= yhi) continue;   // half-open, so shared vertices count once
        crossings[j].push(x1 + (lat - y1) * (x2 - x1) / (y2 - y1));
      }
    }
  }
  const count = new Uint8Array(COLS * ROWS);
  for (let j = 0; j < sampleRows; j++) {
    const xs = crossings[j].sort((a, b) => a - b);
    for (let p = 0; p + 1 < xs.length; p += 2) {
      const iFrom = Math.max(0, Math.ceil((xs[p] - LON0) / (DLON / SUB) - 0.5));
      const iTo = Math.min(sampleCols - 1, Math.floor((xs[p + 1] - LON0) / (DLON / SUB) - 0.5));
      for (let i = iFrom; i <= iTo; i++) count[Math.floor(i / SUB) * ROWS + Math.floor(j / SUB)]++;
    }
  }
  return count;
}

// ---- helpers in map coordinates ----
const colOf = lon => Math.floor((lon - LON0) / DLON);
const rowOf = lat => Math.floor((LAT0 - lat) / DLAT);
const lonOf = x => LON0 + (x + 0.5) * DLON;
const latOf = y => LAT0 - (y + 0.5) * DLAT;

// A 4-connected line of squares from one point to another (so no diagonal step jumps it).
function lineSquares(lon1, lat1, lon2, lat2) {
  let x = colOf(lon1), y = rowOf(lat1);
  const x2 = colOf(lon2), y2 = rowOf(lat2), out = [[x, y]];
  while (x !== x2 || y !== y2) {
    const ex = Math.abs(x2 - x), ey = Math.abs(y2 - y);
    if (ex >= ey) x += Math.sign(x2 - x); else y += Math.sign(y2 - y);
    out.push([x, y]);
  }
  return out;
}

function insidePolygon(lon, lat, poly) {
  let inside = false;
  for (let i = 0, j = poly.length - 1; i < poly.length; j = i++) {
    const [xi, yi] = poly[i], [xj, yj] = poly[j];
    if ((yi > lat) !== (yj > lat) && lon < xj + (lat - yj) * (xi - xj) / (yi - yj)) inside = !inside;
  }
  return inside;
}

// Distance in degrees from a point to a polyline, longitude shrunk by the cosine of the latitude.
function distanceToLine(lon, lat, line) {
  const k = Math.cos(lat * Math.PI / 180);
  let best = Infinity;
  for (let i = 0; i + 1 < line.length; i++) {
    const ax = line[i][0] * k, ay = line[i][1], bx = line[i + 1][0] * k, by = line[i + 1][1];
    const px = lon * k, py = lat, dx = bx - ax, dy = by - ay;
    const t = Math.max(0, Math.min(1, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)));
    best = Math.min(best, Math.hypot(px - ax - t * dx, py - ay - t * dy));
  }
  return best;
}

function inRegion(lon, lat, r) {
  if (r.poly) return insidePolygon(lon, lat, r.poly);
  if (r.ridge) return distanceToLine(lon, lat, r.ridge) <= r.width / 2;
  const [cx, cy] = r.centre, [ax, ay] = r.radii;
  const a = (r.angle || 0) * Math.PI / 180;
  const dx = lon - cx, dy = lat - cy;
  const u = (dx * Math.cos(a) + dy * Math.sin(a)) / ax, v = (-dx * Math.sin(a) + dy * Math.cos(a)) / ay;
  return u * u + v * v <= 1;
}

// Water regions, 8-connected as fleets move. Every body of water that is not one of the seas
// (lakes, lagoons cut off by the grid) becomes land, so that no fleet is launched into a pond.
function waterBodies(land) {
  const body = new Int32Array(COLS * ROWS).fill(-1), sizes = [];
  for (let s = 0; s < COLS * ROWS; s++) {
    if (land[s] || body[s] >= 0) continue;
    const id = sizes.length, stack = [s];
    body[s] = id; let n = 0;
    while (stack.length) {
      const c = stack.pop(), cx = Math.floor(c / ROWS), cy = c % ROWS; n++;
      for (let dx = -1; dx <= 1; dx++) for (let dy = -1; dy <= 1; dy++) {
        const x = cx + dx, y = cy + dy, t = x * ROWS + y;
        if (x < 0 || y < 0 || x >= COLS || y >= ROWS || land[t] || body[t] >= 0) continue;
        body[t] = id; stack.push(t);
      }
    }
    sizes.push(n);
  }
  return { body, sizes };
}

const SEAS = [
  ['Mediterranean, Black Sea and Atlantic', 4.0, 38.0],   // open sea south of Sardinia
  ['Caspian', 51.0, 42.0],
  ['Persian Gulf', 49.5, 29.65],
];

function fillLakes(land) {
  const { body, sizes } = waterBodies(land);
  const keep = new Set();
  for (const [name, lon, lat] of SEAS) {
    const id = body[colOf(lon) * ROWS + rowOf(lat)];
    if (id < 0) throw new Error(`${name} is not water at its reference point`);
    keep.add(id);
  }
  let filled = 0;
  for (let s = 0; s < land.length; s++) if (body[s] >= 0 && !keep.has(body[s])) { land[s] = 1; filled++; }
  console.log(`filled ${filled} squares of ${sizes.length - keep.size} lakes`);
  // The seas must stay joined where ships sailed between them.
  const after = waterBodies(land).body, med = after[colOf(4.0) * ROWS + rowOf(38.0)];
  for (const [name, lon, lat] of [['Black Sea', 34.0, 43.0], ['Sea of Azov', 36.5, 46.0], ['Atlantic', -10.0, 40.0],
    ['Sea of Marmara', 28.0, 40.75], ['Tyrrhenian Sea', 12.0, 40.0], ['Ionian Sea', 18.0, 37.0]])
    if (after[colOf(lon) * ROWS + rowOf(lat)] !== med) throw new Error(`${name} is cut off from the Mediterranean`);
}

// The frame must keep every sea square of the Mediterranean world outside EasternWaters
// (x >= 248, or x >= 214 and y >= 99): fleets are never built or placed there.
function reportEasternWaters(land) {
  const { body } = waterBodies(land), med = body[colOf(4.0) * ROWS + rowOf(38.0)];
  let n = 0;
  for (let x = 0; x < COLS; x++) for (let y = 0; y < ROWS; y++)
    if (body[x * ROWS + y] === med && (x >= 248 || (x >= 214 && y >= 99))) n++;
  console.log(`Mediterranean squares inside the eastern waters: ${n}`);
  if (n) throw new Error('the frame puts Mediterranean waters inside EasternWaters');
}

const JITTER = 0.2;  // degrees

// Value noise in -1..1: random values on a lattice of 7 squares, blended smoothly between them.
// Seeded, so every run gives the same map.
function smoothNoise(seed) {
  const STEP = 7, W = Math.ceil(COLS / STEP) + 2, H = Math.ceil(ROWS / STEP) + 2;
  let state = seed * 2654435761 >>> 0;
  const random = () => { state = (state * 1664525 + 1013904223) >>> 0; return state / 4294967296 * 2 - 1; };
  const lattice = Array.from({ length: W * H }, random);
  const smooth = t => t * t * (3 - 2 * t);
  return (x, y) => {
    const gx = Math.floor(x / STEP), gy = Math.floor(y / STEP), tx = smooth(x / STEP - gx), ty = smooth(y / STEP - gy);
    const v = (i, j) => lattice[(gx + i) * H + gy + j];
    return (v(0, 0) * (1 - tx) + v(1, 0) * tx) * (1 - ty) + (v(0, 1) * (1 - tx) + v(1, 1) * tx) * ty;
  };
}

function main() {
  const out = process.argv[2];
  if (!out) { console.error('usage: node generate.js OUT/map.txt'); process.exit(2); }
  const count = sampleLand(landRings());
  const land = new Uint8Array(COLS * ROWS);
  for (let i = 0; i < land.length; i++) land[i] = count[i] * 2 >= SUB * SUB ? 1 : 0;
  const at = (x, y) => x * ROWS + y;

  // Water bodies Natural Earth counts as land (lakes) or that the grid closes (straits).
  for (const l of regions.forceLand) for (let x = 0; x < COLS; x++) for (let y = 0; y < ROWS; y++)
    if (inRegion(lonOf(x), latOf(y), l)) land[at(x, y)] = 1;
  for (const w of regions.forceWater)
    for (let i = 0; i + 1 < w.line.length; i++)
      for (const [x, y] of lineSquares(...w.line[i], ...w.line[i + 1])) land[at(x, y)] = 0;
  fillLakes(land);
  reportEasternWaters(land);

  // Region outlines are tested at a point shifted by smooth noise, so that their edges wander
  // like real ones instead of tracing ellipses and straight lines.
  const shiftLon = smoothNoise(1), shiftLat = smoothNoise(2);
  const code = new Uint8Array(COLS * ROWS);
  for (let x = 0; x < COLS; x++) for (let y = 0; y < ROWS; y++) {
    if (!land[at(x, y)]) { code[at(x, y)] = 0; continue; }
    const lon = lonOf(x) + JITTER * shiftLon(x, y), lat = latOf(y) + JITTER * shiftLat(x, y);
    let c = 2;
    for (const r of regions.terrain) if (inRegion(lon, lat, r)) c = r.code;
    code[at(x, y)] = c;
  }

  const lines = [
    '# Marevast 2 strategic map, 320 columns x 140 rows, generated by tools/mapgen/generate.js',
    '# (coastlines: Natural Earth 1:10m land via the npm package world-atlas; land kinds: tools/mapgen/terrain.js).',
    `# Frame: column x covers longitude ${LON0} + ${DLON} x .. (x + 1), row y covers latitude ${LAT0} N - ${DLAT} y .. (y + 1);`,
    '#   col = floor((lon + 10.5) / 0.2168), row = floor((52.8 - lat) / 0.1657).',
    '# Legend: ~ open sea (0), . plains (2), " farmland (3), f forest (4), h hills (5), m mountains (6),',
    '#   M high mountains (7, impassable), d desert (8), w marsh (9), s steppe (10), b scrub (11).',
  ];
  for (let y = 0; y < ROWS; y++) {
    let s = '';
    for (let x = 0; x < COLS; x++) s += CODE_CHAR[code[at(x, y)]];
    lines.push(s);
  }
  fs.writeFileSync(out, lines.join('\n') + '\n');
  console.log(`wrote ${path.resolve(out)}`);
}

main();
