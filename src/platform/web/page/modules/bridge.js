// The page's functions that the program calls, by the names of the bridge's
// table (bridge.h): this module is window.VelmoraPage, and the build checks
// that it exports the table's names and nothing else. It starts the page's
// modules, before the program starts.

import { startLanguage, useLanguage as speak } from "./language.js";
import { startMenus } from "./menus.js";
import { startPresentation } from "./presentation.js";
import { startScreen } from "./screen.js";
import { labelWindows, startWindows } from "./windows.js";

export { afterFirstPaint, chromeColors, end, error, title } from "./application.js";
export {
  aria, controlName, createControl, enabled, focusControl as focus, focusable, font, formattedText,
  geometry, glyph, labelWrap, text, visible,
} from "./controls.js";
export { shownLanguage, translatedLanguages, translation, translationIn } from "./language.js";
export { copyLink, copyText, linkNotice } from "./links.js";
export {
  createMenu, deleteMenu, menuCaption, menuChecked, menuEnabled, menuItem, showMenu,
} from "./menus.js";
export { paint, picture, pictureChanged } from "./pictures.js";
export {
  closePresentation, presentationCaption, presentationLayout, presentationPicture,
  presentationPlaying, showPresentation,
} from "./presentation.js";
export { viewArea as workArea } from "./screen.js";
export { range } from "./scroll_bar.js";
export { announce, playSound, soundOutput, stopSound } from "./sound.js";
export { editInvalid, editKeypad, editText } from "./text_fields.js";
export { reducedMotion, startTimer, stopTimer } from "./timers.js";
export {
  bringToFront, createForm, formCaption, formColor, formFont, formFrame, formName,
  formPlacement, hideForm, keepAbove, modality, moveForm, showForm, tabOrder,
} from "./windows.js";
export { clipboardImages, copyPicture, offerSave, printPicture } from "./worksheet.js";

// The page speaks `language` from now on: the shell's texts and the windows'
// own labels too.
export function useLanguage(language) {
  speak(language);
  labelWindows();
}

startLanguage();
startWindows();
startScreen();
startMenus();
startPresentation();
