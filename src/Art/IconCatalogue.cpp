/*
 * Turns an icon id into a row of constant tables that gives its off and on glyphs, the way it
 * shows its state, and its width. A lookup narrows step by step: the text must have the form of an
 * icon id, then its own row is tried, then a row for the device type, and last a single catch-all
 * row. The tables are constants with static storage, so the pointers and references handed out
 * stay valid for the whole run and nobody has to free them.
 */
#include "Art/IconCatalogue.h"

#include <algorithm>

namespace IconCatalogue {

namespace {

using enum IconKind::Visual;
using Travel = IconKind::Travel;

// Widths for the text labels, on the scale of `IconKind::side`: 160 is four ordinary icons of 40
// side by side, 100 is two and a half.
constexpr qreal longText = 160;
constexpr qreal midText = 100;

// Fields left out take the defaults of IconKind: two-state, no travel, buttons up and down, 40
// wide. The off glyph comes before the on glyph, so ico2005 is an open lock when off and a closed
// one when on. An id must be "ico" and digits, or find() turns it away before it gets here.
constexpr IconKind catalogue[] = {
    {"ico1000", Glyph::Light, Glyph::Light},
    {"ico1001", Glyph::Lightbulb, Glyph::Lightbulb},
    {"ico1002", Glyph::Highlight, Glyph::Highlight},
    {"ico1003", Glyph::WbTwilight, Glyph::WbTwilight},
    {"ico1010", Glyph::WbIncandescent, Glyph::WbIncandescent},
    {"ico1020", Glyph::Palette, Glyph::Palette},
    {"ico2000", Glyph::Power, Glyph::Power},
    {"ico2001", Glyph::Air, Glyph::Air},
    {"ico2002", Glyph::Grass, Glyph::Grass},
    {"ico2003", Glyph::HeatPump, Glyph::HeatPump},
    {"ico2004", Glyph::AcUnit, Glyph::AcUnit},
    {"ico2005", Glyph::LockOpen, Glyph::Lock},
    {"ico2010", Glyph::TouchApp, Glyph::TouchApp},
    {"ico3000", Glyph::RollerShadesClosed, Glyph::RollerShades, Anim2way, Travel::Shutter},
    {"ico3001", Glyph::BlindsClosed, Glyph::Blinds, Anim2way, Travel::Blind},
    {"ico3002", Glyph::Storefront, Glyph::Storefront, Anim2way, Travel::Awning},
    {"ico3003", Glyph::Garage, Glyph::Garage, Anim2way, Travel::GarageDoor},
    {"ico3010", Glyph::CurtainsClosed, Glyph::Curtains, Anim2way, Travel::Curtain, true},
    {"ico3011", Glyph::Fence, Glyph::Fence, Anim2way, Travel::Gate, true},
    {"ico4000", Glyph::Shield, Glyph::GppGood},
    {"ico4001", Glyph::Campaign, Glyph::Campaign},
    {"ico4002", Glyph::Speaker, Glyph::Speaker},
    {"ico5000", Glyph::DirectionsWalk, Glyph::DirectionsWalk, BiStateTraspLocked},
    {"ico5001", Glyph::DoorFront, Glyph::MeetingRoom, BiStateTraspLocked},
    {"ico5002", Glyph::SensorWindow, Glyph::SensorWindow, BiStateTraspLocked},
    {"ico5003", Glyph::LocalFireDepartment, Glyph::LocalFireDepartment, BiStateTraspLocked},
    {"ico5004", Glyph::Flood, Glyph::Flood, BiStateTraspLocked},
    {"ico10000", Glyph::AutoAwesome, Glyph::AutoAwesome},
    {"ico15000", Glyph::Videocam, Glyph::Videocam},
    {"ico15001", Glyph::ControlCamera, Glyph::ControlCamera},
    {"ico15002", Glyph::Doorbell, Glyph::Doorbell},
    {"ico15003", Glyph::Language, Glyph::Language},
    {"ico16000", Glyph::Tv, Glyph::PlayArrow, MediaCat},
    {"ico20000", Glyph::Tune, Glyph::Tune, Numbers},
    {"ico20001", Glyph::Thermostat, Glyph::Thermostat, Numbers},
    {"ico20002", Glyph::Opacity, Glyph::Opacity, Numbers},
    {"ico20003", Glyph::ElectricMeter, Glyph::ElectricMeter, Numbers},
    {"ico21000", Glyph::SwapVert, Glyph::SwapVert, PresetSelector},
    {"ico30000", Glyph::ListAlt, Glyph::ListAlt, TextLabel, Travel::None, false, longText},
    {"ico30001", Glyph::ListAlt, Glyph::ListAlt, TextLabel, Travel::None, false, midText},
};

// Here the id field holds a device type, so a caller that gets one of these rows cannot read the
// icon id back from it.
constexpr IconKind genericByType[] = {
    {"qodAnalogButtons", Glyph::RollerShadesClosed, Glyph::RollerShades, Anim2way, Travel::Shutter},
    {"qodAnalogNumber", Glyph::Tune, Glyph::Tune, Numbers},
    {"qodText", Glyph::ListAlt, Glyph::ListAlt, TextLabel, Travel::None, false, midText},
    {"qodMediaCat", Glyph::Tv, Glyph::PlayArrow, MediaCat},
    {"qodAnalogSlider", Glyph::Tune, Glyph::Tune},
    {"qodAnalogRGB", Glyph::Palette, Glyph::Palette},
    {"qodAnalogMusic", Glyph::VolumeOff, Glyph::VolumeUp},
    {"qodScene", Glyph::AutoAwesome, Glyph::AutoAwesome},
    {"qodPopup", Glyph::OpenInNew, Glyph::OpenInNew},
};

constexpr IconKind generic{"", Glyph::PowerSettingsNew, Glyph::PowerSettingsNew};
// The letters after "ico" keep this id from passing isIconId(), so find() cannot return the row
// and counter() is the way to it.
constexpr IconKind energyCounter{"icoCounter", Glyph::ElectricMeter, Glyph::ElectricMeter, Energy};

// The first match wins, so an id repeated further down a table would never be reached. The result
// points into `table`, which must outlive it.
const IconKind* rowOf(std::span<const IconKind> table, const QString& id)
{
    const auto row =
        std::ranges::find_if(table, [&id](const IconKind& kind) { return id == QLatin1String(kind.id); });
    return row == table.end() ? nullptr : &*row;
}

bool isIconId(const QString& text)
{
    const QLatin1String prefix("ico");
    // The length test comes first: it keeps `begin() + prefix.size()` inside the text, and it
    // refuses a bare "ico", whose empty rest would pass all_of. So "ico42" passes, "ico" and
    // "ico4a" do not.
    return text.size() > prefix.size() && text.startsWith(prefix) &&
           std::all_of(text.begin() + prefix.size(), text.end(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

std::span<const IconKind> rows()
{
    return catalogue;
}

// For example, "ico39999" with "qodText" has no row of its own and gets the list glyph at width
// 100; with a type that is not in the table it gets the power symbol.
const IconKind* find(const QString& idIcon, const QString& dvType)
{
    if (!isIconId(idIcon))
        return nullptr;
    if (const IconKind* own = rowOf(catalogue, idIcon))
        return own;
    const IconKind* byType = rowOf(genericByType, dvType);
    return byType ? byType : &generic;
}

const IconKind& counter()
{
    return energyCounter;
}

} // namespace IconCatalogue
