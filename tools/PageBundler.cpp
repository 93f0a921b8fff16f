#include "PageBundler.h"

#include <QRegularExpression>
#include <QSet>
#include <vector>

namespace ankerpad::page_bundle {

namespace {

// One recognised import statement: the exporter's path after resolve, and the clause exactly as
// written between import and from.
struct Import {
    QString from;    // module path, resolved
    QString clause;  // "{ a, b as c }" or "* as ns"
};

struct Module {
    QString path;
    QString body;  // the text without its import statements and export keywords
    std::vector<Import> imports;
    // Names in the order their export statements appear; they become the keys of the frozen object
    // and the names of the shim.
    QStringList exports;
};

[[noreturn]] void fail(const QString& path, const QString& text, qsizetype at, const QString& why) {
    const qsizetype line = text.left(at).count(u'\n') + 1;
    throw BundleError(QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(why).toStdString());
}

// `from` relative to the folder of `path`, as a path below the page's folder.
std::optional<QString> resolve(const QString& path, const QString& from) {
    // Only relative specifiers are taken; a bare or absolute one yields nothing, as does any step
    // above the page's folder or an empty segment such as in './a//b.js'.
    if (!from.startsWith(u"./") && !from.startsWith(u"../")) return std::nullopt;
    QStringList parts = path.split(u'/');
    // Drops the importer's own file name to start from its folder.
    parts.removeLast();
    // For path 'deck/view.js', './state.js' gives 'deck/state.js' and '../util.js' gives
    // 'util.js', while '../../x.js' runs out of parts and yields nothing.
    for (const QString& part : from.split(u'/')) {
        if (part == u".") continue;
        if (part == u"..") {
            if (parts.isEmpty()) return std::nullopt;
            parts.removeLast();
        } else if (part.isEmpty()) {
            return std::nullopt;
        } else {
            parts.append(part);
        }
    }
    return parts.join(u'/');
}

// An ASCII JavaScript identifier, spliced into the patterns below.
const QString kName = QStringLiteral("[A-Za-z_$][\\w$]*");

Module parse(const QString& path, const QString& text) {
    // Matches a whole line holding a named or namespace import from a quoted path, with the
    // closing quote required to equal the opening one; the braces may span lines.
    static const QRegularExpression importStatement(
        QStringLiteral("^import\\s+(\\{[^}]*\\}|\\*\\s+as\\s+%1)\\s+from\\s+(['\"])([^'\"]+)\\2;?[ \\t]*$")
            .arg(kName),
        QRegularExpression::MultilineOption);
    // Catches any import still at a line start once the plain forms are blanked, while letting
    // dynamic import( calls through.
    static const QRegularExpression anyImport(QStringLiteral("^import\\b(?!\\s*\\()"),
                                              QRegularExpression::MultilineOption);
    // Anchored at each export found, this takes the name after export, optionally async, then
    // function, function*, class or const.
    static const QRegularExpression exportStatement(
        QStringLiteral("^export\\s+(?:async\\s+)?(?:function\\s*\\*?\\s*|class\\s+|const\\s+)(%1)")
            .arg(kName),
        QRegularExpression::MultilineOption);
    static const QRegularExpression anyExport(QStringLiteral("^export\\b"),
                                              QRegularExpression::MultilineOption);
    static const QRegularExpression exportKeyword(QStringLiteral("^export\\s+"),
                                                  QRegularExpression::MultilineOption);

    Module module{path, text, {}, {}};
    // The imports are blanked out where they stand, so that the rest of the body keeps its
    // lines.
    for (auto it = importStatement.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        const auto from = resolve(path, match.captured(3));
        if (!from || !from->endsWith(u".js"))
            fail(path, text, match.capturedStart(),
                 QStringLiteral("import from '%1': not a module of the page").arg(match.captured(3)));
        module.imports.push_back({*from, match.captured(1)});
        // Each character is replaced one for one, so offsets in body and text stay equal; that is
        // why the errors below can take offsets from body and count lines in text.
        for (qsizetype i = match.capturedStart(); i < match.capturedEnd(); ++i) {
            if (module.body[i] != u'\n') module.body[i] = u' ';
        }
    }
    if (const auto left = anyImport.match(module.body); left.hasMatch())
        fail(path, text, left.capturedStart(),
             QStringLiteral("an import of a form the bundle does not take"));

    // Every line starting with export must be one of the declared forms, so an export list, a
    // default export or export let is refused.
    for (auto it = anyExport.globalMatch(module.body); it.hasNext();) {
        const auto match = it.next();
        const auto declared =
            exportStatement.match(module.body, match.capturedStart(), QRegularExpression::NormalMatch,
                                  QRegularExpression::AnchorAtOffsetMatchOption);
        if (!declared.hasMatch()) {
            fail(path, text, match.capturedStart(),
                 module.body.mid(match.capturedStart(), 11) == u"export let "
                     ? QStringLiteral(
                           "a mutable export (export let): its importers would keep its first value")
                     : QStringLiteral("an export of a form the bundle does not take"));
        }
        module.exports.append(declared.captured(1));
    }
    // The keyword is stripped only after the names are taken, leaving each declaration in place as
    // a local of the module's function.
    module.body.replace(exportKeyword, QString());
    return module;
}

// `{ a, b as c }` -> `{ a, b: c }`; `* as ns` -> `ns`. Each name must be one that the imported
// module exports: its frozen exports would answer any other with undefined.
QString bindings(const Import& import, const QStringList& exported, const QString& importer) {
    // A namespace clause collapses to its last word, so '*  as  ns' gives 'ns' and binds the whole
    // frozen object; its names are not checked.
    if (import.clause.startsWith(u'*')) return import.clause.simplified().split(u' ').last();
    QStringList names;
    // Strips the braces and splits on commas: for '{ a, b as c }' the items ' a' and ' b as c '
    // give 'a' and 'b: c', and an empty item from a trailing comma is skipped.
    for (const QString& item : import.clause.mid(1, import.clause.size() - 2).split(u',')) {
        const QStringList words = item.simplified().split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty()) continue;
        if (!exported.contains(words[0])) {
            throw BundleError(QStringLiteral("%1: imports %2, which %3 does not export")
                                  .arg(importer, words[0], import.from)
                                  .toStdString());
        }
        if (words.size() == 1)
            names.append(words[0]);
        else
            names.append(QStringLiteral("%1: %2").arg(words[0], words.last()));
    }
    return QStringLiteral("{ %1 }").arg(names.join(QStringLiteral(", ")));
}

// The module's index in order names its variable, so each module gets a distinct one, and an
// importer finds it through indexOf.
QString variableOf(qsizetype index) {
    return QStringLiteral("__ankerpadModule%1").arg(index);
}

}  // namespace

