// Keyboard alone, on the real widgets (offscreen platform): Tab goes through every control
// that takes the focus in the window's focus order and comes back; every such control has a
// name for a screen reader; labels and pictures that act on a click are reached by Tab and
// pressed by Enter and Space as the mouse clicks them; the keys within a control (arrows in
// an option group, Space on a check box, Ctrl+Tab for the pages) do what the mouse does.
#include "app/Windows.h"
#include "app/pictures/Pictures.h"
#include "ui/KyrgyzFont.h"
#include "ui/TestServices.h"
#include "ui/qt/FontFaces.h"
#include "ui/qt/QtView.h"
#include "ui/qt/WidgetView.h"
#include "ui/qt/WindowWidget.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "Printing.h"

using namespace ui;

namespace {

struct Rig {
    Rig() : rig(makeTestServices()) {
        rig.environment->values[QStringLiteral("Windir")] = QStringLiteral("/nonexistent-windir");
        program = std::make_unique<Program>(std::move(rig.services));
    }
    TestRig rig;
    std::unique_ptr<Program> program;
    std::unique_ptr<qt::QtView> view;
    void startView() { view = std::make_unique<qt::QtView>(*program, app::picture); }
    qt::WindowWidget& widget(Window& w) { return *static_cast<qt::WindowWidget*>(view->widget(w)); }
};

// Shows the window, makes it the active one and returns its real widget.
qt::WindowWidget& showActive(Rig& rig, Window& w) {
    w.Show();
    qt::WindowWidget& top = rig.widget(w);
    top.show();
    QApplication::setActiveWindow(&top);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&top)) << w.name().toStdString();
    return top;
}

