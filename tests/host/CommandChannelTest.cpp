#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include "CommandChannel.h"
#include "TestSupport.h"

namespace ankerpad {
namespace {

using nlohmann::json;

struct Reply {
    int id;
    bool ok;
    QString payload;
};

class CommandChannelTest : public ::testing::Test {
protected:
    CommandChannelTest() {
        registry.add("echo", {{"text", ArgType::String}}, [this](const json& args) -> CommandResult {
            ran.push_back("echo " + args.at("text").get<std::string>());
            return args.at("text");
        });
        registry.add("fail", {}, [this](const json&) -> CommandResult {
            ran.push_back("fail");
            return Failure{QStringLiteral("Datei \"x\" nicht gefunden: ä")};
        });
        QObject::connect(&channel, &CommandChannel::reply, [this](int id, bool ok, const QString& payload) {
            replies.push_back({id, ok, payload});
        });
    }

    bool waitForReplies(std::size_t count) {
        return test::processEventsUntil([&] { return replies.size() >= count; });
    }

    CommandRegistry registry;
    CommandChannel channel{registry};
    std::vector<std::string> ran;
    std::vector<Reply> replies;
};

TEST_F(CommandChannelTest, RunsACommandOnlyAfterTheCallHasReturned) {
    channel.invoke(1, QStringLiteral("echo"), QStringLiteral(R"({"text": "a"})"));
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(replies.empty());
    ASSERT_TRUE(waitForReplies(1));
    EXPECT_EQ(ran, std::vector<std::string>{"echo a"});
}

TEST_F(CommandChannelTest, AnswersResultsAndErrorsAsJsonTextInOrderOfArrival) {
    channel.invoke(7, QStringLiteral("echo"), QStringLiteral(R"({"text": "Grüße \"zitiert\""})"));
    channel.invoke(8, QStringLiteral("fail"), QStringLiteral("{}"));
    channel.invoke(9, QStringLiteral("nope"), QStringLiteral("{}"));
    channel.invoke(10, QStringLiteral("echo"), QStringLiteral("{}"));
    ASSERT_TRUE(waitForReplies(4));

    ASSERT_EQ(replies.size(), 4u);
    const struct {
        int id;
        bool ok;
        json payload;
    } expected[] = {
        {7, true, json("Grüße \"zitiert\"")},
        {8, false, json("Datei \"x\" nicht gefunden: ä")},
        {9, false, json("Unbekannter Befehl: nope")},
        {10, false, json("echo: Argument „text“ fehlt")},
    };
    for (std::size_t i = 0; i < replies.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(replies[i].id, expected[i].id);
        EXPECT_EQ(replies[i].ok, expected[i].ok);
        EXPECT_EQ(json::parse(replies[i].payload.toStdString()), expected[i].payload);
    }
}

TEST_F(CommandChannelTest, ACommandWaitingInANestedEventLoopIsNotOvertaken) {
    // Like export_text_file with its modal dialog: while it waits, the page sends another call.
    registry.add("dialog", {}, [this](const json&) -> CommandResult {
        ran.push_back("dialog opened");
        channel.invoke(2, QStringLiteral("echo"), QStringLiteral(R"({"text": "later"})"));
        QEventLoop nested;
        QTimer::singleShot(0, &nested, &QEventLoop::quit);
        nested.exec();
        ran.push_back("dialog closed");
        return json(nullptr);
    });
    channel.invoke(1, QStringLiteral("dialog"), QStringLiteral("{}"));
    ASSERT_TRUE(waitForReplies(2));
    EXPECT_EQ(ran, (std::vector<std::string>{"dialog opened", "dialog closed", "echo later"}));
    EXPECT_EQ(replies[0].id, 1);
    EXPECT_EQ(replies[1].id, 2);
}

TEST_F(CommandChannelTest, AnswersOnlyTheProgramsOwnDocument) {
    QUrl caller;
    channel.setCaller([&caller] { return caller; },
                      [](const QUrl& url) { return url.scheme() == u"ankerpad"; });
    std::vector<QString> notices;
    QObject::connect(&channel, &CommandChannel::notice,
                     [&notices](const QString& name, const QString&) { notices.push_back(name); });
    // The own page listens; a foreign document shown after it must not hear what it is told.
    caller = QUrl(QStringLiteral("ankerpad://app/index.html"));
    channel.listen();

    struct Step {
        const char* url;
        bool answered;
    };
    const Step steps[] = {
        {"about:blank", false},
        {"", false},
        {"data:text/html,x", false},
        {"ankerpad://app/index.html", true},
    };
    int id = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.url);
        caller = QUrl(QString::fromUtf8(step.url));
        ran.clear();
        replies.clear();
        notices.clear();
        channel.invoke(++id, QStringLiteral("echo"), QStringLiteral(R"({"text": "x"})"));
        channel.tell(QStringLiteral("summon"));
        // A call of the program's own page after it: it is answered, so the one before has had
        // its turn.
        caller = QUrl(QStringLiteral("ankerpad://app/index.html"));
        channel.invoke(100, QStringLiteral("echo"), QStringLiteral(R"({"text": "own"})"));
        ASSERT_TRUE(waitForReplies(step.answered ? 2 : 1));
        EXPECT_EQ(ran.size(), step.answered ? 2u : 1u);
        EXPECT_EQ(replies.back().id, 100);
        EXPECT_EQ(notices.size(), step.answered ? 1u : 0u);
    }

