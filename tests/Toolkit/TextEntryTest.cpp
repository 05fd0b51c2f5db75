#include "Info/QoSettings.h"
#include "Platform/Stage/NativeTextBox.h"
#include "Toolkit/Panel.h"
#include "Toolkit/QoTextField.h"
#include "Toolkit/VirtualKeyboard.h"
#include "support/StageTest.h"

#include <QTest>
#include <QWidget>

namespace {

using Keyboard = NativeTextBox::Keyboard;
constexpr QPointF beside(500, 700);

class TextEntryTest : public StageTest {
protected:
    TextEntryTest()
    {
        QObject::connect(field, &TextField::changed, [this] { ++changes; });
    }

    QoTextField* open()
    {
        QoTextField::autoFill(panel);
        ui::tap(field);
        Clock::advance(320ms);
        return ui::find<QoTextField>();
    }

    DisplayObject* root = stage.add();
    Panel* panel = root->add<Panel>(Panel::centred({600, 400}), "Title");
    TextField* field = Toolkit::addInputField(panel, {300, 400, 300, 52}, EntryKind::PASSWORD, "12");
    int changes = 0;
};

TEST_F(TextEntryTest, OnlyATapBesideTheBoxWritesBack)
{
    ASSERT_TRUE(open());
    auto* box = ui::find<NativeTextBox>();
    EXPECT_TRUE(box->widget()->isVisible());
    EXPECT_EQ(box->text(), "12");
    ui::type("0042");
    QTest::keyClick(box->widget(), Qt::Key_Return);
    EXPECT_EQ(field->text(), "12");

    ui::tap(beside);
    EXPECT_EQ(field->text(), "0042");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(ui::find<QoTextField>());
}

TEST_F(TextEntryTest, TheNamesLastCharacterChoosesTheKeyboard)
{
    // What an on-screen keyboard reads: digits for a number, and a PIN is neither shown nor learnt; an
    // address starts on digits.
    constexpr Qt::InputMethodHints digits = Qt::ImhDigitsOnly | Qt::ImhNoPredictiveText;
    constexpr Qt::InputMethodHints secret = digits | Qt::ImhHiddenText | Qt::ImhSensitiveData;
    constexpr Qt::InputMethodHints read = secret | Qt::ImhFormattedNumbersOnly | Qt::ImhPreferNumbers;
    const std::tuple<QString, Keyboard, Qt::InputMethodHints> cases[] = {
        {"pin_3", Keyboard::MaskedNumber, secret},
        {"port_2", Keyboard::Number, digits},
        {"ip_4", Keyboard::Address, Qt::ImhPreferNumbers | Qt::ImhNoPredictiveText},
        {"name_1", Keyboard::Text, Qt::ImhNone},
        {"x_5", Keyboard::Text, Qt::ImhNone},
        {"x3x", Keyboard::Text, Qt::ImhNone},
        {"", Keyboard::Text, Qt::ImhNone}};
    for (const auto& [name, keyboard, hints] : cases) {
        field->setName(name);
        ASSERT_TRUE(open());
        auto* box = ui::find<NativeTextBox>();
        EXPECT_EQ(box->keyboard(), keyboard) << name.toStdString();
        const auto asked = box->widget()->inputMethodQuery(Qt::ImHints).value<Qt::InputMethodHints>();
        EXPECT_EQ(asked & read, hints) << name.toStdString();
        EXPECT_EQ(box->widget()->inputMethodQuery(Qt::ImEnabled).toBool(), true);
        ui::tap(beside);
    }
    EXPECT_EQ(changes, 7);
}

TEST_F(TextEntryTest, TheOverlayAndItsBoxEndWithThePanel)
{
    ASSERT_TRUE(open());
    const QPointer<QWidget> widget = ui::find<NativeTextBox>()->widget();
    panel->dispose();
    EXPECT_TRUE(root->displayChildren().empty());
    EXPECT_FALSE(widget && widget->isVisible());
    EXPECT_EQ(changes, 0);
}

TEST_F(TextEntryTest, AWindowsDesktopTypesInPlace)
{
    qoSettings().osVersion = "win";
    EXPECT_FALSE(open());
    ui::type("7");
    EXPECT_EQ(field->text(), "7");
}

TEST_F(TextEntryTest, TheKeypadTypesErasesAndConfirms)
{
    QoTextField* overlay = open();
    overlay->add<VirtualKeyboard>(overlay)->setPos(360, 300);
    for (const char* key : {"bBack", "bBack", "bBack", "b1", "bPoint", "b0", "b9", "bBack", "bEnter"})
        ui::tap(ui::findNamed(key));
    EXPECT_EQ(field->text(), "1.0");
    EXPECT_EQ(changes, 1);
}

} // namespace
