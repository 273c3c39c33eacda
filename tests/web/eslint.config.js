// ESLint for the page's modules (src/platform/web/page/modules), run from the
// repository's root by lint.sh. The tests here are not linted: their scripts
// for the browser and for Node share files, which no one set of globals fits.
import globals from "globals";

// Globals the page reads only by mistake: a name missing from a scope would
// reach them silently instead of failing.
const confusingGlobals = ["close", "closed", "event", "external", "find", "focus", "length", "name",
  "open", "origin", "parent", "print", "screen", "scroll", "self", "status", "stop", "top"];

const rules = {
  "no-undef": "error",
  "no-unused-vars": "error",
  // A handler's parameter is its event, which is all the global would be.
  "no-shadow": ["error", { builtinGlobals: true, hoist: "all", allow: ["event"] }],
  "no-redeclare": ["error", { builtinGlobals: true }],
  "prefer-const": "error",
  "no-restricted-globals": ["error", ...confusingGlobals],
};

export default [
  {
    files: ["src/platform/web/page/modules/*.js"],
    languageOptions: {
      sourceType: "module",
      globals: {
        ...globals.browser,
        // The shell's, before the page's script runs.
        VelmoraLanguage: "readonly",
        velmoraFit: "readonly",
      },
    },
    linterOptions: { reportUnusedDisableDirectives: "error" },
    rules,
  },
  {
    // Only the calls into the program reach its Module.
    files: ["src/platform/web/page/modules/program.js"],
    languageOptions: { globals: { Module: "readonly" } },
  },
];
