#pragma once

#include "Core/Clock.h"
#include "support/TestEnvironment.h"

#include <QPointF>
#include <QRectF>
#include <QStringList>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// While it lives, warnings containing `text` are expected; at least one must come.
/// Any other warning fails the test.
class ExpectedWarning {
public:
    explicit ExpectedWarning(QString text);
    ~ExpectedWarning();
    Q_DISABLE_COPY_MOVE(ExpectedWarning)

    /// True when one of the living expectations takes `message`.
    static bool take(const QString& message);

private:
    QString m_text;
    bool m_seen = false;
};

/// Every line logged since the test began, debug lines included.
QStringList& loggedLines();

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QPointF& point, std::ostream* out);
void PrintTo(const QRectF& rect, std::ostream* out);
void PrintTo(const CivilDateTime& date, std::ostream* out);
