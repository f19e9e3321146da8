// The web page window's cases that no learner's path reaches: a window opened on no page, and
// the layout on Resize.
#include "app/Windows.h"
#include "info/frmBrowser.h"
#include "ui/TestServices.h"

#include <gtest/gtest.h>

#include "Printing.h"

using namespace ui;

namespace {

struct WebPageWindow : ::testing::Test {
    TestRig rig = makeTestServices();
    VirtualClock* clock = rig.clock;
    Program program{std::move(rig.services)};
    WebPageWindow() {
        app::registerWindows(program);
        program.mainWindow().Show();
        program.mainWindow().Hide();
    }
};

TEST_F(WebPageWindow, AnEmptyStartingAddressOpensNoPageAndAnEmptyHistory) {
    auto& w = info::frmBrowser::open(program, QString());
    EXPECT_TRUE(w.Visible);
    EXPECT_EQ(w.name(), QStringLiteral("frmBrowser#1"));
    EXPECT_EQ(w.cboAddress.ListCount(), 0);
    EXPECT_EQ(w.cboAddress.Text.get(), QStringLiteral("Combo1"));
    EXPECT_FALSE(w.timTimer.Enabled);
    clock->advance(1000);
    EXPECT_EQ(w.Caption.get(), QString());
    EXPECT_EQ(w.brwWebBrowser.engine().locationUrl(), QString());
    EXPECT_FALSE(w.brwWebBrowser.engine().busy());
    // The address box works as ever.
    w.userFocus(w.cboAddress);
    w.cboAddress.setSelection(0, w.cboAddress.Text.get().size());
    for (QChar ch : QStringLiteral("about:x")) w.cboAddress.userType(ch);
    w.userEnter();
    clock->advance(200);
    EXPECT_EQ(w.Caption.get(), QStringLiteral("Page about:x"));
    EXPECT_EQ(w.cboAddress.List(), QStringList{QStringLiteral("about:x")});
}

TEST_F(WebPageWindow, EveryOpeningIsANewWindowWithItsOwnAddress) {
    auto& first = info::frmBrowser::open(program, QStringLiteral("about:one"));
    auto& second = info::frmBrowser::open(program, QStringLiteral("about:two"));
    EXPECT_NE(&first, &second);
    EXPECT_EQ(second.name(), QStringLiteral("frmBrowser#2"));
    EXPECT_EQ(first.StartingAddress, QStringLiteral("about:one"));
    EXPECT_EQ(second.StartingAddress, QStringLiteral("about:two"));
    EXPECT_EQ(&program.window(QStringLiteral("frmBrowser")), &second);
}

// A learner opens the makers' page and closes it again, hour after hour: the closed windows
// are let go, and only their number goes on.
TEST_F(WebPageWindow, ClosedWindowsAreLetGoWhenTheNextOpens) {
    auto held = [&] { return program.windows().size(); };
    const size_t before = held();
    for (int round = 1; round <= 50; ++round) {
        auto& w = info::frmBrowser::open(program, QStringLiteral("about:page"));
        EXPECT_EQ(w.name(), QStringLiteral("frmBrowser#%1").arg(round));
        clock->advance(200);
        w.userClose();
        EXPECT_FALSE(w.Visible);
    }
    // The one closed last waits for the next opening; every other one is gone.
    EXPECT_EQ(held(), before + 1);
    EXPECT_FALSE(program.knows(QStringLiteral("frmBrowser#49")));
    EXPECT_TRUE(program.knows(QStringLiteral("frmBrowser#50")));
    // Open windows stay whatever happens to the others.
    auto& open = info::frmBrowser::open(program, QStringLiteral("about:open"));
    info::frmBrowser::open(program, QStringLiteral("about:other")).userClose();
    info::frmBrowser::open(program, QStringLiteral("about:third"));
    EXPECT_TRUE(open.Visible);
    EXPECT_TRUE(program.knows(QStringLiteral("frmBrowser#51")));
    EXPECT_FALSE(program.knows(QStringLiteral("frmBrowser#50")));
    EXPECT_FALSE(program.knows(QStringLiteral("frmBrowser#52")));
    EXPECT_EQ(&program.window(QStringLiteral("frmBrowser")), &program.window(QStringLiteral("frmBrowser#53")));
}

// Opening web page windows one after the other, each closed by its close box, keeps no more
// than the open ones and the newest: the closed ones do not pile up.
TEST_F(WebPageWindow, ClosedWindowsDoNotPileUpOverManyOpenings) {
    const size_t before = program.windows().size();
    auto& kept = info::frmBrowser::open(program, QStringLiteral("about:kept"));
    for (int i = 0; i < 20; ++i) {
        auto& w = info::frmBrowser::open(program, QStringLiteral("about:%1").arg(i));
        clock->advance(200);
        w.userClose();
    }
    EXPECT_LE(program.windows().size(), before + 2);
    // The open one is untouched; the newest name still reaches a window.
    EXPECT_TRUE(kept.Visible);
    EXPECT_TRUE(program.knows(kept.name()));
    EXPECT_EQ(kept.brwWebBrowser.engine().locationUrl(), QStringLiteral("about:kept"));
    EXPECT_FALSE(program.knows(QStringLiteral("frmBrowser#2")));
    EXPECT_EQ(program.window(QStringLiteral("frmBrowser")).name(), QStringLiteral("frmBrowser#21"));
    auto& next = info::frmBrowser::open(program, QStringLiteral("about:next"));
    EXPECT_EQ(next.name(), QStringLiteral("frmBrowser#22"));
    EXPECT_TRUE(next.Visible);
}

TEST_F(WebPageWindow, ResizeKeepsTheMarginsOfTheAddressBoxAndTheWebView) {
    auto& w = info::frmBrowser::open(program, QString());
    struct Case { int width, height, combo, webWidth, webHeight; };
    // Inner width = Width - 90, inner height = Height - 390; the web view starts at 1215.
    const Case cases[] = {
        {6795, 5625, 6605, 6605, 3920},
        {19290, 14190, 19100, 19100, 12485},
        {4000, 3000, 3810, 3810, 1295},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        w.Width = c.width;
        w.Height = c.height;
        w.Resize();
        EXPECT_EQ(w.cboAddress.Width.get(), c.combo);
        EXPECT_EQ(w.cboAddress.Left.get(), 50);
        EXPECT_EQ(w.brwWebBrowser.Width.get(), c.webWidth);
        EXPECT_EQ(w.brwWebBrowser.Height.get(), c.webHeight);
        EXPECT_EQ(w.brwWebBrowser.Left.get() + w.brwWebBrowser.Width + 50, w.ScaleWidth());
        EXPECT_EQ(w.brwWebBrowser.Top.get() + w.brwWebBrowser.Height + 100, w.ScaleHeight());
        EXPECT_EQ(w.tbToolBar.Width.get(), w.ScaleWidth());
        EXPECT_EQ(w.picAddress.Width.get(), w.ScaleWidth());
    }
    // A window too small for the web view leaves the sizes that cannot be as they were.
    w.Width = 1000;
    w.Height = 1500;
    w.Resize();
    EXPECT_EQ(w.cboAddress.Width.get(), 810);
    EXPECT_EQ(w.brwWebBrowser.Height.get(), 1295);
}

} // namespace