    // Asked by the own page, then the page was replaced before the command's turn.
    ran.clear();
    replies.clear();
    channel.invoke(200, QStringLiteral("echo"), QStringLiteral(R"({"text": "late"})"));
    caller = QUrl(QStringLiteral("about:blank"));
    QCoreApplication::processEvents();
    caller = QUrl(QStringLiteral("ankerpad://app/index.html"));
    channel.invoke(201, QStringLiteral("echo"), QStringLiteral(R"({"text": "own"})"));
    ASSERT_TRUE(waitForReplies(1));
    EXPECT_EQ(ran, std::vector<std::string>{"echo own"});
}

TEST_F(CommandChannelTest, ReplacesTextThatIsNotUtf8InAResultInsteadOfLosingTheReply) {
    registry.add("bytes", {}, [](const json&) -> CommandResult { return json(std::string("ok\xFF")); });
    channel.invoke(3, QStringLiteral("bytes"), QStringLiteral("{}"));
    ASSERT_TRUE(waitForReplies(1));
    EXPECT_TRUE(replies[0].ok);
    EXPECT_TRUE(json::parse(replies[0].payload.toStdString()).get<std::string>().rfind("ok", 0) == 0);
}

TEST_F(CommandChannelTest, NoticesWaitUntilThePageListensAndAgainAfterItWentAway) {
    std::vector<std::string> heard;
    QObject::connect(&channel, &CommandChannel::notice, [&](const QString& name, const QString& payload) {
        heard.push_back(name.toStdString() + " " + payload.toStdString());
    });
    // The shortcut pressed twice and a tray item clicked while the page starts.
    channel.tell(QStringLiteral("summon"));
    channel.tell(QStringLiteral("open_card"), json{{"cardId", "c1"}});
    channel.tell(QStringLiteral("summon"));
    EXPECT_TRUE(heard.empty());

    channel.listen();
    EXPECT_EQ(heard, (std::vector<std::string>{"summon {}", R"(open_card {"cardId":"c1"})"}));
    channel.tell(QStringLiteral("summon"));
    EXPECT_EQ(heard.size(), 3u) << "told at once while the page listens";

    channel.pageGone();
    channel.tell(QStringLiteral("open_settings"));
    EXPECT_EQ(heard.size(), 3u);
    channel.listen();
    EXPECT_EQ(heard.back(), "open_settings {}");
}

}  // namespace
}  // namespace ankerpad
