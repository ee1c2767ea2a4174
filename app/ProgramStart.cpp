/*
 * Sets up two process-wide behaviours for running without a desktop user. One swaps in a message
 * box backend that prints each box before passing it to the recording backend. The other turns
 * SIGTERM and SIGINT into a byte on a socket pair, which a notifier reads inside the event loop to
 * end it.
 */
#include "app/ProgramStart.h"

#include "foundation/messages/MessageBoxBackend.h"

#include <QCoreApplication>
#include <QDialog>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

class TConsoleMessageBoxBackend : public TRecordingMessageBoxBackend {
public:
    int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags) override {
        std::fprintf(stderr, "[%s] %s\n", caption.toUtf8().constData(), text.toUtf8().constData());
        return TRecordingMessageBoxBackend::MessageBox(owner, text, caption, flags);
    }
    int ExecDialog(QDialog& dialog) override {
        std::fprintf(stderr, "[form] %s\n", dialog.windowTitle().toUtf8().constData());
        std::fflush(stderr);
        return TRecordingMessageBoxBackend::ExecDialog(dialog);
    }
};

// The handler writes to end 0 and the notifier reads end 1. A socket pair carries data both ways;
// with pipe() these two roles would have to be swapped. -1 marks the pair as not yet created.
int gSignalPipe[2] = {-1, -1};

void OnSignal(int) {
    const char c = 1;
    // Only async-signal-safe work here; the event loop does the rest.
    [[maybe_unused]] ssize_t n = write(gSignalPipe[0], &c, 1);
}

}  // namespace

void InstallUnattendedMessageBoxesIfAsked() {
    // The match is exact: "STDERR" or "1" leaves the normal boxes in place.
    if (qgetenv("KIVO_MESSAGE_BOXES") == "stderr") SetMessageBoxBackend(std::make_unique<TConsoleMessageBoxBackend>());
}

// Call it once the QCoreApplication exists, since that object owns the notifier. A second call
// returns at once.
void QuitOnTerminationSignals() {
    if (gSignalPipe[0] >= 0) return;
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, gSignalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(gSignalPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, QCoreApplication::instance(), [] {
        char c;
        // Taking the byte out stops the notifier from firing again for the same signal.
        [[maybe_unused]] ssize_t n = read(gSignalPipe[1], &c, 1);
        // exit, not quit: quit does nothing while only a modal loop runs (the login).
        QCoreApplication::exit(0);
    });
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    // System calls interrupted by the signal are restarted where the system allows it, instead of
    // failing with EINTR.
    sa.sa_flags = SA_RESTART;
    // The handlers go in last, so a signal never finds the socket pair unset.
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}
