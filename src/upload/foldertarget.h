#pragma once

#include "upload/target.h"

// A local folder as the target: a mounted web root, or a folder to look at.
class FolderTarget : public Target
{
public:
    explicit FolderTarget(QString folder) : m_folder(std::move(folder)) { }

    TransferStatus open() override;
    void close() override { }
    TransferStatus list(QList<RemoteFile> *files) override;
    TransferStatus put(const QString &localPath, const QString &name, const TransferProgress &progress) override;
    TransferStatus putBytes(const QByteArray &bytes, const QString &name) override;
    TransferStatus get(const QString &name, QByteArray *bytes) override;
    TransferStatus rename(const QString &from, const QString &to) override;
    TransferStatus remove(const QString &name) override;

private:
    QString path(const QString &name) const { return m_folder + '/' + name; }
    TransferStatus write(class QIODevice &source, const QString &name, const TransferProgress &progress);

    QString m_folder;
};
