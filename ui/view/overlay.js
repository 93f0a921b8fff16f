// Showing and hiding a dialog is only the `active` flag on its overlay; the
// look (dimming, centring, entrance) follows from the stylesheet.

// The name field is focused a moment after opening so that the entrance
// animation has started and the caret lands in a visible box.
const FOCUS_DELAY_MS = 100;

export function showOverlay(overlayId, focusTarget = null) {
  document.getElementById(overlayId).classList.add('active');
  if (focusTarget) setTimeout(() => focusTarget.focus(), FOCUS_DELAY_MS);
}

export function hideOverlay(overlayId) {
  document.getElementById(overlayId).classList.remove('active');
}
