#include <gtest/gtest.h>

#include <map>

#include "platform/posix/VariableExpansion.h"

namespace ankerpad::platform::posix {
namespace {

TEST(VariableExpansionTest, ExpandsTheShellFormsAndLeavesEverythingElseAsWritten) {
    const std::map<QString, QString> environment{{QStringLiteral("HOME"), QStringLiteral("/home/anna")},
                                                 {QStringLiteral("TOOLS"), QStringLiteral("/opt/tools")},
                                                 {QStringLiteral("EMPTY"), QString()},
                                                 {QStringLiteral("NESTED"), QStringLiteral("$TOOLS/x")},
                                                 {QStringLiteral("A_1"), QStringLiteral("eins")}};
    const VariableLookup lookup = [&](const QString& name) -> std::optional<QString> {
        const auto found = environment.find(name);
        if (found == environment.end()) return std::nullopt;
        return found->second;
    };
    struct Case {
        const char* name;
        const char* given;
        const char* expected;
    };
    const Case cases[] = {
        {"home at the start", "~/Dokumente", "/home/anna/Dokumente"},
        {"home alone", "~", "/home/anna"},
        {"another user's home stays", "~bob/x", "~bob/x"},
        {"a tilde later stays", "/tmp/~/x", "/tmp/~/x"},
        {"dollar name", "$HOME/bin/tool.exe", "/home/anna/bin/tool.exe"},
        {"braced name", "${TOOLS}/a.exe", "/opt/tools/a.exe"},
        {"name ends at a non-name character", "$TOOLS.bak", "/opt/tools.bak"},
        {"digits and underscore in a name", "$A_1-${A_1}", "eins-eins"},
        {"unset stays as written", "$NOPE/x", "$NOPE/x"},
        {"unset braced stays as written", "${NOPE}/x", "${NOPE}/x"},
        {"set but empty", "a$EMPTY/b", "a/b"},
        {"dollar at the end", "/tmp/x$", "/tmp/x$"},
        {"dollar before a digit", "/tmp/$1", "/tmp/$1"},
        {"double dollar", "/tmp/$$", "/tmp/$$"},
        {"open brace without its end", "${TOOLS/x", "${TOOLS/x"},
        {"brace with no name", "${}/x", "${}/x"},
        {"nested braces stay as written", "${A${TOOLS}}", "${A${TOOLS}}"},
        {"a value is not expanded again", "$NESTED", "$TOOLS/x"},
        {"Windows syntax is a file name here", "%HOME%/x", "%HOME%/x"},
        {"percent pair", "/tmp/%%", "/tmp/%%"},
        {"no variables", "/usr/bin/env", "/usr/bin/env"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(expandVariables(QString::fromUtf8(c.given), lookup), QString::fromUtf8(c.expected));
    }
}

TEST(VariableExpansionTest, AHomeThatIsNotSetOrEmptyLeavesTheTilde) {
    for (const std::optional<QString>& home : {std::optional<QString>(), std::optional<QString>(QString())}) {
        EXPECT_EQ(expandVariables(QStringLiteral("~/x"), [&](const QString&) { return home; }),
                  QStringLiteral("~/x"));
    }
}

}  // namespace
}  // namespace ankerpad::platform::posix
