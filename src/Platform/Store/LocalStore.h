#pragma once

#include "Platform/Store/StoreRecord.h"

/// The settings that outlive a run, in one owner-only JSON file. A value that is set is seen at once
/// and reaches the disk with the next flush, or when the store is closed.
class LocalStore : public StoreRecord {
public:
    /// Where localStore() keeps its file.
    static QString defaultPath();

    /// A missing or unreadable file gives an empty store. An unreadable one is set aside, under a
    /// name of its own, before the first write.
    explicit LocalStore(QString path);
    ~LocalStore();
    Q_DISABLE_COPY_MOVE(LocalStore)

    /// True once everything is safely on the disk. A failure is logged; the file then is as it was,
    /// and the values stay in memory.
    bool flush();

private:
    QString m_path;
    QJsonObject m_saved;
    /// Whatever lies at the path is not in memory, and must not be overwritten.
    bool m_unread = false;
};

/// The program's store, opened on first use and closed with the application.
LocalStore& localStore();
/// The next use reads the file afresh, as a new run would.
void closeLocalStore();
