// Qt's own on-screen keyboard, brought in at the first entry as on a panel.

#include "Shell/OnScreenKeyboard.h"

#include "Core/AppFolder.h"
#include "Platform/Stage/NativeTextBox.h"
#include "Platform/Stage/Shape.h"
#include "Toolkit/Panel.h"
#include "Toolkit/QoTextField.h"
#include "support/StageTest.h"

#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace {

// Lies outside the input fields, so a tap here ends the entry: the field takes the text of the box
// and the keyboard goes.
constexpr QPointF beside(500, 700);

class OnScreenKeyboardTest : public StageTest {
protected:
    OnScreenKeyboardTest()
    {
        // It has no dictionary here to predict words with, and says so.
        QLoggingCategory::setFilterRules("tesmora.*=true\nqt.virtualkeyboard.hunspell.warning=false");
        // A static local, because the fixture is built anew for each test while the keyboard is
        // started once per process.
        [[maybe_unused]] static const bool started = [] {
            OnScreenKeyboard::start(OnScreenKeyboard::Choice::AtFirstEntry);
            return true;
        }();
        // Typed keys go to the active window, so no test starts before the stage is it.
        stage.window()->activateWindow();
        EXPECT_TRUE(waitUntil([this] { return stage.window()->isActiveWindow(); }));
        QoTextField::autoFill(panel);
    }
    ~OnScreenKeyboardTest() override
    {
        // The languages are static state, so a layout chosen by one test would otherwise carry
        // over to the next.
        NativeTextBox::setKeyboardLanguages("it_IT", {});
        QLoggingCategory::setFilterRules("tesmora.*=true");
    }

    static bool keyboardShows()
    {
        // Asks both the input method and the window itself. The null check comes first because the
        // window may not exist yet.
        return QGuiApplication::inputMethod()->isVisible() && keyboard() && keyboard()->isVisible();
    }

    static QQuickWindow* keyboard()
    {
        // Takes the first Qt Quick window for the keyboard, which holds as long as the tests open
        // no other one.
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (auto* quick = qobject_cast<QQuickWindow*>(window))
                return quick;
        }
        return nullptr;
    }

    /// The key that shows this caption now.
    static QQuickItem* key(const QString& caption)
    {
        if (!keyboard())
            return nullptr;
        const auto items = keyboard()->contentItem()->findChildren<QQuickItem*>();
        for (QQuickItem* item : items) {
            // The "key" property tells a key from other items that carry the same text. Hidden and
            // zero-width items are passed over, since they can't be clicked.
            if (item->property("key").isValid() && item->property("text").toString() == caption &&
                item->isVisible() && item->width() > 0)
                return item;
        }
        return nullptr;
    }

    /// A key that shows a symbol or a changing caption.
    static QQuickItem* key(Qt::Key code)
    {
        // Needs the keyboard window to exist, so call it only after opens() has succeeded.
        const auto items = keyboard()->contentItem()->findChildren<QQuickItem*>();
        for (QQuickItem* item : items) {
            // An item without the property reads as 0, which matches none of the key codes used
            // here.
            if (item->property("key").toInt() == code && item->isVisible() && item->width() > 0)
                return item;
        }
        return nullptr;
    }

    static void press(const QString& caption) { press(key(caption), caption); }

    static void press(QQuickItem* item, const QString& caption)
    {
        // A missing key fails here and returns from press() only; the calling test carries on.
        ASSERT_TRUE(item) << caption.toStdString();
        const QPoint centre = item->mapToScene({item->width() / 2, item->height() / 2}).toPoint();
        QTest::mouseClick(keyboard(), Qt::LeftButton, {}, centre);
        pumpEvents();
    }

    static bool opens(TextField* field)
    {
        // The keyboard appears some time after the tap, hence the wait. False means that it didn't
        // come in time.
        ui::tap(field);
        return waitUntil([] { return keyboardShows(); });
    }

    // These initialisers run in the order of declaration and before the constructor's body, which
    // already uses the panel. Keep root before panel and panel before its fields.
    DisplayObject* root = stage.add();
    Panel* panel = root->add<Panel>(Panel::centred({600, 400}), "Title");
    TextField* address = Toolkit::addInputField(panel, {300, 244, 300, 40}, EntryKind::ADDRESS);
    TextField* name = Toolkit::addInputField(panel, {300, 300, 300, 52}, EntryKind::TEXT);
    TextField* port = Toolkit::addInputField(panel, {300, 400, 300, 52}, EntryKind::NUMBER, "90");
    TextField* pin = Toolkit::addInputField(panel, {300, 500, 300, 52}, EntryKind::PASSWORD, "90");
};

