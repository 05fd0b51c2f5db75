/*
 * Keeps apart what belongs to one drawing, renewed by each redrawApp(), from the pictures, which
 * last until the next _init().
 */
#pragma once

#include "Apps/QoSection.h"
#include "Apps/Risparmio/QoEnergyPage.h"

#include <QImage>

class Pager;
class Picture;

/// The energy-saving section: pages of counters, and the server's logger. The demo shows pictures.
class Risparmio : public QoSection {
    Q_OBJECT

public:
    int functionID() const override { return 4; }

    void _init() override;
    void redrawApp() override;

protected:
    void startApp() override;
    void onRemovedFromStage() override;

private:
    enum class Sheet { Main, Logger, Dashboard };

    void clear();
    void drawPages();
    void addPage(const QoEnergyPage& page);
    void showTitle();
    void turnPage(int step);
    void addSheetButton(Sheet sheet, const QRectF& rect);
    void openSheet(Sheet sheet);

    /// Owns all of one drawing.
    QPointer<DisplayObject> m_container;
    std::vector<QoEnergyPage> m_pages;
    // One for each entry of m_pages, in the same order; owned by m_container.
    std::vector<DisplayObject*> m_pageLayers;
    Pager* m_pager = nullptr;
    // Indexes both m_pages and m_pageLayers, and outlasts a redraw.
    int m_actualPage = 0;

    std::unique_ptr<QObject> m_pictureLoading;
    std::map<Sheet, QImage> m_pictures;
    // Set only by the demo's drawing.
    QPointer<Picture> m_mainPicture;
};
