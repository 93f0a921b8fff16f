#include "VariableExpansion.h"

namespace ankerpad::platform::posix {

namespace {

bool isNameStart(QChar c) {
    return c == u'_' || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isNameChar(QChar c) {
    return isNameStart(c) || (c >= u'0' && c <= u'9');
}

bool isName(const QString& text) {
    if (text.isEmpty() || !isNameStart(text.front())) return false;
    for (const QChar c : text) {
        if (!isNameChar(c)) return false;
    }
    return true;
}

}  // namespace

QString expandVariables(const QString& text, const VariableLookup& lookup) {
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    if (text.startsWith(u'~') && (text.size() == 1 || text.at(1) == u'/')) {
        const std::optional<QString> home = lookup(QStringLiteral("HOME"));
        if (home && !home->isEmpty()) {
            result += *home;
            i = 1;
        }
    }
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c != u'$' || i + 1 >= text.size()) {
            result += c;
            ++i;
            continue;
        }
        if (text.at(i + 1) == u'{') {
            const qsizetype close = text.indexOf(u'}', i + 2);
            if (close < 0) {
                result += text.mid(i);
                break;
            }
            const QString name = text.mid(i + 2, close - i - 2);
            const std::optional<QString> value = isName(name) ? lookup(name) : std::nullopt;
            result += value ? *value : text.mid(i, close - i + 1);
            i = close + 1;
            continue;
        }
        qsizetype end = i + 1;
        while (end < text.size() && isNameChar(text.at(end))) ++end;
        const QString name = text.mid(i + 1, end - i - 1);
        if (!isName(name)) {
            result += c;
            ++i;
            continue;
        }
        const std::optional<QString> value = lookup(name);
        result += value ? *value : text.mid(i, end - i);
        i = end;
    }
    return result;
}

}  // namespace ankerpad::platform::posix
