// Lifetimes hold no DOM of their own, so they live in deck/ where the notes
// can use them too; views keep importing them from here.
export { openLifetime } from '../deck/lifetime.js';
