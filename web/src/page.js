// The page's script: reads the drawing, draws it, and answers the pointer,
// the search box and the layers' boxes.
import { readDrawing } from './data.js';
import { COLOURS, createScene } from './scene.js';
import { createPicker } from './pick.js';

// Free space, in CSS pixels, between the fitted drawing and the canvas's
// sides.
const MARGIN = 16;
// A dot's radius in CSS pixels, whatever the zoom.
const SMALLEST_DOT = 1.5;
const LARGEST_DOT = 8;
// A dot's radius over the mean distance between nodes, until it reaches
// one of the sizes above.
const DOT_PER_SPACING = 0.18;
// The radius, in CSS pixels, a node found by the search is shown at, at
// least.
const FOUND_DOT = 4;
// Wheel steps: a factor per pixel of scroll.
const ZOOM_PER_PIXEL = 0.002;

function boxOf(positions) {
  const box = { minX: Infinity, minY: Infinity, maxX: -Infinity, maxY: -Infinity };
  for (let i = 0; i < positions.length; i += 2) {
    const x = positions[i];
    const y = positions[i + 1];
    if (!Number.isFinite(x) || !Number.isFinite(y)) continue;
    if (x < box.minX) box.minX = x;
    if (x > box.maxX) box.maxX = x;
    if (y < box.minY) box.minY = y;
    if (y > box.maxY) box.maxY = y;
  }
  if (box.minX > box.maxX) return { minX: 0, minY: 0, maxX: 0, maxY: 0 };
  return box;
}

function colourCss(c) {
  return `rgb(${c.slice(0, 3).map((v) => Math.round(v * 255)).join(',')})`;
}

function fillTable(table, rows) {
  table.replaceChildren(
    ...rows.map(([name, value]) => {
      const row = document.createElement('tr');
      for (const text of [name, value]) {
        const cell = document.createElement('td');
        cell.textContent = typeof text === 'string' ? text : JSON.stringify(text);
        row.append(cell);
      }
      return row;
    }),
  );
}

// The report's fields as rows, nested ones by their path: "contour.nodes".
function reportRows(value, path, rows) {
  if (value !== null && typeof value === 'object' && !Array.isArray(value)) {
    for (const [key, inner] of Object.entries(value))
      reportRows(inner, path ? `${path}.${key}` : key, rows);
  } else {
    rows.push([path, value]);
  }
  return rows;
}

// The layers the reader turns on and off: a name, the colour shown beside
// it, how many items it has (null: always there).
function layerList(drawing) {
  return [
    ['edges', 'Edges', COLOURS.edge, null],
    ['fixed', 'Fixed nodes', COLOURS.fixed, drawing.fixed.reduce((n, v) => n + (v ? 1 : 0), 0)],
    ['crossing', 'Crossing edges', COLOURS.crossing, drawing.crossingEdges.length],
    ['shared', 'Nodes sharing a position', COLOURS.shared, drawing.sharedNodes.length],
    ['border', 'Border', COLOURS.border, drawing.border.length / 2],
  ];
}

