#include <gtest/gtest.h>

#include <vector>

#include "PageLifecycle.h"

namespace ankerpad {
namespace {

using State = PageLifecycle::State;

// The engine's side: the page's state, every change asked for, and an engine that refuses
// changes away from active as it does while a debugger is attached.
struct FakePage {
    State state = State::Active;
    bool refuses = false;
    std::vector<State> asked;
    int discards = 0;

    PageLifecycle::Page control() {
        return {[this] { return state; },
                [this](State to) {
                    asked.push_back(to);
                    if (refuses && state == State::Active) return;
                    state = to;
                },
                [this] { ++discards; }};
    }
};

struct Watched {
    PageLifecycle lifecycle;
    std::vector<QString> kept;

    explicit Watched(FakePage& page) : lifecycle(page.control()) {
        QObject::connect(&lifecycle, &PageLifecycle::kept,
                         [this](const QString& why) { kept.push_back(why); });
    }
};

TEST(PageLifecycle, FreezesOnlyOnceThePageHasAnsweredAndDiscardsAtTheEndOfTheDelay) {
    FakePage page;
    Watched run(page);
    run.lifecycle.windowHidden();
    EXPECT_TRUE(page.asked.empty()) << "the page may still be writing its edits";
    EXPECT_FALSE(run.lifecycle.discardScheduled());

    run.lifecycle.pageHidden(true);
    EXPECT_EQ(page.state, State::Frozen);
    EXPECT_TRUE(run.lifecycle.discardScheduled());

    run.lifecycle.discardDue();
    EXPECT_EQ(page.state, State::Discarded);
    EXPECT_EQ(page.discards, 1);
    EXPECT_TRUE(run.kept.empty());

    run.lifecycle.windowShown();
    EXPECT_EQ(page.state, State::Active) << "loads anew";
    EXPECT_EQ(page.asked, (std::vector<State>{State::Frozen, State::Discarded, State::Active}));
}

TEST(PageLifecycle, KeepsAPageThatAsksToStayOrThatTheEngineWouldNotFreeze) {
    struct Case {
        const char* name;
        bool discardable;
        bool engineRefuses;
        State after;
    };
    const Case cases[] = {
        {"a dialog is open", false, false, State::Frozen},
        {"a debugger is attached", true, true, State::Active},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakePage page;
        page.refuses = c.engineRefuses;
        Watched run(page);
        run.lifecycle.windowHidden();
        run.lifecycle.pageHidden(c.discardable);
        ASSERT_TRUE(run.lifecycle.discardScheduled()) << "the decision is made at the end of the delay";
        run.lifecycle.discardDue();
        EXPECT_EQ(page.state, c.after);
        EXPECT_EQ(page.discards, 0);
        EXPECT_EQ(run.kept.size(), 1u);
    }
}

TEST(PageLifecycle, AWindowShownBeforeTheDelayEndsGetsItsFrozenPageBackAsItWas) {
    FakePage page;
    Watched run(page);
    run.lifecycle.windowHidden();
    run.lifecycle.pageHidden(true);
    run.lifecycle.windowShown();
    EXPECT_EQ(page.state, State::Active);
    EXPECT_FALSE(run.lifecycle.discardScheduled());

    // A timer that fired anyway, and an answer that comes late, change nothing on screen.
    run.lifecycle.discardDue();
    run.lifecycle.pageHidden(true);
    EXPECT_EQ(page.state, State::Active);
    EXPECT_EQ(page.discards, 0);
    EXPECT_EQ(page.asked, (std::vector<State>{State::Frozen, State::Active}));
}

TEST(PageLifecycle, TheLastAnswerOfTheHiddenPageDecides) {
    FakePage page;
    Watched run(page);
    run.lifecycle.windowHidden();
    run.lifecycle.pageHidden(true);
    run.lifecycle.pageHidden(false);
    run.lifecycle.discardDue();
    EXPECT_EQ(page.state, State::Frozen);
    EXPECT_EQ(page.discards, 0);
}

}  // namespace
}  // namespace ankerpad
