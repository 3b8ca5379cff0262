// The interactive page in a real browser: what velmor-layout writes opens
// without an error, draws the nodes where their positions put them, and
// answers the wheel, the search box and the layers' boxes.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { BROWSER_TIMEOUT_MS, TOOL, launch, openPage } from '../../web/browser.mjs';

// A quadrilateral of fixed corners, no two of which a mirror of the drawing
// would swap, with a free node that the layout puts at their barycentre;
// the free node has a label and an attribute.
const square = {
  directed: false,
  multigraph: false,
  graph: {},
  nodes: [
    { id: 'a', x: 0, y: 0, fixed: true },
    { id: 'b', x: 200, y: 0, fixed: true },
    { id: 'c', x: 150, y: 100, fixed: true },
    { id: 'd', x: 0, y: 100, fixed: true },
    { id: 'hub', label: 'Centre', colour: 'teal', x: 20, y: 80 },
  ],
  links: [
    ['a', 'b'], ['b', 'c'], ['c', 'd'], ['d', 'a'],
    ['hub', 'a'], ['hub', 'b'], ['hub', 'c'], ['hub', 'd'],
  ].map(([source, target]) => ({ source, target })),
};
const laidOut = { a: [0, 0], b: [200, 0], c: [150, 100], d: [0, 100], hub: [87.5, 50] };

// The page's colours, as RGB bytes.
const NODE = [31, 94, 191];
const FIXED = [217, 71, 15];
const EDGE = [158, 163, 173];
const HIGHLIGHT = [255, 191, 0];
const CROSSING = [219, 20, 61];
const SHARED = [140, 0, 158];
const BORDER = [26, 153, 64];
const WHITE = [255, 255, 255];
// The page fits the drawing's box into its canvas with this margin.
const MARGIN = 16;

const work = mkdtempSync(path.join(tmpdir(), 'velmor-page-'));
const pageFile = path.join(work, 'square.html');
// The same page with marks the page's layers draw: edges hub-a and hub-c
// as crossing, the hub as sharing its spot, the rectangle as the border.
const marksFile = path.join(work, 'marks.html');
// Two nodes on one spot: a drawing of no size.
const spotFile = path.join(work, 'spot.html');
const marks = { 'crossing-edges': [4, 6], 'shared-nodes': [4], border: [0, 1, 1, 2, 2, 3, 3, 0] };

