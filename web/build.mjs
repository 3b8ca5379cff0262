// Builds the interactive page's text around the drawing: bundles the
// script with esbuild, puts it and the bundled libraries' licences into
// src/page.html, and writes the two halves, before and after the drawing's
// data, as a C++ source for the page writer.
//
//   node build.mjs NODE_MODULES OUTPUT.cpp [BUNDLE.html]
//
// NODE_MODULES is where `npm ci` installed package-lock.json's packages;
// BUNDLE.html, when given, gets the whole template with an empty drawing.
import { createRequire } from 'node:module';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const [modules, output, template] = process.argv.slice(2);
if (!modules || !output) {
  console.error('usage: node build.mjs NODE_MODULES OUTPUT.cpp [BUNDLE.html]');
  process.exit(2);
}
const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(path.resolve(modules), 'node_modules.js'));
const esbuild = require('esbuild');

// The packages whose code goes into the page, with their licences.
const bundled = ['regl'];

const built = await esbuild.build({
  entryPoints: [path.join(here, 'src', 'page.js')],
  bundle: true,
  minify: true,
  format: 'iife',
  target: 'es2022',
  write: false,
  nodePaths: [path.resolve(modules)],
  legalComments: 'none',
  logLevel: 'warning',
});
// The script sits in a script element: a "</script" or "<!--" in it would
// end or change that element.
const script = built.outputFiles[0].text
  .replaceAll('</script', '<\\/script')
  .replaceAll('<!--', '<\\!--');

const escapeHtml = (text) =>
  text.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;');
const licences = bundled
  .map((name) => {
    const folder = path.join(modules, name);
    const about = JSON.parse(readFileSync(path.join(folder, 'package.json'), 'utf8'));
    const text = readFileSync(path.join(folder, 'LICENSE'), 'utf8').trim();
    return `${name} ${about.version} (${about.license})\n\n${escapeHtml(text)}`;
  })
  .join('\n\n');

const page = readFileSync(path.join(here, 'src', 'page.html'), 'utf8')
  .replace('<!--licences-->', () => licences)
  .replace('<!--script-->', () => script);
const [before, after] = page.split('<!--drawing-->\n');
if (after === undefined) throw new Error('src/page.html has no <!--drawing--> line');

const delimiter = 'velmorpage';
for (const part of [before, after])
  if (part.includes(`)${delimiter}"`)) throw new Error('the page holds the literal\'s delimiter');
const literal = (text) => `R"${delimiter}(${text})${delimiter}"`;
writeFileSync(
  output,
  `// Made by web/build.mjs from web/src when the page's script or template changes.
#include "HtmlPageText.h"

namespace vmr::io::detail {

const std::string_view pageBeforeDrawing = ${literal(before)};

const std::string_view pageAfterDrawing = ${literal(after)};

} // namespace vmr::io::detail
`,
);
if (template) writeFileSync(template, before + after);