bool onScreen(QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

// The widgets Tab is to stop at, in the window's focus order: each control that takes the
// focus; of a group of option buttons only the selected one (else the first); the labels,
// pictures and frames that act on a click; the row of a tab control; each toolbar button.
std::vector<QWidget*> expectedStops(qt::WindowWidget& top) {
    Window& w = top.model();
    const std::vector<Control*> order = w.focusOrder();
    std::vector<QWidget*> stops;
    for (Control* c : order) {
        QWidget* widget = top.widgetOf(*c);
        if (!onScreen(widget) || !c->reachable()) continue;
        switch (c->kind()) {
        case Kind::OptionButton: {
            const Control* stop = nullptr;
            for (Control* other : order) {
                if (other->kind() != Kind::OptionButton || other->container() != c->container() ||
                    other->containerTab() != c->containerTab() || !onScreen(top.widgetOf(*other)) || !other->reachable())
                    continue;
                if (static_cast<OptionButton*>(other)->Value) {
                    stop = other;
                    break;
                }
                if (!stop) stop = other;
            }
            if (stop == c) stops.push_back(widget);
            break;
        }
        case Kind::TabControl:
            stops.push_back(static_cast<QTabWidget*>(widget)->tabBar());
            break;
        case Kind::Toolbar:
            for (QToolButton* b : widget->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
                if (onScreen(b)) stops.push_back(b);
            break;
        default:
            if (c->canTakeFocus() || qt::clickableByKey(*c)) stops.push_back(widget);
            break;
        }
    }
    return stops;
}

// The stop that holds the focus widget (the field inside a combo box stands for the box).
QWidget* stopOf(QWidget* focus, const std::vector<QWidget*>& stops) {
    for (QWidget* w = focus; w; w = w->parentWidget())
        if (std::find(stops.begin(), stops.end(), w) != stops.end()) return w;
    return focus;
}

QString describe(QWidget* w, qt::WindowWidget& top) {
    if (!w) return QStringLiteral("(none)");
    for (Control* c : top.model().controls())
        if (top.widgetOf(*c) == w) return c->name();
    return QString::fromLatin1(w->metaObject()->className()) + u' ' + w->accessibleName();
}

QStringList describeAll(const std::vector<QWidget*>& ws, qt::WindowWidget& top) {
    QStringList out;
    for (QWidget* w : ws) out << describe(w, top);
    return out;
}

// Tab from the first stop visits every stop once, in order, and comes back to the first;
// Shift+Tab from the first goes to the last. Every stop is named for a screen reader. A first
// round lets the window settle: Tab into a group of options with none selected selects the
// first, whose Click may enable a button.
void walk(qt::WindowWidget& top, const QString& where) {
    SCOPED_TRACE(where.toStdString());
    std::vector<QWidget*> stops = expectedStops(top);
    if (stops.empty()) return;
    stops.front()->setFocus(Qt::OtherFocusReason);
    for (size_t i = 0; i < 2 * stops.size() + 4; ++i) QTest::keyClick(top.focusWidget(), Qt::Key_Tab);
    stops = expectedStops(top);
    for (QWidget* s : stops) EXPECT_FALSE(s->accessibleName().trimmed().isEmpty()) << describe(s, top).toStdString();
    stops.front()->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(stopOf(top.focusWidget(), stops), stops.front());
    std::vector<QWidget*> visited;
    for (size_t i = 0; i < stops.size(); ++i) {
        QTest::keyClick(top.focusWidget(), Qt::Key_Tab);
        visited.push_back(stopOf(top.focusWidget(), stops));
        // The widget that has the focus is named too (the field of a combo box); a label,
        // picture or flat toolbar button, which draw no focus of their own, show a frame.
        QWidget* focus = top.focusWidget();
        EXPECT_FALSE(focus->accessibleName().trimmed().isEmpty()) << describe(visited.back(), top).toStdString();
        if (qobject_cast<QLabel*>(focus) || qobject_cast<QToolButton*>(focus)) {
            QWidget* frame = focus->findChild<QWidget*>(QStringLiteral("focusFrame"), Qt::FindDirectChildrenOnly);
            EXPECT_TRUE(frame && frame->isVisible()) << describe(visited.back(), top).toStdString();
        }
    }
    std::vector<QWidget*> wanted(stops.begin() + 1, stops.end());
    wanted.push_back(stops.front());
    EXPECT_EQ(describeAll(visited, top), describeAll(wanted, top));
    QTest::keyClick(top.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(describe(stopOf(top.focusWidget(), stops), top), describe(stops.back(), top));
}

TEST(Keyboard, TabVisitsEveryControlOfEveryWindowOnceInFocusOrderAndComesBack) {
    Rig rig;
    app::registerWindows(*rig.program);
    rig.startView();
    for (const QString& name : rig.program->registeredNames()) {
        Window& w = rig.program->window(name);
        qt::WindowWidget& top = showActive(rig, w);
        EXPECT_EQ(top.accessibleName(), w.Caption.get()) << name.toStdString();
        walk(top, name);
        // The controls on every page of a tab control.
        for (Control* c : w.controls())
            if (c->kind() == Kind::TabControl && c->reachable()) {
                auto& tabs = static_cast<TabControl&>(*c);
                for (int page = 1; page < int(tabs.Tabs.get().size()); ++page) {
                    tabs.Tab = page;
                    walk(top, name + u' ' + c->name() + u'/' + QString::number(page));
                }
            }
        w.Hide();
    }
}

// Enter and Space on a label or picture that acts on a click raise its Click exactly as a
// click of the mouse does, with the window's focus where the mouse leaves it.
TEST(Keyboard, EnterAndSpaceOnAClickableLabelOrPictureAreItsClick) {
    Rig rig;
    app::registerWindows(*rig.program);
    rig.startView();
    int checked = 0;
    for (const QString& name : rig.program->registeredNames()) {
        Window& w = rig.program->window(name);
        std::vector<Control*> clickable;
        for (Control* c : w.controls())
            if (qt::clickableByKey(*c) && c->reachable()) clickable.push_back(c);
        if (clickable.empty()) continue;
        qt::WindowWidget& top = showActive(rig, w);
        for (Control* c : clickable) {
            SCOPED_TRACE((name + u'.' + c->name()).toStdString());
            if (c->container() && c->container()->kind() == Kind::TabControl)
                static_cast<TabControl*>(c->container())->Tab = c->containerTab();
            QWidget* widget = top.widgetOf(*c);
            ASSERT_TRUE(onScreen(widget));
            // The handler's work (a page opened, a language switched) is not this test's.
            QStringList log;
            c->Click = [&] { log << (w.focused() ? w.focused()->name() : QStringLiteral("-")); };
            const QPoint inside(std::min(2, widget->width() - 1), std::min(2, widget->height() - 1));
            QTest::mouseClick(widget, Qt::LeftButton, {}, inside);
            const QStringList byMouse = log;
            ASSERT_EQ(byMouse.size(), 1);
            EXPECT_NE(widget->focusPolicy() & Qt::TabFocus, 0);
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
                log.clear();
                widget->setFocus(Qt::TabFocusReason);
                ASSERT_TRUE(widget->hasFocus());
                QTest::keyClick(widget, key);
                EXPECT_EQ(log, byMouse) << "key " << key;
            }
            ++checked;
        }
        w.Hide();
    }
    // The main window's flag and the about window's links, at least.
    EXPECT_GE(checked, 2);
}

// Whatever a click does, a key does too: every control with a Click handler takes the focus,
// is a label, picture or frame that Tab reaches, or is a menu item with a shortcut or under a
// menu whose caption marks a letter for Alt.
TEST(Keyboard, EveryClickHandlerOfEveryWindowHasAKey) {
    Rig rig;
    app::registerWindows(*rig.program);
    QStringList mouseOnly;
    for (const QString& name : rig.program->registeredNames()) {
        Window& w = rig.program->window(name);
        for (Control* c : w.controls()) {
            if (!c->handlesClick() || c->canTakeFocus() || qt::clickableByKey(*c)) continue;
            if (c->kind() == Kind::MenuItem) {
                auto* item = static_cast<MenuItem*>(c);
                MenuItem* top = item;
                while (top->parentMenu()) top = top->parentMenu();
                if (!item->Shortcut.get().isEmpty() || top->Caption.get().contains(u'&')) continue;
            }
            mouseOnly << name + u'.' + c->name();
        }
    }
    EXPECT_EQ(mouseOnly, QStringList());
}

// The menus are reached by Alt and the marked letter of a menu's caption, their items by the
// arrow keys and Enter: the main window's "Help" item opens the help window, as its click does.
TEST(Keyboard, AltAndTheMarkedLetterOpenAMenuWhoseItemsEnterChooses) {
    Rig rig;
    app::registerWindows(*rig.program);
    rig.startView();
    Window& main = rig.program->mainWindow();
    qt::WindowWidget& top = showActive(rig, main);
    QTest::keyClick(top.focusWidget(), Qt::Key_H, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->activeAction(), nullptr);
    EXPECT_EQ(menu->activeAction()->text(), QStringLiteral("Help"));
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_TRUE(rig.program->window(QStringLiteral("Form66")).Visible);
    EXPECT_FALSE(main.Visible);
}

// A small window of each kind of control, for the keys within a control.
class Keys : public Window {
public:
    static constexpr char Name[] = "Keys";
    explicit Keys(Program& p) : Window(p, Name) {
        for (OptionButton* o : {&Option1, &Option2, &Option3})
            o->Click = [this, o] { log << o->name(); };
        Check1.Click = [this] { log << QStringLiteral("Check1:%1").arg(Check1.Value); };
        Tabs.Change = [this] { log << QStringLiteral("Tab:%1").arg(Tabs.Tab); };
        Link.Click = [this] { log << QStringLiteral("Link"); };
        Command1.Click = [this] { log << QStringLiteral("Command1"); };
        Slider1.Change = [this] { log << QStringLiteral("Slider1:%1").arg(Slider1.Value); };
        List1.Click = [this] { log << QStringLiteral("List1:%1").arg(List1.Text()); };
    }
    Label Label1{this, "Label1"};
    TextBox Text1{this, "Text1"};
    Frame Frame1{this, "Frame1"};
    OptionButton Option1{this, "Option1"};
    OptionButton Option2{this, "Option2"};
    OptionButton Option3{this, "Option3"};
    CheckBox Check1{this, "Check1"};
    Label Plain{this, "Plain"};
    Label Link{this, "Link"};
    TabControl Tabs{this, "Tabs"};
    CommandButton Command1{this, "Command1"};
    Slider Slider1{this, "Slider1"};
    ListBox List1{this, "List1"};
    Label Label2{this, "Label2"};
    TextBox Text2{this, "Text2"};
    QStringList log;
protected:
    void design() override {
        Width = 6000;
        Height = 5000;
        Label1.move(100, 100, 1500, 255);
        Label1.Caption = QStringLiteral("&Name:");
        Text1.move(1700, 100, 2000, 300);
        Frame1.move(100, 500, 2500, 1500);
        Frame1.Caption = QStringLiteral("Choose");
        for (OptionButton* o : {&Option1, &Option2, &Option3}) o->placeIn(&Frame1);
        Option1.move(120, 300, 2000, 300);
        Option1.Caption = QStringLiteral("one");
        Option2.move(120, 700, 2000, 300);
        Option2.Caption = QStringLiteral("two");
        Option2.Value = true;
        Option3.move(120, 1100, 2000, 300);
        Option3.Caption = QStringLiteral("three");
        Check1.move(2800, 500, 2000, 300);
        Check1.Caption = QStringLiteral("&Tick && go");
        Plain.move(2800, 900, 2000, 255);
        Plain.Caption = QStringLiteral("just words");
        Link.move(2800, 1300, 2000, 255);
        Link.Caption = QStringLiteral("a link");
        Tabs.move(100, 2200, 5000, 1500);
        Tabs.Tabs = QStringList{QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")};
        Command1.move(100, 4000, 1200, 375);
        Command1.Caption = QStringLiteral("OK");
        Slider1.move(1500, 4000, 2000, 400);
        Slider1.Max = 10;
        Slider1.Value = 5;
        List1.move(3700, 3800, 1500, 900);
        List1.setItems({QStringLiteral("arise"), QStringLiteral("awake")});
        Label2.move(4000, 100, 1500, 255);
        Label2.FontName = KyrgyzFont;
        Label2.Caption = QStringLiteral("ж\\рг\\з\\\\");  // stored as typed on a Russian layout
        Text2.move(4000, 400, 1500, 300);
    }
};

struct KeysRig : Rig {
    KeysRig() {
        program->add<Keys>();
        startView();
    }
    Keys& keys() { return program->form<Keys>(); }
};

TEST(Keyboard, NamesComeFromCaptionsOrTheLabelBeforeAndFollowTheirChanges) {
    KeysRig rig;
    Keys& k = rig.keys();
    qt::WindowWidget& top = showActive(rig, k);
    struct Case { Control* control; const char* name; };
    const Case cases[] = {
        {&k.Label1, "Name:"},        // the mnemonic marker is no part of the name
        {&k.Text1, "Name:"},         // a field is named by the label before it
        {&k.Frame1, "Choose"},
        {&k.Option1, "one"},
        {&k.Check1, "Tick & go"},    // a doubled marker is the character itself
        {&k.Link, "a link"},
        {&k.Tabs, "First"},          // a row of tabs by the tab in front
        {&k.Command1, "OK"},
        {&k.Label2, "жүргүзүү"},     // Kyrgyz captions are read with their own letters
        {&k.Text2, "жүргүзүү"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(top.widgetOf(*c.control)->accessibleName(), QString::fromUtf8(c.name)) << c.control->name().toStdString();

    k.Label1.Caption = QStringLiteral("Your name:");
    k.Command1.Caption = QStringLiteral("Go");
    k.Tabs.Tab = 2;
    k.Caption = QStringLiteral("Renamed");
    EXPECT_EQ(top.widgetOf(k.Text1)->accessibleName(), QStringLiteral("Your name:"));
    EXPECT_EQ(top.widgetOf(k.Command1)->accessibleName(), QStringLiteral("Go"));
    EXPECT_EQ(top.widgetOf(k.Tabs)->accessibleName(), QStringLiteral("Third"));
    EXPECT_EQ(top.accessibleName(), QStringLiteral("Renamed"));
}

TEST(Keyboard, TabStopsAtTheSelectedOptionOnlyAndAtLinksButNotAtPlainLabels) {
    KeysRig rig;
    Keys& k = rig.keys();
    qt::WindowWidget& top = showActive(rig, k);
    const auto takesTab = [&](Control& c) { return bool(top.widgetOf(c)->focusPolicy() & Qt::TabFocus); };
    EXPECT_FALSE(takesTab(k.Option1));
    EXPECT_TRUE(takesTab(k.Option2));
    EXPECT_FALSE(takesTab(k.Plain));
    EXPECT_TRUE(takesTab(k.Link));
    // The stop follows the selection, whoever made it.
    k.Option3.Value = true;
    EXPECT_TRUE(takesTab(k.Option3));
    EXPECT_FALSE(takesTab(k.Option2));
    // Tabbing past the group changes no selection and raises no Click.
    k.log.clear();
    top.widgetOf(k.Text1)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(top.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(top.focusWidget(), top.widgetOf(k.Option3));
    QTest::keyClick(top.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(top.focusWidget(), top.widgetOf(k.Check1));
    EXPECT_TRUE(k.Option3.Value);
    EXPECT_EQ(k.log, QStringList());
    // With the selected one out of reach, the first one that can be reached; the focus
    // selects it when Tab arrives there.
    k.Option3.Enabled = false;
    EXPECT_TRUE(takesTab(k.Option1));
    top.widgetOf(k.Text1)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(top.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(top.focusWidget(), top.widgetOf(k.Option1));
    EXPECT_EQ(k.log, QStringList{QStringLiteral("Option1")});
    QTest::keyClick(top.focusWidget(), Qt::Key_Tab);
    // The focus frame of a link shows while it has the focus, over it, not beside it.
    QWidget* link = top.widgetOf(k.Link);
    const QRect place = link->geometry();
    QTest::keyClick(top.focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(top.focusWidget(), link);
    const auto frames = link->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(frames.size(), 1);
    EXPECT_TRUE(frames.front()->isVisible());
    EXPECT_EQ(frames.front()->geometry(), link->rect());
    EXPECT_EQ(link->geometry(), place);
    QTest::keyClick(top.focusWidget(), Qt::Key_Tab);
    EXPECT_FALSE(frames.front()->isVisible());
}

// The keys within a control, each from a fresh window: the control focused, the keys, then
// what the model raised and where the focus is.
TEST(Keyboard, KeysWithinAControlRaiseWhatTheMouseWould) {
    struct Case {
        const char* what;
        const char* focused;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
        QStringList log;
        const char* focusAfter;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier;
    const Case cases[] = {
        {"Down goes to the next option and selects it", "Option2", {{Qt::Key_Down, none}}, {"Option3"}, "Option3"},
        {"Right, as Down", "Option2", {{Qt::Key_Right, none}}, {"Option3"}, "Option3"},
        {"Up goes back", "Option2", {{Qt::Key_Up, none}}, {"Option1"}, "Option1"},
        {"the group goes round", "Option2", {{Qt::Key_Down, none}, {Qt::Key_Down, none}}, {"Option3", "Option1"}, "Option1"},
        {"Space ticks a check box and again unticks it", "Check1", {{Qt::Key_Space, none}, {Qt::Key_Space, none}},
         {"Check1:1", "Check1:0"}, "Check1"},
        {"Enter on a link is its click", "Link", {{Qt::Key_Return, none}}, {"Link"}, "Link"},
        {"Enter on a command button", "Command1", {{Qt::Key_Return, none}}, {"Command1"}, "Command1"},
        {"Space on a command button", "Command1", {{Qt::Key_Space, none}}, {"Command1"}, "Command1"},
        {"Ctrl+Tab outside the tab control turns its page", "Command1", {{Qt::Key_Tab, ctrl}}, {"Tab:1"}, "Command1"},
        {"Ctrl+PageDown, and round", "Check1", {{Qt::Key_PageDown, ctrl}, {Qt::Key_PageDown, ctrl}, {Qt::Key_PageDown, ctrl}},
         {"Tab:1", "Tab:2", "Tab:0"}, "Check1"},
        {"Ctrl+PageUp goes back, round", "Command1", {{Qt::Key_PageUp, ctrl}}, {"Tab:2"}, "Command1"},
        {"Ctrl+Shift+Tab goes back", "Command1", {{Qt::Key_Backtab, ctrl | Qt::ShiftModifier}}, {"Tab:2"}, "Command1"},
        {"Ctrl+Tab on the row of tabs", "Tabs", {{Qt::Key_Tab, ctrl}}, {"Tab:1"}, "Tabs"},
        {"Right on the row of tabs", "Tabs", {{Qt::Key_Right, none}}, {"Tab:1"}, "Tabs"},
        {"the arrows move a slider", "Slider1", {{Qt::Key_Right, none}, {Qt::Key_Left, none}, {Qt::Key_Left, none}},
         {"Slider1:6", "Slider1:5", "Slider1:4"}, "Slider1"},
        {"Down picks in a list, at its end nothing", "List1", {{Qt::Key_Down, none}, {Qt::Key_Down, none}, {Qt::Key_Down, none}},
         {"List1:arise", "List1:awake"}, "List1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeysRig rig;
        Keys& k = rig.keys();
        qt::WindowWidget& top = showActive(rig, k);
        Control* focused = k.control(QString::fromLatin1(c.focused));
        QWidget* start = focused->kind() == Kind::TabControl ? static_cast<QTabWidget*>(top.widgetOf(*focused))->tabBar()
                                                             : top.widgetOf(*focused);
        start->setFocus(Qt::OtherFocusReason);
        k.log.clear();
        for (const auto& [key, modifiers] : c.keys) QTest::keyClick(top.focusWidget(), key, modifiers);
        EXPECT_EQ(k.log, c.log);
        QWidget* now = top.focusWidget();
        QString at;
        for (Control* control : k.controls())
            if (QWidget* w = top.widgetOf(*control); w && (w == now || w->isAncestorOf(now))) at = control->name();
        EXPECT_EQ(at, QString::fromLatin1(c.focusAfter));
        if (focused->kind() == Kind::OptionButton) {
            EXPECT_EQ(k.focused() ? k.focused()->name() : QString(), QString::fromLatin1(c.focusAfter));
            EXPECT_TRUE(static_cast<OptionButton*>(k.control(QString::fromLatin1(c.focusAfter)))->Value);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qt::installFontSubstitutes();
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
