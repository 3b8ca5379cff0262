// A picture of a page velmor-layout wrote, as a reader sees it, for the
// manual: node screenshot.mjs PAGE.html OUT.png [SEARCH], with
// VELMOR_WEB_MODULES the build tree's web/node_modules. SEARCH, when given,
// is typed into the search box first.
import { launch, openPage } from '../../web/browser.mjs';

const [file, picture, search] = process.argv.slice(2);
if (!file || !picture) {
  console.error('usage: node screenshot.mjs PAGE.html OUT.png [SEARCH]');
  process.exit(2);
}
const browser = await launch();
try {
  const { page, errors } = await openPage(browser, file, { width: 1100, height: 640 });
  if (search) {
    await page.fill('#search', search);
    await page.press('#search', 'Enter');
    await page.waitForTimeout(200);
  }
  await page.screenshot({ path: picture });
  if (errors.length > 0) throw new Error(`the page reported: ${errors.join('; ')}`);
} finally {
  await browser.close();
}
