// Playing the web version with real clicks, touches and typing. The page's test view
// (jadekey_view) says which screen is on and where its buttons are, as a player would see
// them; every action goes through the browser's own mouse, touch screen or keyboard.
'use strict';

async function view(page) {
  return JSON.parse(await page.evaluate(() => Module.ccall('jadekey_view', 'string', [], [])));
}

// A point of the 800 x 480 picture in page pixels, through the letterbox.
async function pagePoint(page, x, y) {
  return page.evaluate(([x, y]) => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    const scale = Math.min(r.width / 800, r.height / 480);
    return { x: r.left + (r.width - 800 * scale) / 2 + x * scale,
             y: r.top + (r.height - 480 * scale) / 2 + y * scale };
  }, [x, y]);
}

async function tap(page, x, y, how) {
  const p = await pagePoint(page, x, y);
  if (how === 'touch') await page.touchscreen.tap(p.x, p.y);
  else await page.mouse.click(p.x, p.y);
  await page.waitForTimeout(40); // a few ticks, so each tap lands on the screen it meant
}

const emptySpot = [700, 470]; // no button or picture takes a press here (the full-screen control is to its right)

// Plays from wherever the game is until `done(view)` holds: the logo and title are tapped
// through, New game or Continue pressed, the look picker answered, the name typed, choice
// `pick` (A, B or C) taken at each choice, the advert closed when it can be. Returns the
// picks made.
async function playUntil(page, done, { pick = 'A', name = 'Mira', how = 'mouse', continueGame = false, maxMoves = 600 } = {}) {
  const picks = [];
  let looksTapped = 0;
  for (let move = 0; move < maxMoves; move++) {
    const v = await view(page);
    if (done(v)) return picks;
    if (v.overlay === 'advert') {
      if (v.can_close) await tap(page, 765, 35, how);
      else await page.waitForTimeout(100);
    } else if (v.overlay === 'name') {
      if (how === 'touch') await tap(page, 400, 240, how); // the tap that brings a phone's keyboard
      const field = await page.evaluate(() => document.activeElement && document.activeElement.id);
      if (field !== 'name-field') throw new Error('the name box is up but the text field has no focus');
      for (let i = 0; i < Array.from(v.typed).length; i++) await page.keyboard.press('Backspace');
      await page.keyboard.type(name, { delay: 20 });
      await page.waitForTimeout(100);
      await page.keyboard.press('Enter');
      await page.waitForTimeout(100);
    } else if (v.overlay !== '') {
      await page.keyboard.press('Enter');
    } else if (v.screen === 'myroom_logo' || v.screen === 'myroom_title') {
      await tap(page, 400, 240, how);
    } else if (v.screen === 'myroom_mainmenu') {
      const button = v.at[continueGame ? 'button_continue' : 'button_newgame'];
      if (!button) throw new Error('the main menu shows no ' + (continueGame ? 'Continue' : 'New game'));
      await tap(page, button[0], button[1], how);
      await page.waitForTimeout(200);
    } else if (v.look_picker) {
      const kind = looksTapped < 1 ? 'player_look_choose' : 'button_confirm_look';
      looksTapped = looksTapped < 1 ? looksTapped + 1 : 0;
      if (v.at[kind]) await tap(page, v.at[kind][0], v.at[kind][1], how);
    } else if (v.options > 0) {
      const kind = 'button_choice_' + pick.toLowerCase();
      if (!v.at[kind]) throw new Error(`choice ${pick} is not offered (${v.options} options)`);
      // A player sees the buttons before pressing one: the game takes no press that began
      // in their first quarter of a second.
      await page.waitForTimeout(300);
      await tap(page, v.at[kind][0], v.at[kind][1], how);
      picks.push(pick);
      await page.waitForTimeout(400); // the reply comes by itself
    } else {
      await tap(page, emptySpot[0], emptySpot[1], how);
    }
  }
  throw new Error('gave up playing: ' + JSON.stringify(await view(page)));
}

// The files IndexedDB holds for the save folder, as text, by path.
async function storedFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/save');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) { resolve({}); return; }
      const out = {};
      const cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = () => {
        const c = cursor.result;
        if (!c) { resolve(out); return; }
        if (c.value.contents) out[c.key] = new TextDecoder().decode(c.value.contents);
        c.continue();
      };
      cursor.onerror = () => reject(cursor.error);
    };
  }));
}

module.exports = { view, tap, playUntil, storedFiles };
