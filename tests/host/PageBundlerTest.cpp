#include <gtest/gtest.h>

#include <QMap>

#include "PageBundler.h"
#include "TestSupport.h"

namespace ankerpad::page_bundle {
namespace {

const QString kIndex = QStringLiteral(
    "<!DOCTYPE html>\n<link rel=\"stylesheet\" href=\"a.css\">\n"
    "<script type=\"module\" src=\"main.js\"></script>\n");

Bundle bundleOf(const QMap<QString, QString>& files) {
    QStringList modules;
    for (const QString& path : files.keys()) {
        if (path.endsWith(u".js")) modules.append(path);
    }
    return bundle(modules, [&](const QString& path) -> std::optional<QString> {
        if (!files.contains(path)) return std::nullopt;
        return files.value(path);
    });
}

TEST(PageBundler, JoinsTheModulesAfterWhatEachImportsAndKeepsTheirExportsApart) {
    const QMap<QString, QString> files{
        {QStringLiteral("index.html"), kIndex},
        {QStringLiteral("main.js"),
         QStringLiteral(
             "// root\nimport { a, b as bee } from './deck/x.js';\nimport * as y from './view/y.js';\n"
             "a(bee, y.c);\n")},
        {QStringLiteral("deck/x.js"),
         QStringLiteral("export function a() {}\nexport async function b() {}\nconst hidden = 1;\n")},
        {QStringLiteral("view/y.js"),
         QStringLiteral(
             "import {\n  a,\n} from '../deck/x.js';\n\nexport const c = a;\nexport class D {}\n")},
    };
    const Bundle result = bundleOf(files);
    const QString& script = result.script;

    // Each module after the ones it imports, the root last.
    const auto at = [&](const char* path) {
        return script.indexOf(QStringLiteral("// %1\n").arg(QLatin1String(path)));
    };
    ASSERT_GE(at("deck/x.js"), 0);
    EXPECT_LT(at("deck/x.js"), at("view/y.js"));
    EXPECT_LT(at("view/y.js"), at("main.js"));

    // Imports become destructurings of the imported module's frozen exports; names not exported
    // stay inside their module.
    EXPECT_TRUE(script.contains(QStringLiteral("const { a, b: bee } = __ankerpadModule0;")));
    EXPECT_TRUE(script.contains(QStringLiteral("const y = __ankerpadModule1;")));
    EXPECT_TRUE(script.contains(QStringLiteral("return Object.freeze({ a, b });")));
    EXPECT_TRUE(script.contains(QStringLiteral("return Object.freeze({ c, D });")));
    EXPECT_FALSE(script.contains(QStringLiteral("export ")));
    EXPECT_FALSE(script.contains(QStringLiteral("import ")));

    // The stand-ins hand out the bundle's own instances.
    EXPECT_EQ(result.shims.value(QStringLiteral("view/y.js")).section(u'\n', 1),
              QStringLiteral("export const { c, D } = globalThis.__ankerpadModules['view/y.js'];\n"));
    EXPECT_FALSE(result.shims.value(QStringLiteral("main.js")).contains(QStringLiteral("export const")));

    EXPECT_EQ(result.indexHtml, QString(kIndex).replace(QStringLiteral("main.js"), QStringLiteral("app.js")));
}

TEST(PageBundler, RefusesWhatWouldChangeAModulesMeaningOrShipDeadCode) {
    struct Case {
        const char* name;
        QMap<QString, QString> files;
        const char* error;
    };
    const QString root = QStringLiteral("import { a } from './x.js';\na();\n");
    const QString plainX = QStringLiteral("export function a() {}\n");
    // The page of main.js importing x.js, with `x` as x.js and one more file, or one replaced.
    const auto withX = [&](const QString& x, const QString& path = {}, const QString& text = {}) {
        QMap<QString, QString> files{{QStringLiteral("index.html"), kIndex},
                                     {QStringLiteral("main.js"), root},
                                     {QStringLiteral("x.js"), x}};
        if (!path.isEmpty()) files.insert(path, text);
        return files;
    };
    const Case cases[] = {
        {"an import cycle", withX(QStringLiteral("import { b } from './main.js';\nexport function a() {}\n")),
         "import cycle: main.js -> x.js -> main.js"},
        {"a mutable export", withX(QStringLiteral("export let a = 1;\n")), "x.js:1: a mutable export"},
        {"a default export", withX(QStringLiteral("export function a() {}\nexport default a;\n")),
         "x.js:2: an export of a form"},
        {"an export list", withX(QStringLiteral("function a() {}\nexport { a };\n")),
         "x.js:2: an export of a form"},
        {"a default import", withX(QStringLiteral("import b from './y.js';\nexport function a() {}\n")),
         "x.js:1: an import of a form"},
        {"a name the module does not export", withX(QStringLiteral("export function b() {}\n")),
         "main.js: imports a, which x.js does not export"},
        {"an import from outside the page",
         withX(QStringLiteral("import { b } from 'lib';\nexport function a() {}\n")),
         "x.js:1: import from 'lib': not a module of the page"},
        {"an import above the page's folder",
         withX(QStringLiteral("import { b } from '../y.js';\nexport function a() {}\n")),
         "x.js:1: import from '../y.js': not a module of the page"},
        {"a missing module",
         QMap<QString, QString>{{QStringLiteral("index.html"), kIndex}, {QStringLiteral("main.js"), root}},
         "x.js: no such module"},
        {"a module nothing imports",
         withX(plainX, QStringLiteral("unused.js"), QStringLiteral("export const z = 1;\n")),
         "unused.js: imported by no module of the page"},
        {"a page that preloads modules",
         withX(plainX, QStringLiteral("index.html"),
               kIndex + QStringLiteral("<link rel=\"modulepreload\" href=\"x.js\">\n")),
         "index.html: preloads modules"},
        {"a page without its module script",
         withX(plainX, QStringLiteral("index.html"), QStringLiteral("<!DOCTYPE html>\n")),
         "index.html: needs exactly one module script"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            bundleOf(c.files);
            ADD_FAILURE() << "bundled";
        } catch (const BundleError& error) {
            EXPECT_TRUE(std::string(error.what()).find(c.error) != std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace ankerpad::page_bundle