let browser;
before(async () => {
  const input = path.join(work, 'square.json');
  writeFileSync(input, JSON.stringify(square));
  execFileSync(TOOL(), [input, '--fixed', 'input', '-q', '-o', pageFile], {
    timeout: BROWSER_TIMEOUT_MS,
  });
  const spot = path.join(work, 'spot.gml');
  writeFileSync(spot, 'graph [ node [ id 0 x 5 y 5 fixed 1 ] node [ id 1 x 5 y 5 fixed 1 ] ]\n');
  execFileSync(TOOL(), [spot, '--fixed', 'input', '-q', '-o', spotFile], {
    timeout: BROWSER_TIMEOUT_MS,
  });
  const elements = Object.entries(marks)
    .map(([name, values]) => {
      const bytes = Buffer.from(new Uint32Array(values).buffer).toString('base64');
      return `<script type="application/octet-stream" id="velmor-${name}">${bytes}</script>\n`;
    })
    .join('');
  const html = readFileSync(pageFile, 'utf8');
  const script = html.lastIndexOf('<script>');
  writeFileSync(marksFile, html.slice(0, script) + elements + html.slice(script));
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

// Where a drawing point lands on the page: the fit the page promises
// before any zoom, or the camera it reports after one.
async function projector(page, camera = null) {
  const box = await page.locator('#drawing').boundingBox();
  const view = camera ?? {
    x: 100,
    y: 50,
    zoom: Math.min((box.width - 2 * MARGIN) / 200, (box.height - 2 * MARGIN) / 100),
  };
  return ([x, y]) => [
    box.x + box.width / 2 + (x - view.x) * view.zoom,
    box.y + box.height / 2 - (y - view.y) * view.zoom,
  ];
}

// The screenshot's pixels about each of points, five by five, each as
// RGB bytes; the browser decodes its own screenshot.
async function sample(page, points) {
  const png = await page.screenshot();
  return page.evaluate(
    async ([data, points]) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + data;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return points.map(([x, y]) => {
        const patch = context.getImageData(Math.round(x) - 2, Math.round(y) - 2, 5, 5).data;
        const pixels = [];
        for (let k = 0; k < patch.length; k += 4) pixels.push([patch[k], patch[k + 1], patch[k + 2]]);
        return pixels;
      });
    },
    [png.toString('base64'), points],
  );
}

const matches = (actual, expected) => actual.every((v, k) => Math.abs(v - expected[k]) <= 12);

// The colour at the middle of a patch is expected.
function assertColour(patch, expected, where) {
  const actual = patch[12];
  assert.ok(matches(actual, expected), `${where}: rgb(${actual}) is not rgb(${expected})`);
}

// Whether some pixel of the patch has the colour, for lines one pixel wide.
const near = (patch, expected) => patch.some((pixel) => matches(pixel, expected));

describe('the page of a laid-out graph', { timeout: 4 * BROWSER_TIMEOUT_MS }, () => {
  test('draws every node where its position says, in its colour', async () => {
    const { page, errors } = await openPage(browser, pageFile);
    const at = await projector(page);
    const ids = Object.keys(laidOut);
    const patches = await sample(page, [...ids.map((id) => at(laidOut[id])), at([100, 0]), at([50, 85])]);
    ids.forEach((id, k) => assertColour(patches[k], id === 'hub' ? NODE : FIXED, `node ${id}`));
    assert.ok(near(patches[ids.length], EDGE), 'the edge a-b at its middle');
    assertColour(patches[ids.length + 1], WHITE, 'the empty space inside the rectangle');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('zooms about the pointer and keeps the node under it', async () => {
    const { page, errors } = await openPage(browser, pageFile);
    const before = await page.evaluate(() => window.velmorPage.camera());
    const b = (await projector(page))(laidOut.b);
    await page.mouse.move(...b);
    await page.mouse.wheel(0, -250);
    await page.waitForFunction((zoom) => window.velmorPage.camera().zoom > zoom, before.zoom);
    await page.waitForTimeout(100);
    const camera = await page.evaluate(() => window.velmorPage.camera());
    assert.ok(camera.zoom > 1.5 * before.zoom, `zoom ${camera.zoom} from ${before.zoom}`);
    const at = await projector(page, camera);
    for (const [k, v] of at(laidOut.b).entries()) assert.ok(Math.abs(v - b[k]) < 1);
    const [under, hub, between] = await sample(page, [b, at(laidOut.hub), at([150, 50])]);
    assertColour(under, HIGHLIGHT, 'the hovered node b under the pointer');
    assertColour(hub, NODE, 'the hub, farther from b');
    assertColour(between, WHITE, 'between them');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('finds a node by id or label, centres it and shows its attributes', async () => {
    const { page, errors } = await openPage(browser, pageFile);
    const box = await page.locator('#drawing').boundingBox();
    const centre = [box.x + box.width / 2, box.y + box.height / 2];
    // Off the middle first, so that the search has to bring it back.
    await page.mouse.move(centre[0], centre[1]);
    await page.mouse.down();
    await page.mouse.move(centre[0] + 250, centre[1] + 120, { steps: 4 });
    await page.mouse.up();
    await page.mouse.move(box.x + 2, box.y + 2);
    for (const [text, id] of [['Centre', 'hub'], ['hub', 'hub'], ['B', 'b']]) {
      await page.fill('#search', text);
      await page.press('#search', 'Enter');
      await page.waitForTimeout(100);
      assertColour((await sample(page, [centre]))[0], HIGHLIGHT, `${text} found, at the centre`);
      const rows = await page.locator('#node tr').allInnerTexts();
      assert.ok(rows.includes(`id\t${id}`), `rows ${JSON.stringify(rows)} for ${text}`);
    }
    await page.fill('#search', 'Centre');
    await page.press('#search', 'Enter');
    const rows = await page.locator('#node tr').allInnerTexts();
    for (const row of ['label\tCentre', 'colour\tteal', 'fixed\tno', 'x\t87.5', 'y\t50'])
      assert.ok(rows.includes(row), `${row} in ${JSON.stringify(rows)}`);
    await page.fill('#search', 'nowhere');
    await page.press('#search', 'Enter');
    assert.equal(await page.textContent('#found'), 'no node has the id or label nowhere');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('turns the fixed nodes and the edges off and on', async () => {
    const { page, errors } = await openPage(browser, pageFile);
    const at = await projector(page);
    await page.uncheck('#layer-fixed');
    await page.uncheck('#layer-edges');
    await page.waitForTimeout(100);
    let [a, edge] = await sample(page, [at(laidOut.a), at([100, 0])]);
    assertColour(a, NODE, 'node a with the fixed layer off');
    assert.ok(!near(edge, EDGE), 'no edge a-b with the edges off');
    await page.check('#layer-fixed');
    await page.check('#layer-edges');
    await page.waitForTimeout(100);
    [a, edge] = await sample(page, [at(laidOut.a), at([100, 0])]);
    assertColour(a, FIXED, 'node a with the fixed layer on');
    assert.ok(near(edge, EDGE), 'the edge a-b back');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('draws the marks of the report as layers that turn off', async () => {
    const { page, errors } = await openPage(browser, marksFile);
    const at = await projector(page);
    const radius = await page.evaluate(() => window.velmorPage.radius());
    const [hx, hy] = at(laidOut.hub);
    const places = [at([43.75, 25]), at([100, 0]), [hx, hy - radius - 1.5]];
    let [crossing, border, ring] = await sample(page, places);
    assert.ok(near(crossing, CROSSING), 'the crossing edge hub-a');
    assert.ok(near(border, BORDER), 'the border along a-b');
    assertColour(ring, SHARED, 'the ring about the hub');
    const labels = await page.locator('#layers label').allInnerTexts();
    for (const label of ['Crossing edges (2)', 'Nodes sharing a position (1)', 'Border (4)'])
      assert.ok(labels.includes(label), `${label} in ${JSON.stringify(labels)}`);
    for (const name of ['crossing', 'border', 'shared']) await page.uncheck(`#layer-${name}`);
    await page.waitForTimeout(100);
    [crossing, border, ring] = await sample(page, places);
    assert.ok(near(crossing, EDGE) && !near(crossing, CROSSING), 'hub-a as an edge');
    assert.ok(near(border, EDGE) && !near(border, BORDER), 'a-b as an edge');
    assertColour(ring, WHITE, 'no ring about the hub');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('draws a drawing of no size in the middle, its dots at their largest', async () => {
    const { page, errors } = await openPage(browser, spotFile);
    const box = await page.locator('#drawing').boundingBox();
    const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
    const [middle, inside] = await sample(page, [[x, y], [x + 6, y]]);
    assertColour(middle, FIXED, 'the spot');
    assertColour(inside, FIXED, 'six pixels from the spot');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('shows the report beside the drawing', async () => {
    const { page, errors } = await openPage(browser, pageFile);
    const report = JSON.parse(
      await page.evaluate(() => document.getElementById('velmor-facts').textContent),
    ).report;
    const rows = await page.locator('#report tr').allInnerTexts();
    assert.ok(rows.includes(`nodes\t${report.nodes}`), JSON.stringify(rows));
    assert.ok(rows.includes(`crossing_pairs\t0`), JSON.stringify(rows));
    const licences = await page.textContent('#licences');
    assert.match(licences, /regl .*MIT/);
    assert.deepEqual(errors, []);
    await page.close();
  });
});

test('the page holds the drawing as base64 arrays, not an object per node', () => {
  const html = readFileSync(pageFile, 'utf8');
  const positions = /id="velmor-positions">([^<]*)</.exec(html)[1];
  const floats = new Float32Array(new Uint8Array(Buffer.from(positions, 'base64')).buffer);
  assert.deepEqual(Array.from(floats), Object.values(laidOut).flat());
  const edges = /id="velmor-edges">([^<]*)</.exec(html)[1];
  assert.equal(Buffer.from(edges, 'base64').length, 8 * square.links.length);
});
