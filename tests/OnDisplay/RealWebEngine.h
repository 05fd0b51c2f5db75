#pragma once

#include "Platform/Web/WebPage.h"
#include "support/Testing.h"

#include <unistd.h>

#include <optional>

/// Gives the test that holds it the real web engine. That test must load a page.
class RealWebEngine {
public:
    RealWebEngine()
    {
        WebPage::setFactory(nullptr);
        if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
            m_asRoot.emplace("without the engine's sandbox");
    }

private:
    std::optional<ExpectedWarning> m_asRoot;
};
