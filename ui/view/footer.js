// The maker's signet in the footer opens the maker's web site in the user's
// browser. The page itself never follows the link: inside the desktop window
// that would replace the whole interface.
import { hasHost, hostBridge } from '../deck/host-bridge.js';

export function openMakerSite(event) {
  event.preventDefault();
  const address = event.currentTarget.href;
  if (hasHost()) hostBridge.openUrl(address);
  else window.open(address, '_blank', 'noopener');
}