TEST_F(OnScreenKeyboardTest, ANumberGetsDigitsAndTheKeysTypeUntilATapBesideCloses)
{
    for (TextField* field : {port, pin}) {
        const std::string name = field->name().toStdString();
        ASSERT_TRUE(opens(field)) << name;
        // The window can be visible before the layout for this field is in place, so the keys are
        // waited for separately.
        EXPECT_TRUE(waitUntil([] { return key("8") != nullptr; })) << name;
        EXPECT_FALSE(key("q")) << name;
        for (const char* digit : {"4", "7", "8"})
            press(digit);
        auto* box = qobject_cast<QLineEdit*>(ui::find<NativeTextBox>()->widget());
        // The digits go into the native box, after the "90" it started with: "90" and "478" give
        // "90478". The field itself keeps "90" until the tap beside.
        EXPECT_EQ(box->text(), "90478") << name;
        // Only the password box masks what it displays, so the two texts are equal for port and
        // differ for pin.
        EXPECT_EQ(box->displayText() == box->text(), field == port) << name;
        EXPECT_EQ(field->text(), "90") << name;

        ui::tap(beside);
        EXPECT_EQ(field->text(), "90478") << name;
        EXPECT_TRUE(waitUntil([] { return !keyboardShows(); })) << name;
    }
    // What was typed must stay out of the log, for the plain number as well as for the password.
    EXPECT_FALSE(loggedLines().join(' ').contains("478"));
}

TEST_F(OnScreenKeyboardTest, ItsLayoutFollowsTheLanguage)
{
    const std::pair<const char*, const char*> languages[] = {{"ru_RU", "й"}, {"en_GB", "q"}, {"it_IT", "q"}};
    for (const auto& [locale, letter] : languages) {
        // The list stays the same on each round; only the first argument changes, so it alone has
        // to select the layout.
        NativeTextBox::setKeyboardLanguages(locale, {"it_IT", "en_GB", "ru_RU"});
        ASSERT_TRUE(opens(name)) << locale;
        EXPECT_TRUE(waitUntil([letter] { return key(letter) != nullptr; })) << locale;
        press(letter);
        // The keyboard may start an entry with a capital, so the case is ignored.
        EXPECT_TRUE(ui::find<NativeTextBox>()->text().endsWith(letter, Qt::CaseInsensitive)) << locale;
        ui::tap(beside);
        EXPECT_TRUE(waitUntil([] { return !keyboardShows(); })) << locale;
    }
}

TEST_F(OnScreenKeyboardTest, EnterPutsItAwayOnEveryFieldAndATapOnTheBoxBringsItBack)
{
    // Each field is paired with a key that its first layout shows; an address opens on digits,
    // hence "1".
    const std::pair<TextField*, const char*> fields[] = {
        {name, "q"}, {address, "1"}, {port, "4"}, {pin, "4"}};
    for (const auto& [field, typed] : fields) {
        const std::string fieldName = field->name().toStdString();
        const QString before = field->text();
        ASSERT_TRUE(opens(field)) << fieldName;
        EXPECT_TRUE(waitUntil([typed] { return key(typed) != nullptr; })) << fieldName;
        press(typed);
        press(key(Qt::Key_Return), "Enter");
        EXPECT_TRUE(waitUntil([] { return !keyboardShows(); })) << fieldName;
        // Enter hides the keyboard without ending the entry: the text field overlay is still there
        // and the field has its old text.
        ASSERT_TRUE(ui::find<QoTextField>()) << fieldName;
        EXPECT_EQ(field->text(), before) << fieldName;

        // Past the end of the text, where a finger leaves the cursor.
        QWidget* box = ui::find<NativeTextBox>()->widget();
        QTest::mouseClick(box, Qt::LeftButton, {}, {box->width() - 2, box->height() / 2});
        EXPECT_TRUE(waitUntil([] { return keyboardShows(); })) << fieldName;
        press(typed);
        ui::tap(beside);
        // One key was typed before Enter and one after, and the tap beside confirms both: port
        // goes from "90" to "9044".
        EXPECT_EQ(field->text().toLower(), before + typed + typed) << fieldName;
        EXPECT_TRUE(waitUntil([] { return !keyboardShows(); })) << fieldName;
    }
}

