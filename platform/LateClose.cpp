#include "platform/LateClose.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace pkw {
namespace {

struct Closer {
    std::mutex mutex;
    std::condition_variable work;
    std::vector<int> pending;

    [[noreturn]] void Run() {
        std::vector<int> taken;
        for (;;) {
            {
                std::unique_lock lock(mutex);
                work.wait(lock, [this] { return !pending.empty(); });
                taken.swap(pending);
            }
            for (int fd : taken) {
                ::close(fd);
            }
            taken.clear();
        }
    }
};

// Started at the first use and never stopped: it holds no state worth ending, and is never destroyed, so that it
// outlives every static object that might close a file at exit. A descriptor still waiting then is closed by the
// exit itself. Nothing when no thread could be started.
Closer* TheCloser() {
    static Closer* const closer = []() -> Closer* {
        auto* made = new Closer;
        try {
            std::thread([made] { made->Run(); }).detach();
        } catch (const std::system_error&) {
            delete made;
            return nullptr;
        }
        return made;
    }();
    return closer;
}

} // namespace

void CloseLater(int fd) {
    if (fd < 0) {
        return;
    }
    Closer* const closer = TheCloser();
    if (closer == nullptr) {
        ::close(fd);
        return;
    }
    {
        const std::lock_guard lock(closer->mutex);
        closer->pending.push_back(fd);
    }
    closer->work.notify_one();
}

} // namespace pkw
