#pragma once

#include <QMap>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

namespace ankerpad::page_bundle {

// Joins the page's ES modules into the one script the program ships, so that the page starts
// with one request instead of one per module (each request to the program's own scheme is
// answered on the GUI thread, which is busy building the window at that time).
//
// The modules keep their own scopes: each becomes a function whose result is a frozen object of
// its exports, and an import becomes a destructuring of that object. That keeps a module's
// meaning only because the page's modules hold to three rules, which the bundler checks and
// refuses otherwise: no import cycles, no mutable exports (`export let`), and only the plain
// forms of import and export (named imports or a namespace from a relative path; `export`
// before a function, class or const).
//
// For the tests and the benchmarks, which read the page's state in the running program, the
// bundle keeps each module's exports on `globalThis.__ankerpadModules` under the module's path,
// and a small stand-in module at every module's path re-exports them: a dynamic import of
// `deck/state.js` then yields the one instance the page itself uses.

class BundleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Bundle {
    QString script;                // app.js
    QString indexHtml;             // index.html, loading app.js instead of main.js
    QMap<QString, QString> shims;  // module path -> stand-in module text
};

// Reads a file of the page by its path relative to the page's folder ('/'-separated); nothing
// when there is no such file.
using ReadFile = std::function<std::optional<QString>(const QString& path)>;

inline const QString kEntry = QStringLiteral("main.js");
inline const QString kScript = QStringLiteral("app.js");

// Bundles the modules reachable from main.js. `modules` lists every module of the page; one that
// no module imports is an error, since it would ship as dead code. Throws BundleError with the
// module's path and line.
Bundle bundle(const QStringList& modules, const ReadFile& read);

}  // namespace ankerpad::page_bundle
