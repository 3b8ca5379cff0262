// The drawing on the GPU: every array goes into a buffer once, as the page
// decoded it, and each frame is a handful of draw calls over those buffers,
// so that millions of nodes and edges pan and zoom without being touched
// again by the script.
import createREGL from 'regl';

export const COLOURS = {
  background: [1, 1, 1, 1],
  edge: [0.62, 0.64, 0.68, 1],
  node: [0.12, 0.37, 0.75, 1],
  fixed: [0.85, 0.28, 0.06, 1],
  crossing: [0.86, 0.08, 0.24, 1],
  shared: [0.55, 0.0, 0.62, 1],
  border: [0.1, 0.6, 0.25, 1],
  highlight: [1.0, 0.75, 0.0, 1],
};

const pointVertex = `
precision highp float;
attribute vec2 position;
attribute float fixedMark;
uniform vec2 centre;
uniform vec2 scale;
uniform float size;
uniform vec4 colour;
uniform vec4 fixedColour;
uniform float showFixed;
varying vec4 shade;
void main() {
  gl_Position = vec4((position - centre) * scale, 0.0, 1.0);
  gl_PointSize = size;
  shade = fixedMark * showFixed > 0.5 ? fixedColour : colour;
}`;

// Round dots; ring > 0 leaves the middle out, for marks around a node.
const pointFragment = `
precision mediump float;
varying vec4 shade;
uniform float ring;
void main() {
  vec2 d = gl_PointCoord - 0.5;
  float r = dot(d, d);
  if (r > 0.25 || r < ring) discard;
  gl_FragColor = shade;
}`;

const lineVertex = `
precision highp float;
attribute vec2 position;
uniform vec2 centre;
uniform vec2 scale;
void main() {
  gl_Position = vec4((position - centre) * scale, 0.0, 1.0);
}`;

const lineFragment = `
precision mediump float;
uniform vec4 colour;
void main() {
  gl_FragColor = colour;
}`;

// Pairs of node indices for the given edges.
function edgeEnds(edges, chosen) {
  const ends = new Uint32Array(chosen.length * 2);
  for (let k = 0; k < chosen.length; ++k) {
    ends[2 * k] = edges[2 * chosen[k]];
    ends[2 * k + 1] = edges[2 * chosen[k] + 1];
  }
  return ends;
}

export function createScene(canvas, drawing) {
  const regl = createREGL({
    canvas,
    extensions: ['OES_element_index_uint'],
    attributes: { antialias: false, alpha: false },
  });
  const positions = regl.buffer({ data: drawing.positions, type: 'float' });
  const fixedMarks = regl.buffer({ data: drawing.fixed, type: 'uint8' });
  const indices = (data) =>
    data.length === 0 ? null : regl.elements({ data, type: 'uint32', primitive: 'lines' });
  const pointIndices = (data) =>
    data.length === 0 ? null : regl.elements({ data, type: 'uint32', primitive: 'points' });
  const edges = indices(drawing.edges);
  const crossing = indices(edgeEnds(drawing.edges, drawing.crossingEdges));
  const border = indices(drawing.border);
  const shared = pointIndices(drawing.sharedNodes);
  const view = {
    centre: regl.prop('centre'),
    scale: regl.prop('scale'),
  };
  const drawLines = regl({
    vert: lineVertex,
    frag: lineFragment,
    attributes: { position: positions },
    uniforms: { ...view, colour: regl.prop('colour') },
    elements: regl.prop('elements'),
    depth: { enable: false },
  });
  const points = {
    vert: pointVertex,
    frag: pointFragment,
    attributes: { position: positions, fixedMark: { buffer: fixedMarks } },
    uniforms: {
      ...view,
      size: regl.prop('size'),
      colour: regl.prop('colour'),
      fixedColour: COLOURS.fixed,
      showFixed: regl.prop('showFixed'),
      ring: regl.prop('ring'),
    },
    depth: { enable: false },
  };
  const drawAllPoints = regl({ ...points, primitive: 'points', count: drawing.count });
  const drawSomePoints = regl({ ...points, elements: regl.prop('elements') });
  const highlighted = regl.elements({ data: new Uint32Array([0]), type: 'uint32', primitive: 'points' });

  // camera: the drawing's point at the canvas's centre and the CSS pixels
  // per drawing unit; layers: which are shown; radius: a dot's, in CSS
  // pixels; highlight: a node index or -1.
  function draw(camera, layers, radius, highlight) {
    const ratio = window.devicePixelRatio || 1;
    const width = canvas.width / ratio;
    const height = canvas.height / ratio;
    const frame = {
      centre: [camera.x, camera.y],
      scale: [(2 * camera.zoom) / width, (2 * camera.zoom) / height],
    };
    regl.poll();
    regl.clear({ color: COLOURS.background });
    if (layers.edges && edges) drawLines({ ...frame, elements: edges, colour: COLOURS.edge });
    if (layers.border && border) drawLines({ ...frame, elements: border, colour: COLOURS.border });
    if (layers.crossing && crossing)
      drawLines({ ...frame, elements: crossing, colour: COLOURS.crossing });
    const dot = { ...frame, size: 2 * radius * ratio, ring: 0 };
    if (drawing.count > 0)
      drawAllPoints({ ...dot, colour: COLOURS.node, showFixed: layers.fixed ? 1 : 0 });
    if (layers.shared && shared)
      drawSomePoints({
        ...dot,
        size: 2 * (radius + 3) * ratio,
        ring: 0.12,
        elements: shared,
        colour: COLOURS.shared,
        showFixed: 0,
      });
    if (highlight >= 0) {
      highlighted.subdata(new Uint32Array([highlight]));
      drawSomePoints({
        ...dot,
        size: 2 * (radius + 4) * ratio,
        elements: highlighted,
        colour: COLOURS.highlight,
        showFixed: 0,
      });
    }
  }

  return { draw, finish: () => regl._gl.finish() };
}
