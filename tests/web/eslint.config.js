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
      // No name reaches a module but by import, the browser's own aside.
      globals: globals.browser,
    },
    linterOptions: { reportUnusedDisableDirectives: "error" },
    rules,
  },
  {
    // A module only defines while it loads; the entry starts them.
    files: ["src/platform/web/page/modules/*.js"],
    ignores: ["src/platform/web/page/modules/bridge.js"],
    rules: {
      "no-restricted-syntax": ["error", {
        selector: "Program > :matches(ExpressionStatement, IfStatement, BlockStatement, " +
          "ForStatement, ForOfStatement, ForInStatement, WhileStatement, DoWhileStatement)",
        message: "a module acts in its start function, which the entry (bridge.js) calls",
      }],
    },
  },
  {
    // Only the calls into the program reach its Module.
    files: ["src/platform/web/page/modules/program.js"],
    languageOptions: { globals: { Module: "readonly" } },
  },
];
