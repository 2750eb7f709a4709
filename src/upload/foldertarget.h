#pragma once

#include "upload/devicetarget.h"

// A local folder as the target: a mounted web root, or a folder to look at.
class FolderTarget : public DeviceTarget
{
public:
    explicit FolderTarget(QString folder) : m_folder(std::move(folder)) { }

    TransferStatus open() override;
    void close() override { }
    TransferStatus list(QList<RemoteFile> *files) override;
    TransferStatus get(const QString &name, QByteArray *bytes) override;
    TransferStatus rename(const QString &from, const QString &to) override;
    TransferStatus remove(const QString &name) override;

private:
    QString path(const QString &name) const { return m_folder + '/' + name; }
    TransferStatus write(QIODevice &source, const QString &name, const TransferProgress &progress) override;

    QString m_folder;
};
