// Sticky notes. Their drawing is not built yet: the notes stay in appData
// untouched and are written back with every save.

export function renderNotes() {}
