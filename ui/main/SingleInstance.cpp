#include "ui/main/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <cstring>
#include <string_view>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace pkw {
namespace {

constexpr int kAnswerMilliseconds = 2000;
constexpr std::string_view kRaise = "raise\n";
constexpr int kPendingRequests = 50;

QString SocketPathFor(const std::string& programDir, const QString& runtimeDir) {
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(programDir), QCryptographicHash::Sha256).toHex().left(24);
    const QString dir = runtimeDir.isEmpty() ? QDir::tempPath() : runtimeDir;
    return QDir(dir).filePath(QStringLiteral("packwise-") + QString::fromLatin1(hash));
}

// The socket's address; false when its path is too long for one.
bool AddressOf(const QString& path, sockaddr_un& address) {
    const QByteArray bytes = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(bytes.size()) >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

sockaddr* AsAddress(sockaddr_un& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

// One later start's connection: what it has sent is read once, when it arrives, and the connection then closed.
class Request : public QSocketNotifier {
public:
    explicit Request(int fd, QObject* parent)
        : QSocketNotifier(fd, QSocketNotifier::Read, parent) {}
    ~Request() override { ::close(static_cast<int>(socket())); }

    // True when the bytes that have arrived ask for the front.
    bool AsksToRaise() const {
        std::string received;
        char bytes[256];
        ssize_t got = 0;
        while ((got = ::read(static_cast<int>(socket()), bytes, sizeof bytes)) > 0) {
            received.append(bytes, static_cast<std::size_t>(got));
        }
        return received.find(kRaise) != std::string::npos;
    }
};

} // namespace

SingleInstance::SingleInstance(const std::string& programDir, const QString& runtimeDir)
    : lock_(QString::fromStdString(programDir) + QStringLiteral(".pkwwin.lock"))
    , socketPath_(SocketPathFor(programDir, runtimeDir)) {
    // A lock left by a copy that no longer runs is taken over; time alone never makes a lock stale.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
    if (listenFd_ >= 0) {
        listening_.reset();
        ::close(listenFd_);
        ::unlink(QFile::encodeName(socketPath_).constData());
    }
}

bool SingleInstance::Claim() {
    if (!lock_.tryLock(0)) {
        if (lock_.error() == QLockFile::LockFailedError) {
            asked_ = AskTheRunningCopy();
            return false;
        }
        // A folder that takes no lock file is no reason to refuse the user: the files Packwise writes there will
        // fail with a message of their own.
        return true;
    }
    Listen();
    return true;
}

void SingleInstance::Listen() {
    const QByteArray path = QFile::encodeName(socketPath_);
    ::unlink(path.constData()); // left by a copy that was killed
    sockaddr_un address;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return;
    }
    // Only the user may connect; the mode is set before anyone can.
    if (!AddressOf(socketPath_, address) || ::bind(fd, AsAddress(address), sizeof address) != 0 ||
        ::chmod(path.constData(), S_IRWXU) != 0 || ::listen(fd, kPendingRequests) != 0) {
        // Without the socket a later start is not answered; the lock still keeps it out of the folder.
        ::close(fd);
        return;
    }
    listenFd_ = fd;
    listening_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(listening_.get(), &QSocketNotifier::activated, this, &SingleInstance::AcceptRequests);
}

void SingleInstance::AcceptRequests() {
    for (int fd; (fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
        auto* request = new Request(fd, this);
        connect(request, &QSocketNotifier::activated, this, [this, request] {
            request->setEnabled(false);
            request->deleteLater();
            if (request->AsksToRaise()) {
                emit RaiseRequested();
            }
        });
    }
}

bool SingleInstance::AskTheRunningCopy() {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    // Connecting waits while the running copy's queue of starts is full, as writing would; neither for long.
    const timeval wait{kAnswerMilliseconds / 1000, (kAnswerMilliseconds % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    sockaddr_un address;
    bool sent = false;
    if (AddressOf(socketPath_, address) && ::connect(fd, AsAddress(address), sizeof address) == 0) {
        // Once written, the request waits in the socket for the running copy, also after this one has ended.
        sent = ::send(fd, kRaise.data(), kRaise.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(kRaise.size());
    }
    ::close(fd);
    return sent;
}

} // namespace pkw
