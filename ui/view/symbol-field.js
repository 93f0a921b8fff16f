// The symbol field shared by the tool and card dialogs: a free text field
// with a preview beside it and a "no symbol" flag. The flag is kept on the
// field itself (data-no-symbol) so that the symbol picker can set and clear
// it without knowing which dialog it sits in.

const NO_SYMBOL_PREVIEW = '∅';
// Typed input is limited in UTF-16 code units (what String#length counts);
// symbols put in by the picker may be longer.
export const SYMBOL_MAX_UNITS = 4;

export function isNoSymbol(field) {
  return field.dataset.noSymbol === 'true';
}

export function setNoSymbol(field, preview) {
  field.value = '';
  field.dataset.noSymbol = 'true';
  preview.textContent = NO_SYMBOL_PREVIEW;
}

export function clearNoSymbol(field) {
  delete field.dataset.noSymbol;
}

// Prepares the field for an opening of its dialog. A stored empty symbol
// is a deliberate "no symbol" and reopens in that state; a missing one is
// treated like a blank field.
export function resetSymbolField(field, preview, defaultPreview, icon = undefined) {
  clearNoSymbol(field);
  field.value = icon ?? '';
  preview.textContent = field.value || defaultPreview;
  if (icon === '') setNoSymbol(field, preview);
}

// What the dialog stores: nothing when the user chose no symbol, otherwise
// the trimmed text or the given default.
export function symbolToSave(field, fallback) {
  if (isNoSymbol(field)) return '';
  return field.value.trim() || fallback;
}

export function wireSymbolField(field, preview, defaultPreview) {
  field.maxLength = SYMBOL_MAX_UNITS;
  field.addEventListener('input', () => {
    clearNoSymbol(field);
    preview.textContent = field.value || defaultPreview;
  });
}
