#pragma once

#include <QString>

#include <functional>
#include <memory>

/// A PIN or password that is stored sealed. One that came from the store keeps its sealed form
/// through every copy, so it is written back unchanged even when it cannot be read just now.
class Secret {
public:
    Secret() = default;
    Secret(QString text) : m_text(std::move(text)) {}
    Secret(const char* text) : m_text(text) {}
    /// For the store. `unseal` runs at most once, when the text is first asked for.
    Secret(QByteArray sealed, std::function<QString()> unseal);

    /// Assigning the text it already reads as changes nothing: a field that was shown empty and
    /// left alone does not wipe an unreadable secret.
    Secret& operator=(const QString& text);
    Secret& operator=(const char* text) { return *this = QString(text); }

    /// Empty when it cannot be unsealed. This may have to ask the keyring, so call it late.
    QString text() const;
    /// Empty unless it came sealed from the store and is unchanged.
    QByteArray sealedForm() const;

    friend bool operator==(const Secret& a, const Secret& b) { return a.text() == b.text(); }

private:
    struct Sealed;

    QString m_text;
    std::shared_ptr<Sealed> m_sealed;
};
