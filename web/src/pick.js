// Which node is under the pointer: the nodes sorted into a grid of square
// cells over the drawing's box, about two a cell, so that a look-up reads a
// few cells whatever the graph's size.

export function createPicker(positions, box) {
  const count = positions.length / 2;
  const side = Math.max(1, Math.ceil(Math.sqrt(count / 2)));
  const extent = Math.max(box.maxX - box.minX, box.maxY - box.minY) || 1;
  const cell = extent / side;
  const columnOf = (x) => Math.min(side - 1, Math.max(0, Math.floor((x - box.minX) / cell)));
  const rowOf = (y) => Math.min(side - 1, Math.max(0, Math.floor((y - box.minY) / cell)));
  const start = new Uint32Array(side * side + 1);
  const cellOf = new Int32Array(count);
  for (let i = 0; i < count; ++i) {
    const x = positions[2 * i];
    const y = positions[2 * i + 1];
    if (!Number.isFinite(x) || !Number.isFinite(y)) {
      cellOf[i] = -1;
      continue;
    }
    cellOf[i] = rowOf(y) * side + columnOf(x);
    ++start[cellOf[i] + 1];
  }
  for (let c = 0; c < side * side; ++c) start[c + 1] += start[c];
  const filled = start.slice(0, side * side);
  const order = new Uint32Array(start[side * side]);
  for (let i = 0; i < count; ++i) if (cellOf[i] >= 0) order[filled[cellOf[i]]++] = i;

  // The node nearest (x, y) within reach, in drawing units; -1 when none.
  // Far zoomed out, reach spans many cells, and the few nearest ones hold
  // the answer to within a pixel.
  return (x, y, reach) => {
    const within = Math.min(reach, 3 * cell);
    let best = -1;
    let bestDistance = within * within;
    for (let row = rowOf(y - within); row <= rowOf(y + within); ++row)
      for (let column = columnOf(x - within); column <= columnOf(x + within); ++column) {
        const c = row * side + column;
        for (let k = start[c]; k < start[c + 1]; ++k) {
          const i = order[k];
          const dx = positions[2 * i] - x;
          const dy = positions[2 * i + 1] - y;
          const d = dx * dx + dy * dy;
          if (d <= bestDistance) {
            best = i;
            bestDistance = d;
          }
        }
      }
    return best;
  };
}
