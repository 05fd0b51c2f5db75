#pragma once

#include "Platform/Stage/DisplayObject.h"

class Spotify;
class TextField;

/// The banner that hangs from the top while a request is pending, and shows why one failed.
/// It leaves at the client's next `completed`.
class SpotifyLoading : public DisplayObject {
    Q_OBJECT

public:
    explicit SpotifyLoading(const Spotify& spotify);

private:
    void showError(const QString& message);

    DisplayObject* m_spinner;
    TextField* m_label;
};