function start() {
  const drawing = readDrawing();
  const canvas = document.getElementById('drawing');
  const view = document.getElementById('view');
  if (drawing.facts.title) document.title = drawing.facts.title;
  const box = boxOf(drawing.positions);
  const spacing =
    Math.sqrt(((box.maxX - box.minX) * (box.maxY - box.minY)) / Math.max(1, drawing.count)) ||
    Math.max(box.maxX - box.minX, box.maxY - box.minY) / Math.max(1, drawing.count) ||
    1;
  const scene = createScene(canvas, drawing);
  const camera = { x: 0, y: 0, zoom: 1 };
  const layers = { edges: true, fixed: true, crossing: true, shared: true, border: true };
  let picker = null;
  let selected = -1;
  let hovered = -1;
  let frames = 0;
  let pending = false;

  const size = () => ({ width: view.clientWidth, height: view.clientHeight });
  const radius = () => Math.min(LARGEST_DOT, Math.max(SMALLEST_DOT, DOT_PER_SPACING * spacing * camera.zoom));
  const toDrawing = (px, py) => {
    const { width, height } = size();
    return [camera.x + (px - width / 2) / camera.zoom, camera.y - (py - height / 2) / camera.zoom];
  };

  function render() {
    pending = false;
    scene.draw(camera, layers, radius(), hovered >= 0 ? hovered : selected);
    if (frames++ === 0) {
      scene.finish();
      window.velmorPage.firstFrame = performance.now();
      document.body.dataset.drawn = 'true';
    }
  }
  function redraw() {
    if (!pending) {
      pending = true;
      requestAnimationFrame(render);
    }
  }
  function fit() {
    const { width, height } = size();
    const w = box.maxX - box.minX;
    const h = box.maxY - box.minY;
    const across = Math.min(
      w > 0 ? (width - 2 * MARGIN) / w : Infinity,
      h > 0 ? (height - 2 * MARGIN) / h : Infinity,
    );
    // A drawing of no size, one node or all on one spot, is shown with
    // its dots at their largest.
    camera.zoom = Number.isFinite(across) && across > 0 ? across : LARGEST_DOT / (DOT_PER_SPACING * spacing);
    camera.x = (box.minX + box.maxX) / 2;
    camera.y = (box.minY + box.maxY) / 2;
  }
  function resize() {
    const ratio = window.devicePixelRatio || 1;
    const { width, height } = size();
    canvas.width = Math.max(1, Math.round(width * ratio));
    canvas.height = Math.max(1, Math.round(height * ratio));
    redraw();
  }

  // The panel: the node shown, the layers, the report.
  const nodeTable = document.getElementById('node');
  function showNode(i) {
    if (i < 0) {
      fillTable(nodeTable, []);
      return;
    }
    const t = drawing.texts;
    const rows = [['id', t.id(i)]];
    if (t.label(i) !== null && t.label(i) !== t.id(i)) rows.push(['label', t.label(i)]);
    // The page holds 32-bit floats: their seven digits, not a double's.
    const coordinate = (v) => String(Number(v.toPrecision(7)));
    rows.push(['x', coordinate(drawing.positions[2 * i])]);
    rows.push(['y', coordinate(drawing.positions[2 * i + 1])]);
    rows.push(['fixed', drawing.fixed[i] ? 'yes' : 'no']);
    fillTable(nodeTable, rows.concat(t.attributes(i)));
  }
  const layerBoxes = document.getElementById('layers');
  for (const [name, title, colour, items] of layerList(drawing)) {
    const label = document.createElement('label');
    const tick = document.createElement('input');
    tick.type = 'checkbox';
    tick.id = `layer-${name}`;
    tick.checked = layers[name];
    tick.disabled = items === 0;
    tick.addEventListener('change', () => {
      layers[name] = tick.checked;
      redraw();
    });
    const swatch = document.createElement('span');
    swatch.className = 'swatch';
    swatch.style.background = colourCss(colour);
    label.append(tick, swatch, items === null ? title : `${title} (${items})`);
    layerBoxes.append(label);
  }
  fillTable(document.getElementById('report'), reportRows(drawing.facts.report ?? {}, '', []));

  // Search: the node found is highlighted, shown and brought to the centre,
  // near enough that its dot is large.
  const found = document.getElementById('found');
  function search(text) {
    if (text === '') return;
    const i = drawing.texts.find(text);
    found.textContent = i < 0 ? `no node has the id or label ${text}` : '';
    if (i < 0) return;
    selected = i;
    camera.x = drawing.positions[2 * i];
    camera.y = drawing.positions[2 * i + 1];
    camera.zoom = Math.max(camera.zoom, FOUND_DOT / (DOT_PER_SPACING * spacing));
    showNode(i);
    redraw();
  }
  const searchBox = document.getElementById('search');
  searchBox.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') search(searchBox.value.trim());
  });

  // The pointer: drag to pan, wheel to zoom about the pointer, hover to see
  // a node.
  let dragFrom = null;
  canvas.addEventListener('pointerdown', (event) => {
    dragFrom = { x: event.clientX, y: event.clientY, camera: { ...camera } };
    canvas.setPointerCapture(event.pointerId);
  });
  canvas.addEventListener('pointerup', () => {
    dragFrom = null;
  });
  canvas.addEventListener('pointermove', (event) => {
    if (dragFrom) {
      camera.x = dragFrom.camera.x - (event.clientX - dragFrom.x) / camera.zoom;
      camera.y = dragFrom.camera.y + (event.clientY - dragFrom.y) / camera.zoom;
      redraw();
      return;
    }
    picker ??= createPicker(drawing.positions, box);
    const rect = canvas.getBoundingClientRect();
    const [x, y] = toDrawing(event.clientX - rect.left, event.clientY - rect.top);
    const near = picker(x, y, (radius() + 3) / camera.zoom);
    if (near !== hovered) {
      hovered = near;
      showNode(near >= 0 ? near : selected);
      redraw();
    }
  });
  canvas.addEventListener(
    'wheel',
    (event) => {
      event.preventDefault();
      const rect = canvas.getBoundingClientRect();
      const px = event.clientX - rect.left;
      const py = event.clientY - rect.top;
      const [x, y] = toDrawing(px, py);
      camera.zoom *= Math.exp(-event.deltaY * ZOOM_PER_PIXEL);
      const [nx, ny] = toDrawing(px, py);
      camera.x += x - nx;
      camera.y += y - ny;
      redraw();
    },
    { passive: false },
  );

  window.velmorPage = {
    firstFrame: null,
    camera: () => ({ ...camera }),
    radius,
  };
  new ResizeObserver(resize).observe(view);
  const { width, height } = size();
  canvas.width = Math.max(1, Math.round(width * (window.devicePixelRatio || 1)));
  canvas.height = Math.max(1, Math.round(height * (window.devicePixelRatio || 1)));
  fit();
  render();
}

start();
