/*
 * Matches logged warnings against the expectations that are alive, keeps the logged lines, and
 * prints Qt and date values readably in failed assertions.
 */
#include "support/Testing.h"

namespace {
// Not owned: each object adds itself when made and leaves when destroyed.
QList<ExpectedWarning*> expectations;
}

ExpectedWarning::ExpectedWarning(QString text) : m_text(std::move(text))
{
    expectations.append(this);
}

ExpectedWarning::~ExpectedWarning()
{
    expectations.removeOne(this);
    EXPECT_TRUE(m_seen) << "No warning contained: " << m_text.toStdString();
}

bool ExpectedWarning::take(const QString& message)
{
    bool taken = false;
    // Does not stop at a match, as one message may satisfy several expectations.
    for (ExpectedWarning* expected : std::as_const(expectations)) {
        if (message.contains(expected->m_text))
            taken = expected->m_seen = true;
    }
    return taken;
}

QStringList& loggedLines()
{
    static QStringList lines;
    return lines;
}

// GoogleTest finds these by argument-dependent lookup, so they must stand in the namespace of
// their types.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

void PrintTo(const QPointF& point, std::ostream* out)
{
    *out << '(' << point.x() << ", " << point.y() << ')';
}

void PrintTo(const QRectF& rect, std::ostream* out)
{
    PrintTo(rect.topLeft(), out);
    *out << ' ' << rect.width() << " x " << rect.height();
}

void PrintTo(const CivilDateTime& date, std::ostream* out)
{
    *out << date.year() << '-' << date.month() << '-' << date.day() << ' ' << date.hour() << ':'
         << date.minute() << ':' << date.second();
}
