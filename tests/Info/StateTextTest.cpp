#include "Info/StateText.h"

#include "support/Testing.h"

namespace {

QoDvConfig device(const QString& type, double maximum, const QString& unit = {})
{
    QoDvConfig config;
    config.dvType = type;
    config.maxValue = maximum;
    config.step = 1;
    config.qoDvState->uom = unit;
    return config;
}

} // namespace

TEST(StateText, WordsAValueForTheOverviewAndForAScene)
{
    QoDvConfig thermostat = device("qodAnalogNumber", 30, "°C");
    thermostat.presets = {{"Vuoto", ""}, {"Comfort", "21", 21}, {"Risparmio", "Eco"}};
    const QoDvConfig lamp = device("qodDigital", 1);
    const QoDvConfig colour = device("qodAnalogRGB", 1, "%");
    const QoDvConfig camera = device("qodPopup", 5, "jpg:http://user:secret@127.0.0.1/s.jpg");
    const QoDvConfig player = device("qodMediaCat", 5, "http://user:secret@127.0.0.1/");
    const struct {
        const QoDvConfig& device;
        double value;
        QString text, overview, scene;
    } cases[] = {{thermostat, 21, "21.0", "Comfort °C", "Comfort"},
                 {thermostat, Numbers::NaN, "Eco", "Risparmio °C", "Risparmio"},
                 {thermostat, 18.5, "", "18.5 °C", "18.5 °C"},
                 {thermostat, noCareVal, "Notte", "Notte", "Notte"},
                 {lamp, 0, "0", "0", "OFF"},
                 {lamp, 1, "1", "1", "ON"},
                 {lamp, Numbers::NaN, "film.mp4", "film.mp4", "film.mp4"},
                 {colour, 0, "1", "Off", "Off"},
                 {colour, 1, "1", "On", "On"},
                 {colour, Numbers::NaN, "255;0;128", "R: 255 G: 0 B: 128", "R: 255 G: 0 B: 128"},
                 {colour, 1, "255;0", "255;0", "255;0"},
                 {camera, 2, "2", "2", "2"},
                 {player, 2, "2", "2", "2"}};
    for (const auto& row : cases) {
        const QoDvState state{.stateValue = row.value, .stateValueStr = row.text};
        EXPECT_EQ(StateText::forOverview(row.device, state), row.overview);
        EXPECT_EQ(StateText::forScene(row.device, state), row.scene);
    }
}
