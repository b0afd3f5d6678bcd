#include "ui/main/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

namespace pkw {
namespace {

constexpr int kAnswerMilliseconds = 2000;
const QByteArray kRaise = QByteArrayLiteral("raise\n");

QString SocketPathFor(const std::string& programDir, const QString& runtimeDir) {
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(programDir), QCryptographicHash::Sha256).toHex().left(24);
    const QString dir = runtimeDir.isEmpty() ? QDir::tempPath() : runtimeDir;
    return QDir(dir).filePath(QStringLiteral("packwise-") + QString::fromLatin1(hash));
}

} // namespace

SingleInstance::SingleInstance(const std::string& programDir, const QString& runtimeDir)
    : lock_(QString::fromStdString(programDir) + QStringLiteral(".pkwwin.lock"))
    , socketPath_(SocketPathFor(programDir, runtimeDir)) {
    // A lock left by a copy that no longer runs is taken over; time alone never makes a lock stale.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
    if (server_) {
        server_->close();
    }
}

bool SingleInstance::Claim() {
    if (!lock_.tryLock(0)) {
        if (lock_.error() == QLockFile::LockFailedError) {
            AskTheRunningCopy();
            return false;
        }
        // A folder that takes no lock file is no reason to refuse the user: the files Packwise writes there will
        // fail with a message of their own.
        return true;
    }
    QLocalServer::removeServer(socketPath_); // left by a copy that was killed
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().contains(kRaise)) {
                    emit RaiseRequested();
                }
                socket->disconnectFromServer();
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    server_->listen(socketPath_);
    return true;
}

void SingleInstance::AskTheRunningCopy() {
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (socket.waitForConnected(kAnswerMilliseconds)) {
        // Once written, the request waits in the socket for the running copy, also after this one has ended.
        socket.write(kRaise);
        socket.waitForBytesWritten(kAnswerMilliseconds);
    }
}

} // namespace pkw
