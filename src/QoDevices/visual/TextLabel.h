#pragma once

#include "QoDevices/visual/OnOffIcon.h"

/// A text device: a pill with its description over the name of its present choice.
class TextLabel : public OnOffIcon {
    Q_OBJECT

public:
    explicit TextLabel(const Setup& setup);

    void refresh() override;
    void relabel() override;
    DetailPlace detailPlace() const override;

protected:
    void draw(QPainter& painter) const override;

private:
    TextField* m_descLabel;
    TextField* m_stateLabel;
};
