#pragma once

#include "QoDevices/QoDevice.h"

/// A media player: shows what kind of thing it plays, names the file, and tells the host what to show.
class MediaCat : public QoDevice {
    Q_OBJECT

public:
    explicit MediaCat(const Setup& setup);

    void refresh() override;

protected:
    void showFrame() override;

private:
    void draw(QPainter& painter) const;
};
