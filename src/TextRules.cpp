#include "TextRules.h"

namespace ankerpad::text {

QString trimmed(const QString& text) {
    // QChar::isSpace covers exactly the Unicode White_Space set (Zs, Zl, Zp, tab to CR, NEL).
    return text.trimmed();
}

QString cleanedPath(const QString& path) {
    const QString outer = trimmed(path);
    qsizetype first = 0;
    qsizetype last = outer.size();
    while (first < last && outer.at(first) == u'"') ++first;
    while (last > first && outer.at(last - 1) == u'"') --last;
    return trimmed(outer.mid(first, last - first));
}

bool hasWebScheme(const QString& text) {
    const QString lower = text.toLower();
    return lower.startsWith(u"https://") || lower.startsWith(u"http://");
}

bool hasExeExtension(const QString& text) {
    return text.toLower().endsWith(u".exe");
}

}  // namespace ankerpad::text
