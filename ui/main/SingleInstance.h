#pragma once

#include "platform/FolderLock.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

class QSocketNotifier;

namespace pkw {

// One copy of Packwise per program folder: two copies saving into one folder would write mixed sets of files,
// each reporting success. The first copy holds a lock file in the folder and listens on a local socket named after
// the folder (in the user's runtime directory: socket paths are short, so the name is a hash); a later start asks
// it to come to the front and ends. The socket is a plain Unix stream socket, which a local socket of Qt's talks
// to alike: linking Qt's network library for it cost every start a tenth of its time.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // `runtimeDir` holds the socket (the user's runtime directory; the temporary folder when it is empty).
    SingleInstance(const std::string& programDir, const QString& runtimeDir);
    ~SingleInstance() override;

    // True when this is the only copy for the folder; it then answers later starts. False when another copy holds
    // the folder: it has been asked to come to the front; or when that cannot be told (LockProblem).
    bool Claim();

    // After a Claim that could not tell whether another copy holds the folder: what stands at the lock file's path,
    // in words that follow it ("is a folder"); empty otherwise.
    const std::string& LockProblem() const { return lock_.Problem(); }
    const std::string& LockPath() const { return lock_.Path(); }

    // After a Claim that found another copy: whether the request to come to the front reached it. It does not when
    // that copy has no socket to answer on (it could not make one, or runs on another machine sharing the folder).
    bool AskedTheRunningCopy() const { return asked_; }

    // The socket a copy for this folder listens on.
    const QString& SocketPath() const { return socketPath_; }

signals:
    // A later start asked this copy to come to the front.
    void RaiseRequested();

private:
    class Request;

    void Listen();
    void AcceptRequests();
    void End(Request* request);
    void ResumeAcceptingIn(int milliseconds);
    bool AskTheRunningCopy();

    FolderLock lock_;
    QString socketPath_;
    int listenFd_ = -1;
    std::unique_ptr<QSocketNotifier> listening_;
    std::vector<Request*> requests_; // open, the oldest first
    QTimer resume_;
    bool asked_ = false;
};

} // namespace pkw
