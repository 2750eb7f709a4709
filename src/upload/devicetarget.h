#pragma once

#include "upload/target.h"

class QIODevice;

// A target that writes each file from a device: `put` opens the local file
// (a file that cannot be opened vanished locally), `putBytes` reads from memory.
class DeviceTarget : public Target
{
public:
    TransferStatus put(const QString &localPath, const QString &name, const TransferProgress &progress) override;
    TransferStatus putBytes(const QByteArray &bytes, const QString &name) override;

protected:
    // Writes everything `source` holds under `name`, replacing a file of that name.
    virtual TransferStatus write(QIODevice &source, const QString &name, const TransferProgress &progress) = 0;
};
