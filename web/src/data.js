// The drawing as the page carries it: arrays of numbers in base64 script
// elements, decoded straight into typed arrays, and the texts (ids, labels,
// attributes) as JSON parsed only when a node is first looked at, so that a
// large drawing reaches its first frame without them.

function element(name) {
  return document.getElementById('velmor-' + name);
}

function bytesOf(name) {
  const item = element(name);
  if (!item) return new Uint8Array(0);
  const text = item.textContent.trim();
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

function numbers(name, Type) {
  const bytes = bytesOf(name);
  return new Type(bytes.buffer, bytes.byteOffset, bytes.byteLength / Type.BYTES_PER_ELEMENT);
}

function parsed(name, fallback) {
  const item = element(name);
  return item ? JSON.parse(item.textContent) : fallback;
}

function lazy(make) {
  let value;
  let made = false;
  return () => {
    if (!made) {
      value = make();
      made = true;
    }
    return value;
  };
}

// Each node's id, label and attributes, as the panel shows them.
function texts(count) {
  const ids = lazy(() => parsed('ids', null));
  const labels = lazy(() => parsed('labels', null));
  const attributes = lazy(() => parsed('attributes', { names: [], values: [] }));
  return {
    id: (i) => (ids() ? ids()[i] : String(i)),
    label: (i) => (labels() ? labels()[i] : null),
    attributes: (i) => {
      const a = attributes();
      const shown = [];
      a.names.forEach((name, k) => {
        const value = a.values[k][i];
        if (value !== null && value !== undefined) shown.push([name, value]);
      });
      return shown;
    },
    // The first node whose id, else label, is text; else whose id or label
    // holds it, in any case; -1 when none.
    find: (text) => {
      const idList = ids();
      const labelList = labels();
      const idOf = (i) => (idList ? idList[i] : String(i));
      for (let i = 0; i < count; ++i) if (idOf(i) === text) return i;
      if (labelList) for (let i = 0; i < count; ++i) if (labelList[i] === text) return i;
      const lower = text.toLowerCase();
      for (let i = 0; i < count; ++i) {
        if (idOf(i).toLowerCase().includes(lower)) return i;
        if (labelList && labelList[i] !== null && labelList[i].toLowerCase().includes(lower))
          return i;
      }
      return -1;
    },
  };
}

export function readDrawing() {
  const facts = parsed('facts', {});
  const positions = numbers('positions', Float32Array);
  const count = positions.length / 2;
  const edges = numbers('edges', Uint32Array);
  const fixed = bytesOf('fixed');
  return {
    facts,
    count,
    positions,
    edges,
    fixed: fixed.length === count ? fixed : new Uint8Array(count),
    crossingEdges: numbers('crossing-edges', Uint32Array),
    sharedNodes: numbers('shared-nodes', Uint32Array),
    border: numbers('border', Uint32Array),
    texts: texts(count),
  };
}
