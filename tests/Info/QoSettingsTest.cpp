/*
 * Checks the settings object: the client's key in the PIN list, the log, and what is kept or
 * forgotten when the server changes. The first test works on the shared qoSettings(), the others
 * on objects of their own.
 */
#include "Info/QoSettings.h"

#include "support/Testing.h"

TEST(QoSettings, FindsTheClientInThePinList)
{
    // Numbered clients take the key one higher, so 16 gives 17, and Web and Mobile follow with 18
    // and 19. Client 0 keeps 0. The names are case-sensitive: web is neither a known name nor a
    // number and ends as NaN.
    for (const auto& [client, key] : std::initializer_list<std::pair<QString, QString>>{{"0", "0"},
                                                                                        {"1", "2"},
                                                                                        {"16", "17"},
                                                                                        {"Web", "18"},
                                                                                        {"Mobile", "19"},
                                                                                        {"", "1"},
                                                                                        {"web", "NaN"}}) {
        qoSettings().cliNum = client;
        EXPECT_EQ(qoSettings().cliKey(), key);
    }
}

TEST(QoSettings, LogShowsOnlyLevelsAboveCriticalAndStartsOverWhenFull)
{
    QoSettings settings;
    // No spia is set yet, so this call must return without using it.
    settings.LogIt("nowhere to show it", 30);
    QString shown;
    settings.spia = [&](const QString& log) { shown = log; };
    settings.LogIt("hidden", QoSettings::errLevelCritical);
    EXPECT_EQ(shown, "");

    // 36 lines of two characters make 72, which still fit. The next line does not, so the log
    // starts over with it, cut from 100 characters to 80.
    for (int line = 0; line < 36; ++line)
        settings.LogIt("a", 21);
    EXPECT_EQ(shown, QString("\na").repeated(36));
    settings.LogIt(QString(100, 'b'), 21);
    EXPECT_EQ(shown, '\n' + QString(80, 'b'));
}

TEST(QoSettings, WhatOneServerToldSurvivesAResetButNeverReachesAnother)
{
    // Address, port, client number and demo flag are changed one at a time, since each alone must
    // count as another server.
    const std::vector<std::function<void(QoSettings&)>> changes{
        [](QoSettings& s) { s.kxIp = "127.0.0.2"; }, [](QoSettings& s) { s.kxPort = 1; },
        [](QoSettings& s) { s.cliNum = "2"; }, [](QoSettings& s) { s.isDemo = true; }};
    for (const auto& change : changes) {
        QoSettings settings;
        // Called before the values are set, so that the call after resetSettings meets the same
        // server and has to keep them.
        settings.forgetOtherServer();
        settings.kxMasterPin = "1234";
        settings.doorPhone.devices.push_back({.idDv = 7});
        settings.kxStats.version = 371;
        settings.iotServices.Ifttt = 1;
        settings.idDate = settings.idTime = 9;
        settings.camList.set(4, std::make_shared<QoDvConfig>());

        settings.resetSettings();
        settings.forgetOtherServer();
        EXPECT_TRUE(settings.camList.isEmpty());
        EXPECT_EQ(settings.kxMasterPin, "1234");
        EXPECT_EQ(settings.kxStats.version, 371);

        change(settings);
        settings.forgetOtherServer();
        EXPECT_EQ(settings.kxMasterPin, "");
        EXPECT_TRUE(settings.doorPhone.devices.empty());
        EXPECT_EQ(settings.kxStats.version, 0);
        // Forgotten fields return to their own defaults, which are not all zero.
        EXPECT_EQ(settings.iotServices.Ifttt, -1);
        EXPECT_EQ(settings.idDate, noCareVal);
        EXPECT_EQ(settings.idTime, noCareVal);
    }
}
