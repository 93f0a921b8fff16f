// Lint rules that keep the page's structure: imports point one way, no
// import cycles, and no markup built from strings.
import js from '@eslint/js';
import globals from 'globals';
import importPlugin from 'eslint-plugin-import';
import noUnsanitized from 'eslint-plugin-no-unsanitized';

export default [
  { ignores: ['build/**', 'build-*/**', 'node_modules/**'] },
  js.configs.recommended,
  {
    files: ['ui/**/*.js'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'module', globals: { ...globals.browser } },
    plugins: { import: importPlugin, 'no-unsanitized': noUnsanitized },
    settings: { 'import/resolver': { node: { extensions: ['.js'] } } },
    rules: {
      'import/no-cycle': ['error', { ignoreExternal: true }],
      'import/no-unresolved': 'error',
      // A module's bindings change only through its own functions.
      'import/no-mutable-exports': 'error',
      'import/no-restricted-paths': [
        'error',
        {
          zones: [
            { target: './ui/deck', from: ['./ui/view', './ui/notes', './ui/presentation', './ui/main.js'],
              message: 'deck/ knows no DOM and no texts.' },
            { target: './ui/presentation', from: ['./ui/deck', './ui/view', './ui/notes', './ui/main.js'],
              message: 'presentation/ imports nothing from the other folders.' },
            { target: './ui/notes', from: ['./ui/view', './ui/main.js'], message: 'notes/ gets view actions from main.js.' },
            { target: './ui/view', from: ['./ui/notes', './ui/main.js'], message: 'view/ gets note actions from main.js.' },
          ],
        },
      ],
      'no-unsanitized/method': 'error',
      'no-unsanitized/property': 'error',
      'no-restricted-syntax': [
        'error',
        { selector: "MemberExpression[property.name='innerHTML']", message: 'Build the DOM; never assign markup.' },
        // A deck, a file or a checklist has no upper length, and a list spread
        // into a call's arguments throws a RangeError from about 120,000.
        {
          selector: 'CallExpression > SpreadElement, NewExpression > SpreadElement',
          message: 'No list spread into arguments: loop, concat, or append a fragment (fragmentOf).',
        },
      ],
    },
  },
  {
    // deck/ runs in node tests too: no browser globals there.
    files: ['ui/deck/**/*.js'],
    languageOptions: { globals: { ...globals['shared-node-browser'] } },
  },
  {
    files: ['tests/**/*.js', 'bench/**/*.js', 'scripts/**/*.js', 'packaging/**/*.js', 'eslint.config.js'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'module', globals: { ...globals.node, ...globals.browser } },
    rules: { 'no-unused-vars': ['error', { args: 'none', ignoreRestSiblings: true }] },
  },
];
