/*
 * Runs the tests in one shared environment that is reset before each of them, and turns unexpected
 * log warnings into test failures.
 */
#include "support/Testing.h"

#include <QLoggingCategory>

#include <iostream>

namespace {

void recordMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    loggedLines().append(message);
    // Qt aborts after a fatal message, so a recorded failure would never be reported.
    if (type == QtFatalMsg)
        std::cerr << message.toStdString() << '\n';
    else if (type != QtDebugMsg && type != QtInfoMsg && !ExpectedWarning::take(message))
        ADD_FAILURE() << "Unexpected warning: " << message.toStdString();
}

class FreshStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        TestEnvironment::reset();
        loggedLines().clear();
    }
    void OnTestEnd(const testing::TestInfo&) override { pumpEvents(); }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // Google Mock has taken its own flags out of `argv` by now.
    const TestEnvironment environment(argc, argv);
    QLoggingCategory::setFilterRules("tesmora.*=true");
    qInstallMessageHandler(recordMessage);
    // The listener list takes ownership.
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    const int result = RUN_ALL_TESTS();
    qInstallMessageHandler(nullptr);
    return result;
}
