// Build step: writes the page as the program ships it. Usage:
//   ankerpad_page_bundle <page folder> <output folder>
// The output folder gets every file of the page folder, the modules bundled into app.js and each
// module's path holding a stand-in (see PageBundler.h); files the page no longer has are removed.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cstdio>
#include <optional>

#include "PageBundler.h"

namespace {

// Reads a whole file, giving nothing when it cannot be opened; the bytes are left undecoded, so
// non-text files are copied as they are.
std::optional<QByteArray> readBytes(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
    return in.readAll();
}

// Creates any missing parent folders, then truncates and writes; a failed open or a short write
// throws, which ends the run with exit status 1.
void writeFile(const QString& file, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        throw ankerpad::page_bundle::BundleError(("cannot write " + file).toStdString());
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // A wrong argument count exits with 2, set apart from the 1 of a bundling error.
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: ankerpad_page_bundle <page folder> <output folder>\n");
        return 2;
    }
    const QDir source(QFileInfo(args[1]).absoluteFilePath());
    const QDir output(QFileInfo(args[2]).absoluteFilePath());
    using namespace ankerpad::page_bundle;
    try {
        QStringList files;
        // Lists every file below the page folder as a '/'-separated path relative to it, the form
        // bundle and ReadFile expect.
        for (QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            files.append(source.relativeFilePath(it.next()));
        // A page file of that name would collide with the bundle written to the output.
        if (files.contains(kScript)) throw BundleError("the page has a file named app.js, the bundle's name");
        QStringList modules;
        for (const QString& file : files) {
            // Every .js file counts as a module, so each must be reachable from main.js or bundle
            // refuses it.
            if (file.endsWith(u".js")) modules.append(file);
        }
        const Bundle result = bundle(modules, [&](const QString& path) -> std::optional<QString> {
            const auto bytes = readBytes(source.filePath(path));
            if (!bytes) return std::nullopt;
            return QString::fromUtf8(*bytes);
        });

        // Holds the relative path of each file written, so the sweep at the end can tell stale
        // output from fresh.
        QSet<QString> written;
        const auto write = [&](const QString& path, const QByteArray& bytes) {
            writeFile(output.filePath(path), bytes);
            written.insert(path);
        };
        write(kScript, result.script.toUtf8());
        // index.html is rewritten and each .js file becomes its shim, which exists for every
        // listed module because bundle refuses any unreached one; every other file is copied byte
        // for byte.
        for (const QString& file : files) {
            if (file == u"index.html")
                write(file, result.indexHtml.toUtf8());
            else if (file.endsWith(u".js"))
                write(file, result.shims.value(file).toUtf8());
            else if (const auto bytes = readBytes(source.filePath(file)))
                write(file, *bytes);
            else
                throw BundleError(("cannot read " + file).toStdString());
        }
        // Removes output files this run did not write, such as ones the page has since dropped;
        // folders are left in place.
        for (QDirIterator it(output.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString file = it.next();
            if (!written.contains(output.relativeFilePath(file))) QFile::remove(file);
        }
    } catch (const BundleError& error) {
        // Any bundling, reading or writing error is reported on stderr with exit status 1.
        std::fprintf(stderr, "ankerpad_page_bundle: %s\n", error.what());
        return 1;
    }
    return 0;
}
