/*
 * Picks the Target for a connection's protocol. SFTP and both FTP kinds get the trust questions,
 * while a local folder needs only the remote path.
 */
#include "upload/targets.h"

#include "upload/foldertarget.h"
#include "upload/ftptarget.h"
#include "upload/sftptarget.h"

std::unique_ptr<Target> makeTarget(const Connection &connection, TrustQuestions *questions)
{
    switch (connection.protocol) {
    case Protocol::Sftp: return std::make_unique<SftpTarget>(connection, questions);
    case Protocol::Ftps:
    case Protocol::Ftp: return std::make_unique<FtpTarget>(connection, questions);
    case Protocol::Folder: return std::make_unique<FolderTarget>(connection.remote);
    }
    // Reached only for a protocol value outside the enum's cases; callers then get null.
    return nullptr;
}
