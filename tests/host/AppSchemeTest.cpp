#include <gtest/gtest.h>

#include "TestSupport.h"
#include "lib/AppScheme.h"

namespace ankerpad {
namespace {

const QString kRoot = QStringLiteral(":/testsite");

TEST(AppScheme, ServesEmbeddedFilesWithTheirMimeType) {
    struct Case {
        const char* url;
        const char* resource;
        const char* mime;
    };
    const Case cases[] = {
        {"ankerpad://app/index.html", ":/testsite/index.html", "text/html"},
        {"ankerpad://app/", ":/testsite/index.html", "text/html"},
        {"ankerpad://app", ":/testsite/index.html", "text/html"},
        {"ankerpad://app/app.js?v=2#top", ":/testsite/app.js", "text/javascript"},
        {"ankerpad://app/sub/look.css", ":/testsite/sub/look.css", "text/css"},
        {"ankerpad://app/sub/mark.svg", ":/testsite/sub/mark.svg", "image/svg+xml"},
        {"ankerpad://app/sub/icon.png", ":/testsite/sub/icon.png", "image/png"},
        {"ANKERPAD://APP/index.html", ":/testsite/index.html", "text/html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const auto resource = app_scheme::resolve(QUrl(QString::fromUtf8(c.url)), kRoot);
        ASSERT_TRUE(resource.has_value());
        EXPECT_EQ(resource->path, QString::fromUtf8(c.resource));
        EXPECT_EQ(resource->mimeType, QByteArray(c.mime));
    }
}

TEST(AppScheme, RefusesWhatIsNotAnEmbeddedFileOrTriesToLeaveTheRoot) {
    const char* urls[] = {
        "ankerpad://app/missing.js",
        "ankerpad://app/sub",
        "ankerpad://app/sub/",
        "ankerpad://other/index.html",
        "https://app/index.html",
        "qrc:/testsite/index.html",
        "ankerpad://app/sub/../index.html",
        "ankerpad://app/sub/%2e%2e/index.html",
        "ankerpad://app/sub%2F..%2Findex.html",
        "ankerpad://app/./index.html",
        "ankerpad://app//index.html",
        "ankerpad://app/sub%5Clook.css",
    };
    for (const char* url : urls) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(app_scheme::resolve(QUrl(QString::fromUtf8(url)), kRoot).has_value());
    }
}

TEST(AppScheme, CountsOnlyTheProgramsOwnPagesAsAppUrls) {
    const std::pair<const char*, bool> cases[] = {
        {"ankerpad://app/index.html", true},
        {"ankerpad://app/view/help.html#x", true},
        {"ankerpad://evil/index.html", false},
        {"https://app/index.html", false},
        {"https://example.com/", false},
        {"file:///tmp/app/index.html", false},
        {"about:blank", false},
        {"data:text/html,<p>x</p>", false},
    };
    for (const auto& [url, own] : cases) {
        SCOPED_TRACE(url);
        EXPECT_EQ(app_scheme::isAppUrl(QUrl(QString::fromUtf8(url))), own);
    }
}

TEST(AppScheme, LetsTheWindowShowOnlyThePageItself) {
    const std::pair<const char*, bool> cases[] = {
        {"ankerpad://app/index.html", true},
        {"ankerpad://app/index.html#notes", true},
        {"ankerpad://app/", true},
        {"ankerpad://app", true},
        {"ankerpad://app/deck/state.js", false},
        {"ankerpad://app/index.html/x", false},
        {"ankerpad://evil/index.html", false},
        {"about:blank", false},
        {"about:srcdoc", false},
        {"data:text/html,<p>x</p>", false},
        {"javascript:alert(1)", false},
        {"https://example.com/index.html", false},
    };
    for (const auto& [url, page] : cases) {
        SCOPED_TRACE(url);
        EXPECT_EQ(app_scheme::isAppPage(QUrl(QString::fromUtf8(url))), page);
    }
}

TEST(AppScheme, NamesTheMimeTypeByExtensionInAnyLetterCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"a.HTML", "text/html"},
        {"b.Js", "text/javascript"},
        {"c.mjs", "text/javascript"},
        {"d.css", "text/css"},
        {"e.SVG", "image/svg+xml"},
        {"f.png", "image/png"},
        {"g.json", "application/json"},
        {"h.bin", "application/octet-stream"},
        {"noext", "application/octet-stream"},
    };
    for (const auto& [name, mime] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(app_scheme::mimeTypeFor(QString::fromUtf8(name)), QByteArray(mime));
    }
}

}  // namespace
}  // namespace ankerpad