TEST_F(OnScreenKeyboardTest, AnAddressOpensOnDigitsWithLettersOneKeyAway)
{
    // Also after a field of letters, and after letters were chosen for the address last time.
    for (TextField* field : {address, name, address, address}) {
        const bool isAddress = field == address;
        ASSERT_TRUE(opens(field));
        // For an address this waits until "q" is gone, for the name until it is there. The layout
        // of the previous field may still show at first.
        EXPECT_TRUE(waitUntil([isAddress] { return (key("q") == nullptr) == isAddress; })) << isAddress;
        EXPECT_EQ(key("1") && key(".") && key("@"), isAddress);
        if (isAddress) {
            // The key to letters.
            press(key(Qt::Key_Context1), "ABC");
            EXPECT_TRUE(waitUntil([] { return key("q") != nullptr; }));
        }
        ui::tap(beside);
        EXPECT_TRUE(waitUntil([] { return !keyboardShows(); }));
    }
}

TEST_F(OnScreenKeyboardTest, ItClosesUnderAPopupAndWhenTheOverlayEndsWithoutAConfirm)
{
    ASSERT_TRUE(opens(name));
    // As the notice of a lost link does.
    auto* popup = stage.add<Shape>(QRectF(0, 0, 1024, 768), [](QPainter&) {});
    popup->setCoversWidgets(true);
    EXPECT_TRUE(waitUntil([] { return !keyboardShows(); }));
    // Has to go before the tap, which would otherwise land on the popup and leave the entry open.
    popup->dispose();
    ui::tap(beside);

    ASSERT_TRUE(opens(port));
    // Takes the field away in the middle of an entry, with neither Enter nor a tap beside.
    panel->dispose();
    EXPECT_TRUE(waitUntil([] { return !keyboardShows(); }));
}

/// The program on this display, as a panel: the keyboard comes in with the first entry, and the program ends
/// cleanly after it has typed.
TEST(OnScreenKeyboardProgram, ComesInWithTheFirstEntryAndEndsCleanly)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Inherited from the test run, these would settle the input method and the Qt Quick renderer
    // in place of the program's own choice.
    environment.remove("QT_IM_MODULE");
    environment.remove("QT_QUICK_BACKEND");
    program.setProcessEnvironment(environment);
    // Qt logs to standard error by default; merged, its lines arrive through readAll() as well.
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(AppFolder::path() + "/tesmora", {"--fullscreen"});
    // Linux lists the files mapped into a process here, so the name of a library shows up once it
    // has been loaded.
    const auto mapped = [&program](const char* library) {
        QFile maps(QString("/proc/%1/maps").arg(program.processId()));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
    };
    QByteArray output;
    // readAll() hands out only what is new, so the output is collected: a line may arrive in two
    // parts, and later checks search the whole.
    const auto logged = [&program, &output] { return output += program.readAll(); };
    ASSERT_TRUE(waitUntil([&] { return logged().contains("Typing with Qt's on-screen keyboard"); }));
    // The start screen is up and waits.
    QTest::qWait(1500);
    // Checked before the first tap, to show that starting the program alone doesn't load the
    // keyboard or Qt Quick.
    EXPECT_FALSE(mapped("libQt6VirtualKeyboard"));
    EXPECT_FALSE(mapped("libQt6Quick"));

    // The stage fills the screen: first the start screen's "Nuovo impianto", then the editor's name field.
    const qreal scale = QGuiApplication::primaryScreen()->size().height() / 768.0;
    const qreal left = (QGuiApplication::primaryScreen()->size().width() - 1024 * scale) / 2;
    const auto tap = [&](QPointF point) {
        const QPoint at = (point * scale + QPointF(left, 0)).toPoint();
        QProcess::execute("xdotool",
                          {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    };
    // Both taps are repeated on each poll, because the second one does nothing until the editor is
    // up. The loop ends when the keyboard's plugin is mapped.
    EXPECT_TRUE(waitUntil([&] {
        tap({690, 330});
        tap({450, 158});
        return mapped("qtvkb");
    }));
    EXPECT_TRUE(mapped("libQt6VirtualKeyboard"));
    EXPECT_FALSE(logged().contains("No on-screen keyboard"));

    // Sends SIGTERM. A normal exit with code 0 means that the program took the signal as a request
    // to quit and wasn't killed by it.
    program.terminate();
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace
