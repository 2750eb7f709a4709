/*
 * Routes both upload entry points into the subclass's single device-based write. A local file or
 * an in-memory buffer is opened read-only and handed over as a QIODevice.
 */
#include "upload/devicetarget.h"

#include <QBuffer>
#include <QFile>

TransferStatus DeviceTarget::put(const QString &localPath, const QString &name, const TransferProgress &progress)
{
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        return TransferStatus::fail(Failure::LocalFileVanished, localPath);
    return write(file, name, progress);
}

TransferStatus DeviceTarget::putBytes(const QByteArray &bytes, const QString &name)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return write(buffer, name, {});
}
