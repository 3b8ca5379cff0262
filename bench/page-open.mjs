// How long headless Chromium takes to open a page velmor-layout wrote and
// draw its first frame (from the start of the navigation, reading the file
// included), and the mean time of a frame after a wheel step: one line of
// JSON. WebGL is drawn in software here, so the frames are the CPU's.
//
//   VELMOR_WEB_MODULES=build/release/web/node_modules node bench/page-open.mjs PAGE.html
import { launch, openPage } from '../web/browser.mjs';

const file = process.argv[2];
const browser = await launch();
try {
  const { page, errors } = await openPage(browser, file, { width: 1000, height: 600 }, 600000);
  const firstFrame = await page.evaluate(() => window.velmorPage.firstFrame);
  const box = await page.locator('#drawing').boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  const steps = 10;
  const start = Date.now();
  for (let k = 0; k < steps; ++k) {
    await page.mouse.wheel(0, k % 2 === 0 ? -100 : 100);
    // Two animation frames: the one the wheel asked for is drawn.
    await page.evaluate(
      () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))),
    );
  }
  const frame = (Date.now() - start) / steps;
  console.log(JSON.stringify({ firstFrameSeconds: firstFrame / 1000, frameSeconds: frame / 1000 }));
  if (errors.length > 0) throw new Error(`the page reported: ${errors.join('; ')}`);
} finally {
  await browser.close();
}
