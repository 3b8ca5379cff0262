// Headless Chromium for the page's tests, pictures and benchmark: Debian's browser,
// driven by playwright-core from the build tree's npm packages, with
// WebGL drawn in software and no sandbox, so that it runs as root in CI.
import { createRequire } from 'node:module';
import path from 'node:path';

export const CHROMIUM = process.env.VELMOR_CHROMIUM ?? '/usr/bin/chromium';
// No step of a test waits longer than this for the browser.
export const BROWSER_TIMEOUT_MS = 30000;

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: run the page's tests through ctest`);
  return value;
}

export const TOOL = () => required('VELMOR_LAYOUT');

export async function launch() {
  const modules = required('VELMOR_WEB_MODULES');
  const { chromium } = createRequire(path.resolve(modules, 'modules.js'))('playwright-core');
  return chromium.launch({
    executablePath: CHROMIUM,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
    timeout: BROWSER_TIMEOUT_MS,
  });
}

// A page opened on file, with every console error and uncaught exception
// kept in errors; resolves once the drawing's first frame is drawn.
export async function openPage(
  browser,
  file,
  viewport = { width: 1000, height: 600 },
  timeout = BROWSER_TIMEOUT_MS,
) {
  const page = await browser.newPage({ viewport, deviceScaleFactor: 1 });
  page.setDefaultTimeout(timeout);
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto('file://' + path.resolve(file));
  await page.waitForSelector('body[data-drawn]');
  return { page, errors };
}
