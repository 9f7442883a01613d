// The page's script, the browser tests and benchmarks and the build's node scripts, linted by
// ESLint (the version locked in tests/web): `make test` runs it as Build.ScriptsPassESLint, from
// the repository's top folder. Their layout is prettier's (Build.ScriptsArePrettier), so
// eslint-config-prettier, last, turns off every rule about layout.
import js from '@eslint/js';
import prettier from 'eslint-config-prettier';
import globals from 'globals';

// What the emscripten runtime gives the page's library files (platform/web/page-*.js), and
// the library objects they define for one another ($FryPage is FryPage in the others).
const emscripten = Object.fromEntries(
  [
    'mergeInto',
    'LibraryManager',
    'Module',
    'FS',
    'IDBFS',
    'HEAP8',
    'HEAPU8',
    'HEAP16',
    'HEAPU16',
    'HEAP32',
    'HEAPU32',
    'HEAPF32',
    'HEAPF64',
    '_malloc',
    '_free',
    'UTF8ToString',
    'stringToUTF8',
    'lengthBytesUTF8',
    'FryPage',
    'FryStorage',
    'FryInput',
    'FryPictures',
    'FryDrawing',
    'FryAudio',
    'FryKeys',
  ].map((name) => [name, 'readonly']),
);

export default [
  // The service worker is a template until the build fills in its {{...}} places.
  {ignores: ['build/**', '**/node_modules/**', 'src/app/fryshop-web/service-worker.js']},
  js.configs.recommended,
  // An error caught only to be let go needs no name, and may leave its block empty.
  {rules: {'no-unused-vars': ['error', {caughtErrors: 'none'}], 'no-empty': ['error', {allowEmptyCatch: true}]}},
  {
    files: ['src/platform/web/*.js'],
    languageOptions: {sourceType: 'script', globals: {...globals.browser, ...emscripten}},
  },
  {
    files: ['src/app/fryshop-web/*.js'],
    languageOptions: {sourceType: 'script', globals: {...globals.browser, Module: 'writable', FryWords: 'writable'}},
  },
  {
    // Node programs, whose functions handed to the page run there (with the game's Module and
    // its file system).
    files: ['tests/web/*.mjs', 'bench/web/*.mjs'],
    languageOptions: {
      sourceType: 'module',
      globals: {...globals.node, ...globals.browser, Module: 'readonly', FS: 'readonly', fryWritten: 'readonly'},
    },
  },
  {
    // The build's and the web server's node programs.
    files: ['scripts/*.mjs'],
    languageOptions: {sourceType: 'module', globals: globals.node},
  },
  prettier,
];
