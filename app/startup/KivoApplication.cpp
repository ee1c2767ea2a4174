/*
 * Catches at notify what an event handler throws, logs it and returns false, so the sender sees
 * the event as not handled.
 */
#include "app/startup/KivoApplication.h"

#include "foundation/log/FileLog.h"

TKivoApplication::TKivoApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TKivoApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ReportUncaughtError(&e);
    } catch (...) {
        // A thrown object that is no std::exception has no what() to read, so null stands for it.
        ReportUncaughtError(nullptr);
    }
    return false;
}

void ReportUncaughtError(const std::exception* error) {
    const QString message = error ? QString::fromUtf8(error->what()) : QStringLiteral("unknown error");
    TraceStep(message);
    LogException(error, QStringLiteral("uncaught error in an event handler"));
}
