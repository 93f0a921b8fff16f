/*
 * Table tests for the text rules. cleanedPath strips blanks and quotes that surround a typed or
 * pasted path. hasWebScheme and hasExeExtension ignore letter case when they check for an http or
 * https scheme and for an .exe ending.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "TextRules.h"

namespace ankerpad {
namespace {

TEST(CleanedPath, RemovesWhiteSpaceThenQuotesThenWhiteSpaceAtBothEnds) {
    struct Case {
        const char* name;
        QString input;
        QString expected;
    };
    // Each step runs once and in this order: outer blanks, then every quote at either end, then
    // blanks again. In the last case that turns a quoted blank-padded "a" into "a" with its own
    // quotes kept. The blanks are the Unicode white space shown, not just spaces.
    const Case cases[] = {
        {"blanks and quotes around a path", QStringLiteral("  \"C:\\Tools\\a.exe\"  "),
         QStringLiteral("C:\\Tools\\a.exe")},
        {"blanks inside the quotes", QStringLiteral("\" /opt/x \""), QStringLiteral("/opt/x")},
        {"several quotes at each end", QStringLiteral("\"\"/a\"\""), QStringLiteral("/a")},
        {"a quote at one end only", QStringLiteral("/a b\" "), QStringLiteral("/a b")},
        {"quotes inside are kept", QStringLiteral("/a\"b/c"), QStringLiteral("/a\"b/c")},
        {"just two quotes", QStringLiteral("\"\""), QString()},
        {"tab, no-break, ideographic and line separator spaces",
         QStringLiteral("\t\u00A0\u3000/x\u2028\u2003"), QStringLiteral("/x")},
        {"quotes behind a blank inside blanks: only one round of each", QStringLiteral("\" \"a\" \""),
         QStringLiteral("\"a\"")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text::cleanedPath(c.input), c.expected);
    }
}

TEST(TextRules, RecogniseWebSchemesAndProgramFilesInAnyLetterCase) {
    struct Case {
        QString text;
        bool web;
        bool exe;
    };
    const Case cases[] = {
        {QStringLiteral("https://a.example"), true, false},
        {QStringLiteral("HTTP://A"), true, false},
        {QStringLiteral("ftp://a"), false, false},
        {QStringLiteral("www.example.com"), false, false},
        {QStringLiteral("http:/a"), false, false},
        {QStringLiteral("C:\\a.EXE"), false, true},
        {QStringLiteral("run.exe.txt"), false, false},
        {QStringLiteral("tool.bat"), false, false},
        {QStringLiteral(".exe"), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(text::hasWebScheme(c.text), c.web);
        EXPECT_EQ(text::hasExeExtension(c.text), c.exe);
    }
}

}  // namespace
}  // namespace ankerpad
