#include "ui/main/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string_view>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace pkw {
namespace {

constexpr int kAnswerMilliseconds = 2000;
// How long a later start waits for the socket of a copy that holds the lock but is still coming up.
constexpr int kComingUpMilliseconds = 2000;
constexpr std::string_view kRaise = "raise\n";
constexpr int kPendingRequests = 50;
// A later start writes its request as soon as it is connected; a connection that sends nothing is not one, and is
// not kept. Only a few are open at once, so that no flood of them takes the descriptors the program's files need.
// While more wait, the oldest makes room once it has had a moment to send.
constexpr int kRequestMilliseconds = 1000;
constexpr std::size_t kOpenRequests = 16;
constexpr int kMomentToSendMilliseconds = 100;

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

// Only a socket at the path can be one a copy that was killed left; anything else there is the user's.
void RemoveLeftSocket(const QByteArray& path) {
    struct stat info {};
    if (::lstat(path.constData(), &info) == 0 && S_ISSOCK(info.st_mode)) {
        ::unlink(path.constData());
    }
}

} // namespace

// One later start's connection: what it has sent is read once, when it arrives, and the connection then closed.
class SingleInstance::Request : public QSocketNotifier {
public:
    explicit Request(int fd, QObject* parent)
        : QSocketNotifier(fd, QSocketNotifier::Read, parent) {
        open_.start();
    }
    ~Request() override { Close(); }

    // Closes the connection at once; the object itself may still be on its way out (deleteLater).
    void Close() {
        setEnabled(false);
        if (!closed_) {
            ::close(static_cast<int>(socket()));
            closed_ = true;
        }
    }

    // True when the bytes that have arrived ask for the front; a request is a few bytes, and no more are read.
    bool AsksToRaise() const {
        char bytes[64];
        const ssize_t got = ::read(static_cast<int>(socket()), bytes, sizeof bytes);
        return got > 0 && std::string_view(bytes, static_cast<std::size_t>(got)).find(kRaise) != std::string_view::npos;
    }

    qint64 OpenMilliseconds() const { return open_.elapsed(); }

private:
    QElapsedTimer open_;
    bool closed_ = false;
};

SingleInstance::SingleInstance(const std::string& programDir, const QString& runtimeDir)
    : lock_(programDir + ".pkwwin.lock")
    , socketPath_(SocketPathFor(programDir, runtimeDir)) {}

SingleInstance::~SingleInstance() {
    if (listenFd_ >= 0) {
        listening_.reset();
        ::close(listenFd_);
        RemoveLeftSocket(QFile::encodeName(socketPath_));
    }
}

bool SingleInstance::Claim() {
    switch (lock_.Take()) {
    case FolderLock::State::Held:
        Listen();
        return true;
    case FolderLock::State::HeldElsewhere:
        asked_ = AskTheRunningCopy();
        return false;
    case FolderLock::State::Unclear:
        return false;
    case FolderLock::State::NotKept:
        break;
    }
    // A folder that takes no lock file is no reason to refuse the user: the files Packwise writes there will fail
    // with a message of their own.
    return true;
}

void SingleInstance::Listen() {
    const QByteArray path = QFile::encodeName(socketPath_);
    RemoveLeftSocket(path);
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
    resume_.setSingleShot(true);
    connect(&resume_, &QTimer::timeout, listening_.get(), [this] { listening_->setEnabled(true); });
}

void SingleInstance::AcceptRequests() {
    for (;;) {
        if (requests_.size() >= kOpenRequests) {
            const qint64 open = requests_.front()->OpenMilliseconds();
            if (open < kMomentToSendMilliseconds) {
                // The next starts wait in the socket's queue meanwhile.
                ResumeAcceptingIn(static_cast<int>(kMomentToSendMilliseconds - open));
                return;
            }
            End(requests_.front());
        }
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // Out of descriptors: the socket is looked at again in a moment, not at once and for ever.
                ResumeAcceptingIn(kMomentToSendMilliseconds);
            }
            return;
        }
        auto* request = new Request(fd, this);
        requests_.push_back(request);
        connect(request, &QSocketNotifier::activated, this, [this, request] {
            const bool raise = request->AsksToRaise();
            End(request);
            if (raise) {
                emit RaiseRequested();
            }
        });
        QTimer::singleShot(kRequestMilliseconds, request, [this, request] { End(request); });
    }
}

void SingleInstance::End(Request* request) {
    if (std::erase(requests_, request) == 0) {
        return; // ended already: it was read, timed out or made room
    }
    // The descriptor goes now: one round of accepting may end many requests before their objects are deleted, and
    // the descriptors they held would add up beyond kOpenRequests.
    request->Close();
    request->deleteLater();
}

void SingleInstance::ResumeAcceptingIn(int milliseconds) {
    listening_->setEnabled(false);
    resume_.start(milliseconds);
}

bool SingleInstance::AskTheRunningCopy() {
    sockaddr_un address;
    if (!AddressOf(socketPath_, address)) {
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            return false;
        }
        // Connecting waits while the running copy's queue of starts is full, as writing would; neither for long.
        const timeval wait{kAnswerMilliseconds / 1000, (kAnswerMilliseconds % 1000) * 1000};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        if (::connect(fd, AsAddress(address), sizeof address) == 0) {
            // Once written, the request waits in the socket for the running copy, also after this one has ended.
            const bool sent =
                ::send(fd, kRaise.data(), kRaise.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(kRaise.size());
            ::close(fd);
            return sent;
        }
        const int error = errno;
        ::close(fd);
        // No socket yet, or one its killed predecessor left: the copy that holds the lock may be coming up.
        if ((error != ENOENT && error != ECONNREFUSED) || waited.elapsed() >= kComingUpMilliseconds) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

} // namespace pkw
