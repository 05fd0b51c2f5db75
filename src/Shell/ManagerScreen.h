/*
 * Narrows the application's root to the calls that QoManagerScreen declares for the connection
 * manager. The object holds only a reference, so the root must outlive it; the root sees to that
 * by keeping it as a member.
 */
#pragma once

#include "Connection/QoManagerScreen.h"

class DaDovevavozezEZIR;

/// The root as the connection manager sees it.
class ManagerScreen final : public QoManagerScreen {
public:
    // Only binds the reference. The root passes itself while it is still being built, so nothing
    // may be called on it here.
    explicit ManagerScreen(DaDovevavozezEZIR& app) : m_app(app) {}

    bool isStartScreenShown() const override;
    void onPacketArrivedNotify(const QString& text) override;
    void onPacketProgressNotify(int percent) override;
    void clientSettingsRead() override;
    void showLinkUp() override;

    void showFailure(const QString& text, FailureButton button) override;
    void showNotice(const QString& text) override;

    void checkLogin(const QString& key, std::function<void(bool)> answer) override;
    void removeSecure() override;

    void drawIt() override;
    void drawPreferiti(bool keepPlace) override;
    void resetApp() override;
    void drawPersistent() override;

    void connesso() override;
    void showPasswordItem(bool show) override;
    void showSettingsPref(bool show) override;
    void showIotOptions(bool show) override;

    void qoDvStateReceived(double idDv) override;
    void qoSceneListReceived() override;
    void qoIoTStateReceived(int id) override;
    void iotServicesReceived() override;
    void popUpTheMessage() override;
    void showFrontCamera(const QString& source) override;

    void saveSystemDefault(const QoAddress& system, bool autoConnect, bool reset) override;

private:
    DaDovevavozezEZIR& m_app;
};
