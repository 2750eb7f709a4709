/*
 * Publishes into a local folder with QFile and QDir. open makes the folder and list reads its
 * files. write streams a device into a file in chunks, and get, rename and remove act on names
 * taken relative to the folder. One helper maps QFile errors to the shared Failure kinds.
 */
#include "upload/foldertarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

TransferStatus fileFailure(const QFileDevice &file)
{
    // Permission errors become PermissionDenied and resource errors such as no space become
    // DiskFull; the detail carries the file name and Qt's message.
    const Failure failure = file.error() == QFileDevice::PermissionsError ? Failure::PermissionDenied
                            : file.error() == QFileDevice::ResourceError  ? Failure::DiskFull
                                                                          : Failure::Other;
    return TransferStatus::fail(failure, file.fileName() + QStringLiteral(": ") + file.errorString());
}

}  // namespace

TransferStatus FolderTarget::open()
{
    // mkpath also succeeds when the folder already exists; an existing folder that cannot be
    // written is reported as PermissionDenied.
    if (QDir().mkpath(m_folder) && QFileInfo(m_folder).isWritable())
        return {};
    return TransferStatus::fail(Failure::PermissionDenied, m_folder);
}

TransferStatus FolderTarget::list(QList<RemoteFile> *files)
{
    files->clear();
    const QDir dir(m_folder);
    if (!dir.exists())
        return TransferStatus::fail(Failure::NotFound, m_folder);
    // Only files, hidden and system ones included, sorted by name; subfolders are not listed.
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        *files << RemoteFile{info.fileName(), info.size()};
    return {};
}

TransferStatus FolderTarget::write(QIODevice &source, const QString &name, const TransferProgress &progress)
{
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fileFailure(file);
    // 256 KiB chunks keep memory flat for large files and give one progress call per chunk.
    QByteArray chunk(256 * 1024, Qt::Uninitialized);
    qint64 sent = 0;
    for (;;) {
        const qint64 n = source.read(chunk.data(), chunk.size());
        if (n < 0)
            return TransferStatus::fail(Failure::LocalFileVanished, name);
        if (n == 0)
            break;
        if (file.write(chunk.constData(), n) != n)
            return fileFailure(file);
        sent += n;
        // A false return from the callback cancels; the partly written file stays in place.
        if (progress && !progress(sent))
            return TransferStatus::fail(Failure::Cancelled);
    }
    if (!file.flush())
        return fileFailure(file);
    return {};
}

TransferStatus FolderTarget::get(const QString &name, QByteArray *bytes)
{
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        return file.exists() ? fileFailure(file) : TransferStatus::fail(Failure::NotFound, name);
    *bytes = file.readAll();
    return {};
}

TransferStatus FolderTarget::rename(const QString &from, const QString &to)
{
    QFile file(path(from));
    return file.rename(path(to)) ? TransferStatus{} : fileFailure(file);  // refuses an existing `to`
}

TransferStatus FolderTarget::remove(const QString &name)
{
    QFile file(path(name));
    if (!file.exists())
        return TransferStatus::fail(Failure::NotFound, name);
    return file.remove() ? TransferStatus{} : fileFailure(file);
}