Bundle bundle(const QStringList& modules, const ReadFile& read) {
    std::vector<Module> order;  // each after every module it imports
    // Filled only when a module is finished, so it marks the modules already placed in order.
    QMap<QString, qsizetype> indexOf;
    // The chain of modules now being visited, used to catch a cycle and spell it out.
    QStringList visiting;

    const std::function<void(const QString&)> visit = [&](const QString& path) {
        if (indexOf.contains(path)) return;
        // Met again while still on the chain: with main.js, a.js and b.js on it and b.js importing
        // a.js, the message reads 'import cycle: a.js -> b.js -> a.js'.
        if (visiting.contains(path)) {
            throw BundleError(
                QStringLiteral("import cycle: %1 -> %2")
                    .arg(visiting.mid(visiting.indexOf(path)).join(QStringLiteral(" -> ")), path)
                    .toStdString());
        }
        const auto text = read(path);
        if (!text) throw BundleError(QStringLiteral("%1: no such module").arg(path).toStdString());
        visiting.append(path);
        Module module = parse(path, *text);
        // Imports are visited before the module is appended, which puts it after everything it
        // depends on; otherwise an emitted const would be read before its initialisation.
        for (const Import& import : module.imports) visit(import.from);
        visiting.removeLast();
        indexOf.insert(path, static_cast<qsizetype>(order.size()));
        order.push_back(std::move(module));
    };
    visit(kEntry);

    // Every listed module must have been reached from main.js.
    for (const QString& path : modules) {
        if (!indexOf.contains(path))
            throw BundleError(
                QStringLiteral("%1: imported by no module of the page").arg(path).toStdString());
    }

    Bundle result;
    QString& script = result.script;
    // index.html still loads app.js as a module script, where a top-level const stays local, so
    // the registry is also put on globalThis for the shims; defineProperty leaves it non-writable
    // and non-configurable.
    script += QStringLiteral(
        "// The page's modules in one script, written by the build from the modules under ui/;\n"
        "// edit those, not this.\n"
        "const __ankerpadModules = {};\n"
        "Object.defineProperty(globalThis, '__ankerpadModules', { value: __ankerpadModules });\n");
    for (qsizetype i = 0; i < static_cast<qsizetype>(order.size()); ++i) {
        const Module& module = order[static_cast<std::size_t>(i)];
        // Each body runs inside its own arrow function, so its top-level names stay its own; the
        // function runs at once and its result is kept in the module's variable.
        script += QStringLiteral("\n// %1\nconst %2 = (() => {\n").arg(module.path, variableOf(i));
        // Each import becomes a const destructuring the exporter's frozen object, which appears
        // earlier in the script because order places exporters first.
        for (const Import& import : module.imports)
            script +=
                QStringLiteral("const %1 = %2;\n")
                    .arg(bindings(import, order[static_cast<std::size_t>(indexOf.value(import.from))].exports,
                                  module.path),
                         variableOf(indexOf.value(import.from)));
        script += module.body;
        // Without this newline, a body ending in a line comment would swallow the return that
        // follows.
        if (!script.endsWith(u'\n')) script += u'\n';
        script += QStringLiteral("return Object.freeze({ %1 });\n})();\n__ankerpadModules['%2'] = %3;\n")
                      .arg(module.exports.join(QStringLiteral(", ")), module.path, variableOf(i));

        QString& shim = result.shims[module.path];
        shim = QStringLiteral(
                   "// Stands in for %1, which is part of app.js: its exports as the page uses them.\n")
                   .arg(module.path);
        // A module with no exports gets a shim holding only its comment line.
        if (!module.exports.isEmpty()) {
            shim += QStringLiteral("export const { %1 } = globalThis.__ankerpadModules['%2'];\n")
                        .arg(module.exports.join(QStringLiteral(", ")), module.path);
        }
    }

    const auto index = read(QStringLiteral("index.html"));
    if (!index) throw BundleError("index.html: missing");
    const QString entryTag = QStringLiteral("<script type=\"module\" src=\"%1\"></script>");
    // Requires exactly one entry tag in this exact spelling, so the replacement below swaps
    // precisely one.
    if (index->count(entryTag.arg(kEntry)) != 1)
        throw BundleError("index.html: needs exactly one module script, main.js");
    // Preloading is refused, since the modules now ship inside app.js.
    if (index->contains(QStringLiteral("rel=\"modulepreload\"")))
        throw BundleError("index.html: preloads modules, which are bundled");
    result.indexHtml = QString(*index).replace(entryTag.arg(kEntry), entryTag.arg(kScript));
    return result;
}

}  // namespace ankerpad::page_bundle
