// The page's look follows whether its window has the focus: the idle motion
// waits while another window has it (the `window-inactive` flag).
export function initWindowFocus() {
  const mark = (inactive) => document.body.classList.toggle('window-inactive', inactive);
  window.addEventListener('blur', () => mark(true));
  window.addEventListener('focus', () => mark(false));
  mark(!document.hasFocus());
}
