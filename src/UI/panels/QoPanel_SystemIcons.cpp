/*
 * Shows the saved systems as a row of tiles that scrolls sideways, with a slot for adding one and
 * a welcome when there are none. Slots are counted from a fixed place in the scrolled content, and
 * a short row is centred by shifting the whole view. A tap on a tile makes its system the current
 * default, takes the panel off the stage and emits systemChosen at once; readyToConnect follows
 * half a second later.
 */
#include "UI/panels/QoPanel_SystemIcons.h"

#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "Info/language.h"
#include "Toolkit/QoSimpleButton.h"
#include "Toolkit/ScrollView.h"
#include "UI/panels/QoPanel_SystemSettings.h"
#include "UI/panels/SavedSystems.h"
#include "UI/screens/QoButtonSingleSystem.h"
#include "UI/screens/StartScreenArt.h"

#include <QPainter>

namespace {

// Reaches 512 beyond the stage of 1024 on either side. Slot 0, at 872 in the content, therefore
// starts at 872 - 512 = 360 on the stage in a long row.
constexpr QRect viewport(-512, 0, 2048, 550);
constexpr int stageWidth = 1024;
constexpr int slotWidth = static_cast<int>(QoButtonSingleSystem::tileSize.width());
constexpr int firstSlotX = 872;
constexpr int rowTop = 178;
/// From this many systems on, the row is not centred.
constexpr int longRow = 3;
constexpr Milliseconds connectDelay = 500ms;

QRectF slotRect(int slot)
{
    return {QPointF(firstSlotX + slotWidth * slot, rowTop), QoButtonSingleSystem::tileSize};
}

/// An empty slot in a dashed frame.
class AddButton final : public QoSimpleButton {
public:
    explicit AddButton(const QRectF& slot) : QoSimpleButton(slot, QString(), ButtonLook::Quiet)
    {
        m_frame = add<Shape>(
            card, [this](QPainter& painter) { paint(painter); }, 2);
        // The frame was added after the base's label, so the label is added again to come after
        // the frame.
        addChild(label_tf);
        setLabelFormat(Theme::body.sized(20).centered());
        setCaption(texts().aggiungi_impianto);
    }

    void setCaption(const QString& text)
    {
        setLabel(text);
        label_tf->setPos(caption.topLeft());
        label_tf->setBoxSize(caption.size());
    }

protected:
    void updateView() override
    {
        showFace({.ink = isDown() ? Theme::text : Theme::mutedText});
        // paint() asks isDown(), so the frame needs a new drawing whenever the press state
        // changes.
        m_frame->redraw();
    }

private:
    static constexpr QRectF card = QoButtonSingleSystem::tileCard;
    static constexpr QRectF caption{32, 190, 296, 42};
    static constexpr QRectF disc{140, 88, 80, 80};

    void paint(QPainter& painter) const
    {
        QPen dashes(isDown() ? Theme::accent : Theme::offOutline, 2);
        // Qt counts the pattern in pen widths, so dashes and gaps are 3 * 2 = 6 long. Flat caps
        // keep them equal; square ones would lengthen each dash by 2.
        dashes.setDashPattern({3, 3});
        dashes.setCapStyle(Qt::FlatCap);
        painter.setPen(dashes);
        painter.setBrush(isDown() ? QBrush(Theme::wash(Theme::accent)) : QBrush());
        // An inset of half the pen's width keeps the line inside the card.
        painter.drawRoundedRect(card.adjusted(1, 1, -1, -1), Theme::largeCorner, Theme::largeCorner);
        Art::drawCard(painter, disc, {Theme::raisedCard, {}, disc.width()});
        Art::drawGlyph(painter, Glyph::Add, Art::squareAt(disc.center(), 44), Theme::accent);
    }

    Shape* m_frame;
};

} // namespace

QoPanel_SystemIcons::QoPanel_SystemIcons() : scrollView(add<ScrollView>(viewport))
{
    scrollView->bounceVertical = false;
    scrollView->showVerticalScrollBar = false;

    const int count = static_cast<int>(qoSettings().systemsArray.size());
    for (int i = 0; i < count; ++i)
        addTile(i);
    const double container = qoSettings().containerVersion;
    // Version 0 always gets the add slot, a positive one only while no system is saved, and a
    // negative one never.
    if (container == 0 || (container > 0 && count == 0))
        addNewButton(count);
    if (count == 0)
        StartScreenArt::addWelcome(scrollView, slotRect(btnAdd ? -1 : 0).center());

    if (count < longRow)
        scrollView->setX((stageWidth - slotWidth * count) / 2.0 - firstSlotX);
    const int span = slotWidth * (count + (btnAdd ? 1 : 0));
    scrollView->setContentSize({span + stageWidth + slotWidth, 0});
}

void QoPanel_SystemIcons::setNewButtonLabel(const QString& text)
{
    if (btnAdd)
        static_cast<AddButton*>(btnAdd)->setCaption(text);
}

void QoPanel_SystemIcons::addTile(int index)
{
    auto* tile = scrollView->add<QoButtonSingleSystem>(qoSettings().systemsArray[index]);
    tile->setPos(slotRect(index).topLeft());
    // Tile and system share the index, which is fixed when the row is built.
    tile->onTap(this, [this, index] { tryConnect(index); });
    tile->btnModifica->onTap(this, [index] { qoApp().open<QoPanel_SystemSettings>(index); });
    tiles.append(tile);
}

void QoPanel_SystemIcons::addNewButton(int slot)
{
    btnAdd = scrollView->add<AddButton>(slotRect(slot));
    btnAdd->onTap(this, [] { qoApp().open<QoPanel_SystemSettings>(); });
}

void QoPanel_SystemIcons::tryConnect(int index)
{
    // The list may have become shorter since the tile was made.
    if (!SavedSystems::contains(index))
        return;
    SavedSystems::use(index);
    // A copy, so that the save does not depend on the array staying as it is.
    const QoAddress system = qoSettings().systemsArray[index];
    qoApp().saveSystemDefault(system, system.autoConnect, false);

    // The callback uses this panel, which must live until it fires; that is why the panel is only
    // taken from its parent here and not disposed of.
    Clock::after(this, connectDelay, [this] { emit readyToConnect(); });
    removeFromParent();
    emit systemChosen();
}
