/*
 * Reads a file in one go from the event loop and reports it as a download would. The queued step
 * hangs on a job object, a child of the owner, which the returned Transfer also refers to; once
 * the job is gone, neither handler is called.
 */
#include "Platform/Net/AppFile.h"

#include "Core/AppFolder.h"
#include "Platform/Stage/DisplayObject.h"

#include <QFile>
#include <QFileInfo>

namespace {

Response readNow(const AppFile& source)
{
    const auto failure = [&](const QString& reason) {
        return Response{.error = Response::Error::Io,
                        .errorText = reason + ": " + source.subfolder + '/' + source.name};
    };
    const auto path = AppFolder::resolve(source.subfolder, source.name);
    if (!path || !QFileInfo(*path).isFile())
        return failure("File not found");
    QFile file(*path);
    // Checked before reading, so that an oversized file is never loaded into memory.
    if (file.size() > Transfer::maxBodyBytes)
        return failure("File too large");
    if (!file.open(QIODevice::ReadOnly))
        return failure("File not readable");
    const QByteArray body = file.readAll();
    return file.error() == QFile::NoError ? Response{.body = body} : failure("File not readable");
}

} // namespace

Transfer AppFile::read(QObject* owner, ResponseHandler done, ProgressHandler progress) const
{
    Q_ASSERT(owner);
    auto* job = new QObject(owner);
    QMetaObject::invokeMethod(
        job,
        [source = *this, job = QPointer(job), done = std::move(done), progress = std::move(progress)] {
            if (!DisplayObject::isAlive(job))
                return;
            const Response response = readNow(source);
            if (progress && response.ok())
                progress(response.body.size(), response.body.size());
            // Asked again, because the progress handler may have ended the job or its owner.
            if (!DisplayObject::isAlive(job))
                return;
            delete job.data();
            done(response);
        },
        Qt::QueuedConnection);
    return Transfer(job);
}
