#include "Core/Secret.h"

#include <optional>

struct Secret::Sealed {
    QByteArray form;
    std::function<QString()> unseal;
    /// Shared by all copies, so that what an editor showed is what its text is compared with.
    std::optional<QString> text;
};

Secret::Secret(QByteArray sealed, std::function<QString()> unseal)
    : m_sealed(std::make_shared<Sealed>(Sealed{std::move(sealed), std::move(unseal), std::nullopt}))
{
}

Secret& Secret::operator=(const QString& text)
{
    if (text != this->text()) {
        m_text = text;
        m_sealed.reset();
    }
    return *this;
}

QString Secret::text() const
{
    if (!m_sealed)
        return m_text;
    if (!m_sealed->text)
        m_sealed->text = m_sealed->unseal();
    return *m_sealed->text;
}

QByteArray Secret::sealedForm() const
{
    return m_sealed ? m_sealed->form : QByteArray();
}
